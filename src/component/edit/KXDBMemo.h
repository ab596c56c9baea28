/*
 * Works on a TFieldDataLink directly, so the memo does its own showing and writing. The link holds
 * the field name and the read-only flag, and the widget's own read-only state is worked out again
 * from CanStartEdit at each DataChanged.
 */
#pragma once
// The memo of the edit family bound to one field.

#include "component/edit/KXFocusBehaviour.h"
#include "framework/FieldDataLink.h"
#include "framework/KXDataControl.h"

#include <QPlainTextEdit>

class TKXDBMemo : public QPlainTextEdit, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXDBMemo(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }
    void SetDataSource(TDataSource* source) { m_link->SetDataSource(source); }
    void SetDataField(const QString& name);
    QString DataField() const { return m_link->FieldName(); }
    void SetReadOnly(bool readOnly);

    TKXControlKind controlKind() const override { return TKXControlKind::DBMemo; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    void setControlReadOnly(bool readOnly) override { SetReadOnly(readOnly); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void DataChanged();
    void Typed();

    TKXFocusBehaviour m_focus;
    TFieldDataLink* m_link;
    // True while DataChanged replaces the text, so the resulting textChanged is not taken for
    // typing.
    bool m_showing = false;
};
