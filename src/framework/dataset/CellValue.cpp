#include "framework/dataset/CellValue.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

double RoundDecimalText(const QString& text, int scale)
{
    const QString t = text.trimmed();
    static const QRegularExpression plain(R"(^([+-]?)(\d*)(?:\.(\d*))?$)");
    const QRegularExpressionMatch m = plain.match(t);
    if (!m.hasMatch()) {
        const double value = t.toDouble();
        const double factor = std::pow(10.0, scale);
        return std::round(value * factor) / factor;
    }
    const bool negative = m.captured(1) == "-";
    QString digits = m.captured(2) + m.captured(3).leftJustified(scale + 1, u'0');
    const qsizetype keep = m.captured(2).size() + scale;
    const bool up = digits[keep] >= u'5';
    digits.truncate(keep);
    // Add one at the last kept digit, carrying to the left.
    qsizetype i = digits.size() - 1;
    bool carry = up;
    while (carry && i >= 0) {
        if (digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
            carry = false;
        }
    }
    if (carry)
        digits.prepend(u'1');
    if (scale > 0)
        digits.insert(digits.size() - scale, u'.');
    const double value = digits.isEmpty() || digits == "." ? 0.0 : digits.toDouble();
    return negative ? -value : value;
}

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
        const QString digits = isText ? text : QString::number(value.toDouble(), 'g', 15);
        digits.toDouble(&ok);
        return ok ? QVariant(RoundDecimalText(digits, def.scale)) : value;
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
            return QString::number(value.toDouble(), 'f', def.scale).remove(QRegularExpression(R"(\.?0+$)"));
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
