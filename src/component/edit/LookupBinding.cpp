/*
 * Keeps a copy of the list source's keys and texts and finds the bound field's key in it.
 * ReadList() refills the copy when the list data or a field name changes, then reports the list
 * and after it the value. Choose() goes the other way, from a row to the field.
 */
#include "component/edit/LookupBinding.h"

TLookupBinding::TLookupBinding(QObject* control)
    : QObject(control), m_link(new TFieldDataLink(this)), m_list(new TFieldDataLink(this))
{
    m_link->onDataChange = [this] { ValueChanged(); };
    m_link->onEditingChange = [this] { ValueChanged(); };
    m_list->onDataChange = [this] { ReadList(); };
}

void TLookupBinding::SetListSource(TDataSource* source) { m_list->SetDataSource(source); }

void TLookupBinding::SetKeyField(const QString& name)
{
    m_keyField = name;
    ReadList();
}

void TLookupBinding::SetListField(const QString& name)
{
    m_listField = name;
    ReadList();
}

void TLookupBinding::SetReadOnly(bool readOnly)
{
    m_link->ReadOnly = readOnly;
    ValueChanged();
}

void TLookupBinding::ReadList()
{
    // Emptied first, so a closed list or an unknown field name leaves no old rows. Both lists grow
    // together and share their row numbers.
    m_keys.clear();
    m_texts.clear();
    TDataSet* list = m_list->DataSource() ? m_list->DataSource()->DataSet() : nullptr;
    if (list && list->isActive()) {
        const int key = list->fieldIndex(m_keyField);
        // Without a list field the box shows the keys themselves.
        const int text = list->fieldIndex(m_listField.isEmpty() ? m_keyField : m_listField);
        if (key >= 0 && text >= 0) {
            for (int row = 0; row < list->recordCount(); ++row) {
                m_keys.append(list->cellValue(row, key).toString());
                m_texts.append(list->cellValue(row, text).toString());
            }
        }
    }
    if (onListChanged)
        onListChanged();
    ValueChanged();
}

int TLookupBinding::CurrentRow() const
{
    std::optional<TField> field = m_link->Field();
    // When a key occurs twice in the list, the first row is taken.
    return field && !field->isNull() ? static_cast<int>(m_keys.indexOf(field->asString())) : -1;
}

bool TLookupBinding::Choose(int row)
{
    if (row < 0 || row >= m_keys.size() || !m_link->Edit()) {
        // The box may already show the refused row; this report lets it go back to the field's
        // value.
        ValueChanged();
        return false;
    }
    m_link->WriteText(m_keys.at(row));
    ValueChanged();
    return true;
}

void TLookupBinding::ValueChanged()
{
    if (onValueChanged)
        onValueChanged();
}
