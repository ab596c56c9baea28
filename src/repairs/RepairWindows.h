#pragma once
// Registers the repairs' module windows with the module table and the rooms window's button for
// the requests of one room; app calls it at start-up.
void InstallRepairWindows();
// The repair lists' default design as the columns of their default templates.
void InstallRepairTemplateColumns();
