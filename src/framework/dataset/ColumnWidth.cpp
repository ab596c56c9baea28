#include "framework/dataset/ColumnWidth.h"

#include <QStringEncoder>

namespace {
ColumnWidthLookup& installedLookup()
{
    static ColumnWidthLookup lookup;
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
    return lookup ? lookup(table, column) : 0;
}

int GbkByteCount(const QString& text)
{
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    return static_cast<int>(bytes.size());
}
