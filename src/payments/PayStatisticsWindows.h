#pragma once
// The payment statistics and their lists: the two statistics module windows, and the rooms'
// button for a room's bill lines, and the openers through which the charges' and the
// receivables' windows show the bill lines of a room charge item and of a receivable.

void InstallPayStatisticsWindows();
