/*
 * Runs the common course of a statistics window: a find sets the filter, the tree sets the region,
 * and both lead to the derived window's LoadShown. That method is expected to ask PrepareLoad
 * whether its list needs reading, build a statement from Filter(), and pass it to OpenStatement.
 * Region, find and sort order are shared by all lists of the window, while m_listedRegion
 * remembers per list which node it was read for.
 */
#include "payments/PayStatisticsForm.h"

#include "payments/PayGrids.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/KindListQuery.h"
#include "component/kind/SortChoice.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/WidgetOff.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNothingShown = "不显示资料";

}  // namespace

TPayStatisticsForm::TPayStatisticsForm(QWidget* owner, const QString& key, const QString& program) : TKXDForm(owner)
{
    setObjectName(key);
    FitToMainClientArea();
    GroupName = "物业收费管理";
    ProgramName = program;
    for (QToolButton* b : {button_add, button_edit, button_delete, button_save, button_cancel, Button_Other, button_check})
        b->hide();

    FindFormDialog = new TFindFormDialog(this);
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";

    auto* layout = new QHBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    KXTreeView = new TKXTreeView(Panel1);
    KXTreeView->setObjectName("KXTreeView");
    KXTreeView->setMaximumWidth(220);
    layout->addWidget(KXTreeView);
    auto* right = new QVBoxLayout;
    KX3DLabel1 = new TKX3DLabel(Panel1);
    KX3DLabel1->setObjectName("KX3DLabel1");
    KX3DLabel1->SetAlignment(Qt::AlignHCenter);
    KX3DLabel1->SetCaption("查找条件：");
    right->addWidget(KX3DLabel1);
    GridArea = new QVBoxLayout;
    right->addLayout(GridArea, 1);
    ButtonRow = new QHBoxLayout;
    ButtonRow->addStretch();
    SpeedButton2 = new QPushButton(Panel1);
    SpeedButton2->setObjectName("SpeedButton2");
    ButtonRow->addWidget(SpeedButton2);
    ButtonRow->addStretch();
    right->addLayout(ButtonRow);
    layout->addLayout(right, 1);
    connect(SpeedButton2, &QPushButton::clicked, this,
            [this] {
        RunGuarded([this] {
            // Held for the length of DrillDown, and released also when it throws.
            const TWidgetOff off(SpeedButton2);
            DrillDown();
        });
    });
}

// Grids stack in the order of the calls and belong to Panel1; `layoutName` is the name the user's
// layout is stored under.
TKXNDBGrid* TPayStatisticsForm::AddGrid(const char* name, const QString& layoutName)
{
    auto* grid = new TKXNDBGrid(Panel1);
    grid->setObjectName(name);
    SetUpPayGrid(*grid, layoutName, "SYS_SUM_CLIENT_PAY_BILL_TABLE");
    GridArea->addWidget(grid);
    return grid;
}

bool TPayStatisticsForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TPayStatisticsForm::FormCreate()
{
    TKXDForm::FormCreate();
    // Set before the tree is built, so that node changes during set-up only record the region and
    // read nothing.
    m_initialising = true;
    FindFormDialog->SetFieldsData(FindColumns());
    FindFormDialog->TakeSessionSettings();
    SetUpProjectTree(*KXTreeView, GRoomTypeCaption, *this, [this] { return MaySeeAll(); },
                     [this](QTreeWidgetItem* node) { TreeChange(node); });
    RegionId = kTreeRootId;
    RegionName = GRoomTypeCaption;
}

void TPayStatisticsForm::FormShow()
{
    TKXDForm::FormShow();
    KXTreeView->CreateRootNode();
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    // The find comes after the root is selected, and loading waits for both, so the opening costs
    // a single read.
    if (!RunFind()) {
        // Nothing is listed until a find, and no sort is asked for the empty lists.
        FindFilter = "1 = 0";
        FindValues.clear();
        SortOrder = DefaultOrder();
        m_findCaption = kNothingShown;
        FindText = m_findCaption;
        ShowFindLine();
    }
    // From here on a change of node loads by itself; the first load is forced because no list has
    // been read yet.
    m_initialising = false;
    LoadShown(true);
}

// On cancel nothing is changed, so the previous find stays in force.
bool TPayStatisticsForm::RunFind()
{
    TFindOutcome outcome;
    if (!FindFormDialog->ExecuteInto(outcome))
        return false;
    FindFilter = outcome.condition;
    FindValues = outcome.values;
    // The prefix is five characters long and ShowFindLine adds it again, so it is cut off here to
    // avoid showing it twice.
    m_findCaption = outcome.caption.startsWith("查找条件：") ? outcome.caption.mid(5) : outcome.caption;
    FindText = m_findCaption + PaidDefaultNote(FindFilter, "A");
    ShowFindLine();
    return true;
}

void TPayStatisticsForm::ShowFindLine() { KX3DLabel1->SetCaption("查找条件：" + FindText); }

void TPayStatisticsForm::button_findClick()
{
    if (!RunFind())
        return;
    LastRegionId.clear();
    // Forgetting the nodes makes a list in another view count as outdated too, although LoadShown
    // may only read the visible one.
    m_listedRegion.clear();
    // An empty order makes the next PrepareLoad ask for the sort again.
    SortOrder.clear();
    LoadShown(true);
}

void TPayStatisticsForm::TreeChange(QTreeWidgetItem* node)
{
    // Clearing the remembered nodes here means that choosing the same node again reads the lists
    // anew.
    if (!node) {
        CloseLists();
        RegionId = kTreeRootId;
        RegionName = GRoomTypeCaption;
        LastRegionId.clear();
        m_listedRegion.clear();
        return;
    }
    RegionId = KXTreeView->GetNodeId(node);
    RegionName = KXTreeView->GetNodeName(node);
    RegionFilter = {};
    if (!m_initialising)
        LoadShown(false);
}

void TPayStatisticsForm::CloseLists() { Query->CloseData(); }

bool TPayStatisticsForm::PrepareLoad(TKXQuery& list, bool force)
{
    m_initialising = false;
    // A list being edited is not reread even when forced, which would discard the entry.
    if (list.isEditing())
        return false;
    // Each list remembers the node it was read for, so that a list read before another node was
    // chosen in the other view is read again.
    if (!force && list.GetActive() && m_listedRegion.value(&list) == RegionId)
        return false;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // The level is 0 when no node is current, and the room alias "B" must match the one in the
    // statements' joins.
    RegionFilter = ProjectCondition({RegionId, node ? TKXTreeView::Level(node) : 0, MaySeeAll(), GCurrentUserId}, "B",
                                    SqlDialect::of(kMainDatabaseName));
    LastRegionId = RegionId;
    // Recorded before anything is read, so a caller that gets true has to open the list.
    m_listedRegion[&list] = RegionId;
    // The order outlives a change of node and is asked for only when empty. An empty answer falls
    // back to the default order below.
    if (SortOrder.isEmpty()) {
        ColumnSet choices;
        choices.sortCaptions = SortCaptions();
        choices.sortOrders = SortFields();
        SortOrder = ChooseListOrder(choices);
    }
    if (SortOrder.isEmpty())
        SortOrder = DefaultOrder();
    return true;
}

// `values` must hold one entry per placeholder, in the order of the text.
void TPayStatisticsForm::OpenStatement(TKXQuery& list, const PayStatement& statement)
{
    list.CloseData();
    list.setSql(statement.sql);
    list.setPositionalParams(statement.values);
    list.OpenData();
}
