#pragma once
// Picks the project whose sub-projects and rooms a batch copy reproduces under the project chosen
// in the rooms window: only a project one level deeper than that one, where the copy lands, may be
// chosen, and the tree opens no deeper.

#include "component/pick/SelectRegionRootForm.h"

class TSelectCopyRegionForm : public TSelectRegionRootForm {
    Q_OBJECT
public:
    explicit TSelectCopyRegionForm(QWidget* parent = nullptr);

    // The level of the project that receives the copy (1 to 4).
    int ParentLevel = 1;
    // The chosen project, set by "确定".
    QString ChosenId() const { return RegionId; }
    int ChosenLevel = 0;

protected:
    bool AcceptsNode(QTreeWidgetItem* node) override;

private:
    void KXTreeViewExpanding(QTreeWidgetItem* node);
};
