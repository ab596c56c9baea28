#pragma once
// What an open database holds compared with the schema this program builds: which version its
// version row names, which of the catalogue's tables are missing, and how many rows it keeps.

#include <QMap>
#include <QString>
#include <QStringList>

enum class SchemaState {
    Missing,     // no version row and none of the catalogue's tables
    Incomplete,  // no version row but some tables, or this version with tables missing
    Complete,    // this program's version with every table
    Older,       // an earlier version, to be upgraded
    Newer,       // a later version than this program knows: never changed
};

struct SchemaInspection {
    SchemaState state = SchemaState::Missing;
    int storedVersion = 0;      // 0: no version row
    QStringList missingTables;  // catalogue tables absent, looked for unless Older or Newer
};

SchemaInspection InspectSchemaOf(const QString& connectionName);
SchemaState InspectSchema(const QString& connectionName);

// The highest version the version row names; 0 when there is none (or no version table).
int StoredSchemaVersion(const QString& connectionName);

// The catalogue's tables the database lacks.
QStringList MissingTables(const QString& connectionName);

struct RecordCount {
    qint64 all = 0;   // every row of every table
    qint64 data = 0;  // rows other than the creation's seed rows and the version row
};

// Counts the rows of every table of the database, the program's and any other.
RecordCount CountRecords(const QString& connectionName);

// Rows of each table of the database, by upper-case table name.
QMap<QString, qint64> TableRowCounts(const QString& connectionName);
