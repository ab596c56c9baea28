/*
 * Calls the column installers of six window groups one after another, so that default templates
 * built afterwards find their columns registered.
 */
#include "FirstRunColumns.h"

#include "cashbook/CashBookWindows.h"
#include "complaints/ComplaintWindows.h"
#include "employees/EmployeeWindows.h"
#include "households/HouseholdWindows.h"
#include "receivables/ReceivableWindows.h"
#include "repairs/RepairWindows.h"

void RegisterFirstRunTemplateColumns()
{
    InstallReceivableTemplateColumns();
    InstallHouseholdTemplateColumns();
    InstallEmployeeTemplateColumns();
    InstallCashBookTemplateColumns();
    InstallRepairTemplateColumns();
    InstallComplaintTemplateColumns();
}
