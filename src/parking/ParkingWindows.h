#pragma once
// Registers the parking spaces window with the main menu.

void InstallParkingWindows();
