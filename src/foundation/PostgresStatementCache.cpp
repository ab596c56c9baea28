#include "foundation/PostgresStatementCache.h"

#include "foundation/NamedParameters.h"

#include <QMutex>
#include <libpq-fe.h>
#include <map>
#include <unordered_map>

namespace {

// Texts a connection keeps prepared; later ones run unprepared, so that texts made with values in
// them cannot fill the server's memory.
constexpr std::size_t kMostStatements = 512;
// The server's answer when a kept statement's result columns changed under it (a table altered).
constexpr const char* kCachedPlanChanged = "0A000";

struct ConnectionStatements {
    int backend = 0;  // a connection made anew at the same address has another server process
    std::unordered_map<QString, QByteArray> names;  // by the caller's text
};

QMutex cacheMutex;
int statementCount = 0;

std::map<PGconn*, ConnectionStatements>& statementCache()
{
    static auto* cache = new std::map<PGconn*, ConnectionStatements>;
    return *cache;
}

// A result column list that follows the table ("*") would fail once the table is altered.
bool keepable(const QString& sql)
{
    for (qsizetype i = sql.indexOf(u'*'); i >= 0; i = sql.indexOf(u'*', i + 1))
        if (i == 0 || sql[i - 1] != u'(')
            return false;
    return true;
}

QByteArray knownName(PGconn* connection, const QString& sql)
{
    QMutexLocker lock(&cacheMutex);
    ConnectionStatements& statements = statementCache()[connection];
    if (statements.backend != PQbackendPID(connection)) {
        statements.backend = PQbackendPID(connection);
        statements.names.clear();
    }
    const auto found = statements.names.find(sql);
    return found == statements.names.end() ? QByteArray() : found->second;
}

// A name for the text, or an empty one when the connection keeps no more.
QByteArray newName(PGconn* connection)
{
    QMutexLocker lock(&cacheMutex);
    if (statementCache()[connection].names.size() >= kMostStatements)
        return {};
    return "tenemo_" + QByteArray::number(++statementCount);
}

void remember(PGconn* connection, const QString& sql, const QByteArray& name)
{
    QMutexLocker lock(&cacheMutex);
    statementCache()[connection].names[sql] = name;
}

void forget(PGconn* connection, const QString& sql)
{
    QMutexLocker lock(&cacheMutex);
    statementCache()[connection].names.erase(sql);
}

bool failed(const PGresult* result)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK;
}

// Prepares and runs in one pipeline. Empty `prepared` when the preparation failed.
PostgresResult prepareAndRun(PGconn* connection, const QByteArray& name, const QByteArray& text,
                             const PostgresParameters& parameters, bool& prepared)
{
    prepared = false;
    if (!PQenterPipelineMode(connection))
        return PostgresResult(PQexecParams(connection, text.constData(), parameters.count(), parameters.types.data(),
                                           parameters.values.data(), parameters.lengths.data(),
                                           parameters.formats.data(), 0));
    const bool sent =
        PQsendPrepare(connection, name.constData(), text.constData(), parameters.count(), parameters.types.data()) &&
        PQsendQueryPrepared(connection, name.constData(), parameters.count(), parameters.values.data(),
                            parameters.lengths.data(), parameters.formats.data(), 0) &&
        PQpipelineSync(connection);
    PostgresResult preparation, run;
    int answers = 0;
    while (sent) {
        PGresult* result = PQgetResult(connection);
        if (!result) {
            // libpq may still count a connection good whose server's end it has read (the
            // warning of an immediate stop, then the end): a read fails then, and marks it.
            if (PQstatus(connection) != CONNECTION_OK || !PQconsumeInput(connection))
                break;
            continue;  // the end of one command's results
        }
        if (PQresultStatus(result) == PGRES_PIPELINE_SYNC) {
            PQclear(result);
            break;
        }
        if (answers++ == 0)
            preparation.reset(result);
        else if (!run)
            run.reset(result);
        else
            PQclear(result);
    }
    PQexitPipelineMode(connection);
    if (!sent || failed(preparation.get()))
        return preparation;
    prepared = true;
    return run;
}

}  // namespace

PostgresResult RunPostgresStatement(PGconn* connection, const QString& sql, const QVariantList& params)
{
    const PostgresParameters parameters(params, NullValues::AsQtSql);
    const bool keep = keepable(sql);
    for (int attempt = 0;; ++attempt) {
        QByteArray name = keep ? knownName(connection, sql) : QByteArray();
        PostgresResult result;
        if (!name.isEmpty()) {
            result.reset(PQexecPrepared(connection, name.constData(), parameters.count(), parameters.values.data(),
                                        parameters.lengths.data(), parameters.formats.data(), 0));
        } else {
            const QByteArray text = ToNumberedPlaceholders(sql).toUtf8();
            if (keep && !(name = newName(connection)).isEmpty()) {
                bool prepared = false;
                result = prepareAndRun(connection, name, text, parameters, prepared);
                if (prepared)
                    remember(connection, sql, name);
            } else {
                result.reset(PQexecParams(connection, text.constData(), parameters.count(), parameters.types.data(),
                                          parameters.values.data(), parameters.lengths.data(),
                                          parameters.formats.data(), 0));
            }
        }
        if (!failed(result.get()))
            return result;
        const char* state = result ? PQresultErrorField(result.get(), PG_DIAG_SQLSTATE) : nullptr;
        if (!name.isEmpty() && state && qstrcmp(state, kCachedPlanChanged) == 0) {
            // Prepared again on the next run; now, too, unless a transaction was lost with it.
            forget(connection, sql);
            if (attempt == 0 && PQtransactionStatus(connection) == PQTRANS_IDLE)
                continue;
        }
        ThrowPostgresError(connection, result.get(), sql);
    }
}
