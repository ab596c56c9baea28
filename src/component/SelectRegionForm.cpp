#include "component/SelectRegionForm.h"

#include "component/CodedTreeQueries.h"
#include "component/KXTreeView.h"

TSelectRegionForm::TSelectRegionForm(QWidget* parent) : TSelectRegionRootForm(parent)
{
    setObjectName("SelectRegionForm");
    KXTreeView()->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    buildTree();  // the root's first level through this window's queries
}

void TSelectRegionForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    TKXTreeView& tree = *KXTreeView();
    const int level = TKXTreeView::Level(node);
    if (level >= kDeepestLevel) {
        tree.ClearNodeQueries();
        return;
    }
    SetCodedTreeQueries(tree, node, kProjectTree, AllProjects);
    // The children of the last expandable level are leaves.
    if (level == kDeepestLevel - 1)
        tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, {});
}
