#pragma once
// Registers the receivables window with the module table; app calls it at start-up.
void InstallReceivableWindows();
