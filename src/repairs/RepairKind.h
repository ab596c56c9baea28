#pragma once
// The repair requests as a record kind: a room's requests in KX_CLIENT_DEMAND_TABLE, numbered by the
// year when "物业报修编号" is on, laid out on the 33-slot grid with two date-and-time pairs, audited
// before they are final.

#include "component/kind/RoomRecordKind.h"

const KindSpec& RepairKind();

// The windows of the kind, as indexes into its windows.
enum RepairWindow {
    RepairModuleWindow = RoomRecordModuleWindow,
    RepairRoomWindow = RoomRecordRoomWindow,
    RepairStatisticsWindow = RoomRecordStatisticsWindow
};
