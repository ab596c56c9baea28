#pragma once
// The bill lines behind one row of the bill-line statistics: that room's, occupant's and item's
// lines under the statistics' own filter; the move buttons step the statistics.

#include "payments/BillLineListForm.h"

class TShowClientPayMoneyForm : public TBillLineListForm {
    Q_OBJECT
public:
    explicit TShowClientPayMoneyForm(QWidget* owner = nullptr);

    TDataSet* SumSource = nullptr;  // the statistics, on the row
    PayFilter Filter;               // the statistics' find and project conditions

    void Button_PrintClick() override;

protected:
    TFieldsDataArray Columns() const override;
    QString Title() const override;
    PayStatement Statement() const override;
    TDataSet* Subjects() const override { return SumSource; }
    TDataSet* ViewerRoom() const override { return SumSource; }
};
