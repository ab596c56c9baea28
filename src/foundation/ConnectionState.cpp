#include "foundation/ConnectionState.h"

#include <QSqlDriver>
#include <QVariant>
#include <libpq-fe.h>

bool ConnectionLost(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.isOpen())
        return true;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return false;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    return !connection || PQstatus(connection) == CONNECTION_BAD;
}
