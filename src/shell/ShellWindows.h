#pragma once
// Registers the shell's own module windows with the module table; app calls it at start-up.
void InstallShellWindows();
