/*
 * Keeps exact column totals for a dataset by observing it. A full pass runs lazily, when a sum is
 * read while m_dirty is set; after that, inserts, deletes and posted edits change the totals by
 * one row. An edit needs two notices: stateChanged saves the row's old values and rowChanged swaps
 * them for the new ones. Where that pairing fails, the totals are marked dirty and the next read
 * recalculates them.
 */
#include "component/grid/FooterSums.h"

#include "foundation/DecimalVariant.h"
#include "foundation/Money.h"

#include <algorithm>

namespace {
constexpr int kMaxSumDecimals = 8;
}

TFooterSums::TFooterSums(TDataSet& dataSet) : m_dataSet(&dataSet) { m_dataSet->addObserver(this); }

TFooterSums::~TFooterSums()
{
    // The pointer is null once the dataset has been destroyed, and then there is nothing to
    // unregister from.
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

void TFooterSums::setSummedFields(const std::vector<int>& fieldIndexes)
{
    m_sums.clear();
    // A field named twice gets one entry, so its rows are not walked twice.
    for (int field : fieldIndexes)
        if (std::none_of(m_sums.begin(), m_sums.end(), [field](const Sum& s) { return s.field == field; }))
            m_sums.push_back({field, Decimal()});
    m_dirty = true;
}

int TFooterSums::DecimalsOf(const Decimal& value)
{
    const std::string text = value.toString();
    const size_t point = text.find('.');
    // For "12.345" the size is 6 and the point stands at 2, so 6 - 2 - 1 gives 3.
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

Decimal TFooterSums::ValueOf(const QVariant& value)
{
    if (HoldsDecimal(value))
        return value.value<Decimal>();
    switch (value.typeId()) {
    case QMetaType::Double:
        return Decimal::fromDouble(value.toDouble());
    case QMetaType::LongLong:
    case QMetaType::Int:
        return Decimal(value.toLongLong());
    default:
        return MoneyTextToDecimal(value.toString());
    }
}

Decimal TFooterSums::StoredValueOf(const FieldDef& def, const CellView& cell)
{
    if (def.kind == FieldKind::Money || def.kind == FieldKind::Integer || def.kind == FieldKind::Float) {
        // The view is built from the cell's size, so the bytes need no terminating zero. Text that
        // does not parse as a decimal falls through to the money-text reader below.
        if (const std::optional<Decimal> value = Decimal::fromText(std::string_view(cell.data, static_cast<size_t>(cell.size))))
            return def.kind == FieldKind::Money ? value->rounded(def.scale)
                   : def.kind == FieldKind::Integer ? value->rounded(0)
                                                    : *value;
    }
    return MoneyTextToDecimal(QString::fromUtf8(cell.data, cell.size));
}

// The running sum keeps the decimals of its values, up to 8: adding exactly and rounding only after
// a value with more decimals gives what rounding after every step to the most decimals seen gives.
void TFooterSums::add(Sum& sum, const FieldDef& def, const Decimal& value)
{
    sum.total += value;
    // Stored values of these kinds are rounded to their scale when read, so the decimal count,
    // which has to build a text, can be skipped. For other values, 1 plus 0.123456789 has nine
    // decimals and becomes 1.12345679.
    const bool scaled = (def.kind == FieldKind::Money && def.scale <= kMaxSumDecimals) || def.kind == FieldKind::Integer;
    if (!scaled && DecimalsOf(value) > kMaxSumDecimals)
        sum.total = sum.total.rounded(kMaxSumDecimals);
}

void TFooterSums::recalculate()
{
    m_dirty = false;
    // Values saved for a running edit no longer belong to these totals; without a matching row,
    // its post marks the sums dirty instead of adjusting them.
    m_editRow = -1;
    for (Sum& sum : m_sums)
        sum.total = Decimal();
    if (!m_dataSet || !m_dataSet->isActive() || m_sums.empty())
        return;
    const int rows = m_dataSet->recordCount();
    const int edited = m_dataSet->state() == DataSetState::Edit ? m_dataSet->recNo() : -1;
    for (Sum& sum : m_sums) {
        const FieldDef& def = m_dataSet->fieldDef(sum.field);
        for (int row = 0; row < rows; ++row) {
            // The row being edited is read through cellValue, the others from their stored cells,
            // which spares building a QVariant for each.
            if (row == edited) {
                const QVariant cell = m_dataSet->cellValue(row, sum.field);
                if (!cell.isNull())
                    add(sum, def, ValueOf(cell));
                continue;
            }
            const CellView cell = m_dataSet->storedCell(row, sum.field);
            if (!cell.null)
                add(sum, def, StoredValueOf(def, cell));
        }
    }
}

void TFooterSums::ensureCurrent()
{
    if (m_dirty)
        recalculate();
}

std::optional<Decimal> TFooterSums::sumOf(int fieldIndex)
{
    // Checked before ensureCurrent, so a closed dataset leaves the dirty mark for the first read
    // after it opens.
    if (!m_dataSet || !m_dataSet->isActive())
        return std::nullopt;
    ensureCurrent();
    for (const Sum& sum : m_sums)
        if (sum.field == fieldIndex)
            return sum.total;
    return std::nullopt;
}

void TFooterSums::adjust(int row, int sign)
{
    // Dirty totals are left alone, since the next read rebuilds them from all rows anyway.
    if (!m_dataSet || m_dirty || row < 0 || row >= m_dataSet->recordCount())
        return;
    for (Sum& sum : m_sums) {
        const QVariant cell = m_dataSet->cellValue(row, sum.field);
        if (!cell.isNull())
            sum.total += sign < 0 ? -ValueOf(cell) : ValueOf(cell);
    }
}

// The new row is taken to be the last one.
void TFooterSums::rowInsertEnds() { adjust(m_dataSet->recordCount() - 1, +1); }

// Runs before the row goes, while its cells can still be read and subtracted.
void TFooterSums::rowRemoveBegins(int row) { adjust(row, -1); }

void TFooterSums::stateChanged()
{
    // With dirty totals no old values are needed, because the coming full pass replaces the sums.
    if (m_dataSet->state() != DataSetState::Edit || m_dirty) {
        return;
    }
    m_editRow = m_dataSet->recNo();
    m_editValues.clear();
    for (const Sum& sum : m_sums)
        m_editValues.push_back(m_dataSet->cellValue(m_editRow, sum.field));
}

void TFooterSums::rowChanged(int row)
{
    if (m_dirty)
        return;
    // Without old values for exactly this row and this set of sums, the difference is unknown, so
    // a full pass is requested.
    if (row != m_editRow || m_editValues.size() != m_sums.size()) {
        m_dirty = true;
        return;
    }
    // Old values go out, then adjust adds the current ones: a total of 100 with a cell changed
    // from 30 to 45 becomes 70, then 115. Null cells count for nothing on either side.
    for (size_t i = 0; i < m_sums.size(); ++i) {
        if (!m_editValues[i].isNull())
            m_sums[i].total -= ValueOf(m_editValues[i]);
    }
    adjust(row, +1);
    m_editRow = -1;
    m_editValues.clear();
}
