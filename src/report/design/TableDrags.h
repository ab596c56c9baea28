#pragma once
// What the mouse does to a template, in page pixels: the cell under a point, the rubber band, and
// the drags of a column edge and of a line's bottom with their bounds and the cells that move.

#include <QPoint>
#include <QRect>
#include <vector>

class TCellSelection;
class TReportCell;
class TReportTemplate;

// Distance from a cell's right or bottom edge within which a drag resizes.
inline constexpr int kEdgeReach = 3;

// The cell under the point (an owned cell gives its owner); on a common edge the lower line wins.
TReportCell* CellFromPoint(const TReportTemplate& model, QPoint point);

enum class TEdgeHit { None, Right, Bottom };
// Which edge of the cell a point is near, as the cursor shows it (right edge first).
TEdgeHit CursorEdge(const TReportCell& cell, QPoint point);
// Which drag a press starts (bottom edge first, so a corner drags the line).
TEdgeHit PressEdge(const TReportCell& cell, QPoint point);

// One step of the rubber band between the anchor and the cursor; with `adding` the cells already
// selected stay.
void RubberBandSelect(const TReportTemplate& model, TCellSelection& selection, QRect band, bool adding);

struct TColumnDrag {
    std::vector<TReportCell*> group;  // the cells whose right edge moves, from the top
    int low = 0;
    int high = 0;
    int Clamp(int x) const { return x < low ? low : (x > high ? high : x); }
};
// The cells moved with the right edge of `cell` and the bounds of that edge; `clientRight` is the
// right edge of the page.
TColumnDrag StartColumnDrag(const TReportTemplate& model, const TCellSelection& selection, TReportCell* cell,
                            int clientRight);
// Moves the edge to x; false, with nothing changed, when it would cut a merge.
bool FinishColumnDrag(TReportTemplate& model, TColumnDrag drag, int x);

struct TLineDrag {
    TReportCell* cell = nullptr;
    int low = 0;
    int high = 0;
    int Clamp(int y) const { return y < low ? low : (y > high ? high : y); }
};
TLineDrag StartLineDrag(TReportCell* cell, int clientBottom);
// The line of the cell, or of the lowest cell it covers, ends at y (never lower than its content).
void FinishLineDrag(TReportTemplate& model, const TLineDrag& drag, int y);
