#pragma once
// Registers the room statistics window with the module table; app calls it at start-up.
void InstallRoomMapWindows();
