#pragma once
// A statement's result read whole from the engine's handle and given as a QSqlQuery, its values
// as the Qt drivers give them: the native paths' common answer.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

struct sqlite3_stmt;
typedef struct pg_result PGresult;

// Steps the statement to its end; throws EDatabaseError when a step fails.
QSqlQuery SqliteResultQuery(const QSqlDatabase& db, sqlite3_stmt* statement, const QString& sql);
QSqlQuery PostgresResultQuery(const QSqlDatabase& db, const PGresult* result, const QString& sql);
