#pragma once
// The rooms' documents and pictures: their tables, captions and messages, and the title line made
// from the room. Captions take GRoomWord as it is when the description is built.

#include "component/kind/AttachmentKind.h"

#include <QString>

class TDataSet;

AttachmentSpec RoomDocumentSpec();
AttachmentSpec RoomPictureSpec();

// ROOM_ADD + ROOM_ID + " " + CLIENT_NAME of the room's current row.
QString RoomAttachmentHeaderText(TDataSet& rooms);
