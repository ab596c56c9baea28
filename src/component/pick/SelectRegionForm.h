#pragma once
// Picks a property project at any level; the first level lists only the projects the user may see
// unless AllProjects.

#include "component/tree/CodedTreeQueries.h"
#include "component/pick/SelectRegionRootForm.h"

class TSelectRegionForm : public TSelectRegionRootForm {
    Q_OBJECT
public:
    explicit TSelectRegionForm(QWidget* parent = nullptr);

    // Levels below this one are shown as leaves.
    static constexpr int kDeepestLevel = kProjectPickerLeafLevel;

private:
    void KXTreeViewExpanding(QTreeWidgetItem* node);
};
