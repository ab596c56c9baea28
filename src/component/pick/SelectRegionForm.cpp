/*
 * Swaps the base window's expansion handler for one that queries projects at any level, then
 * rebuilds the tree, since the base constructor built it under its own handler.
 */
#include "component/pick/SelectRegionForm.h"

#include "component/tree/CodedTreeQueries.h"
#include "component/tree/KXTreeView.h"

TSelectRegionForm::TSelectRegionForm(QWidget* parent) : TSelectRegionRootForm(parent)
{
    setObjectName("SelectRegionForm");
    KXTreeView()->OnExpanding = [this](QTreeWidgetItem* node) { KXTreeViewExpanding(node); };
    buildTree();  // the root's first level through this window's queries
}

void TSelectRegionForm::KXTreeViewExpanding(QTreeWidgetItem* node)
{
    SetProjectPickerQueries(*KXTreeView(), node, AllProjects);
}
