/*
 * Hands out factories instead of windows, so a department window, an employee window or a picker
 * is constructed when its factory is called. The module windows receive an owner, while the
 * pickers pass to the caller as unique pointers.
 */
#include "employees/EmployeeWindows.h"

#include "employees/DeptForm.h"
#include "employees/EmployeeForm.h"
#include "employees/EmployeeKind.h"
#include "employees/SelectDeptForm.h"
#include "employees/SelectEmployeeForm.h"
#include "report/DefaultTemplates.h"
#include "shell/ModuleTable.h"

void InstallEmployeeWindows()
{
    RegisterModuleWindow(kDeptFormKey, [](QWidget* owner) { return new TDeptForm(owner); });
    RegisterModuleWindow(kEmployeeFormKey, [](QWidget* owner) { return new TEmployeeForm(owner); });
    SetStaffPickerFactories([] { return std::make_unique<TSelectEmployeeForm>(); },
                            [] { return std::make_unique<TSelectDeptForm>(); });
    InstallEmployeeTemplateColumns();
}

void InstallEmployeeTemplateColumns() { RegisterKindTemplateColumns(EmployeeKind(), {0}); }
