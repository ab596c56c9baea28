#pragma once
// The cash desk's figures: the amount due after the balance the room carries, the amount paid
// after the jiao or fen carried over, the balance carried out and the change; and the checks a
// settlement must pass before anything is written.

#include "foundation/Decimal.h"

#include <QString>
#include <optional>

struct CashDeskCarry {
    bool jiao = false;  // change below one yuan is carried: the amount paid is whole yuan
    bool fen = false;   // change below one jiao is carried: the amount paid is whole jiao
};

// 应交金额: the bill's total less the carried balance, to two places by the window's mode.
Decimal DueAmount(const Decimal& total, const Decimal& prior, const QString& mode);
// 实交金额: nothing when the carried credit covers the bill; else the due amount to whole yuan
// (jiao carried, which wins) or whole jiao (fen carried), or as it is.
Decimal PaidAmount(const Decimal& due, const CashDeskCarry& carry);
// 本次结存 and 找零金额 are exact differences: no rounding makes or loses money here.
inline Decimal CarriedAmount(const Decimal& paid, const Decimal& due) { return paid - due; }
inline Decimal ChangeAmount(const Decimal& received, const Decimal& paid) { return received - paid; }

// Every amount of the desk is money at its columns' two places, held within the integer digits
// a two-place figure keeps exactly on every engine. The refusal of one, naming it by `caption`:
// more decimals than two ("实交金额最多有2位小数": a figure is never rounded without a word), or
// more integer digits; empty when it fits.
QString DeskAmountRefusal(const Decimal& value, const QString& caption);
// A typed amount read whole (ReadTypedNumber) and checked as above, never rounded; an empty text
// reads as 0.
struct DeskAmountReading {
    Decimal value;
    QString refusal;  // empty when the text is read
};
DeskAmountReading ReadDeskAmount(const QString& typed, const QString& caption);

// What the collector entered, as the desk read it: the amounts as its own checks read them, so
// that nothing here reads a text a second time.
struct CashDeskEntry {
    Decimal paid;                     // 实交金额
    Decimal due;                      // 应交金额
    QString payModel;                 // 付款方式
    QString payDate;                  // 交费日期
    std::optional<Decimal> received;  // 实收金额; none when left empty
};

enum class CashDeskField { None, Paid, PayModel, PayDate, Received };

struct CashDeskRefusal {
    QString message;  // empty when the entry passes
    CashDeskField field = CashDeskField::None;
    bool resetPaid = false;  // the amount paid goes back to the amount due
};

// The checks in their order: no negative amount paid or received, the carried balance's lower
// limit (none when arrears are allowed), the pay mode, the pay date (in a form ReadDateText
// takes), and enough cash received.
CashDeskRefusal CheckCashDesk(const CashDeskEntry& entry, const CashDeskCarry& carry, bool allowArrears);
