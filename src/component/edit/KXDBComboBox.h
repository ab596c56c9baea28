#pragma once
// The combo box of the edit family bound to one field: the box's text is the field's text.

#include "component/edit/KXComboBox.h"
#include "component/edit/LineEditBinding.h"

class TKXDBComboBox : public TKXComboBox {
    Q_OBJECT
public:
    explicit TKXDBComboBox(QWidget* parent = nullptr);

    void SetDataSource(TDataSource* source) { m_binding->SetDataSource(source); }
    void SetDataField(const QString& name) { m_binding->SetDataField(name); }
    QString DataField() const { return m_binding->Link().FieldName(); }
    void SetReadOnly(bool readOnly) { m_binding->SetReadOnly(readOnly); }

    TKXControlKind controlKind() const override { return TKXControlKind::DBComboBox; }
    void setControlReadOnly(bool readOnly) override { SetReadOnly(readOnly); }

private:
    TLineEditBinding* m_binding;
};
