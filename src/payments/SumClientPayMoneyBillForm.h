#pragma once
// The bill statistics: per room and occupant the sums of the bill heads that meet the find in the
// chosen project; from a row the bills behind it open.

#include "payments/PayStatisticsForm.h"

inline constexpr const char* kSumClientPayMoneyBillFormKey = "SumClientPayMoneyBillForm";

class TSumClientPayMoneyBillForm : public TPayStatisticsForm {
    Q_OBJECT
public:
    explicit TSumClientPayMoneyBillForm(QWidget* owner = nullptr);

    TKXNDBGrid* DBGrid1;

    void FormCreate() override;
    void button_printClick() override;
    void OpenSumQuery(bool force = false);

protected:
    TFieldsDataArray FindColumns() const override;
    QStringList SortCaptions() const override;
    QStringList SortFields() const override;
    QString DefaultOrder() const override;
    void LoadShown(bool force) override { OpenSumQuery(force); }
    void DrillDown() override;
};
