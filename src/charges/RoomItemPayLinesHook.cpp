#include "charges/RoomItemPayLinesHook.h"

namespace {

RoomItemPayLinesOpener& installed()
{
    static RoomItemPayLinesOpener opener;
    return opener;
}

}  // namespace

void SetRoomItemPayLinesOpener(RoomItemPayLinesOpener opener) { installed() = std::move(opener); }

bool OpenRoomItemPayLines(QWidget* owner, TDataSet* room, TDataSet* items, const TRightsRecord& rights)
{
    if (!installed())
        return false;
    installed()(owner, room, items, rights);
    return true;
}
