/*
 * Runs the shared focus behaviour ahead of QListWidget's own focus handling, so that both act on
 * the event.
 */
#include "component/edit/KXListBox.h"

TKXListBox::TKXListBox(QWidget* parent) : QListWidget(parent), m_focus(this, TImeRule::Unchanged) {}

void TKXListBox::focusInEvent(QFocusEvent* event)
{
    m_focus.enter();
    QListWidget::focusInEvent(event);
}

void TKXListBox::focusOutEvent(QFocusEvent* event)
{
    m_focus.leave();
    QListWidget::focusOutEvent(event);
}
