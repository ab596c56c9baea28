#pragma once
// The bills of one room, from the windows of rooms: listed, added and changed in the bill editor
// with the room fixed, deleted on their stored status, moved on by "审核收款" through the cash desk;
// the move buttons step through the caller's rooms.

#include "component/kind/DesignedColumns.h"
#include "component/window/SubjectListForm.h"
#include "payments/BillHeadQuery.h"
#include "payments/PayFindPopups.h"

#include <memory>

class TEmployeePicker;
class TSelectChargeItemEditForm;

// The print index of one room's bills.
inline constexpr const char* kSelectClientPayMoneyBillPrintIndex = "SelectClientPayMoneyBill";

class TSelectClientPayMoneyBillForm : public TSubjectListForm {
    Q_OBJECT
public:
    explicit TSelectClientPayMoneyBillForm(QWidget* owner = nullptr);
    ~TSelectClientPayMoneyBillForm() override;

    // Set by the caller before showing (Rights of the base too).
    TKXQuery* RoomListQuery = nullptr;  // on the room whose bills are shown; stepped by the buttons
    TKXQuery* RoomQuery = nullptr;      // shows the room's balance after a settlement in the editor
    const TPrintFieldsArray* RoomPrintFields = nullptr;
    TSelectChargeItemEditForm* ChargeItemPicker = nullptr;
    std::unique_ptr<TEmployeePicker>* EmployeePicker = nullptr;
    int DecimalNumber = 2;
    QString SetAbandon = "四舍五入";

    BillOptions Options;  // read when the window is created
    TPayFindPopups Popups;

    void FormShow() override;
    void OpenList() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_OkClick() override;
    void Button_PrintClick() override;
    void DBGridDblClick() override;

protected:
    TDataSet* Subjects() const override;

private:
    void OpenEditor(int mode);

    std::unique_ptr<TSelectChargeItemEditForm> m_ownItemPicker;
    std::unique_ptr<TEmployeePicker> m_ownEmployeePicker;
    bool m_editorOpen = false;
};
