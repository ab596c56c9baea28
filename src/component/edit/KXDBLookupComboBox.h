/*
 * Leaves the key, the rows and the lock to a TLookupBinding, and adds the family's focus
 * behaviour. The field side is set through SetDataSource and SetDataField; the rest of the binding
 * is reached through Lookup().
 */
#pragma once
// The lookup combo box of the edit family: the field holds a key, the box shows and offers the
// list source's texts.

#include "component/edit/KXFocusBehaviour.h"
#include "component/edit/LookupBinding.h"
#include "framework/KXDataControl.h"

#include <QComboBox>

class TKXDBLookupComboBox : public QComboBox, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXDBLookupComboBox(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }
    TLookupBinding& Lookup() { return *m_lookup; }
    void SetDataSource(TDataSource* source) { m_lookup->Link().SetDataSource(source); }
    // Also stores the name as the dynamic property "dataField", readable from the widget without
    // the link.
    void SetDataField(const QString& name);

    TKXControlKind controlKind() const override { return TKXControlKind::DBLookupComboBox; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    // The widget itself does not change; the key, wheel and popup handlers see the result through
    // Locked().
    void setControlReadOnly(bool readOnly) override { m_lookup->SetReadOnly(readOnly); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showPopup() override;

private:
    void ShowList();
    void ShowValue();

    TKXFocusBehaviour m_focus;
    TLookupBinding* m_lookup;
    bool m_showing = false;
};
