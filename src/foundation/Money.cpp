#include "foundation/Money.h"

#include "foundation/Decimal.h"
#include "foundation/MessageBoxes.h"

#include <cmath>
#include <string>

namespace {

constexpr QChar kCurrencySign(0xFFE5);  // "￥"
constexpr char16_t kNumerals[] = u"零壹贰叁肆伍陆柒捌玖";
constexpr char16_t kGroupUnits[] = u"拾佰仟";  // tens, hundreds, thousands

// Holds a fixed-notation text: on the stack for every ordinary amount, on the heap for the
// rare value with hundreds of digits.
class FixedText {
public:
    FixedText(const Decimal& value, int places)
    {
        m_size = value.writeFixed(m_buffer, sizeof m_buffer, places);
        if (m_size > sizeof m_buffer) {
            m_heap.resize(m_size);
            value.writeFixed(m_heap.data(), m_size, places);
        }
    }
    const char* data() const { return m_size > sizeof m_buffer ? m_heap.data() : m_buffer; }
    std::size_t size() const { return m_size; }

private:
    char m_buffer[80];
    std::size_t m_size = 0;
    std::string m_heap;
};

QString ToQString(const FixedText& text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The offset of a named mode in units of the first dropped place; 0 for plain rounding.
int ModeOffset(const QString& mode)
{
    if (mode.size() != 4)
        return 0;
    if (mode == u"五舍六入")
        return -1;
    if (mode == u"三舍四入")
        return 1;
    if (mode == u"二舍三入")
        return 2;
    if (mode == u"一舍二入")
        return 3;
    return 0;
}

int PlacesOf(int decimals)
{
    return decimals >= 1 && decimals <= 9 ? decimals : 0;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAllDigits(const QString& text)
{
    for (QChar c : text) {
        if (!IsAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace

Decimal MoneyTextToDecimal(const QString& text)
{
    QStringView view(text);
    const qsizetype sign = view.indexOf(kCurrencySign);
    if (sign >= 0)
        view = view.mid(sign + 1);

    // Commas go wherever they stand and blanks at both ends, so the number lies between the
    // first and the last character that is neither.
    auto isFiller = [](QChar c) { return c == u',' || c.isSpace(); };
    qsizetype begin = 0;
    qsizetype end = view.size();
    while (begin < end && isFiller(view[begin]))
        ++begin;
    while (end > begin && isFiller(view[end - 1]))
        --end;
    if (begin == end)
        return Decimal();

    std::string heap;
    char stack[64];
    char* out = stack;
    if (end - begin > qsizetype(sizeof stack)) {
        heap.resize(std::size_t(end - begin));
        out = heap.data();
    }
    std::size_t length = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const QChar c = view[i];
        if (c == u',')
            continue;
        if (c.unicode() > 0x7F)
            return Decimal();
        out[length++] = char(c.unicode());
    }
    const std::optional<Decimal> number = Decimal::fromText(std::string_view(out, length));
    // A text is read as the double conversion reads it: one beyond a double's range is none.
    if (!number || !std::isfinite(number->toDouble()))
        return Decimal();
    return *number;
}

double MoneyTextToFloat(const QString& text)
{
    return MoneyTextToDecimal(text).toDouble();
}

Decimal RoundedByMode(int decimals, const QString& mode, const Decimal& value)
{
    const int places = PlacesOf(decimals);
    const int offset = ModeOffset(mode);
    if (offset == 0)
        return value.rounded(places);
    const Decimal unit = Decimal::fromParts(offset, -(places + 1));
    return (value.rounded(places + 1) + unit).rounded(places);
}

QString RoundByMode(int decimals, const QString& mode, const Decimal& value)
{
    return ToQString(FixedText(RoundedByMode(decimals, mode, value), PlacesOf(decimals)));
}

QString RoundByMode(int decimals, const QString& mode, double value)
{
    return RoundByMode(decimals, mode, Decimal::fromDouble(value));
}

QString FormatMoneyText(int decimals, bool withCurrencySign, double value)
{
    return FormatMoneyText(decimals, withCurrencySign, Decimal::fromDouble(value));
}

QString FormatMoneyText(int decimals, bool withCurrencySign, const Decimal& value)
{
    // 1 to 4 decimals give exactly that many; 0 gives none; 10 gives up to two without
    // trailing zeros. Anything from 5 up other than 10 counts as 4, anything below 0 as 0.
    int shown = decimals;
    if (shown >= 5 && shown != 10)
        shown = 4;
    if (shown < 0)
        shown = 0;
    const bool trimZeros = shown == 10;
    const int places = trimZeros ? 2 : shown;

    const Decimal amount = value.rounded(places);
    if (amount.isZero() && (shown == 0 || trimZeros))
        return withCurrencySign ? QStringLiteral("￥0.00") : QStringLiteral("0");

    const FixedText fixed(amount, places);
    const char* text = fixed.data();
    const std::size_t size = fixed.size();
    const bool negative = text[0] == '-';
    const std::size_t integerBegin = negative ? 1 : 0;
    std::size_t integerEnd = integerBegin;
    while (integerEnd < size && text[integerEnd] != '.')
        ++integerEnd;
    std::size_t fractionEnd = size;
    if (trimZeros) {
        while (fractionEnd > integerEnd + 1 && text[fractionEnd - 1] == '0')
            --fractionEnd;
        if (fractionEnd == integerEnd + 1)
            fractionEnd = integerEnd;  // no decimals left: no point either
    }

    const std::size_t integerDigits = integerEnd - integerBegin;
    const std::size_t commas = (integerDigits - 1) / 3;
    const std::size_t length = (withCurrencySign ? 1 : 0) + (negative ? 1 : 0) + integerDigits
        + commas + (fractionEnd - integerEnd);
    QString result(qsizetype(length), Qt::Uninitialized);
    QChar* out = result.data();
    if (withCurrencySign)
        *out++ = kCurrencySign;
    if (negative)
        *out++ = u'-';
    for (std::size_t i = 0; i < integerDigits; ++i) {
        if (i != 0 && (integerDigits - i) % 3 == 0)
            *out++ = u',';
        *out++ = QLatin1Char(text[integerBegin + i]);
    }
    for (std::size_t i = integerEnd; i < fractionEnd; ++i)
        *out++ = QLatin1Char(text[i]);
    return result;
}

QString CapitalDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return QString();
    return QString(QChar(kNumerals[digit]));
}

QString CapitalGroupText(const QString& digits)
{
    const qsizetype length = digits.size();
    if (length < 1 || length > 4 || !IsAllDigits(digits))
        return QString();

    QString text;
    bool zeroPending = false;  // zeros since the start or since the last non-zero digit
    bool anyNonZero = false;
    for (qsizetype i = 0; i < length; ++i) {
        const int digit = digits[i].unicode() - u'0';
        if (digit == 0) {
            zeroPending = true;
            continue;
        }
        if (zeroPending)
            text += kNumerals[0];
        text += kNumerals[digit];
        const qsizetype position = length - 1 - i;
        if (position > 0)
            text += kGroupUnits[position - 1];
        zeroPending = false;
        anyNonZero = true;
    }
    if (!anyNonZero && (length == 2 || length == 3))
        return QString(QChar(kNumerals[0]));
    return text;
}

QString CapitalIntegerText(const QString& digits)
{
    const qsizetype length = digits.size();
    if (length > 12) {
        ShowInfoBox(QStringLiteral("所处理数据超出范围!"));
        return QString();
    }
    if (length == 0 || !IsAllDigits(digits))
        return QString();
    if (length <= 4)
        return CapitalGroupText(digits);
    if (length <= 8)
        return CapitalGroupText(digits.left(length - 4)) + u'万' + CapitalGroupText(digits.right(4));

    const QString tenThousands = digits.mid(length - 8, 4);
    QString text = CapitalGroupText(digits.left(length - 8)) + u'亿';
    if (tenThousands != u"0000")
        text += CapitalGroupText(tenThousands) + u'万';
    return text + CapitalGroupText(digits.right(4));
}

QString CapitalFractionText(const QString& fraction)
{
    const bool tooLong = fraction.size() > 3;
    if (tooLong)
        ShowInfoBox(QStringLiteral("数据出错"));
    const QChar jiaoChar = fraction.size() > 1 ? fraction[1] : QChar(u'0');
    const QChar fenChar = fraction.size() > 2 ? fraction[2] : QChar(u'0');
    if (!IsAsciiDigit(jiaoChar) || !IsAsciiDigit(fenChar)) {
        if (!tooLong)
            ShowInfoBox(QStringLiteral("数据出错"));
        return QString();
    }
    const int jiao = jiaoChar.unicode() - u'0';
    const int fen = fenChar.unicode() - u'0';

    QString text;
    if (jiao == 0 && fen == 0)
        return text;
    if (jiao == 0)
        text += kNumerals[0];
    else
        text += CapitalDigit(jiao) + u'角';
    if (fen != 0)
        text += CapitalDigit(fen) + u'分';
    return text;
}

QString CapitalAmountText(const QString& amount)
{
    const QString text = amount.isEmpty() ? QStringLiteral("0") : amount;
    bool negative = text.startsWith(u'-');
    Decimal value = MoneyTextToDecimal(negative ? text.mid(1) : text).rounded(2);
    // A minus sign behind blanks, the currency sign or a first minus still makes the amount
    // negative; the digit routines only ever see the magnitude.
    if (value.isNegative()) {
        negative = true;
        value = -value;
    }

    const QString fixed = QString::fromStdString(value.toFixed(2));
    const qsizetype point = fixed.indexOf(u'.');
    const QString integerDigits = fixed.left(point);
    const QString fraction = fixed.mid(point);
    if (fraction == u".00" && integerDigits == u"0")
        return QString();

    // An integer part beyond twelve digits has no capital text; after the box the amount is
    // left unwritten rather than shown as its jiao and fen alone.
    const QString integerText = CapitalIntegerText(integerDigits);
    if (integerText.isEmpty() && integerDigits != u"0")
        return QString();

    QString result = negative ? QStringLiteral("负") : QString();
    result += integerText;
    result += u'元';
    if (fraction != u".00")
        result += CapitalFractionText(fraction);
    if (!result.contains(u'分'))
        result += u'整';
    // Below one yuan there is no integer text: no "元" either, also after "负".
    if (result.startsWith(u'元'))
        result.remove(0, 1);
    else if (result.startsWith(u"负元"))
        result.remove(1, 1);
    return result;
}
