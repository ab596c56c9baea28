// The dataset's select and its life: the parameters bound to it, open and close, the state and the
// observers told of it. The cursor is in DataSetCursor.cpp, field values in DataSetFields.cpp,
// edits in DataSetEditing.cpp, the queued writes in DataSetUpdates.cpp.
#include "framework/dataset/DataSet.h"

#include "foundation/NamedParameters.h"
#include "framework/dataset/ResultFetcher.h"

#include <stdexcept>

TDataSet::TDataSet(QString connection) : connectionName(std::move(connection)) {}

TDataSet::~TDataSet()
{
    // The list is moved out first, so an observer that calls removeObserver from its callback
    // changes the emptied member and not the list being walked.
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
    // Only an unnamed placeholder advances the counter: with "?", ":X", "?" the positional values
    // 0 and 1 go to the first and third place.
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
    // Opening an open dataset does nothing; to run the select again, close it first.
    if (isActive())
        return;
    notify([](DataSetObserver& o) { o.resetBegins(); });
    setState(DataSetState::Opening);
    m_rows.clear();
    m_pending.clear();
    m_store.clear();
    try {
        // The false keeps QSqlDatabase from opening a closed connection by itself.
        FetchResult(QSqlDatabase::database(connectionName, false), positionalSql(), boundValues(),
                    {m_store, m_fields, m_rows});
    } catch (...) {
        // Rows fetched before the failure are dropped, and resetEnds still goes out to match
        // resetBegins before the caller gets the exception.
        m_rows.clear();
        m_store.clear();
        setState(DataSetState::Inactive);
        notify([](DataSetObserver& o) { o.resetEnds(); });
        throw;
    }
    m_rows.shrink_to_fit();
    // Every successful open resets the display attributes, so labels and widths have to be set
    // again afterwards, for instance in afterOpen.
    m_display.assign(m_fields.size(), FieldDisplay{});
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_display[i].label = m_fields[i].name;
    setState(DataSetState::Browse);
    // Set before resetEnds, so an observer that reads the cursor then finds row 0, or -1 for an
    // empty result.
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
    // An edit in progress and the queued changes are discarded, not posted. The field definitions
    // stay until the next open.
    m_buffer.clear();
    m_rows.clear();
    m_pending.clear();
    m_store.clear();
    m_cursor = -1;
    m_bof = m_eof = true;
    setState(DataSetState::Inactive);
    notify([](DataSetObserver& o) { o.resetEnds(); });
}

void TDataSet::addObserver(DataSetObserver* observer) { m_observers.push_back(observer); }

void TDataSet::removeObserver(DataSetObserver* observer) { std::erase(m_observers, observer); }
