/*
 * Turns number texts into Decimals by reducing them to the plain form that Decimal::fromText
 * parses. The typed reader checks the whole shape against a pattern before it strips anything,
 * while the reader for drawn figures strips first and leaves the judging to the parser.
 */
#include "foundation/DecimalText.h"

#include <QRegularExpression>
#include <string>
#include <string_view>

namespace {

constexpr char16_t kCurrencySign = u'￥';

}  // namespace

std::optional<Decimal> ReadTypedNumber(const QString& text)
{
    // ASCII digits only: a pattern's \d would take other scripts' digits too. A grouped number
    // starts with a digit other than 0: "0,125" and "00,300" are no number, not 125 and 300.
    static const QRegularExpression form(
        QStringLiteral(R"(^([+-]?)￥?([+-]?)([1-9][0-9]{0,2}(?:,[0-9]{3})+|[0-9]*)(?:\.([0-9]*))?$)"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString before = m.captured(1);
    const QString after = m.captured(2);
    QString integer = m.captured(3);
    const QString fraction = m.captured(4);
    // The pattern alone would let through a sign on both sides of the "￥", and a text without a
    // single digit such as "-" or ".".
    if ((!before.isEmpty() && !after.isEmpty()) || (integer.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    integer.remove(u',');
    const QString sign = before.isEmpty() ? after : before;
    // "-￥1,250" becomes "-1250." here; fromText accepts the bare point at the end.
    return Decimal::fromText((sign + integer + u'.' + fraction).toStdString());
}

std::optional<Decimal> ReadDecimalText(const QString& text)
{
    QString plain = text;
    const qsizetype sign = plain.indexOf(kCurrencySign);
    if (sign >= 0)
        plain = plain.mid(sign + 1);
    plain.remove(u',');
    plain = plain.trimmed();
    if (plain.isEmpty())
        return std::nullopt;
    // Past this check each character is one byte, so the Latin-1 copy is the same text.
    for (QChar c : plain)
        if (c.unicode() > 0x7f)
            return std::nullopt;
    const QByteArray latin = plain.toLatin1();
    return Decimal::fromText(std::string_view(latin.constData(), static_cast<std::size_t>(latin.size())));
}
