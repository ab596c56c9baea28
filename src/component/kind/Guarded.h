#pragma once
// Runs a window's handler; a failure goes to the global handler and the window stays as it was.

#include "framework/ErrorReport.h"

#include <QObject>
#include <exception>

template <typename Action>
void RunGuardedIn(QObject* window, Action action)
{
    try {
        action();
    } catch (...) {
        ReportException(window, std::current_exception());
    }
}
