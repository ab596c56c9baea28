#include "payments/PayGrids.h"

#include "component/grid/GridCellAttr.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SqlHelpers.h"

#include <QMouseEvent>
#include <QPalette>

void SetUpPayGrid(TKXNDBGrid& grid, const QString& layoutName, const QString& layoutTable)
{
    grid.FormName = layoutName;
    grid.LayoutTable = layoutTable;
    grid.DatabaseName = kMainDatabaseName;
    grid.OnMouseDown = [](TKXNDBGrid& g, QMouseEvent* event) {
        if (event->button() == Qt::RightButton)
            g.RestoreDefaultLayout();
    };
}

void ApplyRowColour(TCellCanvas& canvas, bool selected, const std::optional<QColor>& background,
                    const std::optional<QColor>& selectedFont)
{
    if (selected) {
        if (selectedFont)
            canvas.fontColor = *selectedFont;
    } else if (background) {
        canvas.brushColor = *background;
        canvas.fontColor = QPalette().color(QPalette::WindowText);
    }
}
