#pragma once
// The picker of one of a room's fixed charge items, whose values a new bill line or receivable
// copies from `Query` after OK (F3, Enter, a double click); F12 or Esc cancels.

#include "component/window/KXAppPopForm.h"

class TSelectRoomChargeItemForm : public TKXAppPopForm {
    Q_OBJECT
public:
    explicit TSelectRoomChargeItemForm(QWidget* owner = nullptr);

    // Lists the room's items; false, with the message shown, when it has none.
    bool ListRoom(const QString& roomRecordId);

    void button_OkClick() override;
    void DBGridDblClick() override;
};
