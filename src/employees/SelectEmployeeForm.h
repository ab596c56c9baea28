#pragma once
// The employee picker: the department tree on the left, on the right the employees of the chosen
// department and of every department below it (or of the department alone, with the tick). It
// keeps its tree, chosen department and list between showings; the list is read again only when
// another department is chosen or the tick is clicked.

#include "component/pick/StaffPickers.h"

#include <QString>

class QCheckBox;
class QPushButton;
class QTableView;
class QTreeWidgetItem;
class TDataSetModel;
class TKXQuery;
class TKXTreeView;

class TSelectEmployeeForm : public TEmployeePicker {
    Q_OBJECT
public:
    explicit TSelectEmployeeForm(QWidget* parent = nullptr);
    ~TSelectEmployeeForm() override;

    TKXTreeView* KXTreeView;
    TKXQuery* Query_Select;
    QTableView* DBGrid;
    QCheckBox* CheckBox1;
    QPushButton* Button_OK;
    QPushButton* Button_Cancel;

    // The chosen department and the one the list was last read for.
    QString DeptId;
    QString DeptName;
    QString ListDeptId;

    TDataSet& ChosenRows() override;
    QString ChosenDepartment() const override { return DeptName; }
    void RefreshEmployeeList();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void KXTreeViewChange(QTreeWidgetItem* node);
    void CheckBox1Click();
    void Button_OKClick();

    TDataSetModel* m_model;
    QTreeWidgetItem* m_node = nullptr;  // the chosen node
    bool m_creating = true;  // no list is read until the first showing has built the tree
};
