#include "component/edit/KXDBComboBox.h"

#include <QLineEdit>

TKXDBComboBox::TKXDBComboBox(QWidget* parent) : TKXComboBox(parent), m_binding(new TLineEditBinding(lineEdit()))
{
    m_binding->onLockChanged = [this](bool locked) { TKXComboBox::setControlReadOnly(locked); };
    TKXComboBox::setControlReadOnly(true);
    // A choice from the list is typed text too.
    connect(this, &QComboBox::activated, this, [this](int index) { emit lineEdit()->textEdited(itemText(index)); });
}
