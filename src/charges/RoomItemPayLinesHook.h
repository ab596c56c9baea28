#pragma once
// The bill lines of one room charge item, a window of the payments, which build later: the
// charges' windows of room items open it through this hook, which the payments install.

#include "framework/RightsRecord.h"

#include <functional>

class QPushButton;
class QWidget;
class TDataSet;

// `room` stands on the room (ROOM_ADD, ROOM_ID); `items` on the room charge item (ROOM_RECORD_ID,
// CHARGE_ITEM_NAME) and is stepped by the window.
using RoomItemPayLinesOpener =
    std::function<void(QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights)>;

void SetRoomItemPayLinesOpener(RoomItemPayLinesOpener opener);
// False when nothing is installed.
bool OpenRoomItemPayLines(QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights);

// A window's button on its room item list: opens the lines of the current item, with the button off
// meanwhile; nothing on an empty list or while a row is being edited (it has no lines yet).
void OpenRoomItemPayLinesFrom(QPushButton* button, TDataSet* room, TDataSet* items, const TRightsRecord& rights);
