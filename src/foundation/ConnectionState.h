#pragma once
// Whether a connection can still run statements. Qt reports a statement on a closed connection,
// or on one whose PostgreSQL server has gone, with an empty error; the connection itself tells.

#include <QSqlDatabase>

// True when the connection is closed, or its PostgreSQL server connection is broken (the server
// restarted, the backend ended).
bool ConnectionLost(const QSqlDatabase& db);
