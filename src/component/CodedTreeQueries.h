#pragma once
// The children and probe queries of the four coded trees for a node about to be expanded. The
// project tree lists at its first level only the projects the user may see, unless he may see all.

#include <QString>

class QTreeWidgetItem;
class TKXTreeView;

struct CodedTreeTable {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
};

inline constexpr CodedTreeTable kProjectTree{"KX_ROOM_TYPE_TABLE", "ROOM_TYPE_ID", "ROOM_TYPE_NAME"};
inline constexpr CodedTreeTable kChargeTypeTree{"KX_CHARGE_TYPE_TABLE", "CHARGE_TYPE_ID", "CHARGE_TYPE_NAME"};
inline constexpr CodedTreeTable kMoneyTypeTree{"KX_MONEY_INTO_OUT_TYPE_TABLE", "MONEY_TYPE_ID", "MONEY_TYPE_NAME"};
inline constexpr CodedTreeTable kDepartmentTree{"SYS_COMPANY_TABLE", "COMPANY_ID", "COMPANY_NAME"};

// A system user sees every project; so does anyone the window grants all (its manage right).
bool MaySeeAllProjects(bool allGranted);

// Sets the children slot of the root: the first-level nodes, ordered.
void SetFirstLevelQuery(TKXTreeView& tree, const CodedTreeTable& treeTable, bool allProjects = true);

// Sets both query slots of the tree for the node: the root lists the first level, any other node
// its children; each child is probed for children of its own. For the project tree the first level
// is restricted to the user's rows of the project rights unless `allProjects`.
void SetCodedTreeQueries(TKXTreeView& tree, QTreeWidgetItem* node, const CodedTreeTable& treeTable,
                         bool allProjects = true);
