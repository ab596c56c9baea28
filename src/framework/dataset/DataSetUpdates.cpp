// The dataset's writes: each posted change queued with the row it was read as, written through the
// window's statements (at once without cached updates), a refused one reported and kept or given
// up, and the queue cancelled back to the rows as read.
#include "framework/dataset/DataSet.h"

#include "foundation/Errors.h"
#include "framework/dataset/UpdateWriter.h"

#include <algorithm>

TDataSet::PendingChange* TDataSet::pendingFor(RowHandle current)
{
    for (PendingChange& change : m_pending)
        if (change.current == current)
            return &change;
    return nullptr;
}

void TDataSet::writeNow(const PendingChange& change)
{
    if (!updateObject)
        throw EDatabaseError("tenemo:no-statement", "the dataset has no update statements");
    // The write's refusals name the fields by the labels users see; a field without one is named
    // only when refused, since finding its caption may take a look through a window.
    std::vector<FieldDef> fields = m_fields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (m_display[i].label.compare(fields[i].name, Qt::CaseInsensitive) != 0)
            fields[i].caption = m_display[i].label;
    WriteRowChange(QSqlDatabase::database(connectionName, false), *updateObject, fields,
                   {change.kind, change.original, change.current},
                   [this](const QString& field) { return spokenName(fieldIndex(field)); });
}

QString TDataSet::spokenName(int index) const
{
    const FieldDisplay& display = m_display.at(static_cast<size_t>(index));
    const QString& name = m_fields.at(static_cast<size_t>(index)).name;
    if (!display.label.isEmpty() && display.label.compare(name, Qt::CaseInsensitive) != 0)
        return display.label;
    if (captionOf)
        if (const QString caption = captionOf(name); !caption.isEmpty())
            return caption;
    return name;
}

// A change whose write was refused went back into edit; cancelling that edit gives the change up, so
// that it cannot go out with a later write.
void TDataSet::dropFailedChange()
{
    const RowHandle row = currentRow();
    PendingChange* pending = pendingFor(row);
    if (!pending || !pending->failed)
        return;
    const PendingChange change = *pending;
    std::erase_if(m_pending, [row](const PendingChange& c) { return c.current == row; });
    if (change.kind == UpdateKind::Modify) {
        m_rows[static_cast<size_t>(m_cursor)] = change.original;
        return;
    }
    m_buffer.clear();
    setState(DataSetState::Browse);
    removeRow(m_cursor);
}

bool TDataSet::currentIsQueuedInsert() const
{
    const RowHandle row = currentRow();
    if (!row)
        return false;
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [row](const PendingChange& c) { return c.kind == UpdateKind::Insert && c.current == row; });
}

void TDataSet::applyUpdates()
{
    if (isEditing())
        post();
    applyQueuedUpdates();
}

void TDataSet::applyQueuedUpdates()
{
    size_t index = 0;
    while (index < m_pending.size()) {
        const PendingChange change = m_pending[index];
        try {
            writeNow(change);
            m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(index));
        } catch (const EDatabaseError& error) {
            m_pending[index].failed = true;
            UpdateAction action = UpdateAction::Fail;
            const int row = findRow(change.current);
            if (row >= 0)
                setCursor(row, false);
            if (onUpdateError)
                onUpdateError(*this, error, change.kind, action);
            if (action == UpdateAction::Fail)
                throw;
            if (action == UpdateAction::Abort)
                throw EAbort();
            if (action == UpdateAction::Applied)
                m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(index));
            else
                ++index;
        }
    }
}

void TDataSet::cancelUpdates()
{
    if (isEditing())
        cancel();
    if (m_pending.empty())
        return;
    notify([](DataSetObserver& o) { o.resetBegins(); });
    for (auto it = m_pending.rbegin(); it != m_pending.rend(); ++it) {
        const int row = findRow(it->current);
        if (it->kind == UpdateKind::Insert && row >= 0)
            m_rows.erase(m_rows.begin() + row);
        else if (it->kind == UpdateKind::Modify && row >= 0)
            m_rows[static_cast<size_t>(row)] = it->original;
        else if (it->kind == UpdateKind::Delete)
            m_rows.insert(m_rows.begin() + std::min(it->position, recordCount()), it->original);
    }
    m_pending.clear();
    setCursor(m_cursor, false);
    notify([](DataSetObserver& o) { o.resetEnds(); });
}
