/*
 * Formats a decimal in two steps: parse reads the picture into digit counts and literal text, then
 * FormatNumberPicture rounds the value to that many decimals and trims, pads and groups the digit
 * text. All work after the rounding is on strings, so no precision is lost.
 */
#include "report/NumberPicture.h"

namespace {

struct Picture {
    QString prefix;  // literal characters before the first digit
    QString suffix;  // every other literal character, in order
    int integerMinimum = 0;
    int fractionDigits = 0;
    int fractionMinimum = 0;
    bool thousands = false;
    bool hasDigits = false;
};

Picture parse(const QString& text)
{
    Picture picture;
    bool afterPoint = false;
    bool firstZeroSeen = false;
    QChar quote;
    for (const QChar c : text) {
        // Inside quotes even 0, # and the point are literal; an unclosed quote runs to the end of
        // the picture.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (picture.hasDigits ? picture.suffix : picture.prefix) += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            picture.hasDigits = true;
            if (afterPoint) {
                ++picture.fractionDigits;
                if (c == u'0')
                    picture.fractionMinimum = picture.fractionDigits;
            } else {
                // Places count from the first 0 on, even those marked #: "##0" asks for one digit,
                // "0##" for three.
                firstZeroSeen = firstZeroSeen || c == u'0';
                if (firstZeroSeen)
                    ++picture.integerMinimum;
            }
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            // A point alone makes it a number picture, so literals after it go to the suffix.
            picture.hasDigits = true;
        } else if (c == u',' && !afterPoint) {
            picture.thousands = true;
        } else {
            (picture.hasDigits ? picture.suffix : picture.prefix) += c;
        }
    }
    return picture;
}

QString grouped(const QString& digits)
{
    QString result;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits remains: 1234567 gets one before the 2
        // and the 5.
        if (i > 0 && (n - i) % 3 == 0)
            result += u',';
        result += digits[i];
    }
    return result;
}

}  // namespace

QString FormatNumberPicture(const QString& pictureText, const Decimal& value)
{
    if (pictureText.isEmpty())
        return QString::fromStdString(value.toString());
    const Picture picture = parse(pictureText);
    // Without a digit place the value is not printed: kCapitalAmountFormat would come back here as
    // its own text.
    if (!picture.hasDigits)
        return picture.prefix;

    QString fixed = QString::fromStdString(value.toFixed(picture.fractionDigits));
    const bool negative = fixed.startsWith(u'-');
    if (negative)
        fixed.remove(0, 1);
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    // "0.0#" turns 1.50 into 1.5 but keeps 1.0 for 1.
    while (fraction.size() > picture.fractionMinimum && fraction.endsWith(u'0'))
        fraction.chop(1);
    // "#.00" prints 0.5 as .50.
    if (integer == u"0" && picture.integerMinimum == 0)
        integer.clear();
    // Padding comes before grouping so that added zeros are grouped too: "0000," prints 12 as
    // 0,012.
    while (integer.size() < picture.integerMinimum)
        integer.prepend(u'0');
    if (picture.thousands)
        integer = grouped(integer);

    // The sign stands before the literal prefix, not next to the digits.
    QString result = negative ? QStringLiteral("-") : QString();
    result += picture.prefix + integer;
    if (!fraction.isEmpty())
        result += u'.' + fraction;
    return result + picture.suffix;
}
