#pragma once
// The manual's source pages and the texts its pages mark as the program's own.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>

inline QString ManualPage(const QString& name)
{
    QFile file(QString(TENEMO_MANUAL_SOURCE_DIR) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// An element of that class with its content, the tag name as group 1 and the content as group 2.
inline const QRegularExpression& MarkedElement(const QString& kind)
{
    static QHash<QString, QRegularExpression> expressions;
    if (!expressions.contains(kind))
        expressions.insert(kind, QRegularExpression(QString(R"re(<(\w+)[^>]*\bclass="%1"[^>]*>(.*?)</\1>)re").arg(kind),
                                                    QRegularExpression::DotMatchesEverythingOption));
    return expressions[kind];
}

inline QString PlainText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The plain texts of the page's elements of that class.
inline QStringList MarkedTexts(const QString& html, const QString& kind)
{
    QStringList texts;
    for (const auto& match : MarkedElement(kind).globalMatch(html))
        texts << PlainText(match.captured(2)).trimmed();
    return texts;
}
