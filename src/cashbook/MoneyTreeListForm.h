#pragma once
// The frame of the cash book's windows that list rows beside the income and expense type tree
// (the statistics, the month ledger): the tree, the find condition's label, the grid with its
// stored layout and a button under it; the find dialog and its condition; the chosen type; the
// move buttons stepping through the rows; the cash book's default design written into a new
// database. A window lists its rows in `RefreshRows`, called for a new type or a new find.

#include "framework/KXDForm.h"

class QPushButton;
class QTreeWidgetItem;
class TFindFormDialog;
class TKX3DLabel;
class TKXNDBGrid;
class TKXTreeView;

struct MoneyTreeListSpec {
    QString formKey;
    QString caption;
    QString programName;
    QString findCaption;
    QString layoutTable;
    QString buttonName;
    // The tree shows the first-level types only.
    bool firstLevelOnly = false;
};

class TMoneyTreeListForm : public TKXDForm {
    Q_OBJECT
public:
    TMoneyTreeListForm(const MoneyTreeListSpec& spec, QWidget* owner = nullptr);

    TKXTreeView* KXTreeView;
    TKX3DLabel* KX3DLabel1;
    TKXNDBGrid* DBGrid1;
    TFindFormDialog* FindFormDialog;
    QPushButton* RowsButton;  // "收支明细资料"

    QString FindCondition;
    QString TypeId;
    bool Loading = true;

    void FormCreate() override;

protected:
    virtual void RefreshRows() = 0;
    virtual void RowsButtonClick() = 0;
    // Runs the find dialog; false when cancelled. On OK sets FindCondition and the label.
    bool RunFind();
    // The first find: a cancelled one lists nothing, under "查找条件：不显示资料".
    void FirstFind(const QString& noRowCondition);

private:
    void KXTreeViewChange(QTreeWidgetItem* node);

    bool m_firstLevelOnly;
};
