#pragma once
// The employee picker and the department picker over the department tree. Their windows belong to
// the employees folder, which installs their factories at start-up; the windows of folders built
// before it create them through this header, keep them while they live and hand them on to the
// windows they open, so that a picker keeps its tree, chosen department and list between showings.

#include "component/find/FindPicks.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class TDataSet;

class TEmployeePicker : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Set by the caller before each showing: OK then needs a chosen department rather than an
    // employee row, so a department without employees may be chosen.
    bool DeptSelectMode = false;

    // The list; after OK it stands on the chosen employee (COMPANY_ID, EMPLOYEE_ID, EMPLOYEE_NAME,
    // COMPANY_NAME), or holds no row when a department without employees was chosen.
    virtual TDataSet& ChosenRows() = 0;
    // EMPLOYEE_NAME and COMPANY_NAME of the chosen row; empty without one.
    QString ChosenEmployeeName();
    QString ChosenDeptName();
    // The department chosen in the tree, also when it lists no employee; empty before any choice.
    virtual QString ChosenDepartment() const { return {}; }
};

class TDeptPicker : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // The root the caller wants shown.
    QString RootId;
    QString RootName;
    // The chosen node's COMPANY_ID and its own name, read after OK.
    QString SelectedId;
    QString SelectedName;
    // The chosen node's level in the tree, the root 0.
    virtual int SelectedLevel() const = 0;
};

using EmployeePickerFactory = std::function<std::unique_ptr<TEmployeePicker>()>;
using DeptPickerFactory = std::function<std::unique_ptr<TDeptPicker>()>;
void SetStaffPickerFactories(EmployeePickerFactory employees, DeptPickerFactory departments);

// A new picker with no owner; null while the employees folder is not installed. The department
// picker shows the company ("G001", named GCompanyName) as its root, as every caller wants.
std::unique_ptr<TEmployeePicker> CreateEmployeePicker();
std::unique_ptr<TDeptPicker> CreateDeptPicker();

// The employee button of an edit window (a bill's collector, an event's employee): only while
// `record` is being added or edited, the kept picker (created on first use) is shown for an
// employee; on OK the chosen EMPLOYEE_NAME is written into `field`. True when it was written.
bool PickEmployeeName(std::unique_ptr<TEmployeePicker>& picker, TDataSet& record, const QString& field);

// The pickers as the find dialogs' pick routines take them (PickEmployeeForFind, PickDeptForFind).
// The employee picker is put back into employee mode: a find needs an employee's name.
TRowPicker EmployeeFindPicker(TEmployeePicker& picker);
TTreePicker DeptFindPicker(TDeptPicker& picker);
