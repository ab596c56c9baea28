#include "charges/ChargeTypeTree.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/CodedTree.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SqlHelpers.h"

void SetChargeTypeTreeQueries(TKXTreeView& tree, QTreeWidgetItem* node)
{
    SetCodedTreeQueries(tree, node, kChargeTypeTree);
    // The fourth level is the last: its nodes are read without asking for children.
    if (TKXTreeView::Level(node) == kChargeTypeDeepestLevel - 1)
        tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, {});
}

void PrepareChargeTypeTree(TKXTreeView& tree)
{
    tree.DataBaseName = kMainDatabaseName;
    tree.RootId = kTreeRootId;
    tree.RootName = GChargeTypeCaption;
    tree.ClearNodeQueries();
    // The root shows an expand button before its types are read.
    tree.SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, "A");
    const auto windowsOwn = tree.OnExpanding;
    tree.OnExpanding = [&tree, windowsOwn](QTreeWidgetItem* node) {
        SetChargeTypeTreeQueries(tree, node);
        if (windowsOwn)
            windowsOwn(node);
    };
    tree.OnCollapsing = [&tree](QTreeWidgetItem* node) { tree.SetNodeImage(node, TKXTreeView::ImageClosed); };
    tree.HookEvents();
    tree.CreateRootNode();
    tree.setCurrentItem(tree.RootNode());
}
