/*
 * Creates the staff pickers through factories installed at run time, so this code needs no
 * knowledge of the concrete windows. SetStaffPickerFactories has to run before the Create
 * functions can return a picker; PickEmployeeName builds on them to fill a record's field, and the
 * find adapters wrap a picker the caller already owns.
 */
#include "component/pick/StaffPickers.h"

#include "foundation/CodedTree.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/dataset/DataSet.h"

namespace {

// A static inside the function is built on first use, so the factory can be installed even during
// static initialisation.
EmployeePickerFactory& employeeFactory()
{
    static EmployeePickerFactory factory;
    return factory;
}

DeptPickerFactory& deptFactory()
{
    static DeptPickerFactory factory;
    return factory;
}

// Gives an empty text when the dataset is closed or empty, has a negative recNo, or lacks the
// field.
QString chosenText(TDataSet& rows, const char* field)
{
    if (!rows.isActive() || rows.isEmpty() || rows.recNo() < 0)
        return {};
    const std::optional<TField> value = rows.findField(field);
    return value ? value->asString() : QString();
}

}  // namespace

QString TEmployeePicker::ChosenEmployeeName() { return chosenText(ChosenRows(), "EMPLOYEE_NAME"); }

QString TEmployeePicker::ChosenDeptName() { return chosenText(ChosenRows(), "COMPANY_NAME"); }

void SetStaffPickerFactories(EmployeePickerFactory employees, DeptPickerFactory departments)
{
    employeeFactory() = std::move(employees);
    deptFactory() = std::move(departments);
}

std::unique_ptr<TEmployeePicker> CreateEmployeePicker()
{
    // The first parentheses fetch the stored function, the second run it; calling an empty
    // std::function would throw, hence the test.
    return employeeFactory() ? employeeFactory()() : nullptr;
}

std::unique_ptr<TDeptPicker> CreateDeptPicker()
{
    std::unique_ptr<TDeptPicker> picker = deptFactory() ? deptFactory()() : nullptr;
    if (picker) {
        picker->RootId = kTreeRootId;
        picker->RootName = GCompanyName;
    }
    return picker;
}

bool PickEmployeeName(std::unique_ptr<TEmployeePicker>& picker, TDataSet& record, const QString& field)
{
    if (!record.isEditing())
        return false;
    if (!picker)
        picker = CreateEmployeePicker();
    if (!picker)
        return false;
    // A kept picker may still be in department mode from an earlier showing.
    picker->DeptSelectMode = false;
    ForceFocus(picker.get());
    if (RunModal(*picker) != QDialog::Accepted)
        return false;
    record.fieldByName(field).setAsString(picker->ChosenEmployeeName());
    return true;
}

TRowPicker EmployeeFindPicker(TEmployeePicker& picker)
{
    picker.DeptSelectMode = false;
    return {&picker, &picker.ChosenRows()};
}

TTreePicker DeptFindPicker(TDeptPicker& picker)
{
    // The lambdas read the picker when called, after the choice is made, and hold it by reference,
    // so it must outlive them.
    return {&picker, [&picker] { return picker.SelectedLevel(); }, [&picker] { return picker.SelectedId; },
            [&picker] { return picker.SelectedName; }};
}
