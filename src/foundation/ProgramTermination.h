#pragma once
// Ending the program from wherever the decision falls (the start-up, a refused log-on, a second
// running copy, a lost database connection): the request is recorded, so the start-up stops before
// the main window shows, and the hook runs. Once it is recorded the program asks nothing more: no
// box or dialog is shown and no window refuses to close, since nothing could be saved anyway. The
// default hook leaves every running event loop, modal ones included, without asking the windows.
// Tests install their own hook.

#include <functional>

using TerminationHook = std::function<void()>;

void RequestTermination();
bool TerminationRequested();

// Installs the hook and returns the previous one; an empty hook restores the default, which quits
// the application's event loop.
TerminationHook SetTerminationHook(TerminationHook hook);

// Forgets an earlier request (tests start each case clean).
void ClearTerminationRequest();
