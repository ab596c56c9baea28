// The colour of the rows still to be audited.
#include "component/kind/ModuleListWindow.h"

#include "component/grid/GridCellAttr.h"
#include "framework/KXQuery.h"

#include <QPalette>

// An empty result leaves the row with its normal look. A kind without a status gets no colour,
// whatever text is passed in.
std::optional<QColor> TModuleListWindow::RowColour(const QString& status) const
{
    if (Kind.hasStatus && status == kUncheckedStatus)
        return kUncheckedRowColour;
    return std::nullopt;
}

namespace {

void paintRow(const QColor& colour, TCellCanvas& canvas, QStyle::State state)
{
    // A selected row keeps its highlight background and carries the colour in its text instead, so
    // it can be told apart in both states.
    if (state & QStyle::State_Selected) {
        canvas.fontColor = colour;
        return;
    }
    canvas.brushColor = colour;
    canvas.fontColor = QPalette().color(QPalette::WindowText);
}

}  // namespace

void PaintUncheckedRow(TDataSet& records, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state)
{
    // The status is tested right here and not through RowColour, so Kind.hasStatus plays no part
    // for lists painted this way.
    const int column = records.fieldIndex("STATUS");
    if (column >= 0 && cell.row >= 0 && records.cellValue(cell.row, column).toString() == kUncheckedStatus)
        paintRow(kUncheckedRowColour, canvas, state);
}

void TModuleListWindow::DBGrid1ApplyCellAttr(const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) const
{
    // The index is negative when the query has no STATUS column. The status is read by the row of
    // the cell, so each row is judged by its own value and not by the current record's.
    const int column = Query->fieldIndex("STATUS");
    if (column < 0 || cell.row < 0)
        return;
    if (const std::optional<QColor> colour = RowColour(Query->cellValue(cell.row, column).toString()))
        paintRow(*colour, canvas, state);
}
