/*
 * Shows sums of bills per room and occupant in a single grid and opens the bills behind a row.
 * Filter() and SortOrder shape the statement in OpenSumQuery(), which the base reaches through
 * LoadShown(). Query is shared by the grid, the drill-down and the print request, so all three
 * work on the rows last loaded.
 */
#include "payments/SumClientPayMoneyBillForm.h"

#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "payments/PayColumns.h"
#include "payments/PayPrint.h"
#include "payments/ShowClientPayMoneyBillForm.h"

#include <QPushButton>

TSumClientPayMoneyBillForm::TSumClientPayMoneyBillForm(QWidget* owner)
    : TPayStatisticsForm(owner, kSumClientPayMoneyBillFormKey, "物业收费单据统计查询")
{
    setWindowTitle("物业收费单据统计查询窗口");
    FindFormDialog->Caption = "物业收费单据";
    DBGrid1 = AddGrid("DBGrid1", "SumClientPayMoneyBill");
    Query->DBNGride = DBGrid1;
    DBGrid1->SetDataSet(Query);
    SpeedButton2->setText("物业收费单据明细");
}

TFieldsDataArray TSumClientPayMoneyBillForm::FindColumns() const { return BillStatisticsColumns(); }
QStringList TSumClientPayMoneyBillForm::SortCaptions() const { return {"物业位置", "交费金额"}; }
QStringList TSumClientPayMoneyBillForm::SortFields() const
{
    // Paired by index with SortCaptions(): 物业位置 at 0 sorts by room and then occupant, 交费金额 at 1 by
    // the paid sum. Both lists must keep the same length and order.
    return {"B.ROOM_ORDER,B.ROOM_ID,A.CLIENT_NAME", "CLIENT_PAY_MONEY"};
}
QString TSumClientPayMoneyBillForm::DefaultOrder() const
{
    return "B.ROOM_ORDER,B.ROOM_ADD,B.ROOM_ID,A.CLIENT_NAME,CLIENT_PAY_MONEY";
}

void TSumClientPayMoneyBillForm::FormCreate()
{
    TPayStatisticsForm::FormCreate();
    Popups.Attach(*FindFormDialog, "A");
    // One column list serves query and grid, and printing and the find use the same function, so a
    // column added there reaches all of them.
    const TFieldsDataArray fields = BillStatisticsColumns();
    Query->SetFieldsData(fields);
    DBGrid1->SetFieldsData(fields);
}

void TSumClientPayMoneyBillForm::OpenSumQuery(bool force)
{
    // When PrepareLoad() declines, Query is not given a new statement; force is passed through for
    // it to weigh.
    if (!PrepareLoad(*Query, force))
        return;
    OpenStatement(*Query, BillStatisticsStatement(Filter(), SortOrder, SqlDialect::of(kMainDatabaseName)));
}

void TSumClientPayMoneyBillForm::DrillDown()
{
    // Without a current row there is no room or occupant to open bills for.
    if (!Query->GetActive() || Query->isEmpty())
        return;
    TShowClientPayMoneyBillForm bills(this);
    // The bill window reads its row from Query directly, so Query must stay open while the window
    // is shown; ShowModal() returns before the local window is destroyed.
    bills.SumSource = Query;
    bills.Filter = Filter();
    bills.Rights = Rights;
    bills.ShowModal();
}

void TSumClientPayMoneyBillForm::button_printClick()
{
    if (!Rights.Print)
        return;
    PayPrintRequest request;
    request.caption = "设置物业收费单据统计报表(报表模版)";
    request.group = "SumClientPayMoneyBill";
    request.table = "SYS_PRINT_MONEY_TABLE";
    request.fields = BillStatisticsColumns();
    // The statistics are the only data set of this report, so no masterDetail is set, unlike the
    // print of the lines behind a row.
    request.dataSets = {{"M", Query}};
    request.list = Query;
    request.grid = DBGrid1;
    request.excelTitle = "物业收费单据统计报表";
    request.summedParts = {"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY", "CLIENT_REAL_PAY_MONEY",
                           "CLIENT_CURRENTLY_SURPLUS"};
    request.canEditTemplates = Rights.Add;
    RunPayPrint(this, request);
}
