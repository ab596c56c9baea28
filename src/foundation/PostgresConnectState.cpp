/*
 * Opens a throwaway libpq connection with a login and reads the SQLSTATE out of the error text
 * when the server refuses it. The connection is driven step by step without blocking, so that each
 * wait has a limit, and it is closed again whatever the outcome.
 */
#include "foundation/PostgresConnectState.h"

#include <QByteArray>
#include <QRegularExpression>
#include <libpq-fe.h>
#include <poll.h>

namespace {

constexpr int kTimeoutMs = 15000;

// Runs libpq's connection steps on a non-blocking connection until they end.
bool finishConnecting(PGconn* connection)
{
    // libpq asks that a fresh connection be treated as if it had last answered "writing".
    PostgresPollingStatusType status = PGRES_POLLING_WRITING;
    while (status != PGRES_POLLING_OK && status != PGRES_POLLING_FAILED) {
        // The socket is asked for on every round because libpq may change it between steps. The
        // time limit applies to each wait, not to the whole connection.
        pollfd wait{PQsocket(connection), static_cast<short>(status == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0};
        if (wait.fd < 0 || poll(&wait, 1, kTimeoutMs) <= 0)
            return false;
        status = PQconnectPoll(connection);
    }
    return status == PGRES_POLLING_OK;
}

}  // namespace

PostgresLogin PostgresLoginOf(const QSqlDatabase& db)
{
    return {db.hostName(), db.port() > 0 ? db.port() : 5432, db.userName(), db.password(), db.databaseName()};
}

QString PostgresConnectState(const PostgresLogin& login)
{
    const QByteArray host = login.host.toUtf8(), port = QByteArray::number(login.port), user = login.user.toUtf8(),
                     password = login.password.toUtf8(), database = login.database.toUtf8();
    const char* keys[] = {"host", "port", "user", "dbname", "password", nullptr};
    // libpq skips a null value, which leaves the password to its other sources.
    const char* values[] = {host.constData(), port.constData(), user.constData(), database.constData(),
                            login.password.isEmpty() ? nullptr : password.constData(), nullptr};
    PGconn* connection = PQconnectStartParams(keys, values, 0);
    if (!connection)
        return {};
    // The terse form of an error reads "<severity>:  <SQLSTATE>"; the severity word is translated,
    // the code is not.
    PQsetErrorVerbosity(connection, PQERRORS_SQLSTATE);
    QString state;
    if (PQstatus(connection) != CONNECTION_BAD && !finishConnecting(connection)) {
        // A line ending in "FATAL:  3D000" gives 3D000; a text without such an ending, as after a
        // timeout, leaves the state empty.
        static const QRegularExpression code(":\\s+([0-9A-Z]{5})\\s*$", QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = code.match(QString::fromUtf8(PQerrorMessage(connection)));
        if (match.hasMatch())
            state = match.captured(1);
    }
    // libpq needs this even for a failed connection, or its memory is leaked.
    PQfinish(connection);
    return state;
}
