#pragma once
// The bills window: the bills of the rooms of the project chosen in the tree that match the find
// condition. Bills are written in the bill editor; their status changes with "审核收款" on the
// stored status; a batch moves or deletes the listed bills over their keys as listed.

#include "foundation/FormDecimals.h"
#include "payments/BillHeadQuery.h"
#include "rooms/ProjectListForm.h"

#include <memory>

class QToolButton;
class TEmployeePicker;
class TSelectChargeItemEditForm;
class TSelectRegionRoomForm;

inline constexpr const char* kClientPayMoneyFormKey = "ClientPayMoneyForm";

class TClientPayMoneyForm : public TProjectListForm {
    Q_OBJECT
public:
    explicit TClientPayMoneyForm(QWidget* owner = nullptr);
    ~TClientPayMoneyForm() override;

    QToolButton* button_batch;  // 批处理
    QToolButton* button_set;    // 设置

    FormDecimals Decimals;
    BillOptions Options;

    std::unique_ptr<TSelectChargeItemEditForm> ChargeItemPicker;
    std::unique_ptr<TEmployeePicker> EmployeePicker;
    std::unique_ptr<TSelectRegionRoomForm> RoomPicker;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_checkClick() override;
    void button_printClick() override;
    void button_batchClick();

    void BatchSetBillStatus();
    void BatchDeleteBills();

protected:
    QString ListSelect(const SqlDialect& dialect) const override;
    ColumnSet SortChoices() const override;
    QString DefaultOrder() const override;

private:
    void OpenEditor(int mode);
    QString RoomText() const;

    bool m_editorOpen = false;
};
