#include "foundation/ConnectionState.h"

#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ProgramTermination.h"
#include "foundation/SqlHelpers.h"

#include <QSqlQuery>

#include <QSqlDriver>
#include <QVariant>
#include <cerrno>
#include <libpq-fe.h>
#include <sys/socket.h>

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

// The server's end of the socket is closed: what is left to read is its end (or a reset). libpq
// reads the last words a stopping server sends an idle session (a warning, 57P01) and then its
// end, and still counts the connection good after that first failed statement.
bool socketEnded(int socket)
{
    char byte;
    const ssize_t read = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return read == 0 || (read < 0 && (errno == ECONNRESET || errno == ENOTCONN || errno == EPIPE));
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
    // A failed write to a server that has gone drops the socket but may leave the status good; a
    // failed read may leave both, with the socket at its end.
    return connection &&
           (PQstatus(connection) == CONNECTION_BAD || PQsocket(connection) < 0 || socketEnded(PQsocket(connection)));
}

bool SaidServerGone(const QSqlDatabase& db)
{
    if (EngineOf(db) != SqlEngine::PostgreSQL || QSqlQuery(db).exec("SELECT 1"))
        return false;
    // The box says it already when the failed statement left the main connection marked gone.
    ShowErrorBoxOwned(nullptr, kConnectionLostText);
    if (!TerminationRequested())
        RequestTermination();
    return true;
}
