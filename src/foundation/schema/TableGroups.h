#pragma once
// The groups of tables the catalogue is assembled from, and the family tables of each record kind;
// only the catalogue's own files include this.

#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaTypes.h"

#include <stdexcept>

namespace schema {

QList<TableDef> SystemTables();
QList<TableDef> RoomTables();
QList<TableDef> ChargeTables();
QList<TableDef> CashBookTables();
QList<TableDef> ServiceTables();
QList<TableDef> FamilyTables();

// Names of the family members of a record kind ("ROOM", "CHARGE_ITEM", ...), in creation order.
QStringList ValueListTables(const QString& kind);
QStringList DocumentTables(const QString& kind);
QStringList PictureTables(const QString& kind);
QStringList AttachmentTables(const QString& kind);

}  // namespace schema
