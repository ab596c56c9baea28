#pragma once
// Registers the complaints' module windows with the module table and the rooms window's button for
// the complaints of one room; app calls it at start-up.
void InstallComplaintWindows();
// The complaint lists' default design, and the statistics' columns, as the columns of their
// default templates.
void InstallComplaintTemplateColumns();
