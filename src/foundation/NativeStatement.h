#pragma once
// Runs one statement straight on the engine's handle under a Qt SQL connection, so inside its
// transaction too, and gives the whole result as a QSqlQuery: on PostgreSQL through libpq in one
// round trip (no statement prepared and dropped on each call, no catalogue look-up for the
// record), on SQLite through a statement prepared once per connection and text. The values come
// as the Qt drivers give them. Other drivers go through Qt SQL.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Binds `params` in order to the "?" of `sql`; with none the text runs as it stands. Throws
// EDatabaseError with the engine's code and message.
QSqlQuery RunStatement(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {});

// A fixed text without values that runs often (a transaction's statements): on SQLite kept
// prepared like a statement with values.
QSqlQuery RunFixedStatement(const QSqlDatabase& db, const QString& sql);
