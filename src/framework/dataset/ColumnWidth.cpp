/*
 * Holds the one replaceable width lookup that all callers share, and forwards the GBK byte count.
 */
#include "framework/dataset/ColumnWidth.h"

#include "foundation/TextHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

namespace {
ColumnWidthLookup& installedLookup()
{
    // Built on first use, so static initialisation in another source file can already call it.
    static ColumnWidthLookup lookup = [](const QString& table, const QString& column) {
        return ColumnWidth(table, column);
    };
    return lookup;
}
}  // namespace

ColumnWidthLookup SetColumnWidthLookup(ColumnWidthLookup lookup)
{
    ColumnWidthLookup previous = std::move(installedLookup());
    installedLookup() = std::move(lookup);
    return previous;
}

int LookUpColumnWidth(const QString& table, const QString& column)
{
    const ColumnWidthLookup& lookup = installedLookup();
    // Calling an empty std::function would throw, so 0 stands for no width.
    return lookup ? lookup(table, column) : 0;
}

int GbkByteCount(const QString& text) { return GbkByteLength(text); }
