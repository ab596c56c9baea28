#pragma once
// Registers the charge catalogue's module windows with the module table and opens the charging
// settings from the rooms window; app calls it at start-up.
void InstallChargeWindows();
