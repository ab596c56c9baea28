#include "framework/dataset/CellValue.h"

#include "foundation/Decimal.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {
// The digits after the point of a plain decimal ("-12.345" has 3), or -1 for any other text.
int plainDecimals(const char* p, const char* end)
{
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    int digits = 0;
    int decimals = -1;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9')
            ++digits;
        else if (*p == '.' && decimals < 0)
            decimals = digits;
        else
            return -1;
    }
    if (digits == 0)
        return -1;
    return decimals < 0 ? 0 : digits - decimals;
}

// The money value of a number's text (ASCII, blanks around it allowed), rounded half away from
// zero to the scale; nullopt when it is no decimal. A text with no more decimals than the scale
// needs no rounding and is read straight into the double nearest to it.
std::optional<double> moneyOfBytes(const char* data, qsizetype size, int scale)
{
    const char* begin = data;
    const char* end = data + size;
    while (begin < end && (*begin == ' ' || *begin == '\t'))
        ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    const int decimals = plainDecimals(begin, end);
    if (decimals >= 0 && decimals <= std::max(scale, 0)) {
        double value = 0;
        const char* from = *begin == '+' ? begin + 1 : begin;
        if (std::from_chars(from, end, value).ec == std::errc())
            return value;
    }
    const std::optional<Decimal> value =
        Decimal::fromText(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    return value ? std::optional<double>(value->rounded(scale).toDouble()) : std::nullopt;
}

// The same of a QString; texts only the binary reader takes ("inf") keep its value.
std::optional<double> moneyOfText(const QString& text, int scale)
{
    const QByteArray latin = text.toLatin1();  // a character beyond it becomes '?', which reads as no number
    if (const std::optional<double> value = moneyOfBytes(latin.constData(), latin.size(), scale))
        return value;
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Rounded to the scale and written without trailing zeros: "2.5", "3", "-0.01". The double's
// shortest text stands for it; when that has more decimals than the scale, Decimal rounds it.
QString moneyText(double value, int scale)
{
    if (!std::isfinite(value))
        return QString::number(value, 'g', 15);
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec == std::errc()) {
        const int decimals = plainDecimals(buffer, end);
        if (decimals >= 0 && decimals <= scale)
            return QString::fromLatin1(buffer, end - buffer);
    }
    const std::string text = Decimal::fromDouble(value).rounded(scale).toString();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

double RoundedMoneyText(const QString& text, int scale) { return moneyOfText(text, scale).value_or(0.0); }

QDateTime ReadDateTimeText(const QString& text)
{
    static const QRegularExpression form(
        R"(^(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?$)");
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
                     m.captured(7).left(3).leftJustified(3, u'0').toInt());
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

QVariant DecodeCell(const FieldDef& def, const CellView& cell)
{
    if (cell.null)
        return {};
    if (def.kind == FieldKind::Blob)
        return cell.bytes();
    // Money straight from the stored digits: the commonest cell of a grid.
    if (def.kind == FieldKind::Money)
        if (const std::optional<double> value = moneyOfBytes(cell.data, cell.size, def.scale))
            return *value;
    const QString text = QString::fromUtf8(cell.data, cell.size);
    return NormalizeFieldValue(def, text);
}

QVariant ValueFromText(const FieldDef& def, const QString& text)
{
    if (def.kind == FieldKind::Text)
        return text;
    if (def.kind == FieldKind::Blob)
        return text.toUtf8();
    if (text.trimmed().isEmpty())
        return {};
    return NormalizeFieldValue(def, text);
}

QVariant NormalizeFieldValue(const FieldDef& def, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString().trimmed() : QString();
    bool ok = true;
    switch (def.kind) {
    case FieldKind::Text:
        return value.toString();
    case FieldKind::Blob:
        return value.toByteArray();
    case FieldKind::Integer: {
        if (!isText)
            return value.toLongLong();
        const qlonglong whole = text.toLongLong(&ok);
        if (ok)
            return whole;
        const double number = text.toDouble(&ok);
        return ok ? QVariant(static_cast<qlonglong>(std::llround(number))) : value;
    }
    case FieldKind::Float: {
        const double number = isText ? text.toDouble(&ok) : value.toDouble();
        return ok ? QVariant(number) : value;
    }
    case FieldKind::Money: {
        if (!isText)
            return Decimal::fromDouble(value.toDouble()).rounded(def.scale).toDouble();
        const std::optional<double> money = moneyOfText(text, def.scale);
        return money ? QVariant(*money) : value;
    }
    case FieldKind::Date: {
        if (value.typeId() == QMetaType::QDateTime)
            return value;
        if (value.typeId() == QMetaType::QDate)
            return QDateTime(value.toDate(), QTime(0, 0));
        const QDateTime moment = ReadDateTimeText(value.toString());
        return moment.isValid() ? QVariant(moment) : value;
    }
    case FieldKind::Boolean: {
        if (!isText)
            return value.toBool();
        const QString lower = text.toLower();
        return lower == "1" || lower == "t" || lower == "true" || text == "是";
    }
    }
    return value;
}

QString ValueText(const FieldDef& def, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
        if (def.kind == FieldKind::Money && def.scale > 0)
            return moneyText(value.toDouble(), def.scale);
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        return moment.time() == QTime(0, 0) ? moment.toString("yyyy-MM-dd") : moment.toString("yyyy-MM-dd hh:mm:ss");
    }
    case QMetaType::Bool:
        return value.toBool() ? "1" : "0";
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

QVariant BindableValue(const FieldDef& def, const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return QVariant(def.kind == FieldKind::Blob ? QMetaType(QMetaType::QByteArray) : QMetaType(QMetaType::QString));
    switch (value.typeId()) {
    case QMetaType::Double:
        return def.kind == FieldKind::Money ? QVariant(QString::number(value.toDouble(), 'f', def.scale)) : value;
    case QMetaType::QDateTime:
        return value.toDateTime().toString("yyyy-MM-dd hh:mm:ss");
    default:
        return value;
    }
}

QVariant StoredBindValue(const FieldDef& def, const CellView& cell)
{
    if (cell.null)
        return BindableValue(def, {});
    if (def.kind == FieldKind::Blob)
        return cell.bytes();
    if (def.kind == FieldKind::Integer)
        return NormalizeFieldValue(def, QString::fromUtf8(cell.data, cell.size)).toLongLong();
    return QString::fromUtf8(cell.data, cell.size);
}
