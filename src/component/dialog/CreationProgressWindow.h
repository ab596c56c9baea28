#pragma once
// The progress window that the data module shows while it creates or upgrades the database, and
// the busy window of backups and restores: the bar and a line that says what is being done.

#include "foundation/TaskProgress.h"

#include <memory>

// The window, shown until the object is destroyed.
std::unique_ptr<TaskProgress> MakeCreationProgressWindow(const QString& caption, bool withBar);

// Makes the database jobs show it.
void InstallCreationProgressWindow();
