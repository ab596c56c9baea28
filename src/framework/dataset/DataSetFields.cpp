// The dataset's fields: found by name, and their values in any row, in the current record as
// edited and as stored, and set while the record is edited.
#include "framework/dataset/DataSet.h"

#include "foundation/Errors.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/UpdateWriter.h"

#include <stdexcept>

// Trims and upper-cases the argument before comparing, so " id " finds ID; this relies on the
// names in m_fields being upper-case already. With duplicate names the first column wins, and no
// match gives -1, which callers must test before using it as an index.
int TDataSet::fieldIndex(const QString& name) const
{
    const QString upper = name.trimmed().toUpper();
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == upper)
            return static_cast<int>(i);
    return -1;
}

// Picks the insert or modify statement by state and falls back to the other when the preferred one
// is blank. In any state but Insert the modify statement comes first.
QString TDataSet::writeStatement() const
{
    if (!updateObject)
        return {};
    const bool adding = m_state == DataSetState::Insert;
    const QString& first = adding ? updateObject->insertSql : updateObject->modifySql;
    const QString& other = adding ? updateObject->modifySql : updateObject->insertSql;
    return first.trimmed().isEmpty() ? other : first;
}

// The width follows the statement that would write the row now, so the same field can measure
// differently while inserting and while editing.
int TDataSet::textWidth(int index) const
{
    const FieldDef& def = fieldDef(index);
    return def.kind == FieldKind::Text ? WrittenTextWidth(writeStatement(), def) : 0;
}

std::optional<TField> TDataSet::findField(const QString& name)
{
    const int index = fieldIndex(name);
    if (index < 0)
        return std::nullopt;
    return TField(this, index);
}

TField TDataSet::fieldByName(const QString& name)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw EDatabaseError("tenemo:no-field", QString("field %1 not found").arg(name));
    return TField(this, index);
}

// Null when the cursor lies outside 0 to recordCount() - 1, as in an empty dataset; the value
// readers below turn that into an invalid QVariant.
RowHandle TDataSet::currentRow() const
{
    if (m_cursor < 0 || m_cursor >= recordCount())
        return nullptr;
    return m_rows[static_cast<size_t>(m_cursor)];
}

QVariant TDataSet::cellValue(int row, int column) const
{
    // Only Edit swaps the buffer in for the cursor's row; during an insert the rows still come
    // from the store.
    if (row == m_cursor && m_state == DataSetState::Edit)
        return m_buffer.at(static_cast<size_t>(column));
    const FieldDef& def = m_fields.at(static_cast<size_t>(column));
    return DecodeCell(def, RowStore::cell(m_rows.at(static_cast<size_t>(row)), column));
}

QVariant TDataSet::currentValue(int field) const
{
    if (isEditing())
        return m_buffer.at(static_cast<size_t>(field));
    const RowHandle row = currentRow();
    if (!row)
        return {};
    return DecodeCell(m_fields.at(static_cast<size_t>(field)), RowStore::cell(row, field));
}

QVariant TDataSet::storedValue(int field) const
{
    // A record still being inserted has no stored row, whatever the cursor points at.
    if (m_state == DataSetState::Insert)
        return {};
    RowHandle row = currentRow();
    // Steps back from a queued change to the row it replaced. A change without an original leaves
    // row null, and the null test keeps later entries from matching it.
    for (const PendingChange& change : m_pending)
        if (change.current == row && row)
            row = change.original;
    if (!row)
        return {};
    return DecodeCell(m_fields.at(static_cast<size_t>(field)), RowStore::cell(row, field));
}

void TDataSet::setCurrentValue(int field, const QVariant& value)
{
    if (!isEditing())
        throw std::logic_error("the dataset is not in edit or insert state");
    const FieldDef& def = m_fields.at(static_cast<size_t>(field));
    m_buffer.at(static_cast<size_t>(field)) = NormalizeFieldValue(def, value);
    // Sent after the buffer is written, because an observer may answer by reading the row again
    // through cellValue.
    notify([this](DataSetObserver& o) { o.rowChanged(m_cursor); });
}
