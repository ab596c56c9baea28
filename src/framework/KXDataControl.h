#pragma once
// What the data source and the window hooks need of the edit controls. The controls live in a
// later folder and implement this; the framework finds them with dynamic_cast.

#include <QColor>

// The control's kind decides how state colouring and key moves treat it.
enum class TKXControlKind {
    Edit,
    DBEdit,
    MEdit,
    ComboBox,
    DBComboBox,
    DBMemo,
    ListBox,
    DBLookupListBox,
    DBLookupComboBox,
    ComboEdit,
    DBComboEdit,
    LComboEdit,
    LDBComboEdit,
};

class IKXDataControl {
public:
    virtual ~IKXDataControl() = default;
    virtual TKXControlKind controlKind() const = 0;
    // The colour shown now, the colour restored when the focus leaves, and the focus colour.
    virtual void setControlColours(QColor colour, QColor focusColour) = 0;
    virtual void setControlReadOnly(bool readOnly) = 0;
    // Combo edits: the picker button.
    virtual void setPickerButtonEnabled(bool) {}
    // Enter was pressed in the control: runs its select handler; true when the handler took the key.
    virtual bool runSelect() { return false; }
    // Text kinds of value take an input method; number and date kinds do not.
    virtual bool takesTextInput() const { return true; }
};
