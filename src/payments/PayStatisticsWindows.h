#pragma once
// The payment statistics and their lists: the two statistics module windows, and the rooms'
// button for a room's bill lines.

void InstallPayStatisticsWindows();
