#pragma once
// Checks for identifiers that reach a statement from descriptions and data rather than from the
// program's own text: a plain SQL name, and a column some catalogue table has.

#include <QString>

bool IsPlainIdentifier(const QString& name);
bool IsColumnOfAnyTable(const QString& column);
