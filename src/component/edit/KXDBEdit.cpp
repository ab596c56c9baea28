/*
 * Starts the edit locked and lets its field binding open it.
 */
#include "component/edit/KXDBEdit.h"

TKXDBEdit::TKXDBEdit(QWidget* parent) : TKXEdit(parent), m_binding(new TLineEditBinding(this))
{
    m_binding->onLockChanged = [this](bool locked) { setReadOnly(locked); };
    setReadOnly(true);
}
