#pragma once
// Installs the progress window that the data module shows while it creates a new database.
void InstallCreationProgressWindow();
