#pragma once
// The employees as a record kind: SYS_EMPLOYEE_FIELD_TABLE over the generic columns of
// KX_EMPLOYEE_TABLE, each employee under a department of the company tree. The number, the name
// and the note keep slots 1, 2 and 21 under the stored orders 0, 1 and 22; the department's name
// is a row of the design at order 2 that the list shows and no slot holds.

#include "component/kind/AttachmentKind.h"
#include "component/kind/KindDescription.h"

class TDataSet;

const KindSpec& EmployeeKind();

// The employee's documents and pictures, keyed by EMPLOYEE_RECORD_ID.
AttachmentSpec EmployeeDocumentSpec();
AttachmentSpec EmployeePictureSpec();

// The attachment lists' title line: the employee's department path, a blank and the name.
QString EmployeeAttachmentHeaderText(TDataSet& employees);

// The list's name of the department an employee belongs to.
inline constexpr const char* kEmployeeDeptColumn = "COMPANY_DEPT_NAME";
