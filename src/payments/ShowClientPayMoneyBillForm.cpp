/*
 * Lists the bills behind the current row of SumSource, narrowed by Filter, and opens one in the
 * bill viewer. Showing the window sets the columns and runs OpenBillQuery; the move buttons step
 * SumSource and run it again, so title and list follow the same row. SumSource and Filter must be
 * set before the window is shown.
 */
#include "payments/PayGrids.h"
#include "payments/ShowClientPayMoneyBillForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/grid/GridCellAttr.h"
#include "component/grid/KXNDBGrid.h"
#include "component/window/SourceStep.h"
#include "foundation/SqlHelpers.h"
#include "foundation/WidgetOff.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "payments/BillViewerOpen.h"
#include "payments/PayColumns.h"
#include "payments/PayPrint.h"

#include <QPushButton>
#include <QVBoxLayout>

// Takes the stored status text by exact match. Any other status gives nullopt, and the row then
// keeps the grid's own colours.
std::optional<std::pair<QColor, QColor>> StatisticsBillColours(const QString& status)
{
    if (status == "未审核")
        return std::pair{QColor(222, 252, 218), QColor(222, 252, 218)};
    if (status == "待收款")
        return std::pair{QColor(255, 247, 255), QColor(255, 243, 238)};
    return std::nullopt;
}

TShowClientPayMoneyBillForm::TShowClientPayMoneyBillForm(QWidget* owner) : TKXAppPopForm(owner)
{
    setObjectName("ShowClientPayMoneyBillForm");
    setWindowTitle("物业收费单据明细显示窗口");
    resize(790, 480);
    for (QPushButton* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_find, button_Ok})
        b->hide();
    KX3DLabel1 = new TKX3DLabel(ClientArea);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->setFixedWidth(775);
    static_cast<QVBoxLayout*>(ClientArea->layout())->insertWidget(0, KX3DLabel1);
    // The move codes are 0 first, 1 prior, 2 next and 3 last. The query is reopened through the
    // callback because the title and parameters are read from the row stepped to.
    const auto step = [this](int move) { StepSourceAndReload(SumSource, move, [this] { OpenBillQuery(); }); };
    button1_first = AddButton("button1_first", "首条", 0, [step] { step(0); });
    button1_prior = AddButton("button1_prior", "前条", 0, [step] { step(1); });
    button1_next = AddButton("button1_next", "下条", 0, [step] { step(2); });
    button1_last = AddButton("button1_last", "末条", 0, [step] { step(3); });
    button_Pay = AddButton("button_Pay", "收费单据资料", 0, [this] {
        const TWidgetOff off(button_Pay);
        ShowBill();
    });
    SetUpPayGrid(*DBGrid, "SelectClientPayMoneyBill", "SYS_SHOW_CLIENT_PAY_TABLE");
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const int status = Query->fieldIndex("STATUS");
        // A negative row is no record, and a negative index means the query has no STATUS column.
        if (cell.row < 0 || status < 0)
            return;
        // The status is read from the row being painted, not from the current record, which would
        // give all rows one colour.
        const auto colours = StatisticsBillColours(Query->cellValue(cell.row, status).toString());
        if (colours)
            ApplyRowColour(canvas, state & QStyle::State_Selected, colours->first, colours->second);
    };
}

void TShowClientPayMoneyBillForm::FormShow()
{
    TKXAppPopForm::FormShow();
    // One column list serves both query and grid, and it is set before OpenBillQuery runs so that
    // the first opening already uses it.
    const TFieldsDataArray fields = StatisticsBillColumns();
    Query->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);
    OpenBillQuery();
}

void TShowClientPayMoneyBillForm::OpenBillQuery()
{
    // Without a usable row the title parts and the room id become empty and the client name a null
    // string, yet the statement is still built and run.
    const bool onRow = SumSource && SumSource->isActive() && !SumSource->isEmpty();
    const auto text = [&](const char* field) { return onRow ? SumSource->fieldByName(field).asString() : QString(); };
    KX3DLabel1->SetCaption(text("ROOM_ADD") + text("ROOM_ID") + " " + text("CLIENT_NAME"));
    const PayStatement statement = StatisticsRowBillsStatement(
        Filter, text("ROOM_RECORD_ID"),
        onRow ? SumSource->fieldByName("CLIENT_NAME").value() : QVariant(QMetaType::fromType<QString>()),
        SqlDialect::of(kMainDatabaseName));
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TShowClientPayMoneyBillForm::ShowBill()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    ShowBillViewer(this, SumSource, Query, Rights);
}

void TShowClientPayMoneyBillForm::DBGridDblClick()
{
    // A second double-click arriving while the viewer is still open is dropped here; otherwise it
    // would open another viewer on top.
    if (m_viewerShown)
        return;
    m_viewerShown = true;
    // The destructor clears the flag however ShowBill ends, early return or exception included, so
    // double-clicking works again afterwards.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_viewerShown};
    ShowBill();
}

void TShowClientPayMoneyBillForm::Button_PrintClick()
{
    if (!Rights.Print)
        return;
    PayPrintRequest request = BillHeadsPrintRequest("ShowClientPayMoneyBill", SumSource, Query, DBGrid);
    // The print dialog is offered the same columns as the grid. Rights.Print decides whether it
    // opens, Rights.Add whether its templates can be edited.
    request.fields = StatisticsBillColumns();
    request.canEditTemplates = Rights.Add;
    RunPayPrint(this, request);
}
