#pragma once
// Registers the room status map and the room statistics with the module table; app calls it at
// start-up.
void InstallRoomMapWindows();
