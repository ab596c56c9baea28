/*
 * Describes the paid-charge ledger as data and leaves the running of it to TLedgerForm.
 * PaidLedgerSpec pairs two sources from PaidLedgerSource, one keyed by charge type and one by
 * item, with a find list and a standing status filter, and the form's constructor passes the
 * result to its base.
 */
#include "payments/PaidLedgerForm.h"

#include "payments/PayColumns.h"
#include "payments/PayStatements.h"

LedgerSource PaidLedgerSource(bool byItem)
{
    LedgerSource source;
    source.from = "KX_CLIENT_PAY_DETAIL_TABLE A JOIN KX_CLIENT_PAY_MASTER_TABLE B ON A.PAY_RECORD_ID = B.PAY_RECORD_ID "
                  "JOIN KX_ROOM_TABLE D ON B.ROOM_RECORD_ID = D.ROOM_RECORD_ID "
                  "JOIN KX_CHARGE_TYPE_TABLE C ON A.CHARGE_TYPE_ID = C.CHARGE_TYPE_ID";
    // Each alias named from here on has to exist in the joins above.
    source.roomAlias = "D";
    source.roomKey = "B.ROOM_RECORD_ID";
    source.clientName = "B.CLIENT_NAME";
    // By type a column is the type's id: two types of one name keep two columns.
    source.columnKey = byItem ? "A.CHARGE_ITEM_NAME" : "A.CHARGE_TYPE_ID";
    // By item the key is already readable text, so no separate caption is named.
    source.columnCaption = byItem ? QString() : QString("C.CHARGE_TYPE_NAME");
    source.captionSuffix = "金额";
    source.columnOrder = "C.ORDER_ID";
    source.findNarrowsColumns = true;
    return source;
}

LedgerWindowSpec PaidLedgerSpec()
{
    LedgerWindowSpec spec;
    spec.key = kClientSumChargeMoneyBillFormKey;
    spec.caption = "物业收费单据台帐管理窗口";
    spec.groupName = "物业收费管理";
    spec.programName = "物业收费单据台账管理";
    spec.layoutTable = "SYS_SUM_CLIENT_PAY_BILL_TABLE";
    spec.variants = {
        {"收费分类台帐", PaidLedgerSource(false), "A.CHARGE_REAL_MONEY", "住户物业收费分类台帐", "住户物业收费分类台帐"},
        {"收费明细台帐", PaidLedgerSource(true), "A.CHARGE_REAL_MONEY", "住户物业收费明细台帐", "住户物业收费明细台帐"}};
    spec.findCaption = "住户物业费用";
    spec.findFields = [] { return PaidLedgerFindColumns(); };
    spec.standingFilter = [](const QString& find) {
        LedgerStandingFilter paid;
        // A find that names a status on B leaves the condition unset, so looking for 未审核 is not
        // cut down to paid bills; the note is set either way.
        if (!FindNamesStatus(find, "B"))
            paid.condition = {PaidStatusCondition("B"), {}};
        paid.note = PaidDefaultNote(find, "B");
        return paid;
    };
    spec.usesOptions = false;
    spec.tooManyColumns = "物业收费项目太多，不能生成物业收费单据台帐";
    return spec;
}

TClientSumChargeMoneyBillForm::TClientSumChargeMoneyBillForm(QWidget* owner) : TLedgerForm(PaidLedgerSpec(), owner) {}

TClientSumChargeMoneyBillForm::~TClientSumChargeMoneyBillForm() = default;
