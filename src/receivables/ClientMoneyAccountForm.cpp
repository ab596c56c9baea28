/*
 * Supplies the generic ledger window with the description that makes it the receivables ledger;
 * the form passes it to its base constructor and adds no behaviour.
 */
#include "receivables/ClientMoneyAccountForm.h"

#include "receivables/ReceivableColumns.h"

LedgerWindowSpec ReceivableLedgerSpec()
{
    LedgerWindowSpec spec;
    spec.key = kClientMoneyAccountFormKey;
    spec.caption = "物业应收费用台帐管理窗口";
    spec.groupName = "物业应收费用管理";
    spec.programName = "物业应收费用台账管理";
    spec.layoutTable = "SYS_CLIENT_OUGHT_TABLE";
    const LedgerSource source = ReceivableLedgerSource();
    // The three variants read one source and differ in their money column and captions.
    spec.variants = {
        {"应收费用台帐", source, "A.CHARGE_MONEY", "物业应收费用台帐", "住户物业应收费用数据"},
        {"已交应收费用台帐", source, "A.CHARGE_PAY_MONEY", "物业已收应收费用台帐", "住户物业已收应收费用数据"},
        {"未交应收费用台帐", source, "A.CHARGE_OWE_MONEY", "物业未收应收费用台帐", "住户物业未收应收费用数据"}};
    // Names the records in the find dialog.
    spec.findCaption = "住户物业费用";
    spec.findFields = [] { return ReceivableColumns(true); };
    return spec;
}

TClientMoneyAccountForm::TClientMoneyAccountForm(QWidget* owner) : TLedgerForm(ReceivableLedgerSpec(), owner) {}

TClientMoneyAccountForm::~TClientMoneyAccountForm() = default;
