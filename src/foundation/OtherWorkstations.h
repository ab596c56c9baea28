#pragma once
// Who else works on the connection's database: the other client sessions PostgreSQL lists for it,
// one line each (address or "本机", database user, and the program name a client gives). SQLite
// keeps no such list: empty. Throws EDatabaseError.

#include <QSqlDatabase>
#include <QStringList>

QStringList OtherWorkstations(const QSqlDatabase& db);
