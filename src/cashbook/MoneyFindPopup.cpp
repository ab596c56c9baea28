/*
 * Builds the callback through which a find dialog fills a value box. It looks at the field name:
 * the employee and department fields open their picker, and other fields fall through to the text
 * popup made once up front. The caller's value and id change only when a picker is accepted with a
 * non-empty name.
 */
#include "cashbook/MoneyFindPopup.h"

#include "cashbook/MoneyKind.h"
#include "component/pick/StaffPickers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

namespace {

// A null picker counts as a cancelled one, so callers need no check of their own.
bool confirmed(QDialog* picker)
{
    if (!picker)
        return false;
    ForceFocus(picker);
    return RunModal(*picker) == QDialog::Accepted;
}

// A name handed back as the box's value.
void take(const QString& name, QString& value, QString& id)
{
    if (name.isEmpty())
        return;
    value = name;
    id = "0";
}

}  // namespace

TPopupWindowEvent MoneyFindPopup(TFieldsDataArray fields, std::function<TEmployeePicker*()> employees,
                                 std::function<TDeptPicker*()> departments)
{
    const TPopupWindowEvent texts = TextFieldPopup(MoneyKind().prefix, std::move(fields));
    return [texts, employees, departments](QString& value, QString& id, QString& fieldName) {
        const QString name = fieldName.toUpper();
        if (name == "MONEY_EMPLOYEE_NAME") {
            TEmployeePicker* picker = employees ? employees() : nullptr;
            // Set before each showing, since the caller may hand out the same picker again.
            if (picker)
                picker->DeptSelectMode = false;
            if (confirmed(picker))
                take(picker->ChosenEmployeeName(), value, id);
        } else if (name == "MONEY_DEPT_NAME") {
            TDeptPicker* picker = departments ? departments() : nullptr;
            if (confirmed(picker))
                take(picker->SelectedName, value, id);
        } else {
            texts(value, id, fieldName);
        }
    };
}
