#pragma once
// The lookup list box of the edit family: the field holds a key, the list shows the list
// source's texts with the field's row selected.

#include "component/edit/KXFocusBehaviour.h"
#include "component/edit/LookupBinding.h"
#include "framework/KXDataControl.h"

#include <QListWidget>

class TKXDBLookupListBox : public QListWidget, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXDBLookupListBox(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }
    TLookupBinding& Lookup() { return *m_lookup; }
    void SetDataSource(TDataSource* source) { m_lookup->Link().SetDataSource(source); }
    void SetDataField(const QString& name);

    TKXControlKind controlKind() const override { return TKXControlKind::DBLookupListBox; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    void setControlReadOnly(bool readOnly) override { m_lookup->SetReadOnly(readOnly); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ShowList();
    void ShowValue();

    TKXFocusBehaviour m_focus;
    TLookupBinding* m_lookup;
    bool m_showing = false;
};
