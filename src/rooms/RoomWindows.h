#pragma once
// Registers the rooms' module windows with the module table and the first-run setup's writer of
// the room field sets; app calls it at start-up.
void InstallRoomWindows();
