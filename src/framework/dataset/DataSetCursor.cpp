// The dataset's cursor: moving through the rows (posting an edit first), and bookmarks that find
// their row again after other rows changed.
#include "framework/dataset/DataSet.h"

#include <algorithm>
#include <stdexcept>

void TDataSet::setCursor(int row, bool scrolled)
{
    // Positions outside the rows are pulled to the nearest row; -1 is used only when there are
    // none.
    m_cursor = m_rows.empty() ? -1 : std::clamp(row, 0, recordCount() - 1);
    m_bof = m_cursor <= 0;
    // Standing on the last row is not yet the end: eof is set by a next() that finds no further
    // row, whereas bof already holds on row 0.
    m_eof = m_rows.empty();
    notify([](DataSetObserver& o) { o.cursorMoved(); });
    if (scrolled && afterScroll)
        afterScroll(*this);
}

void TDataSet::first() { moveTo(0); }
void TDataSet::last() { moveTo(recordCount() - 1); }

void TDataSet::moveTo(int row)
{
    requireActive();
    // If the post throws, the cursor stays where it is and the record remains in edit.
    if (isEditing())
        post();
    setCursor(row, true);
}

void TDataSet::next()
{
    requireActive();
    if (isEditing())
        post();
    if (m_cursor + 1 < recordCount()) {
        setCursor(m_cursor + 1, true);
    } else {
        // The cursor keeps its row, and neither cursorMoved nor afterScroll is sent; a loop over
        // the rows ends on this flag.
        m_eof = true;
    }
}

void TDataSet::prior()
{
    requireActive();
    if (isEditing())
        post();
    if (m_cursor > 0) {
        setCursor(m_cursor - 1, true);
    } else {
        m_bof = true;
    }
}

TBookmark TDataSet::bookmark() const
{
    // A record being inserted has no row handle until it is posted, so its bookmark is null.
    const RowHandle row = m_state == DataSetState::Insert ? nullptr : currentRow();
    return {row, m_cursor};
}

int TDataSet::findRow(RowHandle row) const
{
    if (!row)
        return -1;
    const auto it = std::find(m_rows.begin(), m_rows.end(), row);
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

int TDataSet::findRow(const TBookmark& mark) const
{
    // The remembered position is tried first and saves the linear search; it no longer matches
    // once a row before it was removed.
    if (mark.hint >= 0 && mark.hint < recordCount() && m_rows[static_cast<size_t>(mark.hint)] == mark.row)
        return mark.hint;
    return findRow(mark.row);
}

void TDataSet::gotoBookmark(const TBookmark& mark)
{
    const int row = findRow(mark);
    if (row < 0)
        throw std::invalid_argument("the bookmarked record is gone");
    moveTo(row);
}
