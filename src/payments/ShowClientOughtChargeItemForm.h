#pragma once
// The receivable a bill line pays, read-only, with its status on a panel (red while unaudited);
// 收费明细 lists the bill lines that paid it.

#include "payments/ShowChargeRecordForm.h"

class QLabel;

class TShowClientOughtChargeItemForm : public TShowChargeRecordForm {
    Q_OBJECT
public:
    explicit TShowClientOughtChargeItemForm(QWidget* owner = nullptr);

    QLabel* StatusPanel;

    void OpenCharge() override;
    void ShowOughtStatus();

protected:
    void ShowLines() override;
};
