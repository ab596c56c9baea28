#pragma once
// The room audit: the current room of the room query is put into a status the user picks, after a
// check that nobody audited it since the list was read; and the status a new room starts in.

#include <QString>
#include <QStringList>

class TDataSet;
class TKXQuery;

// The status the stored room is in, as the status table names it; empty when the room or its
// status row is not stored.
QString StoredRoomStatus(const QString& connectionName, const QString& roomRecordId);

// Asks for the new status among `statusNames` (in status order) and writes it with the auditor and
// the working date; nothing is written when the user cancels or keeps the status, or when the
// stored status is no longer the one listed.
void AuditCurrentRoom(TKXQuery& rooms, const QStringList& statusNames);

// A new room starts in GRoomInitialStatus.
void GiveInitialRoomStatus(TDataSet& room);

// Inside the save's transaction of a room: a new one takes the initial status as stored now; an
// edited one holds the status it is stored in and is refused when that status is of the final
// kind, as the status table has it now.
void HoldStatusOfRoomSave(TKXQuery& room);
