#pragma once
// The paid-charge ledger (menu "物业收费单据台账管理"): the ledger window over the bill lines, a
// row per room and bill occupant, a column per charge type or per charge item holding what was
// due on the lines; only paid and reconciled bills unless the find names the status.

#include "receivables/LedgerForm.h"

inline constexpr const char* kClientSumChargeMoneyBillFormKey = "ClientSumChargeMoneyBillForm";

// The bill lines "A" of heads "B" of rooms "D", charge types "C"; `byItem`: a column per item name.
LedgerSource PaidLedgerSource(bool byItem);
LedgerWindowSpec PaidLedgerSpec();

class TClientSumChargeMoneyBillForm : public TLedgerForm {
    Q_OBJECT
public:
    explicit TClientSumChargeMoneyBillForm(QWidget* owner = nullptr);
    ~TClientSumChargeMoneyBillForm() override;
};
