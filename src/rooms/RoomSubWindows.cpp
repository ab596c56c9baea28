#include "rooms/RoomSubWindows.h"

namespace {

std::map<int, RoomSubWindow>& registry()
{
    static std::map<int, RoomSubWindow> entries;
    return entries;
}

}  // namespace

void RegisterRoomSubWindow(RoomSubWindow entry)
{
    const int button = entry.Button;
    registry().insert_or_assign(button, std::move(entry));
}

void UnregisterRoomSubWindow(int button)
{
    registry().erase(button);
}

const RoomSubWindow* FindRoomSubWindow(int button)
{
    const auto found = registry().find(button);
    return found == registry().end() ? nullptr : &found->second;
}
