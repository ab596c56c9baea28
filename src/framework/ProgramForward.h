#pragma once
// Brings this copy of the program to the front when a second start asks for it, keeping its own
// windows in the order the user left them.

class QWidget;

// Starts noting the order in which the program's windows are activated; later calls do nothing.
void TrackWindowOrder();

// Restores `mainWindow` when it is minimised (null: there is none yet, or it is not shown), raises
// every shown window of the program in the order they were last activated, the most recent last,
// and activates that one; a modal dialog in progress comes last, since it is what the user must
// answer. A hidden main window stays hidden.
void BringProgramForward(QWidget* mainWindow);
