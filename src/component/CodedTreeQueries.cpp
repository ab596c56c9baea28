#include "component/CodedTreeQueries.h"

#include "component/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/Globals.h"

#include <cstring>

bool MaySeeAllProjects(bool allGranted) { return allGranted || GIsSystemUser; }

void SetCodedTreeQueries(TKXTreeView& tree, QTreeWidgetItem* node, const CodedTreeTable& treeTable,
                         bool allProjects)
{
    tree.ClearNodeQueries();
    const QString select = QString("SELECT %1, %2, ORDER_ID FROM %3 WHERE PRIOR_ID =")
                               .arg(treeTable.idColumn, treeTable.nameColumn, treeTable.table);
    const QString order = "ORDER BY ORDER_ID";
    if (TKXTreeView::Level(node) == 0) {
        QString head = select + " '" + kTreeRootId + "'";
        SqlParams values;
        const bool projects = std::strcmp(treeTable.table, kProjectTree.table) == 0;
        if (projects && !MaySeeAllProjects(allProjects)) {
            head += " AND ROOM_TYPE_ID IN (SELECT ROOM_TYPE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ?)";
            values << GCurrentUserId;
        }
        tree.SetNodeQuery(TKXTreeView::ChildrenSlot, head, order, "", {}, 0, values);
    } else {
        tree.SetNodeQuery(TKXTreeView::ChildrenSlot, select, order, "C");
    }
    tree.SetNodeQuery(TKXTreeView::ProbeSlot, QString("SELECT COUNT(*) FROM %1 WHERE PRIOR_ID =").arg(treeTable.table),
                      {}, "C");
}
