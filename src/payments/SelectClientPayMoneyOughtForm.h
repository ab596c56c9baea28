#pragma once
// The bill lines that paid one receivable; the move buttons step the receivable source.

#include "payments/BillLineListForm.h"

class TSelectClientPayMoneyOughtForm : public TBillLineListForm {
    Q_OBJECT
public:
    explicit TSelectClientPayMoneyOughtForm(QWidget* owner = nullptr);

    TDataSet* RoomSource = nullptr;   // ROOM_ADD, ROOM_ID
    TDataSet* OughtSource = nullptr;  // CHARGE_OUGHT_ID, CLIENT_NAME, CHARGE_ITEM_NAME

protected:
    TFieldsDataArray Columns() const override;
    QString Title() const override;
    PayStatement Statement() const override;
    TDataSet* Subjects() const override { return OughtSource; }
    TDataSet* ViewerRoom() const override { return RoomSource; }
};
