#pragma once
// Text widths are counted in GBK bytes and checked before a write, so that every engine refuses
// the same over-long text. The width of a column comes from a replaceable lookup, by default the
// schema catalogue's; for a column it does not know, the width the result declared is used.

#include <QString>
#include <functional>

using ColumnWidthLookup = std::function<int(const QString& table, const QString& column)>;

// Installs the lookup and returns the previous one; an empty one turns the look-up off.
ColumnWidthLookup SetColumnWidthLookup(ColumnWidthLookup lookup);
int LookUpColumnWidth(const QString& table, const QString& column);

int GbkByteCount(const QString& text);
