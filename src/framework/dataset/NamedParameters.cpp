/*
 * Rewrites named parameters as question marks in one pass and lists their names in order, so that
 * values can be bound by position. "a = :id or b = :id" becomes "a = ? or b = ?" with ID listed
 * twice.
 */
#include "framework/dataset/NamedParameters.h"

namespace {
bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
}  // namespace

PositionalStatement ToPositional(const QString& sql)
{
    PositionalStatement out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // Quoted text is copied whole, so a colon or question mark inside it is no parameter; an
        // unclosed quote runs to the end.
        if (c == u'\'' || c == u'"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out.sql += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            out.sql += u"::";
            ++i;
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < n && isNamePart(sql[end]))
                ++end;
            out.names.append(sql.mid(i + 1, end - i - 1).toUpper());
            out.sql += u'?';
            i = end - 1;
        } else {
            // A question mark already present gets an empty name, keeping one entry per
            // placeholder.
            if (c == u'?')
                out.names.append(QString());
            out.sql += c;
        }
    }
    return out;
}
