#pragma once
// Builders of the descriptor records windows hand to their queries, grids and find dialogs; a
// window sets any further member on the record it gets back.

#include "framework/KXQueryTypes.h"

#include <QString>
#include <QStringList>

// A field with its caption and type ("C" text, "N" number, "D" date).
TFieldsData DescribedField(const QString& name, const QString& caption, const QString& type, bool required = false);

// With the financial display option on, a money field is drawn in digit boxes: `digits` boxes in
// a column of `width` characters. Off, the field is left as it is.
void ApplyFinancialFormat(TFieldsData& field, int digits, int width);

// Refuses a record whose columns, taken together, are already stored in the table; the first
// column is the rule's key field and takes the focus.
TCheckData MustNotExistRule(const QString& table, const QStringList& columns, const QString& message);
