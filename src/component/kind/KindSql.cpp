/*
 * Supplies pieces of SQL whose names come from descriptions or the catalogue, while record values
 * are kept apart as parameters. Names that cannot be bound are checked before they are spliced in.
 */
#include "component/kind/KindSql.h"

#include "component/kind/KindDescription.h"
#include "foundation/Errors.h"
#include "foundation/OwnerDelete.h"
#include "framework/dataset/DataSet.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>

// The name passes only together with a column the catalogue knows in it; otherwise it throws,
// before any statement is made.
QString CheckedTable(const QString& table, const QString& column)
{
    if (!IsKnownColumn(table, column))
        throw std::logic_error(("unknown table " + table).toStdString());
    return table;
}

// Texts and values grow in one loop, so the nth "?" belongs to the nth value.
KindKeyCondition KindRecordKey(const KindSpec& kind, TDataSet& records)
{
    KindKeyCondition key;
    QStringList parts;
    for (const QString& column : kind.keyColumns) {
        parts << column + " = ?";
        key.values << records.fieldByName(column).asString();
    }
    key.sql = parts.join(" AND ");
    return key;
}

QList<DeleteRefusal> KindDeleteRefusals(const KindSpec& kind)
{
    QList<DeleteRefusal> refusals = kind.deleteRefusals;
    for (const DeclaredRefusal& declared : DeclaredDeleteRefusals(kind.recordTable)) {
        // A declared child table without a message would refuse a delete with no reason to show,
        // so it throws here.
        if (!declared.message)
            throw std::logic_error(("no refusal text for " + declared.childTable + " under " + kind.recordTable)
                                       .toStdString());
        refusals.append({.condition = declared.condition, .message = declared.message});
    }
    return refusals;
}
