#pragma once
// Registers the rooms' module windows with the module table; app calls it at start-up.
void InstallRoomWindows();
