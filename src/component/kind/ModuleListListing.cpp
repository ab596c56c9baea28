// What the window lists: the project tree, the designed columns, the find and its order, and the
// list read for the chosen node.
#include "component/kind/ModuleListWindow.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/find/FindPicks.h"
#include "component/pick/StaffPickers.h"
#include "component/grid/KXNDBGrid.h"
#include "component/tree/KXTreeView.h"
#include "component/kind/DesignFollow.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/KindListSetup.h"
#include "component/kind/SortChoice.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/ErrorReport.h"
#include "framework/KXQuery.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>

void TModuleListWindow::FormCreate()
{
    TKXDForm::FormCreate();
    Loading = true;
    // The window still opens when the defaults cannot be written: it lists what is stored.
    try {
        EnsureDefaultDesign(Kind);
    } catch (...) {
        SetUpFailed = true;
        ReportException(this, std::current_exception());
    }
    FindFormDialog->TakeSessionSettings();

    KXTreeView->DataBaseName = kMainDatabaseName;
    KXTreeView->RootId = kTreeRootId;
    KXTreeView->RootName = Spec.treeRootName;
    // The root shows an expand button before its nodes are read.
    KXTreeView->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    KXTreeView->OnExpanding = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewExpanding(node); }); };
    KXTreeView->OnChange = [this](QTreeWidgetItem* node) { RunGuarded([this, node] { KXTreeViewChange(node); }); };
    KXTreeView->HookEvents();
    ProjectId = kTreeRootId;
    ProjectName = Spec.treeRootName;
}

void TModuleListWindow::FormShow()
{
    TKXDForm::FormShow();
    if (SetUpFailed && Spec.closeOnFailedSetUp) {
        // Reported already; the window goes once its showing is over.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    ShowList();
}

void TModuleListWindow::ShowList()
{
    Button_Other->setVisible(GIsSystemUser && !Spec.readOnly);
    if (Spec.readOnly) {
        for (QToolButton* button : {button_add, button_edit, button_delete, button_check})
            button->hide();
    }
    RebuildColumns();
    if (!Spec.embedded) {
        KXTreeView->CreateRootNode();
        KXTreeView->setCurrentItem(KXTreeView->RootNode());
    }
    if (Spec.findAtFirstShow && !RunFind()) {
        // The list opens empty and stays so until a find is made.
        KX3DLabel1->SetCaption(Spec.cancelledFindCaption);
        FindCondition = NoRecordCondition(Kind);
        // Nothing to order: the order is asked with the first find that lists.
        SortOrder = Window().defaultOrder;
    }
    LastProjectId.clear();
    RefreshList();
}

bool TModuleListWindow::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

bool TModuleListWindow::TreeHasProjects()
{
    QTreeWidgetItem* root = KXTreeView->RootNode();
    if (!root)
        return false;
    KXTreeView->expandItem(root);
    for (int n = 0; n < root->childCount(); ++n) {
        if (!TKXTreeView::IsPlaceholder(root->child(n)))
            return true;
    }
    return false;
}

void TModuleListWindow::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    if (Spec.firstLevelOnly) {
        KXTreeView->ClearNodeQueries();
        if (TKXTreeView::Level(node) == 0)
            SetFirstLevelQuery(*KXTreeView, Spec.tree, MaySeeAll());
        return;
    }
    SetCodedTreeQueries(*KXTreeView, node, Spec.tree, MaySeeAll());
}

void TModuleListWindow::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = Spec.treeRootName;
        return;
    }
    ProjectFilter.clear();
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!Loading)
        RefreshList();
}

ColumnSet TModuleListWindow::BuildListColumns(const QList<UserFieldDefinition>& rows)
{
    return BuildColumns(Kind, rows, ColumnVariant::Module, ReadRoomCaptions(), Window());
}

void TModuleListWindow::RebuildColumns()
{
    Definitions = ReadUserFieldDefinitions(Kind);
    Query->CloseData();
    Columns = BuildListColumns(Definitions);
    Query->SetFieldsData(Columns.fields);
    DBGrid1->SetFieldsData(Columns.fields);
    FindFormDialog->SetFieldsData(Columns.fields);
    FindFormDialog->PopupWindow = FindPopup(Columns.fields);
    // The record number and the key may be stored once only.
    GiveKindChecks(Kind, Columns, *Query);
}

KindListStatement TModuleListWindow::BuildListStatement(const KindListRequest& request)
{
    return BuildKindListStatement(Kind, request, SqlDialect::of(kMainDatabaseName), ColumnOrder(Columns));
}

void TModuleListWindow::RefreshList()
{
    Loading = false;
    if (Query->isEditing())
        return;
    if (Query->GetActive() && LastProjectId == ProjectId)
        return;
    if (SortOrder.isEmpty())
        SortOrder = ChooseListOrder(Columns);
    if (SortOrder.isEmpty())
        SortOrder = Window().defaultOrder;
    QTreeWidgetItem* node = KXTreeView->currentItem();
    const int level = Spec.embedded ? HostLevel : node ? TKXTreeView::Level(node) : 0;
    const KindListStatement statement =
        BuildListStatement({FindCondition, {ProjectId, level, MaySeeAll(), GCurrentUserId}, SortOrder, {}, FindValues});
    LastProjectId = ProjectId;
    ProjectFilter = statement.projectFilter;
    Query->CloseData();
    Query->setSql(statement.sql);
    Query->setPositionalParams(statement.values);
    Query->OpenData();
}

void TModuleListWindow::ListProject(const QString& id, const QString& name, int level)
{
    ProjectId = id;
    ProjectName = name;
    HostLevel = level;
    if (!Loading)
        RefreshList();
}

bool TModuleListWindow::RunFind()
{
    TFindOutcome found;
    if (!FindFormDialog->ExecuteInto(found))
        return false;
    FindCondition = found.condition;
    FindValues = found.values;
    KX3DLabel1->SetCaption(found.caption);
    return true;
}

void TModuleListWindow::button_findClick()
{
    if (Query->isEditing() || !RunFind())
        return;
    // A new find reads the list again and asks for its order again.
    LastProjectId.clear();
    SortOrder.clear();
    RefreshList();
}

void TModuleListWindow::FollowDesignChange()
{
    RebuildUnderBusyPanel(*PanelShow, *DBGrid1, [this] {
        RebuildColumns();
        LastProjectId.clear();
        RefreshList();
    });
}

TPopupWindowEvent TModuleListWindow::FindPopup(TFieldsDataArray fields)
{
    // Value lists of the texts; the employee of a picker column through the kept employee picker.
    const TPopupWindowEvent texts = TextFieldPopup(Kind.prefix, fields);
    return [this, texts](QString& value, QString& id, QString& fieldName) {
        const PoolEntry* e = Kind.entry(fieldName.toUpper());
        if (!e || e->role != UserFieldRole::EmployeePicker) {
            texts(value, id, fieldName);
            return;
        }
        if (!EmployeePicker)
            EmployeePicker = CreateEmployeePicker();
        if (EmployeePicker)
            PickEmployeeForFind(EmployeeFindPicker(*EmployeePicker), value, id);
    };
}
