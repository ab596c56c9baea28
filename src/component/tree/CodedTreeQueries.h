#pragma once
// The children and probe queries of the four coded trees for a node about to be expanded. A tree
// with a user restriction lists at its first level only what the user may see, unless he may see all.

#include <QString>
#include <functional>

class QTreeWidgetItem;
class TKXBaseForm;
class TKXTreeView;

struct CodedTreeTable {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
    // Condition on the first level for a user who may not see all, the user id bound to its one
    // placeholder; null: everyone sees the whole first level.
    const char* userRestriction = nullptr;
};

inline constexpr CodedTreeTable kProjectTree{
    "KX_ROOM_TYPE_TABLE", "ROOM_TYPE_ID", "ROOM_TYPE_NAME",
    "ROOM_TYPE_ID IN (SELECT ROOM_TYPE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ?)"};
inline constexpr CodedTreeTable kChargeTypeTree{"KX_CHARGE_TYPE_TABLE", "CHARGE_TYPE_ID", "CHARGE_TYPE_NAME"};
// Money types have no rights of their own: a user who holds any project right sees every
// first-level type, anyone else none.
inline constexpr CodedTreeTable kMoneyTypeTree{"KX_MONEY_INTO_OUT_TYPE_TABLE", "MONEY_TYPE_ID", "MONEY_TYPE_NAME",
                                               "EXISTS (SELECT 1 FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = ?)"};
inline constexpr CodedTreeTable kDepartmentTree{"SYS_COMPANY_TABLE", "COMPANY_ID", "COMPANY_NAME"};

// A system user sees every project (and money type); so does anyone the window grants all.
bool MaySeeAllProjects(bool allGranted);

// Whether the tree's root holds a node the user may open (it is expanded first when it has not been):
// windows that add records under a project refuse without one.
bool TreeHasProjects(TKXTreeView& tree);

// Sets the children slot of the root: the first-level nodes, ordered.
void SetFirstLevelQuery(TKXTreeView& tree, const CodedTreeTable& treeTable, bool allProjects = true);

// Sets both query slots of the tree for the node: the root lists the first level, any other node
// its children; each child is probed for children of its own. The first level follows the tree's
// user restriction unless `allProjects`.
void SetCodedTreeQueries(TKXTreeView& tree, QTreeWidgetItem* node, const CodedTreeTable& treeTable,
                         bool allProjects = true);

// Project pickers read children down to this level, whose nodes show as leaves.
inline constexpr int kProjectPickerLeafLevel = 5;

// The project tree of the pickers: SetCodedTreeQueries on kProjectTree, without the probe at the
// last readable level and without queries below it.
void SetProjectPickerQueries(TKXTreeView& tree, QTreeWidgetItem* node, bool allProjects);

// A module window's project tree: its root, the probe for children, the children read as a node
// expands (the first level as far as `maySeeAll` lets the user see it) and `onChange` when another
// node is chosen; both run guarded by the window.
void SetUpProjectTree(TKXTreeView& tree, const QString& rootName, const TKXBaseForm& window,
                      std::function<bool()> maySeeAll, std::function<void(QTreeWidgetItem*)> onChange);
