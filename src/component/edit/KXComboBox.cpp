/*
 * Routes focus, keys and the edit type through the combo box's inner line edit. The type is stored
 * in m_focus, so the focus rule, the key filter and the number check read one value. Read-only
 * locks the line edit and also shuts the ways to the list: choosing keys, wheel and popup.
 */
#include "component/edit/KXComboBox.h"

#include "component/edit/KXEditFilter.h"
#include "component/edit/WholeFigureBox.h"

#include <QKeyEvent>
#include <QLineEdit>

TKXComboBox::TKXComboBox(QWidget* parent) : QComboBox(parent), m_focus(this, TImeRule::ByEditType)
{
    // The inner line edit exists only once the box is editable; before this call lineEdit() is
    // null.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    ShowFiguresWhole(lineEdit(), [this] { return IsNumberKind(m_focus.EditType); });
}

void TKXComboBox::SetEditType(TEditTypes type)
{
    m_focus.EditType = type;
    ApplyEditType(lineEdit(), type);
}

void TKXComboBox::setControlReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    lineEdit()->setReadOnly(readOnly);
}

void TKXComboBox::focusInEvent(QFocusEvent* event)
{
    ApplyEnterLengthLimit(lineEdit(), EditType());
    m_focus.enter();
    QComboBox::focusInEvent(event);
}

void TKXComboBox::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QComboBox::focusOutEvent(event);
}

void TKXComboBox::keyPressEvent(QKeyEvent* event)
{
    const bool choosing = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
        || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // A read-only line edit does not stop QComboBox from changing rows on these keys.
    if (m_readOnly && choosing)
        return;
    const QString replaced = FilterEditKey(lineEdit(), EditType(), event);
    if (replaced.isEmpty()) {
        QComboBox::keyPressEvent(event);
        return;
    }
    QKeyEvent separator(event->type(), event->key(), event->modifiers(), replaced);
    QComboBox::keyPressEvent(&separator);
}

void TKXComboBox::wheelEvent(QWheelEvent* event)
{
    if (!m_readOnly)
        QComboBox::wheelEvent(event);
}

void TKXComboBox::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}
