#pragma once
// Conversions between a stored cell, the typed value a field gives, the text a field shows and
// the value bound into a statement. Numbers are exact decimals all the way (foundation/
// DecimalVariant.h): no binary float stands between a cell that was read and the value written.

#include "framework/dataset/FieldDef.h"
#include "framework/dataset/RowStore.h"
#include "foundation/Decimal.h"

#include <QString>
#include <QVariant>

// The typed value of a stored cell: QString, qlonglong, Decimal (money rounded to its scale),
// QDateTime, bool or QByteArray; a null QVariant for a null cell.
QVariant DecodeCell(const FieldDef& def, const CellView& cell);

// The value a field takes from a typed value or from a typed-in text, a number's text read whole
// (ReadTypedNumber); a text that does not read as the field's kind is kept as it is, so that the
// checks of the save can name it.
QVariant NormalizeFieldValue(const FieldDef& def, const QVariant& value);
QVariant ValueFromText(const FieldDef& def, const QString& text);

// The text of a value as the field gives it: money rounded to its scale, without trailing zeros.
QString ValueText(const FieldDef& def, const QVariant& value);
// The text a grid, a footer or a printed list shows: an amount (IsMoneyColumnName) at exactly its
// two places ("223.50", "0.00"), also where the engine typed it as a whole number or a text; other
// numbers with a declared scale at least at two places, more when the value has them; every other
// value as ValueText gives it.
QString DisplayText(const FieldDef& def, const QVariant& value);
QString NumberDisplayText(const FieldDef& def, const Decimal& value);
// The places an amount column shows (2), or -1 for a column that is no amount.
int AmountPlaces(const FieldDef& def);
// The text a bound edit shows: a money field (IsMoneyField) at least at its two places, as the
// grid shows it; areas, readings and every other value as ValueText gives them.
QString EditText(const FieldDef& def, const QVariant& value);

// The value bound for a new value; numbers as their decimal text, dates as ISO text.
QVariant BindableValue(const FieldDef& def, const QVariant& value);

// The value bound to compare with what is stored: the cell's own bytes, so that it matches exactly.
QVariant StoredBindValue(const FieldDef& def, const CellView& cell);

// The value check's one reading of a date (ReadDateText): "2007-05-03", "2007-5-3", "2007/5/3",
// "2007.5.3", each with an optional time ("2007-05-03 10:20:30", the ISO "T" form); invalid when
// unreadable.
QDateTime ReadDateTimeText(const QString& text);
