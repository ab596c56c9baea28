/*
 * Shares grid set-up and row colouring between the payment windows.
 */
#include "payments/PayGrids.h"

#include "component/grid/GridBinding.h"
#include "component/grid/GridCellAttr.h"

#include <QPalette>

void SetUpPayGrid(TKXNDBGrid& grid, const QString& layoutName, const QString& layoutTable)
{
    NameGridLayout(grid, layoutName, layoutTable);
    RestoreLayoutOnRightClick(grid);
}

void ApplyRowColour(TCellCanvas& canvas, bool selected, const std::optional<QColor>& background,
                    const std::optional<QColor>& selectedFont)
{
    // A selected row never takes the background; without a selected font its canvas stays
    // untouched.
    if (selected) {
        if (selectedFont)
            canvas.fontColor = *selectedFont;
    } else if (background) {
        canvas.brushColor = *background;
        // The text colour is set along with the background, so the pair does not depend on earlier
        // canvas colours.
        canvas.fontColor = QPalette().color(QPalette::WindowText);
    }
}
