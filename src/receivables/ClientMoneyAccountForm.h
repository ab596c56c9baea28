#pragma once
// The receivables ledger (menu "物业应收费用台账管理"): the ledger window over the receivables,
// a column per charge item, in its charged, paid and owed variants.

#include "receivables/LedgerForm.h"

inline constexpr const char* kClientMoneyAccountFormKey = "ClientMoneyAccountForm";

LedgerWindowSpec ReceivableLedgerSpec();

class TClientMoneyAccountForm : public TLedgerForm {
    Q_OBJECT
public:
    explicit TClientMoneyAccountForm(QWidget* owner = nullptr);
    ~TClientMoneyAccountForm() override;
};
