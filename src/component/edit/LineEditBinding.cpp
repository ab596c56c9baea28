#include "component/edit/LineEditBinding.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/WholeFigureBox.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

#include <QLineEdit>
#include <utility>

TLineEditBinding::TLineEditBinding(QLineEdit* edit) : QObject(edit), m_edit(edit), m_link(new TFieldDataLink(this))
{
    m_link->onDataChange = [this] { DataChanged(); };
    m_link->onEditingChange = [this] {
        if (onLockChanged)
            onLockChanged(Locked());
    };
    connect(edit, &QLineEdit::textEdited, this, &TLineEditBinding::Typed);
    ShowFiguresWhole(edit, [this] {
        const std::optional<TField> field = m_link->Field();
        const FieldKind kind = field ? field->def().kind : FieldKind::Text;
        return kind == FieldKind::Integer || kind == FieldKind::Float || kind == FieldKind::Money;
    });
}

bool TLineEditBinding::Locked() const { return !m_link->CanStartEdit(); }

void TLineEditBinding::SetReadOnly(bool readOnly)
{
    m_link->ReadOnly = readOnly;
    if (onLockChanged)
        onLockChanged(Locked());
}

void TLineEditBinding::SetDataField(const QString& name)
{
    limitBytes(0);
    m_edit->setProperty("dataField", name);
    m_link->SetFieldName(name);
}

void TLineEditBinding::limitBytes(int bytes)
{
    // A limit the window set itself stands; only the binding's own follows the field.
    const int current = GbkByteLimit(m_edit);
    if (current != 0 && current != m_ownLimit)
        return;
    if (current != bytes)
        LimitGbkBytes(m_edit, bytes);
    m_ownLimit = bytes;
}

int TLineEditBinding::widthOf(const TField& field)
{
    // Worked out again only when the field or the statement its save writes through changed,
    // not on every move of the record.
    const TDataSet* dataSet = m_link->DataSource()->DataSet();
    WidthSeen seen{dataSet, field.fieldName(), field.def().width, dataSet->writeStatement(), 0};
    if (seen.dataSet != m_width.dataSet || seen.field != m_width.field || seen.declared != m_width.declared ||
        seen.statement != m_width.statement) {
        seen.bytes = field.textWidth();
        m_width = std::move(seen);
    }
    return m_width.bytes;
}

void TLineEditBinding::DataChanged()
{
    std::optional<TField> field = m_link->Field();
    QString text;
    if (field) {
        limitBytes(widthOf(*field));
        text = EditText(field->def(), field->value());
        // Another field's change must not rewrite what is being typed here: "12." holds 12 and
        // would lose its point, "5" would become "5.00" under the clerk's cursor.
        if (text != m_edit->text() && m_link->Editing() &&
            ValueText(field->def(), ValueFromText(field->def(), m_edit->text())) == field->asString())
            text = m_edit->text();
    }
    if (text != m_edit->text())
        m_edit->setText(text);
    if (onLockChanged)
        onLockChanged(Locked());
}

void TLineEditBinding::Typed(const QString& text)
{
    if (m_link->Edit())
        m_link->WriteText(text);
    else
        DataChanged();
}

void TLineEditBinding::RememberValue()
{
    std::optional<TField> field = m_link->Field();
    m_entered = field ? field->asString() : QString();
}

void TLineEditBinding::RestoreValue()
{
    if (m_link->Editing())
        m_link->WriteText(m_entered);
    DataChanged();
}
