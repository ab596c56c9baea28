/*
 * Passes focus changes to the shared behaviour before QLineEdit handles them, and runs the
 * window's select handler on request.
 */
#include "component/edit/KXMEdit.h"

TKXMEdit::TKXMEdit(QWidget* parent) : QLineEdit(parent), m_focus(this, TImeRule::Always) {}

bool TKXMEdit::runSelect()
{
    bool value = false;
    if (OnSelect)
        OnSelect(value);
    return value;
}

void TKXMEdit::focusInEvent(QFocusEvent* event)
{
    // Set again on each entry, so switching it off through Focus() does not last.
    m_focus.FocusColorChange = true;
    m_focus.enter();
    QLineEdit::focusInEvent(event);
}

void TKXMEdit::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QLineEdit::focusOutEvent(event);
}
