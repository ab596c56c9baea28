#include "payments/CashDeskAmounts.h"

#include "foundation/Money.h"
#include "foundation/ValueCheck.h"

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

CashDeskRefusal CheckCashDesk(const CashDeskEntry& entry, const CashDeskCarry& carry, bool allowArrears)
{
    const Decimal paid = MoneyTextToDecimal(entry.paid);
    const Decimal received = MoneyTextToDecimal(entry.received);
    // Money goes one way at the desk: a negative amount would pay the room out, arrears or not.
    if (paid.isNegative())
        return {"实交金额不能是负数", CashDeskField::Paid, false};
    if (received.isNegative())
        return {"实收金额不能是负数", CashDeskField::Received, false};
    const Decimal carried = CarriedAmount(paid, MoneyTextToDecimal(entry.due));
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
    if (!entry.received.trimmed().isEmpty() && received < paid)
        return {"实收金额小于实交金额，不能结帐", CashDeskField::Received, false};
    return {};
}
