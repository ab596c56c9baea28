#pragma once
// The cash desk's figures: the amount due after the balance the room carries, the amount paid
// after the jiao or fen carried over, the balance carried out and the change; and the checks a
// settlement must pass before anything is written.

#include "foundation/Decimal.h"

#include <QString>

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

// What the collector entered, as texts of the window's fields.
struct CashDeskEntry {
    QString paid;      // 实交金额
    QString due;       // 应交金额
    QString payModel;  // 付款方式
    QString payDate;   // 交费日期
    QString received;  // 实收金额, may be empty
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
