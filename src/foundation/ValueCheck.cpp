/*
 * Turns typed texts and numbers into checked values or into a sentence that refuses them, and
 * translates engine error codes into the same sentences. A typed number passes from ReadNumber to
 * CheckNumber, which rounds it to the column's scale and has NumberFaultOf count its digits.
 * CheckedNumber and CheckedDate throw the refusal where their counterparts return it. Column
 * shapes come from the schema catalogue, and ValueFaultText words the faults for all of these
 * paths.
 */
#include "foundation/ValueCheck.h"

#include "foundation/TextHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
constexpr int kIntegerDigits = 9;

QString subjectOf(ValueFault fault, const QString& caption)
{
    if (!caption.isEmpty())
        return caption;
    switch (fault) {
    case ValueFault::NotANumber:
    case ValueFault::TooLarge:
    case ValueFault::TooManyDigits: return "数值";
    case ValueFault::NotADate: return "日期";
    default: return "文本";
    }
}

// Shared by the check and the value handed back, so the digits are counted on the number as the
// column will keep it.
Decimal roundedFor(const Decimal& value, const ValueColumn& column)
{
    return column.scale >= 0 ? value.rounded(column.scale) : value;
}
}  // namespace

QString ValueFaultText(ValueFault fault, const QString& caption, int limit)
{
    const QString subject = subjectOf(fault, caption);
    switch (fault) {
    case ValueFault::NotANumber: return subject + "是错误的数据";
    case ValueFault::TooLarge:
        return limit > 0 ? QString("%1超出范围,整数部分最多%2位").arg(subject).arg(limit) : subject + "超出范围";
    case ValueFault::TooManyDigits:
        return QString("%1的有效数字超过%2位,不能准确保存").arg(subject).arg(kExactDigits);
    case ValueFault::NotADate: return subject + "是错误的数据";
    case ValueFault::InvalidText: return subject + "含有无效的字符";
    case ValueFault::NulInText: return subject + "里不能有空字符(NUL)";
    case ValueFault::TooLong:
        return limit > 0 ? QString("%1太长,最多%2个字节").arg(subject).arg(limit) : subject + "太长";
    }
    return {};
}

QString RequiredFieldText(const QString& caption) { return caption + "必须有一个值"; }

QString NotNullColumn(const QString& code, const QString& engineText)
{
    // 'null value in column "X" of relation "T" violates not-null constraint'
    static const QRegularExpression postgres(R"re(column "([^"]+)")re");
    // 'NOT NULL constraint failed: T.X'
    static const QRegularExpression sqlite(R"(constraint failed:\s*(?:[\w"]+\.)?"?(\w+))");
    // 23502 is PostgreSQL's not-null violation, 1299 SQLite's extended code for the same. The code
    // picks the pattern, so a similar text under another code is not taken for an empty value.
    const QRegularExpression* form = code == "23502" ? &postgres : code == "1299" ? &sqlite : nullptr;
    if (!form)
        return {};
    const QRegularExpressionMatch m = form->match(engineText);
    // PostgreSQL reports unquoted names in lower case; upper case gives both engines the same
    // spelling.
    return m.hasMatch() ? m.captured(1).toUpper() : QString();
}

QString ValueErrorText(const QString& code, const QString& engineText)
{
    // These codes mark the program's own refusals, whose text is already the sentence to show.
    if (code == kValueRefusedCode || code == kRefusedCode)
        return engineText;
    // The engine knows no caption, so the column name stands in its place.
    if (const QString column = NotNullColumn(code, engineText); !column.isEmpty())
        return RequiredFieldText(column);
    if (code == "22003")  // numeric value out of range
        return ValueFaultText(ValueFault::TooLarge, {});
    if (code == "22007" || code == "22008")  // invalid date or time, field out of range
        return ValueFaultText(ValueFault::NotADate, {});
    if (code == "22021")  // a character the encoding cannot take
        return ValueFaultText(ValueFault::InvalidText, {});
    if (code == "22P02")  // invalid text of a number
        return ValueFaultText(ValueFault::NotANumber, {});
    return {};
}

std::optional<NumberFault> NumberFaultOf(const Decimal& value, const ValueColumn& column)
{
    // Rounding comes before counting because it can add an integer digit: for precision 5 and
    // scale 2, 999.996 becomes 1000.00, whose four integer digits exceed the limit of 5 - 2 = 3.
    const Decimal::Digits digits = roundedFor(value, column).digits();
    // A scale of -1 counts as 0 here, so it does not raise the limit by one. An unknown precision
    // gives 0, which switches the integer check off and leaves only the one on significant digits.
    const int integerLimit = column.precision > 0 ? column.precision - std::max(column.scale, 0) : 0;
    if (integerLimit > 0 && digits.integer > integerLimit)
        return NumberFault{ValueFault::TooLarge, integerLimit};
    if (digits.significant > kExactDigits)
        return NumberFault{ValueFault::TooManyDigits, 0};
    return std::nullopt;
}

NumberReading CheckNumber(const Decimal& value, const ValueColumn& column, const QString& caption)
{
    const Decimal rounded = roundedFor(value, column);
    // NumberFaultOf rounds once more, which changes nothing on a number already rounded; it does
    // so for callers that pass it a raw value.
    if (const std::optional<NumberFault> fault = NumberFaultOf(rounded, column))
        return {Decimal(), ValueFaultText(fault->fault, caption, fault->limit)};
    return {rounded, {}};
}

NumberReading ReadNumber(const QString& text, const ValueColumn& column, const QString& caption)
{
    const std::optional<Decimal> value = ReadTypedNumber(text);
    if (!value)
        return {Decimal(), ValueFaultText(ValueFault::NotANumber, caption)};
    return CheckNumber(*value, column, caption);
}

Decimal CheckedNumber(const QString& text, const ValueColumn& column, const QString& caption)
{
    const NumberReading reading = ReadNumber(text, column, caption);
    // The refusal alone tells the outcome: a refused reading carries a default Decimal that must
    // not be used.
    if (!reading.refusal.isEmpty())
        throw EValueRefused(reading.refusal);
    return reading.value;
}

QDateTime ReadDateText(const QString& text)
{
    // One separator twice; ASCII digits only, as a pattern's \d would take other scripts' digits.
    static const QRegularExpression form(R"(^([0-9]{4})([-/.])([0-9]{1,2})\2([0-9]{1,2}))"
                                         R"((?:[ T]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]+))?)?)?$)");
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    // Groups that took no part read as 0, so a date without a time is midnight. The fraction is
    // cut or filled to three digits to give milliseconds: ".5" becomes 500, ".1239" becomes 123.
    const QTime time(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(7).toInt(),
                     m.captured(8).left(3).leftJustified(3, u'0').toInt());
    // The pattern checks the form only; a date such as 2023-02-29 or an hour of 25 is caught here.
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QString DateRefusal(const QString& text, const QString& caption)
{
    return ReadDateText(text).isValid() ? QString() : ValueFaultText(ValueFault::NotADate, caption);
}

QDateTime CheckedDate(const QString& text, const QString& caption)
{
    const QDateTime moment = ReadDateText(text);
    if (!moment.isValid())
        throw EValueRefused(ValueFaultText(ValueFault::NotADate, caption));
    return moment;
}

QString TextRefusal(const QString& text, int width, const QString& caption)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() == 0)
            return ValueFaultText(ValueFault::NulInText, caption);
        // A valid pair takes two units, so its low half is skipped. A high half at the end or
        // before anything else, and a low half met alone, fall to the next branch.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return ValueFaultText(ValueFault::InvalidText, caption);
    }
    if (width > 0) {
        // Counted only once the loop has found the text valid. The width is in bytes, not
        // characters: three Chinese characters take six bytes and do not fit a width of 5.
        const int bytes = GbkByteLength(text);
        if (bytes > width)
            return ValueFaultText(ValueFault::TooLong, caption, width);
    }
    return {};
}

std::optional<ValueColumn> CatalogueColumn(const QString& table, const QString& column)
{
    const schema::ColumnDef* known = schema::FindColumn(table, column);
    if (!known)
        return std::nullopt;
    switch (known->spec.type) {
    case schema::ColumnType::Numeric: return ValueColumn{known->spec.width, known->spec.scale, 0};
    // Scale 0 rounds a typed fraction instead of refusing it, so 12.5 is stored as 13.
    case schema::ColumnType::Integer: return ValueColumn{kIntegerDigits, 0, 0};
    // The width of a catalogue column means digits for a numeric one but bytes for a text, so it
    // goes to a different member here.
    case schema::ColumnType::Text: return ValueColumn{0, -1, known->spec.width};
    // Other types carry no limits of their own: a number checked against this shape stays
    // unrounded and meets only the limit of kExactDigits.
    default: return ValueColumn{};
    }
}

ValueColumn KnownColumn(const QString& table, const QString& column)
{
    const std::optional<ValueColumn> known = CatalogueColumn(table, column);
    if (!known)
        throw std::logic_error(QString("no column %1.%2 in the schema catalogue").arg(table, column).toStdString());
    return *known;
}
