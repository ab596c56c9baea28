#include "component/kind/KindSql.h"

#include "component/kind/KindDescription.h"
#include "foundation/Errors.h"
#include "framework/dataset/DataSet.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>

QString CheckedTable(const QString& table, const QString& column)
{
    if (!IsKnownColumn(table, column))
        throw std::logic_error(("unknown table " + table).toStdString());
    return table;
}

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
