#pragma once
// The grids of the payment windows: the user's stored layout under the window's name, restored
// to the default by a right click; and a row colour as the background, or in the text of the
// selected row.

#include <QColor>
#include <QString>
#include <optional>

struct TCellCanvas;
class TKXNDBGrid;

void SetUpPayGrid(TKXNDBGrid& grid, const QString& layoutName, const QString& layoutTable);

void ApplyRowColour(TCellCanvas& canvas, bool selected, const std::optional<QColor>& background,
                    const std::optional<QColor>& selectedFont);
