/*
 * Drives a list window made of a project tree, a find dialog and a grid whose query the derived
 * class fills through RefreshList. SetUpFindAndTree has to run before ShowWithFirstFind, since it
 * supplies the callback for node changes. Once the first find is over, choosing a node updates
 * ProjectId and ProjectName and asks for a listing. A find replaces FindCondition and FindValues
 * but lists nothing by itself.
 */
#include "receivables/ProjectListForm.h"

#include "component/edit/KX3DLabel.h"
#include "component/find/FindFormDialog.h"
#include "component/kind/KindListQuery.h"
#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/Dialect.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"

TProjectListForm::TProjectListForm(QWidget* owner, const QString& formName, const QString& layoutTable)
    : TKXDForm(owner)
{
    FindFormDialog = new TFindFormDialog(this);
    // Only its being set matters: the dialog then offers its all-data choice.
    FindFormDialog->TableName = "ARCHIVE_RECORD_TABLE";
    Panel = BuildProjectListPanel(Panel1, Query, formName, layoutTable);
    KXTreeView = Panel.tree;
    KX3DLabel1 = Panel.findLabel;
    DBGrid1 = Panel.grid;
}

bool TProjectListForm::MaySeeAll() const { return MaySeeAllProjects(Rights.Currency); }

void TProjectListForm::SetUpFindAndTree(const TFieldsDataArray& findFields, FindPicker pick)
{
    FindFormDialog->SetFieldsData(findFields);
    FindFormDialog->ColorOnFocus = GFocusColor;
    FindFormDialog->ColorNotOnFocus = GEditColor;
    FindFormDialog->Color = GEditColor;
    FindFormDialog->SqlType = GSqlType;
    FindFormDialog->PopupWindow = std::move(pick);
    SetUpProjectTree(*KXTreeView, GRoomTypeCaption, *this, [this] { return MaySeeAll(); },
                     [this](QTreeWidgetItem* node) { KXTreeViewChange(node); });
    ProjectId = kTreeRootId;
    ProjectName = GRoomTypeCaption;
}

void TProjectListForm::ShowWithFirstFind(const QString& cancelledOrder)
{
    KXTreeView->CreateRootNode();
    // m_loading is still true here, so choosing the root only records its id and name; the listing
    // waits until the find has settled the condition.
    KXTreeView->setCurrentItem(KXTreeView->RootNode());
    if (!RunFind()) {
        // This condition matches no row. It has no placeholders, so the values of an earlier find
        // must go with it.
        FindCondition = "1 = 0";
        FindValues.clear();
        if (!cancelledOrder.isEmpty())
            SortOrder = cancelledOrder;
        KX3DLabel1->SetCaption("查找条件：不显示资料");
    }
    m_loading = false;
    RefreshList(true);
}

void TProjectListForm::KXTreeViewChange(QTreeWidgetItem* node)
{
    if (!node) {
        Query->CloseData();
        ProjectId = kTreeRootId;
        ProjectName = GRoomTypeCaption;
        // Forget the listed node, so that a query reopened later does not count as listing it.
        m_listedProjectId.clear();
        return;
    }
    ProjectId = KXTreeView->GetNodeId(node);
    ProjectName = KXTreeView->GetNodeName(node);
    if (!m_loading)
        RefreshList();
}

bool TProjectListForm::IsListed() const { return Query->GetActive() && m_listedProjectId == ProjectId; }

SqlCondition TProjectListForm::ProjectFilter() const
{
    QTreeWidgetItem* node = KXTreeView->currentItem();
    // No node and the root both give level 0; another node gives its level in the tree.
    const int level = node && ProjectId != kTreeRootId ? TKXTreeView::Level(node) : 0;
    return ProjectCondition({ProjectId, level, MaySeeAll(), GCurrentUserId}, "B", SqlDialect::of(kMainDatabaseName));
}

bool TProjectListForm::RunFind()
{
    TFindOutcome outcome;
    if (!FindFormDialog->ExecuteInto(outcome))
        return false;
    FindCondition = outcome.condition;
    FindValues = outcome.values;
    KX3DLabel1->SetCaption(outcome.caption);
    return true;
}
