#pragma once
// Whether a connection can still run statements. Qt reports a statement on a closed connection,
// or on one whose PostgreSQL server has gone, with an empty error; the connection itself tells.

#include <QSqlDatabase>

// True when the connection is closed, or its PostgreSQL server connection is broken (the server
// restarted, the backend ended).
bool ConnectionLost(const QSqlDatabase& db);

// True when the program's main connection, not closed by the program, is on a PostgreSQL server
// that has gone: a statement on it has failed since the server stopped or ended the session (the
// first one on an idle connection included, which libpq reports without marking the connection).
bool MainServerGone();

// What the clerk is told when the server has gone, before anything else, and the program ends.
inline constexpr const char* kConnectionLostText =
    "与数据库服务器的连接已断开，各窗口中还没有保存的修改都没有保存。\r\n"
    "程序将结束，请确认数据库服务器正常运行后重新启动本软件";

// After work that failed beside the connection (a backup's dump, an upgrade's steps): when the
// connection's PostgreSQL server has stopped or ended the session meanwhile, which only a
// statement on the idle connection finds, says kConnectionLostText in place of the work's own
// failure, ends the program and returns true. False on SQLite and while the server answers.
bool SaidServerGone(const QSqlDatabase& db);
