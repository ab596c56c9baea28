/*
 * Chooses the conversion by the type the variant holds, so a Decimal is only rounded and takes no
 * detour through double or text.
 */
#include "foundation/ChargeFormulaStoredNumber.h"

#include "foundation/DecimalVariant.h"

#include <QMetaType>

namespace chargeformula {

Decimal StoredNumber(const QVariant& value, int scale)
{
    if (!value.isValid() || value.isNull())
        return Decimal();
    if (HoldsDecimal(value))
        return value.value<Decimal>().rounded(scale);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return Decimal::fromDouble(value.toDouble()).rounded(scale);
    // Integers also come this way, since only Double and Float are caught above.
    const QByteArray text = value.toString().trimmed().toLatin1();
    return Decimal::fromText(std::string_view(text.constData(), static_cast<size_t>(text.size())))
        .value_or(Decimal())
        .rounded(scale);
}

}  // namespace chargeformula
