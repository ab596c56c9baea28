#pragma once
// The cash desk's two entries, which the status change calls: settling a bill that moves to
// "已付款", and withdrawing a settlement when a paid or reconciled bill moves back to "未审核" or
// "待收款". The cash desk installs them; until it does, neither move is offered as done.

#include "charges/ChargePricing.h"
#include "framework/RightsRecord.h"

#include <QString>
#include <functional>

#include <memory>

class QWidget;
class TEmployeePicker;
class TKXQuery;

struct BillSettlementRequest {
    explicit BillSettlementRequest(TKXQuery& heads) : head(heads) {}
    TKXQuery& head;               // the bill heads, on the bill to settle
    TKXQuery* lines = nullptr;    // the bill's lines, when the caller shows them
    MoneyRounding rounding;       // the window's decimals and rounding mode
    QString roomText;             // room and occupant, as the cash desk shows them
    TRightsRecord rights;
    QWidget* owner = nullptr;
    QString chosenStatus;         // the status the user chose
    std::unique_ptr<TEmployeePicker>* employeePicker = nullptr;  // the caller's kept collector picker
    // A room list of the caller on the bill's room: its balance shown anew after a settlement or
    // its withdrawal (nothing is written through it).
    TKXQuery* room = nullptr;
};

struct BillSettlementHooks {
    // Settles the bill and stores "已付款" itself; true when it did, false when cancelled or refused.
    std::function<bool(BillSettlementRequest&)> settle;
    // Stores the chosen status, withdraws every line's settlement and restores the room's balance,
    // in the caller's transaction; shows nothing and returns the refusal, empty when done.
    std::function<QString(BillSettlementRequest&)> reverse;
};

BillSettlementHooks& BillSettlement();
