#pragma once
// The receivable statistics (menu "物业应收费用统计查询"): per room and occupant the charged,
// paid and owed money of the receivables of the chosen project that match the find; the button
// under the grid shows the receivables behind the current row.

#include "charges/ChargeFindPicks.h"
#include "rooms/ProjectListForm.h"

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
    void button_printClick() override;

    void Button_DetailClick();

protected:
    ProjectListStatement ListStatement(const SqlCondition& project, const QString& order,
                                       const SqlDialect& dialect) const override;
    ColumnSet SortChoices() const override;
    QString DefaultOrder() const override;
};
