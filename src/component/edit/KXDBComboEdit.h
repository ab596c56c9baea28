#pragma once
// The combo edits bound to one field. Typing is possible only while the dataset is being edited
// (and the data source allows it); Escape brings back the value the box had on entering.

#include "component/edit/KXCustomComboEdit.h"
#include "component/edit/LineEditBinding.h"

class TKXDBComboEdit : public TKXCustomComboEdit {
    Q_OBJECT
public:
    explicit TKXDBComboEdit(QWidget* parent = nullptr, ButtonStyle style = ButtonStyle::Glyph);

    void SetDataSource(TDataSource* source) { m_binding->SetDataSource(source); }
    TDataSource* DataSource() const { return m_binding->Link().DataSource(); }
    void SetDataField(const QString& name) { m_binding->SetDataField(name); }
    QString DataField() const { return m_binding->Link().FieldName(); }
    // The published read-only flag is the link's.
    void SetReadOnly(bool readOnly) { m_binding->SetReadOnly(readOnly); }
    bool ReadOnly() const { return m_binding->Link().ReadOnly; }

    TKXControlKind controlKind() const override { return TKXControlKind::DBComboEdit; }
    void setControlReadOnly(bool readOnly) override { SetReadOnly(readOnly); }

protected:
    bool BoxLocked() const override { return !DirectInput() || m_binding->Locked(); }
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TLineEditBinding* m_binding;
};

class TKXLDBComboEdit : public TKXDBComboEdit {
    Q_OBJECT
public:
    explicit TKXLDBComboEdit(QWidget* parent = nullptr) : TKXDBComboEdit(parent, ButtonStyle::Caption) {}
    TKXControlKind controlKind() const override { return TKXControlKind::LDBComboEdit; }
};
