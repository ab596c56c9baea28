#include "foundation/KeyText.h"

namespace {

QStringView blanks() { return QStringView(kKeyBlanks); }

}  // namespace

QString StoredKeyText(const QString& typed)
{
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && blanks().contains(typed.at(first)))
        ++first;
    while (end > first && blanks().contains(typed.at(end - 1)))
        --end;
    return typed.mid(first, end - first);
}

QString TrimmedKeySql(const QString& column)
{
    // The blanks stand in the literal as themselves (UTF-8 on both engines): no escape form that
    // only one engine reads, and none of them is a quote.
    return "TRIM(" + column + ", '" + blanks().toString() + "')";
}
