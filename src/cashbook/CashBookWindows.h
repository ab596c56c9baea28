#pragma once
// Registers the cash book's module windows, and the columns of their default print templates.

void InstallCashBookWindows();
// The records', the record slip's, the ledger's and the statistics' print fields as the columns of
// their default templates.
void InstallCashBookTemplateColumns();
