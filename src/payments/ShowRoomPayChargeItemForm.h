#pragma once
// The room's fixed charge item of a bill line's item, read-only, with its formula; 收费明细 lists
// the room's bill lines of that item.

#include "payments/ShowChargeRecordForm.h"

class TShowRoomPayChargeItemForm : public TShowChargeRecordForm {
    Q_OBJECT
public:
    explicit TShowRoomPayChargeItemForm(QWidget* owner = nullptr);

    QPushButton* Button_Exp;  // 计算公式显示

    void OpenCharge() override;

protected:
    void ShowLines() override;
};
