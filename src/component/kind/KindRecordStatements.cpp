#include "component/kind/KindRecordStatements.h"

#include "component/kind/RoomOwnerHold.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <stdexcept>

TUpdateSql KindRecordStatements(const KindSpec& kind, const QStringList& notWritten)
{
    const schema::TableDef* table = schema::FindTable(kind.recordTable);
    if (!table)
        throw std::logic_error(("unknown record table " + kind.recordTable).toStdString());
    QStringList columns;
    QStringList values;
    QStringList sets;
    for (const schema::ColumnDef& column : table->columns) {
        columns << column.name;
        values << ":" + column.name;
        if (!notWritten.contains(column.name))
            sets << column.name + " = :" + column.name;
    }
    QStringList where;
    for (const QString& key : kind.keyColumns)
        where << key + " = :OLD_" + key;
    if (kind.hasStatus)
        where << "STATUS = :OLD_STATUS";
    TUpdateSql statements;
    statements.insertSql =
        "INSERT INTO " + kind.recordTable + " (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")";
    statements.modifySql = "UPDATE " + kind.recordTable + " SET " + sets.join(", ") + " WHERE " + where.join(" AND ");
    // A record that something still needs is left, and its delete reports that no row went.
    for (const DeleteRefusal& refusal : kind.deleteRefusals)
        where << "NOT (" + refusal.condition + ")";
    statements.deleteSql = "DELETE FROM " + kind.recordTable + " WHERE " + where.join(" AND ");
    if (kind.owner.kind == OwnerKind::Room && kind.owner.joinedTable == "KX_ROOM_TABLE")
        statements.owners.push_back(RoomOwnerHold());
    return statements;
}
