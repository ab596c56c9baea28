#pragma once
// Settling a bill at the cash desk and withdrawing a settlement, each in one transaction: the
// bill's stored status re-checked, the head written, every line applied to the receivable or room
// charge item it pays (recomputed from the stored paid bills), and the room's carried balance
// moved by compare-and-set, so that two cash desks on one room never lose a balance.

#include "foundation/Decimal.h"
#include "payments/BillKey.h"

#include <QString>

struct TRightsRecord;

// The room's carried balance (CLIENT_PAY_SURPLUS) for its occupant, names compared trimmed; 0 when
// none is stored or the room has another occupant.
Decimal RoomCarriedBalance(const QString& connectionName, const QString& roomRecordId, const QString& clientName);

// What the cash desk settles: the figures it showed and what the collector entered.
struct SettlementEntry {
    BillKey bill;
    QString shownStatus;  // "未审核" or "待收款", as the window showed it
    Decimal total;        // 交费金额 as shown
    Decimal prior;        // 前次结转, the room's balance when the cash desk opened
    Decimal due;          // 应交金额
    Decimal paid;         // 实交金额
    QString payModel;
    QString payDate;
    QString collector;
    QString note;
};

// The figures the desk worked out from the bill and the room's balance, checked before what was
// typed: a room's balance (收费余额) or an amount due (应交金额) past the digits a desk amount
// holds is refused by its own name, as no typed amount is at fault. Empty when both fit.
QString CarriedInRefusal(const Decimal& prior, const Decimal& due);
// The part of it for a room's balance alone: what a settlement could not carry in, and so what a
// reversal must not leave.
QString CarriedBalanceRefusal(const Decimal& balance);

// Settles the bill as "已付款" with the user's collection right. Every figure and text is checked
// by its caption before anything is written. Empty when done; otherwise the refusal, and nothing
// of it was written.
QString SettleBill(const QString& connectionName, const SettlementEntry& entry, const TRightsRecord& rights);

// Withdraws the settlement of a bill stored as `shown` ("已付款" or "已对账") and stores `chosen`
// ("未审核" or "待收款") with its stamps, inside the caller's transaction: the lines no longer
// count as paid, the head's carried balances go back to 0 and the room's balance takes back what
// the settlement moved. Empty when done; otherwise the refusal, and the caller rolls back.
QString ReverseSettlement(const QString& connectionName, const BillKey& bill, const QString& shown, const QString& chosen);
