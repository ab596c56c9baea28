#pragma once
// The bill lines of one room, for all its charge items or for the one of the item source; the
// move buttons step the item source (the rooms list, or the room's items).

#include "component/kind/DesignedColumns.h"
#include "payments/BillLineListForm.h"

class TSelectChargeItemEditForm;
class TSelectChargeTypeForm;

class TSelectClientPayMoneyForm : public TBillLineListForm {
    Q_OBJECT
public:
    explicit TSelectClientPayMoneyForm(QWidget* owner = nullptr);

    TDataSet* RoomSource = nullptr;  // ROOM_ADD, ROOM_ID
    TDataSet* ItemSource = nullptr;  // ROOM_RECORD_ID and, for one item, CHARGE_ITEM_NAME
    bool AllItems = true;
    // The room window's print fields, offered as master fields after the lines' own.
    const TPrintFieldsArray* RoomPrintFields = nullptr;
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    TSelectChargeTypeForm* ChargeTypePicker = nullptr;

    void FormShow() override;
    void Button_PrintClick() override;

protected:
    TFieldsDataArray Columns() const override;
    QString Title() const override;
    PayStatement Statement() const override;
    TDataSet* Subjects() const override { return ItemSource; }
    TDataSet* ViewerRoom() const override { return RoomSource; }
};
