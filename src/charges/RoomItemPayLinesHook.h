#pragma once
// The bill lines of one room charge item, a window of the payments, which build later: the
// charges' windows of room items open it through this hook, which the payments install.

#include "framework/RightsRecord.h"

#include <functional>

class QWidget;
class TDataSet;

// `room` stands on the room (ROOM_ADD, ROOM_ID); `items` on the room charge item (ROOM_RECORD_ID,
// CHARGE_ITEM_NAME) and is stepped by the window.
using RoomItemPayLinesOpener =
    std::function<void(QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights)>;

void SetRoomItemPayLinesOpener(RoomItemPayLinesOpener opener);
// False when nothing is installed.
bool OpenRoomItemPayLines(QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights);
