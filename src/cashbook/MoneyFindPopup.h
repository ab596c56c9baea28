#pragma once
// The value pickers of the cash book's find dialogs: the value lists of the text fields, the
// department picker for the department and the employee picker for the employee, each handing
// back the chosen name.

#include "component/find/FindPopup.h"

#include <functional>

class TDeptPicker;
class TEmployeePicker;

// The pickers are asked for when first needed; a null one offers nothing.
TPopupWindowEvent MoneyFindPopup(TFieldsDataArray fields, std::function<TEmployeePicker*()> employees,
                                 std::function<TDeptPicker*()> departments);
