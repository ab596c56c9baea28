/*
 * Describes the rooms' two kinds of attachment, each starting from a shared description for its
 * kind and then given its own list form, edit form and layout table.
 */
#include "rooms/RoomAttachmentKinds.h"

#include "foundation/SessionCaptions.h"
#include "framework/dataset/DataSet.h"

AttachmentSpec RoomDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("ROOM", "KX_ROOM_TABLE", "ROOM_RECORD_ID", "Y", GRoomWord);
    spec.listFormName = "SelectRoomFileForm";
    spec.layoutTable = "SYS_SELECT_ROOM_FILE_TABLE";
    spec.editFormName = "EditRoomFileForm";
    return spec;
}

AttachmentSpec RoomPictureSpec()
{
    AttachmentSpec spec = PictureAttachmentSpec("ROOM", "KX_ROOM_TABLE", "ROOM_RECORD_ID", "X", GRoomWord);
    spec.listFormName = "SelectRoomPictureForm";
    spec.layoutTable = "SYS_SELECT_ROOM_PICTURE_TABLE";
    spec.editFormName = "EditRoomPictureForm";
    return spec;
}

QString RoomAttachmentHeaderText(TDataSet& rooms)
{
    // Nothing separates address and number: address East, number 203 and client Li give "East203
    // Li".
    return rooms.fieldByName("ROOM_ADD").asString() + rooms.fieldByName("ROOM_ID").asString() + " " +
           rooms.fieldByName("CLIENT_NAME").asString();
}
