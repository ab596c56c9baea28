#pragma once
// The bills window: the bills of the rooms of the project chosen in the tree that match the find
// condition. Bills are written in the bill editor; their status changes with "审核收款" on the
// stored status; a batch moves or deletes the listed bills over their keys as listed.

#include "charges/ChargeListForm.h"
#include "payments/BillHeadQuery.h"

#include <memory>

class QToolButton;
class TEmployeePicker;

inline constexpr const char* kClientPayMoneyFormKey = "ClientPayMoneyForm";

class TClientPayMoneyForm : public TChargeListForm {
    Q_OBJECT
public:
    explicit TClientPayMoneyForm(QWidget* owner = nullptr);
    ~TClientPayMoneyForm() override;

    QToolButton* button_set;  // 设置

    BillOptions Options;

    std::unique_ptr<TEmployeePicker> EmployeePicker;

    void FormCreate() override;
    void FormShow() override;
    void button_addClick() override;
    void button_editClick() override;
    void button_deleteClick() override;
    void button_checkClick() override;
    void button_printClick() override;
    void button_batchClick() override;

    void BatchSetBillStatus();
    void BatchDeleteBills();

protected:
    QString ListSelect(const SqlDialect& dialect) const override;
    ColumnSet SortChoices() const override;
    QString DefaultOrder() const override;

private:
    void OpenEditor(int mode);
    // Whether the current bill is still stored to be opened (`toEdit`: edited) after another
    // workstation's change; false after saying what happened to it.
    bool ListedBillStands(bool toEdit);

    bool m_editorOpen = false;
};
