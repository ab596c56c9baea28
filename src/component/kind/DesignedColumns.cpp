/*
 * Turns definition rows into field descriptions for a list, and field descriptions into column
 * names and print fields.
 */
#include "component/kind/DesignedColumns.h"

#include "component/kind/UserFieldDescription.h"

TFieldsData DesignedColumn(const UserFieldDefinition& row)
{
    TFieldsData d = DescribeUserField(row);
    d.Alias = "A";
    if (d.FieldType == "N")
        d.Footer = "@Sum";
    return d;
}

QStringList ColumnOrder(const ColumnSet& set)
{
    QStringList names;
    // `fields` must not be null; a new ColumnSet starts with an empty list.
    for (const TFieldsData& d : *set.fields)
        names << d.FieldName;
    return names;
}

TPrintFields PrintFieldOf(const TFieldsData& field, bool master, bool detail)
{
    return {field.FieldName, field.Caption, "M", master, detail};
}
