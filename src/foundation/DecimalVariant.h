#pragma once
// Decimal carried in a QVariant, as the dataset holds number cells. The variant converts to a
// text (the shortest plain decimal), a double and an integer, for readers that want those.

#include "foundation/Decimal.h"

#include <QMetaType>
#include <QVariant>
#include <optional>

Q_DECLARE_METATYPE(Decimal)

QVariant DecimalVariant(const Decimal& value);
bool HoldsDecimal(const QVariant& value);
// The decimal a variant holds or names: a Decimal, an integer, a double through its shortest text
// or a plain decimal text; nullopt for anything else (a non-finite double among them).
std::optional<Decimal> DecimalOfVariant(const QVariant& value);
