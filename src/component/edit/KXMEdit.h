#pragma once
// The masked edit of the family (the mask is QLineEdit's input mask): focus colour always applied,
// input methods always on.

#include "component/edit/EditTypes.h"
#include "component/edit/KXFocusBehaviour.h"
#include "framework/KXDataControl.h"

#include <QLineEdit>

class TKXMEdit : public QLineEdit, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXMEdit(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }
    TSelectEvent OnSelect;

    TKXControlKind controlKind() const override { return TKXControlKind::MEdit; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    void setControlReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool runSelect() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TKXFocusBehaviour m_focus;
};
