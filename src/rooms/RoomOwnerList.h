#pragma once
// A room sub-window that is a kind's list of one owner: shown modally on the rooms window's current
// room, with the rights the button found; its steps move the rooms window.

#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"
#include "rooms/RoomSubWindows.h"

#include <functional>

template <class OwnerList>
std::function<void(RoomSubWindowContext&)> OpenRoomOwnerList()
{
    return [](RoomSubWindowContext& context) {
        OwnerList window;
        window.OwnerDataSet = &context.RoomQuery;
        window.Rights = context.Rights;
        ForceFocus(&window);
        window.ShowModal();
    };
}
