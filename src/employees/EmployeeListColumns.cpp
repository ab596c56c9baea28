/*
 * Turns a stored design into the columns of the employee list. BuildEmployeeColumns first
 * completes the design with WithLeadingEmployeeRows and then gives it to BuildColumns with the
 * kind and its first window. EmployeeOwnColumns, which the kind carries as ownColumns, adds the
 * footers, the caption hook and the trailing columns to the plan.
 */
#include "employees/EmployeeListColumns.h"

#include "employees/EmployeeKind.h"
#include "foundation/SessionCaptions.h"
#include "framework/FieldDescriptions.h"

#include <algorithm>

namespace {

ColumnEntry hiddenKey(const QString& name, const QString& caption)
{
    TFieldsData d = KindColumn(name, caption, "C", {});
    d.Required = true;
    d.Visible = false;
    return {d, false};
}

}  // namespace

// A design holding just the name at order 1 gets the number (0) and the department (2) appended
// and sorts to number, name, department. Rows already designed are kept as they are.
QList<UserFieldDefinition> WithLeadingEmployeeRows(const QList<UserFieldDefinition>& rows)
{
    QList<UserFieldDefinition> completed = rows;
    for (const char* name : {"EMPLOYEE_ID", "EMPLOYEE_NAME", kEmployeeDeptColumn}) {
        const bool designed = std::any_of(rows.begin(), rows.end(),
                                          [&](const UserFieldDefinition& row) { return row.fieldName == name; });
        if (designed)
            continue;
        for (const UserFieldDefinition& row : EmployeeKind().defaultDesign) {
            if (row.fieldName == name)
                completed << row;
        }
    }
    // The three lead by their orders 0, 1 and 2; rows of equal order keep their places.
    std::stable_sort(completed.begin(), completed.end(), [](const UserFieldDefinition& a, const UserFieldDefinition& b) {
        // Compared as numbers: as text, order 10 would come before 9.
        return a.order.toDouble() < b.order.toDouble();
    });
    return completed;
}

// Variants other than Module leave the plan untouched.
void EmployeeOwnColumns(ColumnVariant variant, ColumnPlan& plan)
{
    if (variant != ColumnVariant::Module)
        return;
    plan.countOnNumber = false;
    // Writes to the last column in the set, so it has to run right after the row's own column was
    // appended.
    plan.afterRow = [](ColumnSet& set, const UserFieldDefinition& row) {
        if (row.fieldName == "EMPLOYEE_ID")
            set.fields->back().Footer = "合计:";
        else if (row.fieldName == "EMPLOYEE_NAME")
            set.fields->back().Footer = "@Count";
    };
    // TSelectEmployeeForm takes its headings from these two captions when it is constructed.
    plan.storeCaption = [](const QString& fieldName, const QString& caption) {
        if (fieldName == "EMPLOYEE_ID")
            GEmployeeIdCaption = caption;
        else if (fieldName == "EMPLOYEE_NAME")
            GEmployeeNameCaption = caption;
    };
    for (const ColumnEntry& e : AuditColumns()) {
        if (!e.field.FieldName.startsWith("VERIFY_"))
            plan.trailing << e;
    }
    plan.trailing << hiddenKey("EMPLOYEE_RECORD_ID", "纪录编号") << hiddenKey("COMPANY_ID", "COMPANY_ID");
    TFieldsData order = KindColumn("EMPLOYEE_ORDER_ID", "排列序号", "N", "T");
    order.Required = true;
    plan.trailing << ColumnEntry{order, false};
}

ColumnSet BuildEmployeeColumns(const QList<UserFieldDefinition>& rows)
{
    const KindSpec& kind = EmployeeKind();
    return BuildColumns(kind, WithLeadingEmployeeRows(rows), ColumnVariant::Module, RoomCaptions{}, kind.windows.at(0));
}
