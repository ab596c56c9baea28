#pragma once
// A statement's result read whole from the engine's handle and given as a QSqlQuery, its values
// as the Qt drivers give them: the native paths' common answer.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

struct sqlite3_stmt;
typedef struct pg_result PGresult;

// Steps the statement to its end; throws EDatabaseError when a step fails.
QSqlQuery SqliteResultQuery(const QSqlDatabase& db, sqlite3_stmt* statement, const QString& sql);
// The same with the statement's columns already read (SqliteColumns).
QSqlQuery SqliteResultQuery(const QSqlDatabase& db, sqlite3_stmt* statement, const QString& sql, QSqlRecord columns);
// The names and value types of the statement's result columns, as the Qt driver gives them.
QSqlRecord SqliteColumns(sqlite3_stmt* statement);
QSqlQuery PostgresResultQuery(const QSqlDatabase& db, const PGresult* result, const QString& sql);

// The number of the result's columns; for the native paths' results without copying its row.
int ResultColumnCount(const QSqlQuery& query);
