/*
 * Narrows an inherited project picker from both sides: the expanding hook stops the tree one level
 * below ParentLevel, and AcceptsNode refuses the nodes above that level. With ParentLevel 2,
 * expanding a level 2 node reads level 3, a level 3 node opens no further, and a choice above
 * level 3 is refused. ParentLevel is read at each expansion and choice, so the caller sets it
 * before the user opens the tree.
 */
#include "rooms/SelectCopyRegionForm.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"
#include "foundation/MessageBoxes.h"

TSelectCopyRegionForm::TSelectCopyRegionForm(QWidget* parent) : TSelectRegionRootForm(parent)
{
    setObjectName("SelectCopyRegionForm");
    setWindowTitle("物业复制选择窗口");
    KXTreeView()->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    buildTree();
}

void TSelectCopyRegionForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    const int level = TKXTreeView::Level(node);
    // The tree reaches one level below the receiving project, and no deeper than the fifth.
    if (level > ParentLevel || level > 4) {
        KXTreeView()->ClearNodeQueries();
        return;
    }
    SetCodedTreeQueries(*KXTreeView(), node, kProjectTree, AllProjects);
    // The children read here are the deepest shown: no expand marks.
    if (level == ParentLevel || level == 4)
        KXTreeView()->SetNodeQuery(TKXTreeView::ProbeSlot, {}, {}, {});
}

bool TSelectCopyRegionForm::AcceptsNode(QTreeWidgetItem* node)
{
    const int level = TKXTreeView::Level(node);
    const char* refusal = nullptr;
    if (ParentLevel == 1 && level < 2)
        refusal = "必须选择一个二级或三级或四级物业项目节点";
    else if (ParentLevel == 2 && level < 3)
        refusal = "必须选择一个三级或四级物业项目节点";
    else if (ParentLevel == 3 && level < 4)
        refusal = "必须选择一个四级物业项目节点";
    if (refusal) {
        ShowInfoBox(refusal);
        return false;
    }
    // Written on acceptance alone, so a refused node leaves the earlier level standing.
    ChosenLevel = level;
    return true;
}
