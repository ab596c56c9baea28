/*
 * Keeps column totals for a grid's footer by observing the data set. A full pass runs only when
 * the totals are marked dirty and one is asked for; otherwise inserts, deletes and edits adjust
 * them in place. An edit takes two steps: the old values are noted when the Edit state begins and
 * exchanged for the new ones when the row changes.
 */
#include "component/FooterSums.h"

#include "foundation/Money.h"

#include <algorithm>

namespace {
constexpr int kMaxSumDecimals = 8;
}

TFooterSums::TFooterSums(TDataSet& dataSet) : m_dataSet(&dataSet) { m_dataSet->addObserver(this); }

TFooterSums::~TFooterSums()
{
    if (m_dataSet)
        m_dataSet->removeObserver(this);
}

void TFooterSums::setSummedFields(const std::vector<int>& fieldIndexes)
{
    m_sums.clear();
    // A field named twice is summed once; otherwise each row notice would have to adjust two
    // entries for it.
    for (int field : fieldIndexes)
        if (std::none_of(m_sums.begin(), m_sums.end(), [field](const Sum& s) { return s.field == field; }))
            m_sums.push_back({field, Decimal(), 0});
    m_dirty = true;
}

int TFooterSums::DecimalsOf(const Decimal& value)
{
    // Counts the digits after the point in the text form: "12.345" gives 3, "12" gives 0.
    const std::string text = value.toString();
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

Decimal TFooterSums::ValueOf(const QVariant& value)
{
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

void TFooterSums::recalculate()
{
    m_dirty = false;
    m_editRow = -1;
    for (Sum& sum : m_sums) {
        sum.total = Decimal();
        sum.decimals = 0;
    }
    if (!m_dataSet || !m_dataSet->isActive() || m_sums.empty())
        return;
    // One decimal count for the whole pass, as the running sums share it.
    int decimals = 0;
    const int rows = m_dataSet->recordCount();
    for (int row = 0; row < rows; ++row) {
        for (Sum& sum : m_sums) {
            const QVariant cell = m_dataSet->cellValue(row, sum.field);
            if (cell.isNull())
                continue;
            const Decimal value = ValueOf(cell);
            // The count only grows during the pass and stops at 8, so no earlier digits are lost:
            // 1.5 and then 2.25 raise it from 1 to 2 and give 3.75.
            decimals = std::min(kMaxSumDecimals, std::max({decimals, DecimalsOf(value), DecimalsOf(sum.total)}));
            sum.total = (sum.total + value).rounded(decimals);
        }
    }
    for (Sum& sum : m_sums)
        sum.decimals = decimals;
}

void TFooterSums::ensureCurrent()
{
    if (m_dirty)
        recalculate();
}

std::optional<Decimal> TFooterSums::sumOf(int fieldIndex)
{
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
    // While dirty nothing is adjusted, since the coming full pass reads the rows anyway; adjusting
    // is for totals that are already current.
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

// Has to run while the row is still in the data set, because its cells are read to subtract them.
void TFooterSums::rowRemoveBegins(int row) { adjust(row, -1); }

void TFooterSums::stateChanged()
{
    if (m_dataSet->state() != DataSetState::Edit || m_dirty) {
        return;
    }
    // The old values must be noted now; once the row has changed, the data set no longer gives
    // them.
    m_editRow = m_dataSet->recNo();
    m_editValues.clear();
    for (const Sum& sum : m_sums)
        m_editValues.push_back(m_dataSet->cellValue(m_editRow, sum.field));
}

void TFooterSums::rowChanged(int row)
{
    if (m_dirty)
        return;
    // Without noted values for this very row the difference is unknown, so the next request sums
    // everything again.
    if (row != m_editRow || m_editValues.size() != m_sums.size()) {
        m_dirty = true;
        return;
    }
    for (size_t i = 0; i < m_sums.size(); ++i) {
        if (!m_editValues[i].isNull())
            m_sums[i].total -= ValueOf(m_editValues[i]);
    }
    // With a total of 100, an edit from 10 to 12.5 has left 90 above and gives 102.5 here.
    adjust(row, +1);
    m_editRow = -1;
    m_editValues.clear();
}
