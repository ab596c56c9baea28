/*
 * Builds a kind's insert, modify and delete texts from the schema catalogue's columns, with named
 * parameters: ":X" for the new value and ":OLD_X" for the one read. One growing list of conditions
 * serves first the modify and then, extended by the refusals, the delete. The owner to be held
 * during a save travels in the same result.
 */
#include "component/kind/KindRecordStatements.h"

#include "component/kind/KindSql.h"
#include "component/kind/ProjectOwnerHold.h"
#include "component/kind/RoomOwnerHold.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <stdexcept>

namespace {

// An owner kind of None yields an empty text; heldOwners returns before asking for it.
QString ownerGoneMessage(OwnerKind owner)
{
    switch (owner) {
    case OwnerKind::FirstLevelProject:
    case OwnerKind::Project: return kProjectGoneMessage;
    case OwnerKind::Room:
    case OwnerKind::RoomMaster: return kRoomGoneMessage;
    case OwnerKind::Department: return "该记录所属的部门已被其它用户删除，不能保存";
    case OwnerKind::MoneyType: return "该记录所属的收支类别已被其它用户删除，不能保存";
    case OwnerKind::Edifice: return "该记录所属的楼宇已被其它用户删除，不能保存";
    case OwnerKind::None: break;
    }
    return {};
}

// The table to hold is the description's heldTable, or else the table joined in the list. A kind
// without an owner, a table or an owner column holds nothing.
std::vector<OwnerHoldSpec> heldOwners(const KindSpec& kind)
{
    const QString table = kind.owner.heldTable.isEmpty() ? kind.owner.joinedTable : kind.owner.heldTable;
    if (kind.owner.kind == OwnerKind::None || table.isEmpty() || kind.owner.column.isEmpty())
        return {};
    return {DeclaredOwnerHold(kind.recordTable, table, ownerGoneMessage(kind.owner.kind))};
}

}  // namespace

TUpdateSql KindRecordStatements(const KindSpec& kind, const QStringList& notWritten)
{
    // A table missing from the catalogue is an error of the description, so it throws instead of
    // producing a statement without columns.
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
    // For a key DEMAND_ID and a status kind this gives "DEMAND_ID = :OLD_DEMAND_ID AND STATUS =
    // :OLD_STATUS"; a status changed since the read then matches no row.
    QStringList where;
    for (const QString& key : kind.keyColumns)
        where << key + " = :OLD_" + key;
    if (kind.hasStatus)
        where << "STATUS = :OLD_STATUS";
    TUpdateSql statements;
    statements.insertSql =
        "INSERT INTO " + kind.recordTable + " (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")";
    // Joined before the refusals enter the list: they must bar the delete only, not the saving of
    // a record still in use.
    statements.modifySql = "UPDATE " + kind.recordTable + " SET " + sets.join(", ") + " WHERE " + where.join(" AND ");
    // A record that something still needs is left, and its delete reports that no row went.
    for (const DeleteRefusal& refusal : KindDeleteRefusals(kind))
        where << "NOT (" + refusal.condition + ")";
    statements.deleteSql = "DELETE FROM " + kind.recordTable + " WHERE " + where.join(" AND ");
    statements.owners = heldOwners(kind);
    return statements;
}
