#pragma once
// The window's grids as the data source and the window hooks see them: the two grid kinds (through
// their interfaces) and plain table views. The views inside a grid belong to it.

class QWidget;

bool IsFormGrid(const QWidget* w);
// True for the parts of a grid (its table view, footer, scroll bars).
bool InsideFormGrid(const QWidget* w);
void SetFormGridEnabled(QWidget* grid, bool enabled);
