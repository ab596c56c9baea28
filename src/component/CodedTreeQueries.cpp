/*
 * Builds the SQL a tree view runs when a node is expanded: one query for the children and one that
 * counts a child's own children. Both are written from a CodedTreeTable, so the four trees share
 * the code. Only the first level of the project tree is filtered by the user's rights.
 */
#include "component/CodedTreeQueries.h"

#include "component/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Globals.h"

#include <cstring>

bool MaySeeAllProjects(bool allGranted) { return allGranted || GIsSystemUser; }

namespace {
QString selectChildren(const CodedTreeTable& treeTable)
{
    // Ends open at "PRIOR_ID =" on purpose: the first level adds the quoted root id itself, and
    // for deeper nodes the tree completes the condition.
    return QString("SELECT %1, %2, ORDER_ID FROM %3 WHERE PRIOR_ID =")
        .arg(treeTable.idColumn, treeTable.nameColumn, treeTable.table);
}
const char* const kSiblingOrder = "ORDER BY ORDER_ID";
}  // namespace

void SetFirstLevelQuery(TKXTreeView& tree, const CodedTreeTable& treeTable, bool allProjects)
{
    QString head = selectChildren(treeTable) + " '" + kTreeRootId + "'";
    SqlParams values;
    // Compares the table's text, not the pointer, so a copy of kProjectTree is recognised too.
    const bool projects = std::strcmp(treeTable.table, kProjectTree.table) == 0;
    if (projects && !MaySeeAllProjects(allProjects)) {
        head += " AND ROOM_TYPE_ID IN (SELECT ROOM_TYPE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ?)";
        values << GCurrentUserId;
    }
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
    tree.SetNodeQuery(TKXTreeView::ProbeSlot, QString("SELECT COUNT(*) FROM %1 WHERE PRIOR_ID =").arg(treeTable.table),
                      {}, "C");
}
