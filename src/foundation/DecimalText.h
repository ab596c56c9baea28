#pragma once
// A number's text read without any column's rules: strictly for what a user typed or imported,
// leniently for a figure the program itself drew.

#include "foundation/Decimal.h"

#include <QString>
#include <optional>

// A number as a user types or imports it, read whole: outer blanks, then one optional sign and an
// optional "￥" in either order ("-￥125", "￥-125"), digits with commas only between groups of
// three and a first group that does not start with 0 ("1,250.00"; "12,5" and "0,125" are no
// number), an optional decimal part. Nothing else: no inner blank, no exponent, no text around
// it. Nullopt for an empty text too.
std::optional<Decimal> ReadTypedNumber(const QString& text);

// A figure the program drew, read as an edit shows it: trimmed, up to a "￥" dropped, commas
// removed. Nullopt for a text that is no finite decimal ("nan", "inf", "1.2.3"); an empty text is
// no number either. Never for a typed text: "-￥125" reads as 125 here.
std::optional<Decimal> ReadDecimalText(const QString& text);
