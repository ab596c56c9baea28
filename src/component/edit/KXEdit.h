#pragma once
// The one-line edit of the edit family: focus colour, key filter by kind of value, input-method rule.

#include "component/edit/EditTypes.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXFocusBehaviour.h"
#include "framework/KXDataControl.h"

#include <QLineEdit>

class TKXEdit : public QLineEdit, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXEdit(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }
    void SetColorOnFocus(QColor colour) { m_focus.ColorOnFocus = colour; }
    QColor ColorOnFocus() const { return m_focus.ColorOnFocus; }
    void SetFocusColorChange(bool on) { m_focus.FocusColorChange = on; }
    void SetEditType(TEditTypes type);
    TEditTypes EditType() const { return m_focus.EditType; }
    // A typing limit only: a text set from the field is shown whole. 0 for no limit.
    void SetMaxLength(int length) { LimitTypedLength(this, length); }
    int MaxLength() const { return TypedLengthLimit(this); }
    TSelectEvent OnSelect;

    TKXControlKind controlKind() const override { return TKXControlKind::Edit; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    void setControlReadOnly(bool readOnly) override { setReadOnly(readOnly); }
    bool runSelect() override;
    bool takesTextInput() const override { return IsTextKind(EditType()); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    TKXFocusBehaviour m_focus;
};
