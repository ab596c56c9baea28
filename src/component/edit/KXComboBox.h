/*
 * Pairs a combo box with an edit type and with a read-only state that covers both typing and
 * choosing from the list.
 */
#pragma once
// The editable combo box of the edit family: focus colour, key filter, input-method rule.

#include "component/edit/EditTypes.h"
#include "component/edit/KXFocusBehaviour.h"
#include "framework/KXDataControl.h"

#include <QComboBox>

class TKXComboBox : public QComboBox, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXComboBox(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }
    void SetEditType(TEditTypes type);
    TEditTypes EditType() const { return m_focus.EditType; }

    TKXControlKind controlKind() const override { return TKXControlKind::ComboBox; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    // TKXDBComboBox overrides this to set its binding's flag, and calls this version by name to
    // apply the resulting lock.
    void setControlReadOnly(bool readOnly) override;
    bool takesTextInput() const override { return IsTextKind(EditType()); }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showPopup() override;

    TKXFocusBehaviour m_focus;
    // QComboBox has no read-only state of its own; the key, wheel and popup handlers test this
    // one.
    bool m_readOnly = false;
};
