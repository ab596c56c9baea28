#pragma once
// The department picker: the company's department tree under the root name its caller gives.
// Shown again after the root was chosen it keeps the tree as it was left; after any other node it
// starts afresh.

#include "component/pick/StaffPickers.h"

class QPushButton;
class QTreeWidgetItem;
class TKXTreeView;

class TSelectDeptForm : public TDeptPicker {
    Q_OBJECT
public:
    explicit TSelectDeptForm(QWidget* parent = nullptr);

    TKXTreeView* KXTreeView;
    QPushButton* Button_ok;
    QPushButton* Button_Close;

    int SelectedLevel() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void KXTreeViewExpanding(QTreeWidgetItem* node);
    void KXTreeViewChange(QTreeWidgetItem* node);
    void Button_okClick();
};
