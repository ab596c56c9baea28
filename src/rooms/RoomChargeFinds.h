#pragma once
// The rooms window's finds of rooms with unpaid or paid charges ("未收费住户", "已收费住户") ask for
// a charge item and a day in a dialog of the charges folder, which is built after rooms and
// installs the picker at start-up. Without it those find fields are not offered.

#include "foundation/CodedTree.h"

#include <QString>
#include <functional>

class TRoomForm;

// True when something was picked: `shown` is the text the find shows, `condition` (over KX_ROOM_TABLE
// as A, with bound values) what it adds.
using RoomChargeFindPicker =
    std::function<bool(TRoomForm& rooms, const QString& fieldName, QString& shown, SqlCondition& condition)>;

void SetRoomChargeFindPicker(RoomChargeFindPicker picker);
const RoomChargeFindPicker& InstalledRoomChargeFindPicker();
