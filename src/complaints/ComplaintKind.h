#pragma once
// The complaints as a record kind: a room's complaints in KX_CLIENT_TRUCK_TABLE, numbered by the
// year when "物业投诉编号" is on, laid out on the 33-slot grid with two date-and-time pairs, the
// complaint's time required in every design, audited before they are final.

#include "component/kind/RoomRecordKind.h"

const KindSpec& ComplaintKind();

// The windows of the kind, as indexes into its windows.
enum ComplaintWindow {
    ComplaintModuleWindow = RoomRecordModuleWindow,
    ComplaintRoomWindow = RoomRecordRoomWindow,
    ComplaintStatisticsWindow = RoomRecordStatisticsWindow
};
