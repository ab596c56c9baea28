/*
 * Fills descriptor records from a few arguments; only the money format depends on a session
 * option.
 */
#include "framework/FieldDescriptions.h"

#include "foundation/SessionOptions.h"

TFieldsData DescribedField(const QString& name, const QString& caption, const QString& type, bool required)
{
    TFieldsData d;
    d.FieldName = name;
    d.Caption = caption;
    d.FieldType = type;
    d.Required = required;
    return d;
}

TCheckData MustNotExistRule(const QString& table, const QStringList& columns, const QString& message)
{
    TCheckData rule;
    // Ends with the columns or the rule's slots, whichever run out first.
    for (qsizetype slot = 0; slot < columns.size() && slot < qsizetype(rule.Fields.size()); ++slot)
        rule.Fields[size_t(slot)] = {columns[slot], columns[slot], {}, {}, "C"};
    rule.KeyField = columns.value(0);
    // The text stops after WHERE so that conditions can follow: table goods with columns code and
    // name gives "SELECT code FROM goods WHERE ".
    rule.SqlHead = QString("SELECT %1 FROM %2 WHERE ").arg(rule.KeyField, table);
    rule.MustNotExist = true;
    rule.Message = message;
    return rule;
}

void ApplyFinancialFormat(TFieldsData& field, int digits, int width)
{
    if (!GFinancialFormat)
        return;
    field.Financial = true;
    field.DigitCount = digits;
    field.DisplayWidth = width;
}
