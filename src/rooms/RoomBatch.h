#pragma once
// The rooms window's batch menu: audit, copy, import, move and delete many rooms at once. Each
// room is written in a transaction of its own, under the progress window whose stop button ends
// the loop between two rooms; rooms that could not be done are listed with the reason at the end.

class TRoomForm;

// "批处理": the choice of the five, then the chosen one.
void RunRoomBatchMenu(TRoomForm& form);

void BatchAuditRooms(TRoomForm& form);
void BatchMoveRooms(TRoomForm& form);
void BatchDeleteRooms(TRoomForm& form);
// In RoomBatchCopy.cpp.
void BatchCopyRooms(TRoomForm& form);
