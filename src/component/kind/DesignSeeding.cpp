/*
 * Fills a definition table that has no rows inside one locked transaction; the default seeding is
 * the same write with the kind's own default design.
 */
#include "component/kind/DesignSeeding.h"

#include "component/kind/KindSql.h"
#include "foundation/Dialect.h"

#include <QVariant>

bool WriteDesignIfEmpty(const KindSpec& kind, const QList<UserFieldDefinition>& rows, const QString& databaseName)
{
    const QString table = CheckedTable(kind.definitionTable, "FIELD_NAME");
    // The emptiness test runs inside the transaction, so that two workstations opening at the
    // same moment do not both write the set.
    SqlTransaction transaction(databaseName);
    // The lock has to come before the test, or two workstations could both find the table empty.
    transaction.lockName(table);
    // Returning without a commit is enough, as nothing has been written yet.
    if (SelectRowExists(databaseName, "SELECT FIELD_NAME FROM " + table))
        return false;
    const QString insert = "INSERT INTO " + table +
                           " (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, FIELD_WIDTH, "
                           "FIELD_DISPLAY_WIDTH, FIELD_ORDER_TYPE, FIELD_ORDER) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    for (const UserFieldDefinition& d : rows) {
        const QVariant orderType = d.orderType.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(d.orderType);
        // FIELD_ORDER is written as a number; toInt gives 0 for text that is not one, an empty
        // text included.
        ExecBound(databaseName, insert,
                  {d.fieldName, d.displayName, d.fieldType, d.findType, d.fieldWidth, d.displayWidth, orderType,
                   d.order.toInt()});
    }
    transaction.commit();
    return true;
}

bool EnsureDefaultDesign(const KindSpec& kind, const QString& databaseName)
{
    return WriteDesignIfEmpty(kind, kind.defaultDesign, databaseName);
}
