#pragma once
// Registers the cash book's module windows.

void InstallCashBookWindows();
