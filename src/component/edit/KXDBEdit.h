/*
 * Adds a field binding to the plain edit and forwards the data properties to it. The source, field
 * name and read-only flag are read back from the binding's link, with no copy in the widget.
 */
#pragma once
// The edit of the family bound to one field of a data source.

#include "component/edit/KXEdit.h"
#include "component/edit/LineEditBinding.h"

class TKXDBEdit : public TKXEdit {
    Q_OBJECT
public:
    explicit TKXDBEdit(QWidget* parent = nullptr);

    void SetDataSource(TDataSource* source) { m_binding->SetDataSource(source); }
    TDataSource* DataSource() const { return m_binding->Link().DataSource(); }
    void SetDataField(const QString& name) { m_binding->SetDataField(name); }
    QString DataField() const { return m_binding->Link().FieldName(); }
    // Sets the binding's flag; QLineEdit's setReadOnly follows from onLockChanged.
    void SetReadOnly(bool readOnly) { m_binding->SetReadOnly(readOnly); }
    bool ReadOnly() const { return m_binding->Link().ReadOnly; }

    TKXControlKind controlKind() const override { return TKXControlKind::DBEdit; }
    void setControlReadOnly(bool readOnly) override { SetReadOnly(readOnly); }

private:
    TLineEditBinding* m_binding;
};
