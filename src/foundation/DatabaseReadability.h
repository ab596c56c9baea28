#pragma once
// Whether the engine can read an open database before anything judges its contents: an
// unreadable file or catalogue looks like an empty database to Qt (its table list is simply
// empty), and an empty database may be rebuilt. SQLite must read its schema and pass a quick
// integrity check; PostgreSQL must read its catalogue of tables.

#include <QSqlDatabase>
#include <QString>

enum class Readability {
    Readable,
    Busy,        // another program or workstation holds the file: nothing is known yet
    Unreadable,  // damaged, foreign or failing its check
};

struct ReadabilityCheck {
    Readability state = Readability::Readable;
    QString detail;  // what the engine said, for the technical line
};

ReadabilityCheck CheckDatabaseReadable(const QSqlDatabase& db);
