/*
 * Configures the shared note window for rooms: which table, key and note column it uses, its
 * caption, and the heading built from the room's record.
 */
#include "rooms/SetRoomNoteForm.h"

#include "component/kind/RoomOwnerHold.h"
#include "foundation/SessionCaptions.h"
#include "framework/dataset/DataSet.h"

namespace {

// ROOM_ADD "3-", ROOM_ID "502" and CLIENT_NAME "Shop" give "3-502 Shop".
QString roomHeading(TDataSet& rooms)
{
    return rooms.fieldByName("ROOM_ADD").asString() + rooms.fieldByName("ROOM_ID").asString() + " " +
           rooms.fieldByName("CLIENT_NAME").asString();
}

}  // namespace

TSetRoomNoteForm::TSetRoomNoteForm(QWidget* parent)
    : TOwnerNoteForm({"KX_ROOM_NOTE_TABLE", "ROOM_RECORD_ID", "ROOM_NOTE", "SetRoomNoteForm",
                      GRoomWord + "说明录入编辑窗口", RoomOwnerHold("KX_ROOM_NOTE_TABLE")},
                     roomHeading, parent)
{
}
