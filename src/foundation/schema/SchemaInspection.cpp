/*
 * Reads an open connection and judges its schema against the catalogue. The version row is read
 * first; missing tables are looked for only when there is no such row or it names the program's
 * own version. Row counts take a separate path, over the tables the database itself lists, known
 * to the catalogue or not. Nothing here writes to the database.
 */
#include "foundation/schema/SchemaInspection.h"

#include "foundation/Errors.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaUpgrade.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QSqlQuery execOrThrow(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    // Has to be set before exec; the rows are then read once, first to last, so the driver need
    // not keep them.
    query.setForwardOnly(true);
    if (!query.exec(sql))
        throw EDatabaseError(query.lastError(), sql);
    return query;
}

// Upper case on both sides of a comparison, because engines fold unquoted names differently.
QSet<QString> upperTableNames(const QSqlDatabase& db)
{
    QSet<QString> names;
    for (const QString& name : db.tables())
        names.insert(name.toUpper());
    return names;
}

QString quoted(const QSqlDatabase& db, const QString& table)
{
    return db.driver()->escapeIdentifier(table, QSqlDriver::TableName);
}

// Turns a key into one text for the set look-up, so that a seed's number 1 matches a driver's text
// "1". The zero character between parts keeps ("1", "23") apart from ("12", "3"), and the mark for
// NULL keeps it apart from an empty text.
QString keyText(const QVariantList& values)
{
    QStringList parts;
    for (const QVariant& v : values)
        parts << (v.isNull() ? QStringLiteral("\x01") : v.toString());
    return parts.join(QChar(0));
}

// Rows of a catalogue table that are not among its seed rows (told apart by their key).
qint64 dataRowsOf(const QSqlDatabase& db, const QString& table, qint64 rows)
{
    const schema::TableDef* def = schema::FindTable(table);
    if (!def || def->seeds.rows.isEmpty() || rows == 0)
        return rows;
    // Positions of the key columns within a seed row, whose column order need not be the key's.
    QList<int> keyAt;
    for (const QString& column : def->primaryKey.columns) {
        const int at = static_cast<int>(def->seeds.columns.indexOf(column));
        if (at < 0)
            return rows;  // the seeds do not name the key: every row counts
        keyAt << at;
    }
    QSet<QString> seedKeys;
    for (const QVariantList& seed : def->seeds.rows) {
        QVariantList key;
        for (int at : keyAt)
            key << seed.value(at);
        seedKeys.insert(keyText(key));
    }
    // Catalogue names stand unquoted, so that each engine folds them as it did when creating.
    const QStringList columns = def->primaryKey.columns;
    QSqlQuery query = execOrThrow(db, "SELECT " + columns.join(", ") + " FROM " + quoted(db, table));
    // Rows are tested one by one instead of subtracting the number of seeds, since a seed row may
    // be gone: with 3 seeds, one of them deleted, and 2 added rows, the 4 rows give 2 data rows,
    // not 1.
    qint64 data = 0;
    while (query.next()) {
        QVariantList key;
        for (int i = 0; i < columns.size(); ++i)
            key << query.value(i);
        data += !seedKeys.contains(keyText(key));
    }
    return data;
}

}  // namespace

int StoredSchemaVersion(const QString& connectionName)
{
    // The false keeps Qt from opening the connection here; the caller has to have opened it.
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!upperTableNames(db).contains(QString(schema::kSchemaVersionTable).toUpper()))
        return 0;
    QSqlQuery query = execOrThrow(db, QString("SELECT MAX(SCHEMA_VERSION) FROM %1").arg(schema::kSchemaVersionTable));
    // MAX over an empty table still returns one row, holding NULL, which toInt turns into 0.
    return query.next() ? query.value(0).toInt() : 0;
}

QStringList MissingTables(const QString& connectionName)
{
    const QSet<QString> existing = upperTableNames(QSqlDatabase::database(connectionName, false));
    QStringList missing;
    for (const schema::TableDef& t : schema::SchemaTables()) {
        if (!existing.contains(t.name.toUpper()))
            missing << t.name;
    }
    return missing;
}

SchemaInspection InspectSchemaOf(const QString& connectionName)
{
    SchemaInspection result;
    result.storedVersion = StoredSchemaVersion(connectionName);
    const int program = schema::ProgramSchemaVersion();
    if (result.storedVersion > program) {
        result.state = SchemaState::Newer;
        return result;
    }
    // Version 0 passes on: without a version row, only the tables can tell an empty database from
    // a partly built one.
    if (result.storedVersion > 0 && result.storedVersion < program) {
        result.state = SchemaState::Older;
        return result;
    }
    result.missingTables = MissingTables(connectionName);
    // Without a version row a single table present, even an empty version table, gives Incomplete
    // instead of Missing.
    if (result.storedVersion == program)
        result.state = result.missingTables.isEmpty() ? SchemaState::Complete : SchemaState::Incomplete;
    else
        result.state = result.missingTables.size() == schema::SchemaTables().size() ? SchemaState::Missing
                                                                                    : SchemaState::Incomplete;
    return result;
}

SchemaState InspectSchema(const QString& connectionName) { return InspectSchemaOf(connectionName).state; }

QMap<QString, qint64> TableRowCounts(const QString& connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QMap<QString, qint64> counts;
    for (const QString& table : db.tables()) {
        QSqlQuery query = execOrThrow(db, "SELECT COUNT(*) FROM " + quoted(db, table));
        counts.insert(table.toUpper(), query.next() ? query.value(0).toLongLong() : 0);
    }
    return counts;
}

RecordCount CountRecords(const QString& connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    RecordCount count;
    for (const QString& table : db.tables()) {
        QSqlQuery query = execOrThrow(db, "SELECT COUNT(*) FROM " + quoted(db, table));
        const qint64 rows = query.next() ? query.value(0).toLongLong() : 0;
        count.all += rows;
        if (table.compare(schema::kSchemaVersionTable, Qt::CaseInsensitive) != 0)
            count.data += dataRowsOf(db, table, rows);
    }
    return count;
}
