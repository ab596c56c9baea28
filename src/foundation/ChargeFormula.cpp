/*
 * Splits a formula text into its charge and loss codes, looks up the numbers that go with them,
 * and applies the area and loss rules. ReadChargeFormula supplies the text that the other
 * functions decode, along with the minimum quantity and coefficient. Each Apply function tests the
 * code itself and returns false with its output untouched when the code is not its own, so a
 * caller can try them in turn.
 */
#include "foundation/ChargeFormula.h"

#include "foundation/ChargeFormulaStoredNumber.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/UniqueKeys.h"

namespace {

// "101203" gives 101 at position 0 and 203 at position 3; "1010" gives 101 and 0. Past the end of
// the text mid() is empty, which fails to convert and so also reads as 0.
int CodeAt(const QString& calculateExp, qsizetype position)
{
    bool ok = false;
    const int code = calculateExp.mid(position, 3).toInt(&ok);
    return ok ? code : 0;
}

}  // namespace

QString CalculateExpText(const QVariant& storedValue)
{
    if (!storedValue.isValid() || storedValue.isNull())
        return {};
    const Decimal value = chargeformula::StoredNumber(storedValue, 0);
    return QString::fromStdString(value.toString());
}

int ChargeCodeOf(const QString& calculateExp) { return CodeAt(calculateExp, 0); }

int LossCodeOf(const QString& calculateExp) { return CodeAt(calculateExp, 3); }

bool HasChargeFormula(const QString& calculateExp) { return ChargeCodeOf(calculateExp) != 0; }

int ComputedChargeCode(const QString& calculateExp)
{
    const int code = ChargeCodeOf(calculateExp);
    switch (code) {
    case kChargeByBands:
    case kChargeByBuildArea:
    case kChargeByInsideArea:
        return code;
    // Code 102 lands here too, so its amount is computed as 101.
    default:
        return kChargeByUsage;
    }
}

bool IsUnassignedChargeCode(int chargeCode) { return chargeCode == 104 || chargeCode == 105; }

QString ReadChargeFormula(Decimal& minNumber, Decimal& modulus, const QString& chargeItemName,
                          const QString& roomRecordId)
{
    // Item names are compared trimmed, so a name stored or typed with blanks meets its item.
    const QString item = StoredKeyText(chargeItemName);
    if (item.isEmpty())
        return {};
    using chargeformula::kMinimumModulusScale;
    using chargeformula::StoredNumber;
    // Reset before the lookup, so an item the catalogue lacks leaves zeros and not the caller's
    // earlier numbers.
    minNumber = Decimal();
    modulus = Decimal();

    auto catalogue = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT CALCULATE_EXP, CHARGE_MIN_NUMBER, CHARGE_MODULUS FROM KX_CHARGE_ITEM_TABLE "
                                     "WHERE " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?",
                                     {item});
    if (!catalogue->isValid())
        return {};
    const QString formula = CalculateExpText(catalogue->value(0));
    if (roomRecordId.isEmpty())
        return formula;

    auto roomItem = OpenSelectQuery(kMainDatabaseName,
                                    "SELECT CHARGE_MIN_NUMBER, CHARGE_MODULUS FROM KX_ROOM_CHARGE_ITEM_TABLE "
                                    "WHERE ROOM_RECORD_ID = ? AND " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?",
                                    {roomRecordId, item});
    // A charge the room has no fixed item for is priced as the catalogue defines it, so a 203 or
    // 204 loss of a one-off charge is not silently 0.
    QSqlQuery& source = roomItem->isValid() ? *roomItem : *catalogue;
    // The catalogue row begins with CALCULATE_EXP, which moves its minimum and modulus one column
    // to the right of the room row's.
    const int firstColumn = roomItem->isValid() ? 0 : 1;
    minNumber = StoredNumber(source.value(firstColumn), kMinimumModulusScale);
    modulus = StoredNumber(source.value(firstColumn + 1), kMinimumModulusScale);
    return formula;
}

bool ApplyAreaFormula(QString& quantity, const QString& calculateExp, const QString& roomRecordId)
{
    if (calculateExp.isEmpty() || roomRecordId.isEmpty())
        return false;
    const int code = ChargeCodeOf(calculateExp);
    if (code != kChargeByBuildArea && code != kChargeByInsideArea)
        return false;

    // The column name is one of two literals, so joining it into the statement brings in no
    // outside text; the room id is bound.
    const QString column = code == kChargeByBuildArea ? "ROOM_BUILD_AREA" : "ROOM_INSIDE_AREA";
    auto room = OpenSelectQuery(kMainDatabaseName,
                                "SELECT " + column + " FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?", {roomRecordId});
    // A missing room gives an invalid QVariant, which is null as well, so it shares the path of an
    // empty area. The result is still true, because the code was an area code.
    const QVariant area = room->isValid() ? room->value(0) : QVariant();
    quantity = area.isNull() ? QString()
                             : QString::fromStdString(
                                   chargeformula::StoredNumber(area, chargeformula::kAreaScale).toString());
    return true;
}

bool ApplyLossFormula203(QString& loss, const QString& calculateExp, const QString& modulusText,
                         const QString& usageText)
{
    if (LossCodeOf(calculateExp) != kLossUsageTimesModulus)
        return false;
    // The full product is formed first and rounded once: a coefficient of 0.05 and a usage of 30
    // give "1.5".
    const Decimal product = MoneyTextToDecimal(modulusText) * MoneyTextToDecimal(usageText);
    loss = QString::fromStdString(RoundedByMode(4, QString(), product).toString());
    return true;
}

bool ApplyLossFormula204(QString& loss, const QString& calculateExp, const QString& modulusText)
{
    // Codes 203 and 204 exclude each other, so for one formula at most one of the two loss
    // functions changes `loss`.
    if (LossCodeOf(calculateExp) != kLossIsModulus)
        return false;
    loss = modulusText;
    return true;
}
