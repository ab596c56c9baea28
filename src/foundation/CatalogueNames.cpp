/*
 * Tests names against a plain-identifier pattern and, for columns, then against the catalogue
 * tables until one matches.
 */
#include "foundation/CatalogueNames.h"

#include "foundation/schema/SchemaCatalogue.h"

#include <QRegularExpression>

bool IsPlainIdentifier(const QString& name)
{
    // An empty name fails, as the first character is required.
    static const QRegularExpression identifier("^[A-Za-z_][A-Za-z0-9_]*$");
    return identifier.match(name).hasMatch();
}

bool IsColumnOfAnyTable(const QString& column)
{
    if (!IsPlainIdentifier(column))
        return false;
    for (const schema::TableDef& table : schema::SchemaTables())
        if (schema::FindColumn(table.name, column))
            return true;
    return false;
}
