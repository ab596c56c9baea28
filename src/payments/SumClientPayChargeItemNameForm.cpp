/*
 * Shows bill lines in two views that share one find: sums in QySum and DBGrid1, single lines in
 * Query and DBGrid2. The radio buttons choose the view, and loading, drill-down and printing all
 * ask them which list is meant. Each open method first switches the grids through ShowView(), then
 * lets PrepareLoad() decide whether the statement runs. A drill-down from a sum opens the lines
 * behind it, one from a line opens the bill viewer.
 */
#include "payments/SumClientPayChargeItemNameForm.h"

#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "payments/BillViewerOpen.h"
#include "payments/PayColumns.h"
#include "payments/PayPrint.h"
#include "payments/ShowClientPayMoneyForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

TSumClientPayChargeItemNameForm::TSumClientPayChargeItemNameForm(QWidget* owner)
    : TPayStatisticsForm(owner, kSumClientPayChargeItemNameFormKey, "物业收费明细统计查询")
{
    setWindowTitle("物业收费明细统计查询窗口");
    FindFormDialog->Caption = "物业收费明细";
    QySum = new TKXQuery(this);
    QySum->setObjectName("QySum");
    DBGrid1 = AddGrid("DBGrid1", "SumClientPayChargeItem1");
    DBGrid2 = AddGrid("DBGrid2", "SumClientPayChargeItem2");
    QySum->DBNGride = DBGrid1;
    DBGrid1->SetDataSet(QySum);
    Query->DBNGride = DBGrid2;
    DBGrid2->SetDataSet(Query);
    RadioButton3 = new QRadioButton("收费金额统计", Panel1);
    RadioButton3->setObjectName("RadioButton3");
    RadioButton4 = new QRadioButton("收费明细查询", Panel1);
    RadioButton4->setObjectName("RadioButton4");
    // Set before the handlers are connected, and they listen to clicked, which setChecked() does
    // not emit; choosing the first view here loads nothing.
    RadioButton3->setChecked(true);
    // Inserting at count() - 1 keeps the row's last entry last. With 5 entries this button goes to
    // index 4 and the next one to index 5, so the two stand in order just before it.
    ButtonRow->insertWidget(ButtonRow->count() - 1, RadioButton3);
    ButtonRow->insertWidget(ButtonRow->count() - 1, RadioButton4);
    SpeedButton2->setText("物业收费明细");
    connect(RadioButton3, &QRadioButton::clicked, this, [this] {
        RunGuarded([this] {
            SpeedButton2->setText("物业收费明细");
            OpenSumQuery();
        });
    });
    connect(RadioButton4, &QRadioButton::clicked, this, [this] {
        RunGuarded([this] {
            SpeedButton2->setText("收费单据明细");
            OpenDetailQuery();
        });
    });
    // The base navigation steps through the records in either view.
    ShowMoveButtons();
    // Matches the grids and NavQuery to the checked button without opening a query.
    ShowView(true);
}

TFieldsDataArray TSumClientPayChargeItemNameForm::FindColumns() const { return LineQueryColumns(); }

QStringList TSumClientPayChargeItemNameForm::SortCaptions() const
{
    return {"物业位置", "本次交费", "滞纳金额", "本次合计", "减免金额", "实际应交"};
}

QStringList TSumClientPayChargeItemNameForm::SortFields() const
{
    // Runs parallel to SortCaptions(): the entry at an index belongs to the caption at that index,
    // so 滞纳金额 at 2 is CHARGE_AMERCEF_MONEY. Add, remove or move entries in both lists together.
    return {"B.ROOM_ORDER,B.ROOM_ID,A.CLIENT_NAME,C.CHARGE_ITEM_NAME", "CURRENTLY_PAY_MONEY", "CHARGE_AMERCEF_MONEY",
            "CHARGE_SUM_MONEY", "CHARGE_REDUCTION_MONEY", "CHARGE_REAL_MONEY"};
}

QString TSumClientPayChargeItemNameForm::DefaultOrder() const
{
    return "B.ROOM_ORDER,B.ROOM_ADD,B.ROOM_ID,C.CHARGE_ITEM_NAME";
}

void TSumClientPayChargeItemNameForm::FormCreate()
{
    TPayStatisticsForm::FormCreate();
    PrepareQuery(*QySum);
    Popups.Attach(*FindFormDialog, "C");
    // Query and grid get the same column list, one list per view; a column changed for only one of
    // the two would leave them disagreeing.
    const TFieldsDataArray sums = LineStatisticsColumns();
    QySum->SetFieldsData(sums);
    DBGrid1->SetFieldsData(sums);
    const TFieldsDataArray lines = LineQueryColumns();
    Query->SetFieldsData(lines);
    DBGrid2->SetFieldsData(lines);
}

void TSumClientPayChargeItemNameForm::ShowView(bool statistics)
{
    DBGrid1->setVisible(statistics);
    // Exactly one grid is visible, and NavQuery has to change with it, or the move buttons would
    // step the hidden list.
    DBGrid2->setVisible(!statistics);
    // The move buttons step through the list shown.
    NavQuery = statistics ? QySum : Query;
}

void TSumClientPayChargeItemNameForm::LoadShown(bool force)
{
    if (RadioButton4->isChecked())
        OpenDetailQuery(force);
    else
        OpenSumQuery(force);
}

void TSumClientPayChargeItemNameForm::OpenSumQuery(bool force)
{
    ShowView(true);
    // The view has already changed when a load is declined, so the grid then shows whatever QySum
    // still holds.
    if (!PrepareLoad(*QySum, force))
        return;
    // Both views pass the same SortOrder to their statements, so an order expression has to be
    // valid in the statistics and in the line list alike.
    OpenStatement(*QySum, LineStatisticsStatement(Filter(), SortOrder, SqlDialect::of(kMainDatabaseName)));
}

void TSumClientPayChargeItemNameForm::OpenDetailQuery(bool force)
{
    ShowView(false);
    if (!PrepareLoad(*Query, force))
        return;
    OpenStatement(*Query, LineListStatement(Filter(), SortOrder, SqlDialect::of(kMainDatabaseName)));
}

void TSumClientPayChargeItemNameForm::CloseLists()
{
    // Closes the hidden list as well, so that switching views cannot bring back its old rows.
    QySum->CloseData();
    Query->CloseData();
}

void TSumClientPayChargeItemNameForm::DrillDown()
{
    if (RadioButton3->isChecked()) {
        if (!QySum->GetActive() || QySum->isEmpty())
            return;
        TShowClientPayMoneyForm lines(this);
        // The window works on QySum itself and not on a copy: stepping there moves the current row
        // here too.
        lines.SumSource = QySum;
        lines.Filter = Filter();
        lines.Rights = Rights;
        lines.ShowModal();
        return;
    }
    if (!Query->GetActive() || Query->isEmpty())
        return;
    // The line list fills both dataset arguments, since its current row names the bill as well as
    // the room.
    ShowBillViewer(this, Query, Query, BillProgramRights(*this));
}

void TSumClientPayChargeItemNameForm::button_printClick()
{
    if (!Rights.Print)
        return;
    const bool statistics = RadioButton3->isChecked();
    PayPrintRequest request;
    request.caption = statistics ? "设置物业收费明细统计报表(报表模版)" : "设置物业收费明细报表(报表模版)";
    // Each view has its own group, so it must change together with the fields, list and grid
    // chosen below.
    request.group = statistics ? "SumClientPayChargeItem" : "SumClientPayChargeItem2";
    request.table = "SYS_PRINT_MONEY_TABLE";
    request.fields = statistics ? LineStatisticsColumns() : LineQueryColumns();
    request.skipped = {"STATUS", "CHARGE_OUGHT_MONEY", "CHARGE_TYPE_NAME", "VERIFY_NAME", "VERIFY_DATE"};
    TKXQuery* list = statistics ? QySum : Query;
    request.dataSets = {{"M", list}};
    request.list = list;
    request.grid = statistics ? DBGrid1 : DBGrid2;
    request.excelTitle = statistics ? "物业收费明细统计报表" : "物业收费明细报表";
    request.summedParts = {"CHARGE_MOVE_DATA", "CHARGE_WEAR", "CHARGE_SUM_DATA", "CHARGE_MONEY", "CHARGE_AMERCEF_MONEY",
                           "CHARGE_SUM_MONEY"};
    request.canEditTemplates = Rights.Add;
    RunPayPrint(this, request);
}
