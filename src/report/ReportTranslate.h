#pragma once
// Template authors name fields by their display names: {name} a master field, [name] a detail
// field, <name> a variable or function. When a template is read every text is turned into the
// engine's form: "@" data set "." field, "#" data set "." field, or "`" name.

#include "component/kind/DesignedColumns.h"

#include <QString>

QString TranslateCellText(const QString& text, const TPrintFieldsArray& printFields);
