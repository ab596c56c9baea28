#include "payments/CashDeskAmounts.h"

#include "foundation/Money.h"
#include "foundation/ValueCheck.h"
#include "payments/BillRecords.h"

#include <algorithm>

Decimal DueAmount(const Decimal& total, const Decimal& prior, const QString& mode)
{
    return RoundedByMode(2, mode, total - prior);
}

Decimal PaidAmount(const Decimal& due, const CashDeskCarry& carry)
{
    if (due <= Decimal())
        return Decimal();
    if (carry.jiao)
        return due.rounded(0);
    if (carry.fen)
        return due.rounded(1);
    return due;
}

namespace {

// The desk's amounts are stored in money columns of one shape; 实收金额, shown only, is read as
// one of them.
const ValueColumn& deskColumn()
{
    static const ValueColumn column = KnownColumn(kBillHeadTable, "CLIENT_REAL_PAY_MONEY");
    return column;
}

}  // namespace

QString DeskAmountRefusal(const Decimal& value, const QString& caption)
{
    const ValueColumn& column = deskColumn();
    const int places = std::max(column.scale, 0);
    if (value.rounded(places) != value)
        return QString("%1最多有%2位小数").arg(caption).arg(places);
    // Any figure of that many integer digits at two places fits the significant digits kept.
    const int integerLimit = std::min(column.precision - places, kExactDigits - places);
    if (value.digits().integer > integerLimit)
        return ValueFaultText(ValueFault::TooLarge, caption, integerLimit);
    return {};
}

DeskAmountReading ReadDeskAmount(const QString& typed, const QString& caption)
{
    if (typed.trimmed().isEmpty())
        return {};
    const std::optional<Decimal> value = ReadTypedNumber(typed);
    if (!value)
        return {Decimal(), ValueFaultText(ValueFault::NotANumber, caption)};
    if (QString refusal = DeskAmountRefusal(*value, caption); !refusal.isEmpty())
        return {Decimal(), refusal};
    return {*value, {}};
}

CashDeskRefusal CheckCashDesk(const CashDeskEntry& entry, const CashDeskCarry& carry, bool allowArrears)
{
    const Decimal received = entry.received.value_or(Decimal());
    // Money goes one way at the desk: a negative amount would pay the room out, arrears or not.
    if (entry.paid.isNegative())
        return {"实交金额不能是负数", CashDeskField::Paid, false};
    if (received.isNegative())
        return {"实收金额不能是负数", CashDeskField::Received, false};
    const Decimal carried = CarriedAmount(entry.paid, entry.due);
    if (!allowArrears) {
        // The limits are strict: exactly minus one yuan (or jiao) is refused.
        if (carry.jiao && carried <= Decimal(-1))
            return {"物业收费被设置成角钱结存,本次结存必须大于 -1", CashDeskField::Paid, false};
        if (!carry.jiao && carry.fen && carried <= Decimal::fromParts(-1, -1))
            return {"物业收费被设置成分钱结存,本次结存必须大于 -0.1", CashDeskField::Paid, false};
        if (!carry.jiao && !carry.fen && carried.isNegative())
            return {"实交金额 必须等于或大于 应交金额", CashDeskField::Paid, true};
    }
    if (entry.payModel.trimmed().isEmpty())
        return {"必须输入付款方式", CashDeskField::PayModel, false};
    const QString date = entry.payDate.trimmed();
    if (date.isEmpty())
        return {"必须输入交费日期", CashDeskField::PayDate, false};
    if (!ReadDateText(date).isValid())
        return {"错误的日期格式", CashDeskField::PayDate, false};
    if (entry.received && received < entry.paid)
        return {"实收金额小于实交金额，不能结帐", CashDeskField::Received, false};
    return {};
}
