#pragma once
// The edit window of the room-status test list: one edit per column, on the list's query.

#include "framework/KXBasePopEditShowForm.h"

class TKXDBEdit;

class TRoomStatusEditForm : public TKXBasePopEditShowForm {
    Q_OBJECT
public:
    explicit TRoomStatusEditForm(QWidget* owner = nullptr);

    TKXDBEdit* KXDBEdit1;  // ROOM_STATUS_ID
    TKXDBEdit* KXDBEdit2;  // ROOM_STATUS
    TKXDBEdit* KXDBEdit3;  // STATUS_TYPE
    TKXDBEdit* KXDBEdit4;  // NOTE
};
