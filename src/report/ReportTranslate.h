#pragma once
// Template authors name fields by their display names: {name} a master field, [name] a detail
// field, <name> a variable or function. When a template is read every text is turned into the
// engine's form: "@" data set "." field, "#" data set "." field, or "`" name. What the author
// writes before and after the reference (a label "金额:", a unit "元") is printed around the value.

#include "component/kind/DesignedColumns.h"

#include <QString>

struct TTranslatedCellText {
    QString reference;  // the whole text when it names nothing
    QString before;
    QString after;
};
TTranslatedCellText TranslateCellTextParts(const QString& text, const TPrintFieldsArray& printFields);
inline QString TranslateCellText(const QString& text, const TPrintFieldsArray& printFields)
{
    return TranslateCellTextParts(text, printFields).reference;
}
