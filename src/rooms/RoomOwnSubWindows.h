#pragma once
// The rooms' own buttons below the rooms grid: the room's note (SpeedButton2), pictures
// (SpeedButton1) and documents (SpeedButton4).
void RegisterRoomOwnSubWindows();
