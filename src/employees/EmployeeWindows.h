#pragma once
// Registers the departments and employee windows with the module table and installs the employee and department
// pickers behind their factories; app calls it at start-up.
void InstallEmployeeWindows();
// The employees' default design as the columns of the employee list's default template.
void InstallEmployeeTemplateColumns();
