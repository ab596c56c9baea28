/*
 * Carries Decimals in and out of QVariant. Wrapping a value first makes sure that Qt knows the
 * conversions to text, double and integers, so generic readers of the variant work; unwrapping
 * goes by the stored type and falls back to parsing the variant's text.
 */
#include "foundation/DecimalVariant.h"

#include <QString>
#include <cmath>

namespace {
void registerConverters()
{
    // The static makes the registration run once, even when several threads wrap their first value
    // together.
    static const bool registered = [] {
        QMetaType::registerConverter<Decimal, QString>(
            [](const Decimal& d) { return QString::fromStdString(d.toString()); });
        QMetaType::registerConverter<Decimal, double>([](const Decimal& d) { return d.toDouble(); });
        // Rounds half away from zero before going through the text, so 2.5 gives 3; a number
        // outside the integer's range gives 0.
        QMetaType::registerConverter<Decimal, qlonglong>(
            [](const Decimal& d) { return QString::fromStdString(d.rounded(0).toString()).toLongLong(); });
        QMetaType::registerConverter<Decimal, int>(
            [](const Decimal& d) { return QString::fromStdString(d.rounded(0).toString()).toInt(); });
        return true;
    }();
    (void)registered;
}
}  // namespace

QVariant DecimalVariant(const Decimal& value)
{
    registerConverters();
    return QVariant::fromValue(value);
}

bool HoldsDecimal(const QVariant& value) { return value.metaType() == QMetaType::fromType<Decimal>(); }

std::optional<Decimal> DecimalOfVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (HoldsDecimal(value))
        return value.value<Decimal>();
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Decimal(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        return std::isfinite(number) ? std::optional<Decimal>(Decimal::fromDouble(number)) : std::nullopt;
    }
    default: {
        // Characters outside Latin-1 turn into "?", which fromText refuses.
        const QByteArray text = value.toString().trimmed().toLatin1();
        return Decimal::fromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    }
    }
}
