#pragma once
// The receivable statistics (menu "物业应收费用统计查询"): per room and occupant the charged,
// paid and owed money of the receivables of the chosen project that match the find; the button
// under the grid shows the receivables behind the current row.

#include "receivables/ProjectListForm.h"
#include "charges/ChargeFindPicks.h"

class QPushButton;

inline constexpr const char* kSumClientOughtMoneyFormKey = "SumClientOughtMoneyForm";

class TSumClientOughtMoneyForm : public TProjectListForm {
    Q_OBJECT
public:
    explicit TSumClientOughtMoneyForm(QWidget* owner = nullptr);
    ~TSumClientOughtMoneyForm() override;

    QPushButton* Button_Detail;  // 物业应收费用明细
    OwnedChargeFindPickers Pickers;

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;
    void button_printClick() override;

    void RefreshList(bool force = false) override;
    void Button_DetailClick();
};
