#include "foundation/ConnectionState.h"

#include "foundation/SqlHelpers.h"

#include <QSqlDriver>
#include <QVariant>
#include <libpq-fe.h>

namespace {

// The driver's libpq connection, also once the driver counts it as closed for its broken link
// (an intentional close leaves none).
PGconn* postgresConnection(const QSqlDatabase& db)
{
    if (!db.isValid() || db.driverName() != "QPSQL" || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

}  // namespace

bool ConnectionLost(const QSqlDatabase& db)
{
    // Qt counts a PostgreSQL connection whose server has gone as closed.
    return !db.isValid() || !db.isOpen();
}

bool MainServerGone()
{
    if (!QSqlDatabase::contains(kMainDatabaseName))
        return false;
    PGconn* connection = postgresConnection(QSqlDatabase::database(kMainDatabaseName, false));
    // A failed write to a server that has gone drops the socket but may leave the status good.
    return connection && (PQstatus(connection) == CONNECTION_BAD || PQsocket(connection) < 0);
}
