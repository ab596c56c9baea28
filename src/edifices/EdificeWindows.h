#pragma once
// Registers the maintenance-works window with the main menu.

void InstallEdificeWindows();
