/*
 * Reads the definition rows of a kind in display order and returns those whose field name is
 * known. Names are checked at two points: the table name before it enters the SQL text, and the
 * field name of each row before the row is kept.
 */
#include "component/kind/UserFieldDefinitions.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

QList<UserFieldDefinition> ReadUserFieldDefinitions(const KindSpec& kind, const QString& databaseName)
{
    // The table name is the program's own, but it is spliced into the text: make sure of it.
    if (!IsKnownColumn(kind.definitionTable, "FIELD_NAME"))
        throw std::logic_error(("unknown definition table " + kind.definitionTable).toStdString());
    // The values are fetched below by position, 0 to 7, so this select list and those indexes must
    // be changed together.
    const QString sql = "SELECT FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH, "
                        "FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER FROM " +
                        kind.definitionTable + " ORDER BY FIELD_ORDER, FIELD_NAME";
    std::unique_ptr<QSqlQuery> query = OpenSelectQuery(databaseName, sql);
    QList<UserFieldDefinition> rows;
    // The helper leaves the query on its first row.
    for (bool more = query->isValid(); more; more = query->next()) {
        UserFieldDefinition row;
        row.fieldName = query->value(0).toString();
        // One of the three sources knowing the name is enough. An unknown field name only drops
        // its row, while an unknown table name stops the whole read with an exception.
        if (!kind.entry(row.fieldName) && !IsKnownColumn(kind.recordTable, row.fieldName) &&
            !kind.listOnlyColumns.contains(row.fieldName))
            continue;
        row.displayName = query->value(1).toString();
        row.fieldType = query->value(2).toString();
        // toInt yields 0 for a NULL or a text that is no number, so callers can meet a width of 0.
        row.fieldWidth = query->value(3).toInt();
        row.displayWidth = query->value(4).toInt();
        row.findType = query->value(5).toString();
        row.orderType = query->value(6).toString();
        row.order = query->value(7).toString();
        rows << row;
    }
    return rows;
}
