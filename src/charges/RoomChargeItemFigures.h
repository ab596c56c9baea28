#pragma once
// The figures of a room's fixed charge item while it is typed: the usage follows the readings, the
// loss follows the usage and the row's coefficient for loss codes 203 and 204, and the total and
// amount always follow from usage, minimum, loss, count and price through the one pricing rule.

#include "charges/ChargePricing.h"
#include "foundation/Decimal.h"

#include <QString>

struct RoomItemFigures {
    Decimal startReading{};  // CHARGE_START_DATA
    Decimal endReading{};    // CHARGE_END_DATA
    bool endRead = true;     // an end reading has been typed; until then there is no usage
    Decimal usage{};         // CHARGE_MOVE_DATA, as measured
    Decimal minimum{};       // CHARGE_MIN_NUMBER
    Decimal coefficient{};   // CHARGE_MODULUS of the row
    Decimal loss{};          // CHARGE_WEAR
    Decimal count{};         // CHARGE_MONTH_NUMBER
    Decimal price{};         // CHARGE_PRICE
    Decimal total{};         // CHARGE_SUM_DATA
    Decimal amount{};        // CHARGE_MONEY
};

// What changed since the figures were last worked out.
struct RoomItemChange {
    bool readings = false;     // a reading (or the cycle or order, which also take the usage from them)
    bool usage = false;        // the usage itself
    bool coefficient = false;  // the row's coefficient
};

// The figures after a change. Codes 201 and 202 and items without a loss code keep the loss as
// typed; code 106 prices through `bands` (loaded by the caller for that item).
RoomItemFigures RecomputeRoomItem(RoomItemFigures figures, const RoomItemChange& change, const QString& formula,
                                  const ChargeBands* bands, const MoneyRounding& rounding);
