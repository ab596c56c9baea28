#pragma once
// The print dialog over a list: its templates under the list's print index, and its rows exported to
// Excel with the print fields as columns.

#include "component/kind/ListPrint.h"

// Shows the dialog modally over the list's rows as they stand.
void RunListPrintDialog(const ListPrintRequest& request);

// Makes the kinds' list windows print through it.
void InstallListPrintDialog();
