#include "rooms/RoomRecordStatements.h"

#include "foundation/schema/SchemaCatalogue.h"

namespace {

// The balance is kept by the charge and payment writes; writing back the value the list read would
// undo a payment made meanwhile on another workstation.
constexpr const char* kBalanceColumn = "CLIENT_PAY_SURPLUS";

}  // namespace

QStringList RoomRecordColumns()
{
    QStringList columns;
    for (const schema::ColumnDef& column : schema::FindTable("KX_ROOM_TABLE")->columns)
        columns << column.name;
    return columns;
}

TUpdateSql RoomRecordStatements()
{
    const QStringList columns = RoomRecordColumns();
    QStringList values;
    QStringList sets;
    for (const QString& column : columns) {
        values << ":" + column;
        if (column != kBalanceColumn)
            sets << column + " = :" + column;
    }
    TUpdateSql statements;
    statements.insertSql = "INSERT INTO KX_ROOM_TABLE (" + columns.join(", ") + ") VALUES (" + values.join(", ") + ")";
    statements.modifySql =
        "UPDATE KX_ROOM_TABLE SET " + sets.join(", ") + " WHERE ROOM_RECORD_ID = :OLD_ROOM_RECORD_ID";
    return statements;
}
