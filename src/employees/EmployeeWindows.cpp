#include "employees/EmployeeWindows.h"

#include "employees/DeptForm.h"
#include "shell/ModuleTable.h"

void InstallEmployeeWindows()
{
    RegisterModuleWindow(kDeptFormKey, [](QWidget* owner) { return new TDeptForm(owner); });
}
