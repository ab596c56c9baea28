#pragma once
// Registers the charge catalogue's module windows with the module table; app calls it at start-up.
void InstallChargeWindows();
