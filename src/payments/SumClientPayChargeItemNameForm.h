#pragma once
// The bill-line statistics: per charge item, room and occupant the sums of the lines of the bills
// that meet the find in the chosen project, or in its second view the lines themselves. From a
// statistics row the lines behind it open, from a line its bill.

#include "payments/PayStatisticsForm.h"

class QRadioButton;

inline constexpr const char* kSumClientPayChargeItemNameFormKey = "SumClientPayChargeItemNameForm";

class TSumClientPayChargeItemNameForm : public TPayStatisticsForm {
    Q_OBJECT
public:
    explicit TSumClientPayChargeItemNameForm(QWidget* owner = nullptr);

    TKXQuery* QySum;
    TKXNDBGrid* DBGrid1;  // the statistics
    TKXNDBGrid* DBGrid2;  // the lines
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;

    void FormCreate() override;
    void button_printClick() override;

    void OpenSumQuery(bool force = false);
    void OpenDetailQuery(bool force = false);

protected:
    TFieldsDataArray FindColumns() const override;
    QStringList SortCaptions() const override;
    QStringList SortFields() const override;
    QString DefaultOrder() const override;
    void LoadShown(bool force) override;
    void DrillDown() override;
    void CloseLists() override;

private:
    void ShowView(bool statistics);
};
