#pragma once
// The room editor of the status map: one room, read by its key, laid out as the room card; edited
// with the edit right while the room is in its initial status, audited with the verify right, and
// the room's side windows (note, pictures, documents, charge items, receivables, bills, bill lines)
// opened from the buttons their subsystems registered. No add, delete, print or record moves.

#include "rooms/EditRoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "framework/dataset/UpdateSql.h"

#include <QList>

class QToolButton;

class TShowEditRoomForm : public TEditRoomForm {
    Q_OBJECT
public:
    explicit TShowEditRoomForm(QWidget* owner = nullptr);

    // Set by the creator before showing.
    QString RoomRecordId;
    RoomKeptObjects* Kept = nullptr;  // the map's pickers

    TKXQuery* QyShow;
    QList<QToolButton*> SpeedButtons;  // SpeedButton1 to SpeedButton7, in number order

    void FormShow() override;
    void button_cancelClick() override;
    // The room's status as the window last showed it; empty when the room is gone.
    QString RoomStatus() const;
    // Reads the room before the editor is shown; false when no room has the key any more (another
    // workstation deleted it).
    bool OpenRoom();

private:
    void OpenRoomRecord();
    void ShowRoomAddress();

    TUpdateSql m_statements;
    RoomKeptObjects m_ownKept;
};
