#include "foundation/schema/UniqueKeys.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

// A box of every duplicate of a large database would not fit the screen.
constexpr int kListedDuplicates = 40;

QString twoPlaces(const QVariant& value)
{
    return QString::fromStdString(MoneyTextToDecimal(value.toString()).toFixed(2));
}

bool holds(const schema::UniqueKey& key, const QString& connectionName)
{
    return !key.applies || key.applies(connectionName);
}

void dropIndex(const QString& connectionName, const QString& indexName)
{
    if (HasIndex(connectionName, indexName))
        ExecBound(connectionName, "DROP INDEX " + indexName);
}

}  // namespace

namespace schema {

const UniqueKey* FindUniqueKey(const QString& indexName)
{
    for (const UniqueKey& key : UniqueKeys())
        if (key.index.name.compare(indexName, Qt::CaseInsensitive) == 0)
            return &key;
    return nullptr;
}

QStringList TypedKeyColumns(const QString& table)
{
    QStringList columns;
    for (const UniqueKey& key : UniqueKeys())
        if (key.table.compare(table, Qt::CaseInsensitive) == 0)
            for (const QString& column : key.typedColumns)
                if (!columns.contains(column, Qt::CaseInsensitive))
                    columns << column;
    return columns;
}

}  // namespace schema

bool HasIndex(const QString& connectionName, const QString& indexName)
{
    // PostgreSQL keeps unquoted names in lower case.
    const QString lookup = SqlDialect::of(connectionName).engine() == SqlEngine::PostgreSQL
                               ? "SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = LOWER(?)"
                               : "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE";
    return SelectRowExists(connectionName, lookup, {indexName});
}

DuplicateRows DuplicateKeyRows(const QString& connectionName, const schema::UniqueKey& key)
{
    // Grouped once rather than each row looked for again: a table may hold years of records. Rows
    // with a part of the key missing are no duplicates to a unique key on either engine.
    QStringList named, present, matched, order, shown;
    for (qsizetype i = 0; i < key.index.columns.size(); ++i) {
        const QString& part = key.index.columns[i];
        const QString alias = QString("UNIQUE_KEY_%1").arg(i + 1);
        named << part + " AS " + alias;
        present << part + " IS NOT NULL";
        matched << QString("O.%1 = D.%1").arg(alias);
        order << "O." + alias;
    }
    if (!key.index.where.isEmpty())
        present << "(" + key.index.where + ")";
    for (const schema::ShownColumn& column : key.shown)
        shown << column.expression;
    const QString rows = QString("SELECT %1 FROM %2 WHERE %3").arg(named.join(", "), key.table, present.join(" AND "));
    QSqlQuery found = ExecBound(
        connectionName,
        QString("SELECT %1 FROM (SELECT *, %2 FROM %3 WHERE %4) O JOIN (%5 GROUP BY %6 HAVING COUNT(*) > 1) D ON %7%8 "
                "ORDER BY %9")
            .arg(shown.join(", "), named.join(", "), key.table, present.join(" AND "), rows, key.index.columns.join(", "),
                 matched.join(" AND "), key.join, (order + shown).join(", ")));
    DuplicateRows duplicates;
    while (found.next()) {
        QStringList texts;
        for (qsizetype i = 0; i < key.shown.size(); ++i) {
            const QVariant value = found.value(static_cast<int>(i));
            const QString text = key.shown[i].money ? twoPlaces(value) : value.toString();
            texts << (key.shown[i].caption.isEmpty() ? text : key.shown[i].caption + " " + text);
        }
        duplicates << texts;
    }
    return duplicates;
}

DuplicateRows AddUniqueKey(const QString& connectionName, const schema::UniqueKey& key)
{
    SqlTransaction transaction(connectionName);
    if (!HasIndex(connectionName, key.index.name)) {
        // The listing and the index build must see the same rows: a duplicate that another
        // workstation commits in between would fail the build, and with it a whole upgrade. The
        // lock the build takes anyway is taken before the listing (SQLite's transaction holds the
        // whole file already).
        if (SqlDialect::of(connectionName).engine() == SqlEngine::PostgreSQL)
            ExecBound(connectionName, QString("LOCK TABLE %1 IN SHARE MODE").arg(key.table));
        const DuplicateRows duplicates = DuplicateKeyRows(connectionName, key);
        if (!duplicates.isEmpty())
            return duplicates;
        const schema::TableDef* table = schema::FindTable(key.table);
        ExecBound(connectionName, SqlDialect::of(connectionName).createIndex(*table, key.index));
    }
    for (const QString& earlier : key.replaces)
        dropIndex(connectionName, earlier);
    transaction.commit();
    return {};
}

void AddKeysOfVersion(const QString& connectionName, int version)
{
    for (const schema::UniqueKey& key : schema::UniqueKeys())
        if (key.since == version && holds(key, connectionName))
            AddUniqueKey(connectionName, key);
}

QString KeepUniqueKeys(const QString& connectionName)
{
    QStringList heldBack;
    for (const schema::UniqueKey& key : schema::UniqueKeys()) {
        try {
            if (!holds(key, connectionName)) {
                // Another numbering mode: its key would refuse what this one allows, and so would
                // the older key it replaces.
                dropIndex(connectionName, key.index.name);
                for (const QString& earlier : key.replaces)
                    dropIndex(connectionName, earlier);
                continue;
            }
            if (HasIndex(connectionName, key.index.name) &&
                std::none_of(key.replaces.cbegin(), key.replaces.cend(),
                             [&](const QString& earlier) { return HasIndex(connectionName, earlier); }))
                continue;
            if (const QString text = HeldBackKeyText(key, AddUniqueKey(connectionName, key)); !text.isEmpty())
                heldBack << text;
        } catch (const EDatabaseError&) {
            // Another workstation writing, or one adding the key at the same moment: the next start tries again.
        }
    }
    return heldBack.join("\r\n\r\n");
}

QString HeldBackKeyText(const schema::UniqueKey& key, const DuplicateRows& duplicates)
{
    if (duplicates.isEmpty())
        return {};
    QStringList lines;
    for (const QStringList& row : duplicates.mid(0, kListedDuplicates))
        lines << row.join("  ");
    if (duplicates.size() > kListedDuplicates)
        lines << QString("……共 %1 条").arg(duplicates.size());
    return QString("%1里有%2的多条记录，数据库暂不加入“%3”的唯一约束，所有记录都保留。请删除或修改下列重复的%1，"
                   "本软件下次启动时将加入该约束：\r\n")
               .arg(key.records, key.same, key.rule) +
           lines.join("\r\n");
}

bool IsUniqueKeyViolation(const EDatabaseError& error, const QString& indexName)
{
    const QString& code = error.nativeCode();
    if (code != "23505" && code != "2067")
        return false;
    const QString& text = error.engineText();
    // PostgreSQL names the index; SQLite names an index of expressions, and the columns of another.
    if (text.contains(indexName, Qt::CaseInsensitive))
        return true;
    const schema::UniqueKey* key = schema::FindUniqueKey(indexName);
    if (!key)
        return false;
    QStringList columns;
    for (const QString& column : key->index.columns)
        columns << key->table + "." + column;
    return text.contains(columns.join(", "), Qt::CaseInsensitive);
}
