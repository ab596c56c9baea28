/*
 * Builds the SQL that lists a node's children and probes each child for children of its own, and
 * puts it into the tree's two query slots as a node expands. The root differs from the nodes below
 * it: its query carries the root id as a literal and may be narrowed to what the current user may
 * see.
 */
#include "component/tree/CodedTreeQueries.h"

#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXBaseForm.h"

bool MaySeeAllProjects(bool allGranted) { return allGranted || GIsSystemUser; }

bool TreeHasProjects(TKXTreeView& tree)
{
    QTreeWidgetItem* root = tree.RootNode();
    if (!root)
        return false;
    if (root->childCount() == 0 && !root->isExpanded())
        tree.expandItem(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (!TKXTreeView::IsPlaceholder(root->child(i)))
            return true;
    return false;
}

namespace {
QString selectChildren(const CodedTreeTable& treeTable)
{
    return QString("SELECT %1, %2, ORDER_ID FROM %3 WHERE PRIOR_ID =")
        .arg(treeTable.idColumn, treeTable.nameColumn, treeTable.table);
}
const char* const kSiblingOrder = "ORDER BY ORDER_ID";
}  // namespace

void SetFirstLevelQuery(TKXTreeView& tree, const CodedTreeTable& treeTable, bool allProjects)
{
    QString head = selectChildren(treeTable) + " '" + kTreeRootId + "'";
    SqlParams values;
    if (treeTable.userRestriction && !MaySeeAllProjects(allProjects)) {
        head += QString(" AND ") + treeTable.userRestriction;
        values << GCurrentUserId;
    }
    // The empty id kind keeps the tree from appending a placeholder for the parent id, so the user
    // id stays the only bound value and matches the restriction's one question mark.
    tree.SetNodeQuery(TKXTreeView::ChildrenSlot, head, kSiblingOrder, "", {}, 0, values);
}

void SetCodedTreeQueries(TKXTreeView& tree, QTreeWidgetItem* node, const CodedTreeTable& treeTable,
                         bool allProjects)
{
    tree.ClearNodeQueries();
    if (TKXTreeView::Level(node) == 0)
        SetFirstLevelQuery(tree, treeTable, allProjects);
    else
        tree.SetNodeQuery(TKXTreeView::ChildrenSlot, selectChildren(treeTable), kSiblingOrder, "C");
    // Kind C appends a question mark bound to the child's id as text, so an id such as 001 is not
    // turned into the number 1.
    tree.SetNodeQuery(TKXTreeView::ProbeSlot, QString("SELECT COUNT(*) FROM %1 WHERE PRIOR_ID =").arg(treeTable.table),
                      {}, "C");
}

void SetProjectPickerQueries(TKXTreeView& tree, QTreeWidgetItem* node, bool allProjects)
{
    const int level = TKXTreeView::Level(node);
    if (level >= kProjectPickerLeafLevel) {
        tree.ClearNodeQueries();
        return;
    }
    SetCodedTreeQueries(tree, node, kProjectTree, allProjects);
    // With leaf level 5, a level 4 node still lists its children, but they are not probed and so
    // show no expand mark.
    if (level == kProjectPickerLeafLevel - 1)
        tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, {});
}

void SetUpProjectTree(TKXTreeView& tree, const QString& rootName, const TKXBaseForm& window,
                      std::function<bool()> maySeeAll, std::function<void(QTreeWidgetItem*)> onChange)
{
    tree.DataBaseName = kMainDatabaseName;
    tree.RootId = kTreeRootId;
    tree.RootName = rootName;
    // Gives the root a placeholder without a query; TreeExpanding calls OnExpanding only for a
    // node that still has one.
    tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    tree.OnExpanding = [&tree, &window, maySeeAll](QTreeWidgetItem* node) {
        window.RunGuarded([&tree, node, maySeeAll] { SetCodedTreeQueries(tree, node, kProjectTree, maySeeAll()); });
    };
    tree.OnChange = [&window, onChange](QTreeWidgetItem* node) { window.RunGuarded([onChange, node] { onChange(node); }); };
    tree.HookEvents();
}
