/*
 * Shows and prints a room's bill lines through the shared list form. AllItems steers the columns,
 * the title and the statement alike, so it has to be set together with the two sources before the
 * form is shown. The pickers also come from the caller, as FormShow passes them to Popups ahead of
 * the base class's own showing.
 */
#include "payments/SelectClientPayMoneyForm.h"

#include "component/find/FindFormDialog.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "payments/PayColumns.h"
#include "payments/PayPrint.h"

#include <QPushButton>

TSelectClientPayMoneyForm::TSelectClientPayMoneyForm(QWidget* owner)
    : TBillLineListForm(owner, "SelectClientPayMoneyForm", "SelectClientPayMoneyForm")
{
}

void TSelectClientPayMoneyForm::FormShow()
{
    Popups.GivenItemPicker = ChargeItemPicker;
    Popups.GivenTypePicker = ChargeTypePicker;
    Popups.Attach(*FindFormDialog, "A");
    TBillLineListForm::FormShow();
}

TFieldsDataArray TSelectClientPayMoneyForm::Columns() const { return BillLineListColumns(true, AllItems); }

QString TSelectClientPayMoneyForm::Title() const
{
    QString title = TextOf(RoomSource, "ROOM_ADD") + TextOf(RoomSource, "ROOM_ID");
    if (!AllItems)
        title += " " + TextOf(ItemSource, "CHARGE_ITEM_NAME");
    return title;
}

PayStatement TSelectClientPayMoneyForm::Statement() const
{
    // Each ? needs its value at the same position: for one item the room key comes first and the
    // item name second. The room key is read from ItemSource, not RoomSource.
    QString subject = "B.ROOM_RECORD_ID = ?";
    QVariantList values{TextOf(ItemSource, "ROOM_RECORD_ID")};
    if (!AllItems) {
        subject += " AND A.CHARGE_ITEM_NAME = ?";
        values << TextOf(ItemSource, "CHARGE_ITEM_NAME");
    }
    return SubjectLinesStatement(subject, values, FindFilter, FindValues, SqlDialect::of(kMainDatabaseName));
}

void TSelectClientPayMoneyForm::Button_PrintClick()
{
    if (!Rights.Print)
        return;
    PayPrintRequest request;
    request.caption = "设置物业收费明细资料(报表模版)";
    request.group = "SelectClientPayMoneyOught";
    request.table = "SYS_PRINT_MONEY_TABLE";
    request.folder = GReportFileFolder;
    request.masterDetail = true;
    request.fields = Columns();
    request.skipped = {"STATUS", "CHARGE_TYPE_NAME"};
    request.dataSets = {{"M", RoomSource}, {"D", Query}};
    request.list = Query;
    request.grid = DBGrid;
    request.excelTitle = "物业收费明细资料";
    request.summedParts = {"_MONEY", "_NUMBER"};
    // Editing the print templates follows the right to add, not the right to print tested above.
    request.canEditTemplates = Rights.Add;
    // Null leaves the request without the room's fields.
    if (RoomPrintFields)
        request.masterFields = *RoomPrintFields;
    RunPayPrint(this, request);
}
