#pragma once
// The one pricing rule of every charge record (room charge items, receivables, bill lines, batch
// generation): the charged quantity is the larger of usage and minimum, the loss follows the
// item's loss code from the measured usage, and the amount is always recomputed from quantity,
// loss, count and price (through the item's bands for charge code 106). Every value is exact.

#include "foundation/ChargeFormulaBands.h"
#include "foundation/Decimal.h"
#include "foundation/FormDecimals.h"

#include <QString>
#include <optional>

// The decimals and rounding-mode name money is rounded with.
struct MoneyRounding {
    int decimals = 2;
    QString mode = "四舍五入";
};
inline MoneyRounding RoundingOf(const FormDecimals& setting) { return {setting.decimals, setting.roundMode}; }

// RoundByMode on exact decimals.
Decimal RoundMoney(const Decimal& value, const MoneyRounding& rounding);

inline constexpr int kLossScale = 4;   // a computed loss and the sharing coefficient
inline constexpr int kTotalScale = 6;  // CHARGE_SUM_DATA

// The loss (CHARGE_WEAR) of a loss code:
// - 201 (shared by the total meter) and 203: usage x coefficient, rounded plainly to 4 places;
// - 204: the coefficient itself;
// - 202 (typed) and no loss formula: the loss as typed or stored.
struct LossInputs {
    int lossCode = 0;
    Decimal usage{};        // the measured usage, never the minimum-raised quantity
    Decimal coefficient{};  // CHARGE_MODULUS of the record priced (the sharing coefficient for 201)
    Decimal typedLoss{};
};
Decimal ChargeLoss(const LossInputs& inputs);

// The figures of one charge record, as its columns hold them.
struct ChargeRecord {
    QString formula{};       // CALCULATE_EXP text of the catalogue item
    Decimal usage{};         // CHARGE_MOVE_DATA, as measured
    Decimal minimum{};       // CHARGE_MIN_NUMBER
    Decimal coefficient{};   // CHARGE_MODULUS
    Decimal loss{};          // CHARGE_WEAR as typed or stored (kept for 202 and items without a loss code)
    bool keepLoss = false;   // the loss above stands whatever the loss code (a shared loss kept as stored)
    Decimal count{};         // CHARGE_MONTH_NUMBER; 0 counts as 1
    Decimal price{};         // CHARGE_PRICE
    // The room's areas; codes 107 and 108 take the usage from them when they are given.
    std::optional<Decimal> buildArea{};
    std::optional<Decimal> insideArea{};
    const ChargeBands* bands = nullptr;  // the item's bands, for code 106
};

struct ChargeFigures {
    Decimal usage;     // CHARGE_MOVE_DATA to store: measured, or the area for 107/108
    Decimal quantity;  // max(usage, minimum): what is charged
    Decimal loss;      // CHARGE_WEAR
    Decimal count;     // CHARGE_MONTH_NUMBER to store: 0 becomes 1
    Decimal total;     // CHARGE_SUM_DATA = (quantity + loss) x count, 6 places
    Decimal amount;    // CHARGE_MONEY, rounded with the caller's decimals and mode
};

ChargeFigures PriceCharge(const ChargeRecord& record, const MoneyRounding& rounding);

// The charge and loss codes of a formula, for a caller that prices many rows of one formula.
struct FormulaCodes {
    int charge = 0;
    int loss = 0;
};
FormulaCodes CodesOf(const QString& formula);
// The same with the record's formula read as `codes`.
ChargeFigures PriceCharge(const ChargeRecord& record, const FormulaCodes& codes, const MoneyRounding& rounding);
