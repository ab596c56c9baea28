#pragma once
// The start-up sequence: the single-instance claim, connection settings, the splash for at least
// its minimum time while the data module connects, the main window and the about box, then the
// first-run setup on an empty user table or the log-on; the message loop runs only after that ends
// with OK. Every other way ends the program through RequestTermination before the main window
// shows. A restart asked for while running starts a new copy after this one has let go of all.

#include "framework/ShowForm.h"

#include <functional>

inline constexpr const char* kNoUserText = "系统中没有任何用户,不能登陆系统";
inline constexpr const char* kNoSystemUserText =
    "系统中没有系统管理员用户,不能重新注册系统";

// The steps tests replace; the defaults are the program's own.
struct EntrySteps {
    std::function<bool()> claimSingleInstance;     // default ClaimProgramInstance; false ends
    std::function<bool()> readConnectionSettings;  // default ReadConnectionSettings
    std::function<bool()> openDataModule;          // default: the data module TDM; false ends
    std::function<int()> runMessageLoop;           // default QApplication::exec
    std::function<bool()> startNewCopy;           // default: this program with its arguments
    int splashMilliseconds = kSplashMilliseconds;
};

// Returns the exit code: the message loop's, or 0 when the program ends before it.
int ProgramEntry(const EntrySteps& steps = {});
