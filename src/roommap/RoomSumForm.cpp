/*
 * Counts rooms by status and shows the result as a grid or as a chart, both fed by the one open
 * Query. Choosing a project node or confirming a find leads to BuildStatusSummary, which builds
 * the statement, reopens Query and then redraws the chart from its lines. FindCondition,
 * FindValues and ProjectFilter stay behind after each count, so that the detail window can select
 * the same rooms that were counted. The column set built in FormCreate must exist before the first
 * count, since the sort choice, the summed areas, the chart values and the print all draw on it.
 */
#include "roommap/RoomSumForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/find/FindPopup.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/SortChoice.h"
#include "component/kind/UserFieldDefinitions.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/NamedWidget.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"
#include "report/ReportPrinting.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/RoomKind.h"
#include "roommap/RoomSumChart.h"
#include "roommap/ShowRoomDetailForm.h"

#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoDetailsText = "没有物业统计资料,不能有相关明细资料";

}  // namespace

TRoomSumForm::TRoomSumForm(QWidget* owner) : TKXDForm(owner)
{
    setObjectName(kRoomSumFormKey);
    setWindowTitle("物业数据统计报表窗口");
    FitToMainClientArea();
    GroupName = "物业收费管理";
    ProgramName = "物业数据统计报表";
    for (QToolButton* button : {button_add, button_edit, button_delete, button_save, button_cancel, button_check,
                                Button_Other})
        button->hide();
    // The lines of the table are stepped through from the tool bar.
    ShowMoveButtons();

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->Caption = "物业资料";
    // Only its being set matters: the dialog then offers its all-data choice.
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    // Two stacks change together: the project tree goes with the grid, the value list with the
    // chart. ShowTable and ShowChart set both, and ChartShown judges by the right-hand stack
    // alone, so a change to one stack has to be matched in the other.
    m_trees = new QStackedWidget(Panel1);
    m_trees->setMaximumWidth(220);
    KXTreeView = named(new TKXTreeView(m_trees), "KXTreeView");
    KXTreeView1 = named(new QTreeWidget(m_trees), "KXTreeView1");
    KXTreeView1->setHeaderHidden(true);
    KXTreeView1->setRootIsDecorated(false);
    m_trees->addWidget(KXTreeView);
    m_trees->addWidget(KXTreeView1);
    layout->addWidget(m_trees);

    auto* right = new QVBoxLayout;
    KX3DLabel1 = named(new TKX3DLabel(Panel1), "KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->SetCaption("查找条件：");
    right->addWidget(KX3DLabel1);
    m_views = new QStackedWidget(Panel1);
    DBGrid1 = named(new TKXNDBGrid(m_views), "DBGrid1");
    BindGridToQuery(*DBGrid1, *Query, kRoomSumFormKey, "SYS_SUM_CLIENT_PAY_BILL_TABLE");
    RestoreLayoutOnRightClick(*DBGrid1);
    DBChartSum1 = new TRoomSumChart(m_views);
    m_views->addWidget(DBGrid1);
    m_views->addWidget(DBChartSum1);
    right->addWidget(m_views, 1);

    auto* bar = new QHBoxLayout;
    bar->addStretch();
    SpeedButton1 = named(new QToolButton(Panel1), "SpeedButton1");
    SpeedButton1->setText("相关物业明细记录");
    bar->addWidget(SpeedButton1);
    bar->addSpacing(24);
    RadioButton3 = named(new QRadioButton("显示统计数据", Panel1), "RadioButton3");
    RadioButton1 = named(new QRadioButton("显示饼状图", Panel1), "RadioButton1");
    RadioButton2 = named(new QRadioButton("显示柱状图", Panel1), "RadioButton2");
    // Checking the button in code emits no clicked signal, so no handler runs here. The start
    // state agrees anyway, because each stack shows the page added to it first: the project tree
    // and the grid.
    RadioButton3->setChecked(true);
    for (QRadioButton* radio : {RadioButton3, RadioButton1, RadioButton2})
        bar->addWidget(radio);
    bar->addStretch();
    right->addLayout(bar);
    layout->addLayout(right, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { RunGuarded([this] { SpeedButton1Click(); }); });
    connect(RadioButton3, &QRadioButton::clicked, this, [this] { ShowTable(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RunGuarded([this] { ShowChart(true); }); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RunGuarded([this] { ShowChart(false); }); });
    // Only the new current item is taken from the signal. It may be null, as when the list is
    // cleared, and RefreshChart then draws an empty chart.
    connect(KXTreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { RunGuarded([this, node] { ApplyValue(node); }); });
}

bool TRoomSumForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TRoomSumForm::FormCreate()
{
    TKXDForm::FormCreate();
    // Holds back counting while the tree gets its first selection; FormShow releases it once the
    // find condition is settled.
    m_loading = true;
    // The window still opens when the defaults cannot be written: it counts what is stored.
    try {
        EnsureDefaultDesign(RoomKind());
    } catch (...) {
        ReportException(this, std::current_exception());
    }
    FindFormDialog->TakeSessionSettings();
    BuildRoomSumFieldsData();

    SetUpProjectTree(*KXTreeView, "物业项目", *this, [this] { return MaySeeAll(); },
                     [this](QTreeWidgetItem* node) { KXTreeViewChange(node); });
    ProjectId = kTreeRootId;
    ProjectName = "物业项目";
}

// The query, the grid and the find dialog share one set of field descriptions, so a designed
// column reads the same in all three. Each node of the value list shows the caption and keeps the
// field name in its user data, where RefreshChart looks it up.
void TRoomSumForm::BuildRoomSumFieldsData()
{
    Columns = BuildRoomSumColumns(ReadUserFieldDefinitions(RoomKind()));
    Query->CloseData();
    Query->SetFieldsData(Columns.columns.fields);
    DBGrid1->SetFieldsData(Columns.columns.fields);
    FindFormDialog->SetFieldsData(Columns.columns.fields);
    FindFormDialog->PopupWindow = TextFieldPopup("ROOM", Columns.columns.fields);
    KXTreeView1->clear();
    for (const RoomSumValue& value : Columns.values) {
        auto* node = new QTreeWidgetItem(KXTreeView1, {value.caption});
        node->setData(0, Qt::UserRole, value.field);
    }
}

// The root is selected before the find dialog opens. That selection already runs KXTreeViewChange,
// which sets the project but counts nothing while m_loading is set. The window therefore counts
// once on opening, at the end, with both the project and the condition known.
void TRoomSumForm::FormShow()
{
    TKXDForm::FormShow();
    button_print->setEnabled(Rights.Print);
    KXTreeView->CreateRootNode();
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    if (!RunFind()) {
        // Nothing is counted until a find is confirmed.
        FindCondition = "1 = 0";
        FindValues.clear();
        KX3DLabel1->SetCaption("查找条件：不显示资料");
    }
    m_loading = false;
    BuildStatusSummary();
}

// Without a node the listed lines are dropped and the project falls back to the root, and the
// chart is redrawn so that it does not keep the old figures. With a node the find condition and
// the sort order stay as they are, and only the project part of the count changes.
void TRoomSumForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = "物业项目";
        RefreshChart();
        return;
    }
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!m_loading)
        BuildStatusSummary();
}

// Rebuilds and reruns the whole count from the current project, find and order. RefreshChart must
// come after OpenData, because it reads the lines of the open query.
void TRoomSumForm::BuildStatusSummary()
{
    // The user is asked for an order only when none is held. Moving through the project tree thus
    // keeps the earlier choice, and a choice that comes back empty settles on the status, so it is
    // not asked again until the next find.
    if (SortOrder.isEmpty())
        SortOrder = ChooseListOrder(Columns.columns);
    if (SortOrder.isEmpty())
        SortOrder = "B.STATUS";
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const ProjectScope scope{ProjectId, node ? TKXTreeView::Level(node) : 0, MaySeeAll(), GCurrentUserId};
    const RoomSumStatement statement = BuildRoomSumStatement({FindCondition, FindValues}, scope, SortOrder, Columns.areaColumns,
                                                             SqlDialect::of(kMainDatabaseName));
    // Kept for the detail window, so that it filters by the very project condition used for this
    // count.
    ProjectFilter = statement.projectFilter;
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
    RefreshChart();
}

// A cancelled dialog returns false before anything is assigned, so condition, values and caption
// stay a matching set from the last confirmed find.
bool TRoomSumForm::RunFind()
{
    TFindOutcome outcome;
    if (!FindFormDialog->ExecuteInto(outcome))
        return false;
    FindCondition = outcome.condition;
    FindValues = outcome.values;
    KX3DLabel1->SetCaption(outcome.caption);
    return true;
}

void TRoomSumForm::button_findClick()
{
    if (!KXTreeView->currentItem()) {
        ShowInfoBox("必须选择一个物业项目(节点)");
        return;
    }
    if (!RunFind())
        return;
    // Every find asks for the order again.
    SortOrder.clear();
    BuildStatusSummary();
}

bool TRoomSumForm::ChartShown() const { return m_views->currentWidget() == DBChartSum1; }

void TRoomSumForm::ShowTable()
{
    m_views->setCurrentWidget(DBGrid1);
    m_trees->setCurrentWidget(KXTreeView);
}

// Both stacks are switched first, then a value is chosen if none is current, so the first chart is
// not blank. That choice already redraws through ApplyValue; the closing RefreshChart covers the
// case where the value was chosen earlier and no signal comes.
void TRoomSumForm::ShowChart(bool pie)
{
    m_views->setCurrentWidget(DBChartSum1);
    m_trees->setCurrentWidget(KXTreeView1);
    DBChartSum1->SetKind(pie ? TRoomSumChart::Kind::Pie : TRoomSumChart::Kind::Bar);
    if (KXTreeView1->topLevelItemCount() > 0 && !KXTreeView1->currentItem())
        KXTreeView1->setCurrentItem(KXTreeView1->topLevelItem(0));
    RefreshChart();
}

void TRoomSumForm::ApplyValue(QTreeWidgetItem*)
{
    RefreshChart();
}

// The chart reads the lines already listed: switching views or values runs no query.
void TRoomSumForm::RefreshChart()
{
    QTreeWidgetItem* node = KXTreeView1->currentItem();
    const QString field = node ? node->data(0, Qt::UserRole).toString() : QString();
    DBChartSum1->SetTitle(RoomSumChartTitle(node ? node->text(0) : QString()));
    QStringList labels;
    QList<double> values;
    // Columns are looked up by name, and -1 stands for no value chosen. With a closed query or
    // either column missing, both lists stay empty and the chart is cleared. Otherwise each line
    // adds one label and one value: a line with status S and a count of 12 gives the label S and
    // the value 12.
    const int statusColumn = Query->fieldIndex("STATUS");
    const int valueColumn = field.isEmpty() ? -1 : Query->fieldIndex(field);
    if (Query->GetActive() && statusColumn >= 0 && valueColumn >= 0) {
        for (int row = 0; row < Query->recordCount(); ++row) {
            labels << Query->cellValue(row, statusColumn).toString();
            values << Query->cellValue(row, valueColumn).toDouble();
        }
    }
    DBChartSum1->SetData(labels, values);
}

// From the table the rooms of the current line's status are opened. From the chart no line is
// current, so status stays unset and the rooms of all statuses under the same find and project are
// listed.
void TRoomSumForm::SpeedButton1Click()
{
    std::optional<QString> status;
    if (!ChartShown()) {
        if (!Query->GetActive() || Query->isEmpty()) {
            ShowInfoBox(kNoDetailsText);
            return;
        }
        status = Query->fieldByName("STATUS").asString();
    } else if (!KXTreeView1->currentItem()) {
        ShowInfoBox(kNoDetailsText);
        return;
    }
    // With project P and status S the title reads "P  S 的物业", at the root "S 的物业". Opened from the
    // chart it is "P 的物业", and at the root it stays empty.
    const bool atRoot = ProjectId == kTreeRootId;
    QString title;
    if (status)
        title = (atRoot ? QString() : ProjectName + "  ") + *status + " 的物业";
    else if (!atRoot)
        title = ProjectName + " 的物业";

    // The button is off while the detail window is open. The guard's destructor turns it on again
    // on every way out of the method, including an exception passing through.
    SpeedButton1->setEnabled(false);
    struct Reenable {
        QToolButton* button;
        ~Reenable() { button->setEnabled(true); }
    } reenable{SpeedButton1};
    TShowRoomDetailForm details(this);
    details.Title = title;
    details.Statement =
        BuildRoomDetailStatement({FindCondition, FindValues}, ProjectFilter, status,
                                                 SqlDialect::of(kMainDatabaseName));
    details.FieldQuery = ReadUserFieldDefinitions(RoomKind());
    details.Rights = Rights;
    ForceFocus(&details);
    details.ShowModal();
}

// The table goes to the print dialog. A chart is printed directly, under its own title, and no
// chosen printer means the user gave up. FinishReportOutput runs only after the chart printed
// successfully.
void TRoomSumForm::button_printClick()
{
    if (!Rights.Print)
        return;
    if (!ChartShown()) {
        PrintRoomSum();
        return;
    }
    const ReportOutput output = ChooseReportOutput(DBChartSum1->Title(), this);
    if (!output.printer)
        return;
    output.printer->setDocName(DBChartSum1->Title());
    if (!DBChartSum1->Print(*output.printer)) {
        ShowInfoBox("打印失败");
        return;
    }
    FinishReportOutput(output);
}

void TRoomSumForm::PrintRoomSum()
{
    TSelectPrintTableForm dialog(this);
    dialog.GPRINT_INDEX = kRoomSumFormKey;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = Columns.columns.printFields;
    dialog.DataSets = {{"M", Query}};
    dialog.Store = {"SYS_PRINT_MONEY_TABLE", {}};
    dialog.CanEditTemplates = Rights.Add;
    dialog.KXExcel->DataSet = Query;
    QString path;
    // The name path of the project goes in front of the report name; at the root it is not read
    // and the plain name is used.
    if (ProjectId != kTreeRootId)
        RoomTypeNamePath(ProjectId, path);
    dialog.KXExcel->ReportName = ProjectId == kTreeRootId ? QString("物业数据统计报表") : path + "物业销售数据统计报表";
    dialog.GEXCEL_ID = true;
    // Fields and sums are filled in step, one sum entry for each field, so an unsummed column gets
    // an empty text rather than being skipped. ROOM_NUMBER contains "_NUMBER" and takes the grid's
    // footer value, while STATUS matches none of the tests and stays empty.
    for (const TPrintFields& field : Columns.columns.printFields) {
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
        const bool summed = field.FieldName.contains("_NUMBER") || field.FieldName.contains("CLIENT_PAY_SURPLUS") ||
                            field.FieldName.endsWith("_AREA");
        dialog.GEXCEL_SUMS.push_back({summed ? GetGridFooterValue(*DBGrid1, field.FieldName) : QString(), {}});
    }
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}
