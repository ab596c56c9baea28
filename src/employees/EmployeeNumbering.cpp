/*
 * Prepares the insert values of a new employee: it changes the prefix of the record key and adds
 * the counters for the order number and, with the option on, the employee number.
 */
#include "employees/EmployeeNumbering.h"

#include "foundation/SessionWorkstation.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"

namespace {

constexpr int kEmployeeNumberDigits = 5;

TInsertData counter(const char* field, int length)
{
    TInsertData entry;
    entry.FieldName = entry.Caption = QString::fromLatin1(field);
    entry.Kind = "C";
    entry.Length = length;
    return entry;
}

}  // namespace

bool EmployeeNumberingOn() { return ReadSysOption(SysOption::EmployeeNumbering) == kYes; }

void GiveEmployeeNumbering(TKXQuery& employees)
{
    const bool numbered = EmployeeNumberingOn();
    // Works on a copy and sets a new vector, so other holders of the old one see no change. Call
    // it once for each set of values, as a second call would append the counters again.
    std::vector<TInsertData> entries = employees.InsertData() ? *employees.InsertData() : std::vector<TInsertData>{};
    for (TInsertData& entry : entries) {
        if (entry.FieldName == "EMPLOYEE_RECORD_ID")
            entry.Prefix = (numbered ? "E" : "A") + GComputerId;
    }
    entries.push_back(counter("EMPLOYEE_ORDER_ID", 0));
    if (numbered)
        entries.push_back(counter("EMPLOYEE_ID", kEmployeeNumberDigits));
    employees.SetInsertData(std::make_shared<std::vector<TInsertData>>(entries));
}
