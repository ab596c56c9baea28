/*
 * Turns mouse positions into cells, selections and new edge positions. A column drag runs in two
 * steps: the start collects the cells whose right edge moves and works out bounds, and the finish
 * checks the merges and then changes widths. A line drag works the same way with one cell and a
 * height. Nothing is kept here between the steps; the drag structure carries the state, and both
 * finishing functions end with the model's layout.
 */
#include "report/design/TableDrags.h"

#include "report/ReportTemplate.h"
#include "report/design/CellSelection.h"

#include <algorithm>
#include <cstdlib>

namespace {

// QRect counts its right and bottom pixel as inside, while a report rectangle ends before them:
// left 10 and right 20 become pixels 10 to 19, so cells that merely share an edge do not both
// intersect.
QRect rectOf(const TReportRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// Null for the last cell of a line, so callers test the result before using it.
TReportCell* rightNeighbour(const TReportCell* cell)
{
    const TReportLine* line = cell->OwnerLine;
    for (int i = 0; i + 1 < line->CellCount(); ++i)
        if (line->Cell(i) == cell)
            return line->Cell(i + 1);
    return nullptr;
}

bool contains(const std::vector<TReportCell*>& cells, const TReportCell* cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

TReportCell* CellFromPoint(const TReportTemplate& model, QPoint p)
{
    TReportCell* found = nullptr;
    for (const auto& line : model.Lines) {
        // Both ends count as inside, so a point on a common edge passes for the upper and the
        // lower line.
        if (p.y() < line->LineTop || p.y() > line->LineTop + line->LineHeight())
            continue;
        for (const auto& cell : line->Cells) {
            const TReportRect& r = cell->CellRect;
            if (p.x() >= r.left && p.x() < r.right && p.y() >= r.top && p.y() < r.bottom) {
                // The break leaves just the cell loop; a match in a later line replaces this one.
                found = cell->OwnerCell ? cell->OwnerCell : cell.get();
                break;
            }
        }
    }
    return found;
}

TEdgeHit CursorEdge(const TReportCell& cell, QPoint p)
{
    // The distance counts on both sides of the edge: with the right edge at 100, x from 97 to 103
    // hits.
    if (std::abs(cell.CellRect.right - p.x()) <= kEdgeReach)
        return TEdgeHit::Right;
    if (std::abs(cell.CellRect.bottom - p.y()) <= kEdgeReach)
        return TEdgeHit::Bottom;
    return TEdgeHit::None;
}

TEdgeHit PressEdge(const TReportCell& cell, QPoint p)
{
    if (std::abs(cell.CellRect.bottom - p.y()) <= kEdgeReach)
        return TEdgeHit::Bottom;
    if (std::abs(cell.CellRect.right - p.x()) <= kEdgeReach)
        return TEdgeHit::Right;
    return TEdgeHit::None;
}

void RubberBandSelect(const TReportTemplate& model, TCellSelection& selection, QRect band, bool adding)
{
    // A straight drag can give a band without width or height. It is widened to one pixel so that
    // it covers the cells it lies on.
    band = band.normalized();
    if (band.width() == 0)
        band.setWidth(1);
    if (band.height() == 0)
        band.setHeight(1);
    if (!adding) {
        // Works on a copy, because unselecting changes the selection while the loop runs.
        const std::vector<TReportCell*> selected = selection.Cells();
        for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            if (!rectOf((*it)->CellRect).intersects(band))
                selection.Unselect(*it);
    }
    for (const auto& line : model.Lines) {
        // The line's rectangle is refreshed before it decides whether the line's cells are looked
        // at.
        line->CalcLineRect();
        if (!rectOf(line->LineRect).intersects(band))
            continue;
        // Touching a covered cell selects its owner, so a merge is selected as a whole from any
        // line it spans.
        for (const auto& cell : line->Cells)
            if (rectOf(cell->CellRect).intersects(band))
                selection.Select(cell->OwnerCell ? cell->OwnerCell : cell.get());
    }
}

TColumnDrag StartColumnDrag(const TReportTemplate& model, const TCellSelection& selection, TReportCell* cell,
                            int clientRight)
{
    TColumnDrag drag;
    const int right = cell->CellRect.right;
    const TReportCell* next = rightNeighbour(cell);
    drag.low = cell->CellRect.left + 10;
    drag.high = next ? next->CellRect.right - 10 : clientRight - 10;
    // Without a selection beside the edge the whole column moves. A selection touching either
    // side, also through the owner of the right neighbour, limits the move to lines with a
    // selected cell at the edge.
    const bool whole = selection.Empty() ||
                       (!selection.Contains(cell) && !selection.Contains(next) &&
                        !(next && selection.Contains(next->OwnerCell)));
    for (const auto& line : model.Lines)
        for (const auto& each : line->Cells) {
            // Cells belong to the same column edge only when their right edges are exactly equal.
            if (each->CellRect.right != right)
                continue;
            if (whole || selection.Contains(each.get()) || selection.Contains(rightNeighbour(each.get())))
                drag.group.push_back(each.get());
        }
    // The tightest line sets the bounds, leaving 10 pixels on each side. A cell from 100 whose
    // neighbour ends at 300 allows 110 to 290; a member from 150 with a neighbour ending at 250
    // narrows that to 160 to 240.
    for (const TReportCell* member : drag.group) {
        drag.low = std::max(drag.low, member->CellRect.left + 10);
        if (const TReportCell* after = rightNeighbour(member))
            drag.high = std::min(drag.high, after->CellRect.right - 10);
    }
    return drag;
}

// x is taken as given; the bounds take effect through the drag's Clamp. The refusals all come
// before the first width is changed.
bool FinishColumnDrag(TReportTemplate& model, TColumnDrag drag, int x)
{
    if (drag.group.empty())
        return false;
    // Covered cells move with their owner, so a merge keeps one right edge. The loop walks a copy
    // because the group grows meanwhile.
    const std::vector<TReportCell*> members = drag.group;
    for (const TReportCell* member : members)
        for (TReportCell* inner : member->OwnedCells)
            if (!contains(drag.group, inner))
                drag.group.push_back(inner);
    int lowest = 0;
    for (const TReportCell* member : drag.group)
        lowest = std::max(lowest, member->CellRect.bottom);
    // A covered cell to the right of the topmost member means its merge began above the group, so
    // moving the edge would shift only a part of it.
    if (const TReportCell* first = rightNeighbour(drag.group.front()); first && first->OwnerCell)
        return false;
    // Likewise a neighbour reaching below the lowest moved cell would get a new left edge in some
    // of its lines only.
    for (const TReportCell* member : drag.group)
        if (const TReportCell* after = rightNeighbour(member); after && after->CellRect.bottom > lowest)
            return false;
    for (TReportCell* member : drag.group) {
        // Taken before the width changes. With left 100, width 50 and x 170 it is 20: the cell
        // becomes 70 wide, and a neighbour from 150, 80 wide, becomes 60 wide from 170, so its
        // outer edge stays at 230.
        const int delta = x - member->CellLeft - member->CellWidth;
        member->SetCellWidth(x - member->CellLeft);
        if (TReportCell* after = rightNeighbour(member)) {
            after->SetCellLeft(after->CellLeft + delta);
            after->SetCellWidth(after->CellWidth - delta);
        }
    }
    model.UpdateLines();
    return true;
}

TLineDrag StartLineDrag(TReportCell* cell, int clientBottom)
{
    return {cell, cell->CellTop() + 5, clientBottom - 10};
}

void FinishLineDrag(TReportTemplate& model, const TLineDrag& drag, int y)
{
    // The bottom of a merged cell is the bottom of its last line, so that line takes the height.
    // With line tops at 100, 130 and 160, ending at 200 gives the third line a height of 40 and
    // leaves the others.
    TReportCell* target = drag.cell;
    for (TReportCell* inner : drag.cell->OwnedCells)
        if (inner->OwnerLine->LineTop >= target->OwnerLine->LineTop)
            target = inner;
    target->CalcMinHeight();
    target->OwnerLine->SetUserHeight(y - target->OwnerLine->LineTop);
    model.UpdateLines();
}
