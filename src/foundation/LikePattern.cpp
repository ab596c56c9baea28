/*
 * Puts a backslash before each character LIKE would interpret: "5%_\" becomes "5\%\_\\".
 */
#include "foundation/LikePattern.h"

namespace {
// Shared by both functions, so they cannot disagree.
constexpr QChar kEscape = u'\\';
}

QString EscapeLikeValue(const QString& value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        if (c == kEscape || c == u'%' || c == u'_')
            escaped += kEscape;
        escaped += c;
    }
    return escaped;
}

QString LikeEscapeClause() { return QString(" ESCAPE '") + kEscape + "'"; }
