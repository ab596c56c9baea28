// Editing the dataset's records: a new record or an edit, posted into the rows (queued for writing
// or written at once), cancelled, or deleted; and posts and deletes of rows stored by other means.
#include "framework/dataset/DataSet.h"

#include "foundation/ValueCheck.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/ResultFetcher.h"

#include <algorithm>
#include <stdexcept>

// Unchanged fields keep the bytes they were read with, so that "changed" means changed.
RowHandle TDataSet::encodeBuffer()
{
    // Null for an insert, so every field is then encoded from the buffer.
    const RowHandle before = m_state == DataSetState::Edit ? currentRow() : nullptr;
    RowWriter writer;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const int column = static_cast<int>(i);
        if (before) {
            const CellView cell = RowStore::cell(before, column);
            // The comparison is between decoded values, not spellings: a boolean stored as "t" and
            // still true in the buffer keeps its "t".
            if (DecodeCell(m_fields[i], cell) == m_buffer[i]) {
                if (cell.null)
                    writer.addNull();
                else
                    writer.addBytes(cell.data, static_cast<std::size_t>(cell.size));
                continue;
            }
        }
        AppendVariantCell(writer, m_buffer[i]);
    }
    return m_store.store(writer);
}

// --- editing --------------------------------------------------------------------------------

void TDataSet::append()
{
    requireActive();
    if (isEditing())
        post();
    if (beforeInsert)
        beforeInsert(*this);
    // Taken after beforeInsert, which may move the cursor; cancel() returns to this row.
    m_cursorBeforeInsert = m_cursor;
    // The new record lives in the buffer alone, all fields null; the rows and the cursor stay
    // untouched until it is posted.
    m_buffer.assign(m_fields.size(), QVariant());
    setState(DataSetState::Insert);
    if (afterScroll)
        afterScroll(*this);
}

void TDataSet::edit()
{
    requireActive();
    // A second call must not refill the buffer, or the changes made so far would be lost.
    if (isEditing())
        return;
    if (!currentRow())
        throw std::logic_error("there is no record to edit");
    if (beforeEdit)
        beforeEdit(*this);
    m_buffer.resize(m_fields.size());
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_buffer[i] = currentValue(static_cast<int>(i));
    // currentValue reads the buffer once editing; fill it first, then switch.
    setState(DataSetState::Edit);
}

void TDataSet::leaveEditing(DataSetState previous)
{
    // The state is Browse again before rowChanged goes out, so a view that reads the row then gets
    // the stored cells and not the cleared buffer.
    m_buffer.clear();
    setState(DataSetState::Browse);
    if (previous == DataSetState::Edit)
        notify([this](DataSetObserver& o) { o.rowChanged(m_cursor); });
}

// A lone surrogate has no UTF-8 form, so a cell could not keep it: such a text is refused here, by
// the field's label, while it is still as typed.
void TDataSet::refuseUnencodableTexts() const
{
    for (size_t i = 0; i < m_buffer.size(); ++i) {
        if (m_buffer[i].typeId() != QMetaType::QString)
            continue;
        const QString text = m_buffer[i].toString();
        // A quick filter only: a proper surrogate pair trips it too, and TextRefusal then decides.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }))
            if (const QString refusal = TextRefusal(text, 0, spokenName(static_cast<int>(i))); !refusal.isEmpty())
                throw EValueRefused(refusal);
    }
}

void TDataSet::post()
{
    if (!isEditing())
        throw std::logic_error("the dataset is not in edit or insert state");
    // Runs while the fields can still be set, so the check and the encoding below see what the
    // handler changed.
    if (beforePost)
        beforePost(*this);
    refuseUnencodableTexts();
    const DataSetState previous = m_state;
    const RowHandle row = encodeBuffer();
    if (previous == DataSetState::Insert) {
        const PendingChange change{UpdateKind::Insert, nullptr, row, recordCount()};
        // Written before the rows and the state change: if the write throws, the record is still
        // in insert with its buffer intact.
        if (!cachedUpdates)
            writeNow(change);
        else
            m_pending.push_back(change);
        appendPostedRow(row);
        return;
    }
    const RowHandle stored = currentRow();
    if (!cachedUpdates) {
        writeNow({UpdateKind::Modify, stored, row, m_cursor});
    } else if (PendingChange* pending = pendingFor(stored)) {
        // The queued change keeps its kind and its original: edits from A to B and then to C leave
        // one change from A to C, and a queued insert stays an insert with the newest values.
        pending->current = row;
    } else {
        m_pending.push_back({UpdateKind::Modify, stored, row, m_cursor});
    }
    // The row gets a new handle, so bookmarks taken before this post no longer find it.
    m_rows[static_cast<size_t>(m_cursor)] = row;
    leaveEditing(previous);
}

// A posted new record becomes the last row and the current one.
void TDataSet::appendPostedRow(const RowHandle& row)
{
    const int position = recordCount();
    // The position is announced while the rows are still unchanged, and rowInsertEnds follows only
    // when rows, cursor and state agree again.
    notify([position](DataSetObserver& o) { o.rowInsertBegins(position); });
    m_rows.push_back(row);
    m_cursor = position;
    m_bof = position == 0;
    m_eof = false;
    m_buffer.clear();
    setState(DataSetState::Browse);
    notify([](DataSetObserver& o) { o.rowInsertEnds(); });
}

void TDataSet::postAsStored()
{
    if (!isEditing())
        throw std::logic_error("the dataset is not in edit or insert state");
    if (beforePost)
        beforePost(*this);
    const DataSetState previous = m_state;
    const RowHandle row = encodeBuffer();
    if (previous == DataSetState::Insert) {
        appendPostedRow(row);
        return;
    }
    const RowHandle stored = currentRow();
    // The row is already stored, so a change still queued for it would be written a second time.
    std::erase_if(m_pending, [stored](const PendingChange& c) { return c.current == stored; });
    m_rows[static_cast<size_t>(m_cursor)] = row;
    leaveEditing(previous);
}

void TDataSet::showStoredValues(const std::vector<std::pair<QString, QVariant>>& values)
{
    const RowHandle before = currentRow();
    // The given values become the baseline for later comparisons, which needs a row whose bytes
    // are what the database holds.
    if (!before || m_state == DataSetState::Insert || pendingFor(before))
        throw std::logic_error("the current record is not as stored");
    // The optional tells a field that was not named from one that was given a null. If a name
    // occurs twice, the last value counts, and an unknown name throws before anything is changed.
    std::vector<std::optional<QVariant>> shown(m_fields.size());
    for (const auto& [name, value] : values)
        shown.at(static_cast<size_t>(fieldByName(name).index())) = NormalizeFieldValue(fieldByName(name).def(), value);
    RowWriter writer;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (shown[i]) {
            AppendVariantCell(writer, *shown[i]);
            // The row and the buffer get the same value, so encodeBuffer finds no difference;
            // edits in other fields stay in the buffer.
            if (m_state == DataSetState::Edit)
                m_buffer[i] = *shown[i];
            continue;
        }
        const CellView cell = RowStore::cell(before, static_cast<int>(i));
        if (cell.null)
            writer.addNull();
        else
            writer.addBytes(cell.data, static_cast<std::size_t>(cell.size));
    }
    m_rows[static_cast<size_t>(m_cursor)] = m_store.store(writer);
    notify([this](DataSetObserver& o) { o.rowChanged(m_cursor); });
}

void TDataSet::cancel()
{
    const DataSetState previous = m_state;
    if (previous == DataSetState::Insert) {
        m_buffer.clear();
        // Back in Browse before the cursor moves, because an afterScroll handler that moves on
        // would otherwise post the cancelled record.
        setState(DataSetState::Browse);
        setCursor(m_cursorBeforeInsert, true);
    } else if (previous == DataSetState::Edit) {
        dropFailedChange();
        leaveEditing(previous);
    }
}

void TDataSet::deleteRecord()
{
    requireActive();
    // A record not yet posted exists only in the buffer, so dropping it is the whole deletion.
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_state == DataSetState::Edit)
        cancel();
    // Read after the cancel, which may drop a refused change.
    const RowHandle row = currentRow();
    if (!row)
        throw std::logic_error("there is no record to delete");
    const int position = m_cursor;
    if (!cachedUpdates) {
        writeNow({UpdateKind::Delete, row, nullptr, position});
    } else if (PendingChange* pending = pendingFor(row)) {
        // A queued insert was never written, so removing it from the queue leaves nothing to
        // delete. A queued edit from A to B becomes a delete of A, the row as it was read.
        if (pending->kind == UpdateKind::Insert)
            std::erase_if(m_pending, [row](const PendingChange& c) { return c.current == row; });
        else
            *pending = {UpdateKind::Delete, pending->original, nullptr, position};
    } else {
        m_pending.push_back({UpdateKind::Delete, row, nullptr, position});
    }
    removeRow(position);
}

void TDataSet::removeRow(int position)
{
    notify([position](DataSetObserver& o) { o.rowRemoveBegins(position); });
    m_rows.erase(m_rows.begin() + position);
    notify([](DataSetObserver& o) { o.rowRemoveEnds(); });
    // The cursor takes the row that moved up: of five rows, deleting index 2 leaves it at 2,
    // deleting index 4 moves it to 3, and deleting the only row gives -1.
    setCursor(std::min(position, recordCount() - 1), true);
}

void TDataSet::deleteAsStored()
{
    requireActive();
    if (isEditing())
        cancel();
    const RowHandle row = currentRow();
    if (!row)
        throw std::logic_error("there is no record to delete");
    // A change still queued for the row would be aimed at a record that no longer exists.
    std::erase_if(m_pending, [row](const PendingChange& c) { return c.current == row; });
    removeRow(m_cursor);
}
