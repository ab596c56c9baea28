#pragma once
// A number typed or shown as text, read without any column's rules.

#include "foundation/Decimal.h"

#include <QString>
#include <optional>

// A typed number read as an edit shows it: trimmed, up to a "￥" dropped, commas removed. Nullopt
// for a text that is no finite decimal ("nan", "inf", "1.2.3"); an empty text is no number either.
std::optional<Decimal> ReadDecimalText(const QString& text);
