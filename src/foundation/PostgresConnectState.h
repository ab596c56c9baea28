#pragma once
// Why a PostgreSQL server refused a connection, as its SQLSTATE: Qt hands over only the server's
// message, which is in the server's language.

#include <QSqlDatabase>
#include <QString>

inline constexpr const char* kUndefinedDatabaseState = "3D000";

struct PostgresLogin {
    QString host;  // a host name, an address or the folder of a Unix socket
    int port = 5432;
    QString user;
    QString password;  // empty: libpq's password file serves
    QString database;
};

// The login of a Qt connection.
PostgresLogin PostgresLoginOf(const QSqlDatabase& db);

// Tries the connection once and gives the SQLSTATE of the refusal; empty when it succeeds or the
// server gave no SQLSTATE (not reached, for instance).
QString PostgresConnectState(const PostgresLogin& login);
