#pragma once
// Starting the program again by itself (after a restore): the request ends the message loop, and
// the program entry starts the new copy once this one has let go of its windows, its database and
// its single-instance claim.

void RequestProgramRestart();
bool ProgramRestartRequested();
void ClearProgramRestart();

inline constexpr const char* kRestartFailedText = "程序不能自动重新启动,请重新打开软件";
