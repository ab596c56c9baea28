#pragma once
// The cash-book statistics: beside the type tree, for the chosen type one row of the records
// booked on it and one row per direct sub-type covering its whole subtree, each with its income,
// expense and balance under the find condition, and their totals in the footer. The rows are read
// by one select and live in the window only.

#include "cashbook/MoneyTreeListForm.h"
#include "component/kind/DesignedColumns.h"

#include <memory>

class TDeptPicker;
class TEmployeePicker;

inline constexpr const char* kMoneyIntoOutQueryFormKey = "MoneyIntoOutQueryForm";

// The statistics' print fields: the type, income, expense and balance of each row.
TPrintFieldsArray MoneyIntoOutQueryPrintFields();

class TMoneyIntoOutQueryForm : public TMoneyTreeListForm {
    Q_OBJECT
public:
    explicit TMoneyIntoOutQueryForm(QWidget* owner = nullptr);
    ~TMoneyIntoOutQueryForm() override;

    QPushButton* SpeedButton4;  // "收支明细资料"

    void FormCreate() override;
    void FormShow() override;
    void button_findClick() override;
    void button_printClick() override;
    // Reads the rows of the chosen type under the find condition.
    void BuildMoneySummary();
    // The records behind the current row: its own type's for the type's row, the whole subtree's
    // for a sub-type's row, under the find condition.
    void SpeedButton4Click();

protected:
    void RefreshRows() override { BuildMoneySummary(); }
    void RowsButtonClick() override { SpeedButton4Click(); }

private:
    std::unique_ptr<TEmployeePicker> m_employeePicker;
    std::unique_ptr<TDeptPicker> m_deptPicker;
};
