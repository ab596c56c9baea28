/*
 * Ties the combo edit's lock and its Escape key to a field binding.
 */
#include "component/edit/KXDBComboEdit.h"

#include <QKeyEvent>

TKXDBComboEdit::TKXDBComboEdit(QWidget* parent, ButtonStyle style)
    : TKXCustomComboEdit(parent, style), m_binding(new TLineEditBinding(this))
{
    m_binding->onLockChanged = [this](bool) { ApplyLock(); };
    // The base constructor cannot reach this class's BoxLocked, which needs m_binding, so the
    // first lock is applied here.
    ApplyLock();
}

void TKXDBComboEdit::focusInEvent(QFocusEvent* event)
{
    m_binding->RememberValue();
    TKXCustomComboEdit::focusInEvent(event);
}

void TKXDBComboEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_binding->Link().Editing()) {
        m_binding->RestoreValue();
        if (DirectInput())
            selectAll();
        event->accept();
        return;
    }
    TKXCustomComboEdit::keyPressEvent(event);
}
