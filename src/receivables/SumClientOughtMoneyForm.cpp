/*
 * Presents charged, paid and owed totals per room and occupant on top of the project list window.
 * The base window asks ListStatement for its SQL, and this class answers with StatisticsStatement,
 * joining the current find to the chosen project. Button_DetailClick rebuilds the same two
 * conditions for the read-only viewer, so that its rows are those behind the current totals. The
 * grid and the printout share statisticsColumns().
 */
#include "receivables/SumClientOughtMoneyForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/SortChoice.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/Dialect.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "receivables/ReceivableColumns.h"
#include "rooms/ProjectListPanel.h"
#include "receivables/ReceivableStatistics.h"
#include "report/ListPrintDialog.h"
#include "receivables/SelectClientOughtChargeItemForm.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The session captions can be empty; the built-in wording then takes their place, for instance
// "房号" for the room number.
QString orDefault(const QString& caption, const char* fallback) { return caption.isEmpty() ? QString(fallback) : caption; }

TFieldsData statisticsColumn(const QString& field, const QString& caption, const char* type, const QString& footer = {},
                             bool visible = true)
{
    TFieldsData d;
    d.FieldName = field;
    d.Caption = caption;
    d.FieldType = type;
    d.Footer = footer;
    d.Visible = visible;
    return d;
}

TFieldsDataArray statisticsColumns()
{
    auto fields = std::make_shared<std::vector<TFieldsData>>();
    auto& f = *fields;
    TFieldsData address = statisticsColumn("CLIENT_ROOM_ADD", "物业地址", "C");
    address.DisplayWidth = 28;
    f.push_back(address);
    f.push_back(statisticsColumn("ROOM_ADD", "物业位置", "C", "合计"));
    f.push_back(statisticsColumn("ROOM_ID", orDefault(GRoomIdCaption, "房号"), "C", "@Count"));
    f.push_back(statisticsColumn("CLIENT_NAME", orDefault(GClientNameCaption, "住户名称"), "C"));
    // The three money columns differ only in field and caption; each is numeric with two decimals
    // and a summed footer.
    for (const auto& [field, caption] : {std::pair{"CHARGE_MONEY", "收费金额"}, {"CHARGE_PAY_MONEY", "已交金额"},
                                         {"CHARGE_OWE_MONEY", "未交金额"}}) {
        TFieldsData money = statisticsColumn(field, caption, "N", "@Sum");
        money.Decimals = "2";
        ApplyMoneyFormat(money);
        f.push_back(money);
    }
    // The last two fields are not for the eye, so they are declared invisible. The detail viewer
    // reads ROOM_RECORD_ID from this list's query to find the room.
    f.push_back(statisticsColumn("ROOM_RECORD_ID", "ROOM_RECORD_ID", "C", {}, false));
    f.push_back(statisticsColumn("ROOM_ORDER", "ROOM_ORDER", "C", {}, false));
    return fields;
}

ColumnSet sortChoices()
{
    ColumnSet set;
    set.sortCaptions = StatisticsSortCaptions();
    set.sortOrders = StatisticsSortOrders();
    return set;
}

}  // namespace

// Statistics rows are totals, not records, so the buttons for adding, editing, deleting, saving
// and auditing are hidden.
TSumClientOughtMoneyForm::TSumClientOughtMoneyForm(QWidget* owner)
    : TProjectListForm(owner, kSumClientOughtMoneyFormKey, "SYS_SUM_CLIENT_PAY_BILL_TABLE", RoomCard::None)
{
    setWindowTitle("物业应收费用统计查询窗口");
    GroupName = "物业应收费用管理";
    ProgramName = "物业应收费用统计查询";
    for (QWidget* hidden : {button_add, button_edit, button_delete, button_save, button_cancel, Button_Other,
                            button_check})
        hidden->hide();

    FindFormDialog->Caption = "物业应收费用";
    // A cancelled first find asks no order either.
    CancelledFindOrder = " ";
    Button_Detail = new QPushButton("物业应收费用明细", Panel1);
    Button_Detail->setObjectName("Button_Detail");
    AddButton(Button_Detail);
    connect(Button_Detail, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button_DetailClick(); }); });
}

TSumClientOughtMoneyForm::~TSumClientOughtMoneyForm() = default;

void TSumClientOughtMoneyForm::FormCreate()
{
    TProjectListForm::FormCreate();
    // The first set describes the statistics rows, the second the receivables, with the room
    // columns included.
    SetListFields(statisticsColumns(), ReceivableColumns(true));
    // The find conditions are written against alias "A", the same alias the detail viewer uses for
    // the receivable table; this lets one condition serve both statements.
    FindFormDialog->PopupWindow = ChargeFindPopup(Pickers.Lazy(), "A");
}

ColumnSet TSumClientOughtMoneyForm::SortChoices() const { return sortChoices(); }
QString TSumClientOughtMoneyForm::DefaultOrder() const { return kStatisticsDefaultOrder; }

ProjectListStatement TSumClientOughtMoneyForm::ListStatement(const SqlCondition& project, const QString& order,
                                                             const SqlDialect& dialect) const
{
    // The find condition travels with its values in one pair, keeping each placeholder next to the
    // value meant for it.
    const ReceivableStatisticsStatement statement =
        StatisticsStatement({FindCondition, FindValues}, project, order, dialect);
    return {statement.sql, statement.values};
}

void TSumClientOughtMoneyForm::Button_DetailClick()
{
    if (!Query->GetActive() || Query->isEmpty())
        return;
    TSelectClientOughtChargeItemForm viewer(this);
    // The viewer takes this query as its room source, so its move buttons walk the statistics rows
    // and the grid's current row moves along. It reads the room and the occupant name from there.
    viewer.RoomQuery = Query;
    viewer.Rights = Rights;
    SqlCondition condition{FindCondition, FindValues};
    const SqlCondition project = ProjectFilter();
    if (!project.isEmpty()) {
        // Each side gets its own parentheses before the AND: "x OR y" with project "z" becomes "(x
        // OR y) AND (z)". With no find, the project condition stands alone, which avoids an empty
        // pair of parentheses.
        condition.text = condition.isEmpty() ? project.text : "(" + condition.text + ") AND (" + project.text + ")";
        // Project values go after the find values because the project text comes second; swapping
        // either order alone would bind values to the wrong placeholders.
        condition.values += project.values;
    }
    viewer.Condition = condition;
    // The button stays disabled while the modal viewer is open and is enabled again once it
    // closes.
    Button_Detail->setEnabled(false);
    viewer.ShowModal();
    Button_Detail->setEnabled(true);
}

void TSumClientOughtMoneyForm::button_printClick()
{
    if (!Rights.Print)
        return;
    ListPrintRequest request;
    request.owner = this;
    request.caption = "设置物业应收费用统计报表(报表模版)";
    request.printIndex = "SumClientOughtMoney";
    request.printTable = "SYS_PRINT_MONEY_TABLE";
    request.list = Query;
    request.fields = PrintFieldsOf(statisticsColumns(), {"ROOM_RECORD_ID", "ROOM_ORDER"});
    request.reportName = "物业应收费用统计报表";
    // The same three fields that carry an "@Sum" footer in statisticsColumns(); a new money column
    // belongs in both places.
    request.summedFields = {"CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY"};
    request.footerGrid = DBGrid1;
    RunListPrintDialog(request);
}
