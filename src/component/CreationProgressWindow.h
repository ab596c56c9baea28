#pragma once
// Installs the progress window that the data module shows while it creates or upgrades the
// database, and the busy window of backups and restores.
void InstallCreationProgressWindow();
