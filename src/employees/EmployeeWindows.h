#pragma once
// Registers the departments window with the module table; app calls it at start-up.
void InstallEmployeeWindows();
