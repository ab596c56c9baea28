#include "rooms/RoomChargeFinds.h"

namespace {

RoomChargeFindPicker& installed()
{
    static RoomChargeFindPicker picker;
    return picker;
}

}  // namespace

void SetRoomChargeFindPicker(RoomChargeFindPicker picker) { installed() = std::move(picker); }

const RoomChargeFindPicker& InstalledRoomChargeFindPicker() { return installed(); }
