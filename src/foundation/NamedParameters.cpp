/*
 * Rewrites SQL placeholders: ":name" into "?" with a list of names, and "?" into "$1", "$2" and so
 * on. Both scans go through the text once and copy quoted runs unchanged, so a colon or question
 * mark inside quotes is never taken for a placeholder.
 */
#include "foundation/NamedParameters.h"

namespace {
bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Where the quoted text or quoted name that starts at `i` ends (one past its closing quote), or -1
// when no quote starts there. A doubled quote inside reads as two runs, which keeps it inside.
qsizetype quotedRunEnd(const QString& sql, qsizetype i)
{
    const QChar c = sql[i];
    if (c != u'\'' && c != u'"')
        return -1;
    const qsizetype end = sql.indexOf(c, i + 1);
    // An unclosed quote runs to the end of the text.
    return end < 0 ? sql.size() : end + 1;
}
}  // namespace

PositionalStatement ToPositional(const QString& sql)
{
    PositionalStatement out;
    out.sql.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (const qsizetype stop = quotedRunEnd(sql, i); stop >= 0) {
            out.sql += QStringView(sql).mid(i, stop - i);
            // One short of the end, because the loop's own increment follows.
            i = stop - 1;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Both colons are copied together; otherwise the second one in "a::text" would start a
            // parameter named TEXT.
            out.sql += u"::";
            ++i;
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1])) {
            qsizetype end = i + 1;
            while (end < n && isNamePart(sql[end]))
                ++end;
            // A repeated name is listed once per occurrence, so names[k] belongs to the k-th "?".
            out.names.append(sql.mid(i + 1, end - i - 1).toUpper());
            out.sql += u'?';
            i = end - 1;
        } else {
            // A bare "?" takes a null name to keep the list in step with the placeholders.
            if (c == u'?')
                out.names.append(QString());
            out.sql += c;
        }
    }
    return out;
}

QString ToNumberedPlaceholders(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int number = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (const qsizetype stop = quotedRunEnd(sql, i); stop >= 0) {
            out += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
        } else if (sql[i] == u'?') {
            out += u'$' + QString::number(++number);
        } else {
            out += sql[i];
        }
    }
    return out;
}
