/*
 * Applies the edit type held in m_focus to a line edit's validator, entry length limit and key
 * filter. A new type must go through SetEditType, since writing m_focus alone leaves the old
 * validator in place.
 */
#include "component/edit/KXEdit.h"

#include "component/edit/KXEditFilter.h"
#include "component/edit/WholeFigureBox.h"

#include <QKeyEvent>

TKXEdit::TKXEdit(QWidget* parent) : QLineEdit(parent), m_focus(this, TImeRule::ByEditType)
{
    ShowFiguresWhole(this, [this] { return IsNumberKind(m_focus.EditType); });
}

void TKXEdit::SetEditType(TEditTypes type)
{
    m_focus.EditType = type;
    ApplyEditType(this, type);
}

bool TKXEdit::runSelect()
{
    bool value = false;
    if (OnSelect)
        OnSelect(value);
    return value;
}

void TKXEdit::focusInEvent(QFocusEvent* event)
{
    // An etFloat box without a limit gets 16 characters here, an etDate box 10.
    ApplyEnterLengthLimit(this, EditType());
    m_focus.enter();
    QLineEdit::focusInEvent(event);
}

void TKXEdit::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QLineEdit::focusOutEvent(event);
}

void TKXEdit::keyPressEvent(QKeyEvent* event)
{
    // Where the locale uses a decimal comma, a typed "." in an etFloat box comes back as ","; an
    // empty result lets the key through as it came.
    const QString replaced = FilterEditKey(this, EditType(), event);
    if (replaced.isEmpty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent separator(event->type(), event->key(), event->modifiers(), replaced);
    QLineEdit::keyPressEvent(&separator);
}
