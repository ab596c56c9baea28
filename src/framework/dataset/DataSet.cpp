#include "framework/dataset/DataSet.h"

#include "foundation/Errors.h"
#include "foundation/ValueCheck.h"
#include "framework/dataset/CellValue.h"
#include "foundation/NamedParameters.h"
#include "framework/dataset/ResultFetcher.h"
#include "framework/dataset/UpdateWriter.h"

#include <QtAlgorithms>
#include <algorithm>
#include <stdexcept>

TDataSet::TDataSet(QString connection) : connectionName(std::move(connection)) {}

TDataSet::~TDataSet()
{
    const std::vector<DataSetObserver*> observers = std::move(m_observers);
    for (DataSetObserver* observer : observers)
        observer->dataSetDestroyed();
}

void TDataSet::clearParams()
{
    m_namedParams.clear();
    m_positionalParams.clear();
}

QString TDataSet::positionalSql() const { return ToPositional(m_sql).sql; }

SqlParams TDataSet::boundValues() const
{
    const PositionalStatement positional = ToPositional(m_sql);
    SqlParams values;
    int nextPositional = 0;
    for (const QString& name : positional.names)
        values.append(name.isEmpty() ? m_positionalParams.value(nextPositional++) : m_namedParams.value(name));
    return values;
}

void TDataSet::requireActive() const
{
    if (!isActive())
        throw std::logic_error("the dataset is not open");
}

void TDataSet::setState(DataSetState state)
{
    if (m_state == state)
        return;
    m_state = state;
    notify([](DataSetObserver& o) { o.stateChanged(); });
}

void TDataSet::open()
{
    if (isActive())
        return;
    notify([](DataSetObserver& o) { o.resetBegins(); });
    setState(DataSetState::Opening);
    m_rows.clear();
    m_pending.clear();
    m_store.clear();
    try {
        FetchResult(QSqlDatabase::database(connectionName, false), positionalSql(), boundValues(),
                    {m_store, m_fields, m_rows});
    } catch (...) {
        m_rows.clear();
        m_store.clear();
        setState(DataSetState::Inactive);
        notify([](DataSetObserver& o) { o.resetEnds(); });
        throw;
    }
    m_rows.shrink_to_fit();
    m_display.assign(m_fields.size(), FieldDisplay{});
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_display[i].label = m_fields[i].name;
    setState(DataSetState::Browse);
    m_cursor = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    notify([](DataSetObserver& o) { o.resetEnds(); });
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
}

void TDataSet::close()
{
    if (m_state == DataSetState::Inactive)
        return;
    notify([](DataSetObserver& o) { o.resetBegins(); });
    m_buffer.clear();
    m_rows.clear();
    m_pending.clear();
    m_store.clear();
    m_cursor = -1;
    m_bof = m_eof = true;
    setState(DataSetState::Inactive);
    notify([](DataSetObserver& o) { o.resetEnds(); });
}

// --- cursor ---------------------------------------------------------------------------------

void TDataSet::setCursor(int row, bool scrolled)
{
    m_cursor = m_rows.empty() ? -1 : std::clamp(row, 0, recordCount() - 1);
    m_bof = m_cursor <= 0;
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

// --- fields ---------------------------------------------------------------------------------

int TDataSet::fieldIndex(const QString& name) const
{
    const QString upper = name.trimmed().toUpper();
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == upper)
            return static_cast<int>(i);
    return -1;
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

RowHandle TDataSet::currentRow() const
{
    if (m_cursor < 0 || m_cursor >= recordCount())
        return nullptr;
    return m_rows[static_cast<size_t>(m_cursor)];
}

QVariant TDataSet::cellValue(int row, int column) const
{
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
    if (m_state == DataSetState::Insert)
        return {};
    RowHandle row = currentRow();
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
    notify([this](DataSetObserver& o) { o.rowChanged(m_cursor); });
}

// Unchanged fields keep the bytes they were read with, so that "changed" means changed.
RowHandle TDataSet::encodeBuffer()
{
    const RowHandle before = m_state == DataSetState::Edit ? currentRow() : nullptr;
    RowWriter writer;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const int column = static_cast<int>(i);
        if (before) {
            const CellView cell = RowStore::cell(before, column);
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
    m_cursorBeforeInsert = m_cursor;
    m_buffer.assign(m_fields.size(), QVariant());
    setState(DataSetState::Insert);
    if (afterScroll)
        afterScroll(*this);
}

void TDataSet::edit()
{
    requireActive();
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
    // The write's refusals name the fields by the labels users see.
    std::vector<FieldDef> fields = m_fields;
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i].caption = m_display[i].label;
    WriteRowChange(QSqlDatabase::database(connectionName, false), *updateObject, fields,
                   {change.kind, change.original, change.current});
}

void TDataSet::leaveEditing(DataSetState previous)
{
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
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); }))
            if (const QString refusal = TextRefusal(text, 0, m_display[i].label.isEmpty() ? m_fields[i].name : m_display[i].label);
                !refusal.isEmpty())
                throw EValueRefused(refusal);
    }
}

void TDataSet::post()
{
    if (!isEditing())
        throw std::logic_error("the dataset is not in edit or insert state");
    if (beforePost)
        beforePost(*this);
    refuseUnencodableTexts();
    const DataSetState previous = m_state;
    const RowHandle row = encodeBuffer();
    if (previous == DataSetState::Insert) {
        const PendingChange change{UpdateKind::Insert, nullptr, row, recordCount()};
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
        pending->current = row;
    } else {
        m_pending.push_back({UpdateKind::Modify, stored, row, m_cursor});
    }
    m_rows[static_cast<size_t>(m_cursor)] = row;
    leaveEditing(previous);
}

// A posted new record becomes the last row and the current one.
void TDataSet::appendPostedRow(const RowHandle& row)
{
    const int position = recordCount();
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
    std::erase_if(m_pending, [stored](const PendingChange& c) { return c.current == stored; });
    m_rows[static_cast<size_t>(m_cursor)] = row;
    leaveEditing(previous);
}

void TDataSet::showStoredValues(const std::vector<std::pair<QString, QVariant>>& values)
{
    const RowHandle before = currentRow();
    if (!before || m_state == DataSetState::Insert || pendingFor(before))
        throw std::logic_error("the current record is not as stored");
    std::vector<std::optional<QVariant>> shown(m_fields.size());
    for (const auto& [name, value] : values)
        shown.at(static_cast<size_t>(fieldByName(name).index())) = NormalizeFieldValue(fieldByName(name).def(), value);
    RowWriter writer;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (shown[i]) {
            AppendVariantCell(writer, *shown[i]);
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
        setState(DataSetState::Browse);
        setCursor(m_cursorBeforeInsert, true);
    } else if (previous == DataSetState::Edit) {
        dropFailedChange();
        leaveEditing(previous);
    }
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

void TDataSet::deleteRecord()
{
    requireActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_state == DataSetState::Edit)
        cancel();
    const RowHandle row = currentRow();
    if (!row)
        throw std::logic_error("there is no record to delete");
    const int position = m_cursor;
    if (!cachedUpdates) {
        writeNow({UpdateKind::Delete, row, nullptr, position});
    } else if (PendingChange* pending = pendingFor(row)) {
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
    std::erase_if(m_pending, [row](const PendingChange& c) { return c.current == row; });
    removeRow(m_cursor);
}

// --- cached updates -------------------------------------------------------------------------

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

void TDataSet::addObserver(DataSetObserver* observer) { m_observers.push_back(observer); }

void TDataSet::removeObserver(DataSetObserver* observer) { std::erase(m_observers, observer); }
