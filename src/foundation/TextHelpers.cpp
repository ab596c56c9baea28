/*
 * Cuts, pads, trims and wraps texts and fills combo boxes. Widths are counted in GBK bytes, so the
 * wrapping and byte counting routines first encode the text, work on the bytes and decode again
 * where they return text. The other cutting and trimming routines work on QString's own UTF-16
 * units. Nothing is kept between calls.
 */
#include "foundation/TextHelpers.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

QByteArray ToGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder(text);
}

QString FromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

int GbkByteLength(const QString& text) { return static_cast<int>(ToGbk(text).size()); }

QString GetDelimitedPart(const QString& text, const QString& delimiter, int n)
{
    // With n = -1 an empty delimiter would be found at 0 for ever without shortening the rest, so
    // it is answered before the loop.
    if (delimiter.isEmpty())
        return n == -1 ? text : QString();
    QString rest = text;
    int count = 0;
    for (;;) {
        const qsizetype found = rest.indexOf(delimiter);
        if (found < 0)
            return n == -1 ? rest : QString();
        rest = rest.mid(found + delimiter.size());
        // The count is at least 1 here, so n = 0 and n = -1 never match and the loop runs until no
        // delimiter is left. "a;b;c" cut at ";" gives "b" for n = 1 and "c" for n = -1.
        if (++count == n) {
            const qsizetype next = rest.indexOf(delimiter);
            return next < 0 ? rest : rest.left(next);
        }
    }
}

QString ExtractFolderPart(const QString& path)
{
    const qsizetype last = qMax(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    if (last < 0 || last == path.size() - 1)
        return {};
    return path.left(last + 1);
}

QString ZeroPadLeft(const QString& text, int n)
{
    // QString::right returns the whole string for a negative n, so that case must not reach it.
    if (n <= 0)
        return {};
    // At most nine zeros are added: "42" gives "00042" for n = 5, but only eleven characters for n
    // = 12. A longer text loses its front: "12345" gives "345" for n = 3.
    return (QStringLiteral("000000000") + text).right(n);
}

namespace {

bool isHighByte(char byte) { return static_cast<unsigned char>(byte) >= 0xA0; }

// A GBK lead byte opens a two-byte character.
bool isGbkLead(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

}  // namespace

bool IsDoubleByteLead(const QString& text, int n)
{
    const QByteArray bytes = ToGbk(text);
    // Clamped to the encoded length, so a negative n counts nothing and a large n counts the whole
    // text.
    const qsizetype end = qMin<qsizetype>(qMax(n, 0), bytes.size());
    const auto high = std::count_if(bytes.cbegin(), bytes.cbegin() + end, isHighByte);
    return high % 2 == 1;
}

QString WrapTextLines(const QString& text, int width)
{
    if (width < 1)
        return text;
    const QByteArray bytes = ToGbk(text);
    QByteArray wrapped;
    wrapped.reserve(bytes.size() + bytes.size() / width * 2 + 2);
    int lineBytes = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const char byte = bytes.at(i);
        if (byte == '\n' || byte == '\r') {
            wrapped.append(byte);
            if (byte == '\n')
                lineBytes = 0;
            ++i;
            continue;
        }
        const int charBytes = (isGbkLead(byte) && i + 1 < bytes.size()) ? 2 : 1;
        // A character wider than the whole line still gets a line of its own.
        if (lineBytes > 0 && lineBytes + charBytes > width) {
            wrapped.append("\r\n");
            lineBytes = 0;
        }
        wrapped.append(bytes.mid(i, charBytes));
        lineBytes += charBytes;
        i += charBytes;
    }
    return FromGbk(wrapped);
}

QString FieldTypeToCode(const QString& typeWord)
{
    if (typeWord == u"Integer" || typeWord == u"Float")
        return QStringLiteral("N");
    if (typeWord == u"Date")
        return QStringLiteral("D");
    return QStringLiteral("C");
}

void FillComboItemsFromField(QComboBox& combo, QSqlQuery& query, const QString& fieldName)
{
    QStringList texts;
    // Goes back to the first row, so rows the caller has already read are listed too; an empty
    // result leaves the combo empty.
    if (query.first()) {
        do
            texts.append(query.value(fieldName).toString());
        while (query.next());
    }
    FillComboItemsFromField(combo, texts);
}

void FillComboItemsFromField(QComboBox& combo, const QStringList& texts)
{
    combo.clear();
    combo.addItems(texts);
}

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Code 32, the blank, is the highest one cut. In a text of blanks only, begin meets end and
    // the result is empty.
    while (begin < end && text.at(begin).unicode() < 33)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() < 33)
        --end;
    return text.mid(begin, end - begin);
}
