/*
 * Builds small tables with DesignTable and drives the mouse side of the report designer on them:
 * hit testing, rubber band selection, and column and line drags. DesignTable takes columns before
 * rows and shares 650 pixels among the columns, which gives 217 each for three. A drag has two
 * halves: a Start call gathers what will move and its limits, and a Finish call applies a position
 * on the page. The selection limits a column drag to its own lines, so it has to be settled before
 * the Start call.
 */
#include "DesignFixture.h"
#include "report/design/TableDrags.h"
#include "report/design/TableEditing.h"

#include <gtest/gtest.h>

namespace {

using Widths = std::vector<int>;

TEST(TableDrags, PointsFindCellsAndEdges)
{
    DesignTable t(2, 2);
    const TReportCell* first = t.at(0, 0);
    const int right = first->CellRect.right;  // 72 + 325
    // Cell rectangles are half open: with the left edge at 72 and a width of 325, x = 396 is still
    // the first cell and x = 397 is already the second.
    EXPECT_EQ(CellFromPoint(t.model, {right - 1, 40}), first);
    EXPECT_EQ(CellFromPoint(t.model, {right, 40}), t.at(0, 1)) << "the right edge belongs to the neighbour";
    EXPECT_EQ(CellFromPoint(t.model, {10, 40}), nullptr);
    EXPECT_EQ(CellFromPoint(t.model, {100, t.model.Line(1)->LineTop}), t.at(1, 0)) << "the lower line wins";
    // The edge zone reaches three pixels into the cell: x = 394 hits and x = 393 does not.
    EXPECT_EQ(CursorEdge(*first, {right - 3, 40}), TEdgeHit::Right);
    EXPECT_EQ(CursorEdge(*first, {right - 4, 40}), TEdgeHit::None);
    EXPECT_EQ(CursorEdge(*first, {100, first->CellRect.bottom - 2}), TEdgeHit::Bottom);
    // At the corner the cursor shows the column, but a press drags the line.
    const QPoint corner(right - 1, first->CellRect.bottom - 1);
    EXPECT_EQ(CursorEdge(*first, corner), TEdgeHit::Right);
    EXPECT_EQ(PressEdge(*first, corner), TEdgeHit::Bottom);

    t.select({{0, 0}, {1, 0}});
    ASSERT_TRUE(CombineCells(t.model, t.selection));
    EXPECT_EQ(CellFromPoint(t.model, {100, t.model.Line(1)->LineTop + 5}), t.at(0, 0)) << "an owned cell gives its owner";
}

TEST(TableDrags, RubberBandSelectsWhatItMeetsAndDropsWhatItLeaves)
{
    DesignTable t(3, 3);
    const QPoint start(t.at(0, 0)->CellRect.left + 5, t.at(0, 0)->CellRect.top + 5);
    RubberBandSelect(t.model, t.selection, QRect(start, QPoint(t.at(1, 1)->CellRect.left + 5, t.at(1, 1)->CellRect.top + 5)), false);
    EXPECT_EQ(t.selection.Count(), 4);
    RubberBandSelect(t.model, t.selection, QRect(start, QPoint(start.x() + 1, start.y() + 1)), false);
    EXPECT_EQ(t.selection.Count(), 1) << "cells the band no longer meets are dropped";
    t.select({{2, 2}});
    // A band of a single point still meets the cell it lies in, and the last argument keeps (2, 2)
    // selected beside it.
    RubberBandSelect(t.model, t.selection, QRect(start, start), true);
    EXPECT_EQ(t.selection.Count(), 2) << "with Shift the others stay";
}

TEST(TableDrags, AColumnEdgeMovesInEveryLineWithTheSameEdgeAndStopsShortOfItsNeighbours)
{
    DesignTable t(3, 3);
    t.at(1, 0)->SetCellWidth(200);  // line 1 has no edge at 72 + 217
    t.model.UpdateLines();
    TColumnDrag drag = StartColumnDrag(t.model, t.selection, t.at(0, 0), t.model.PageWidth);
    EXPECT_EQ(drag.group, (std::vector<TReportCell*>{t.at(0, 0), t.at(2, 0)}));
    EXPECT_EQ(drag.Clamp(0), 72 + 10) << "10 pixels right of the cell's left edge";
    EXPECT_EQ(drag.Clamp(10000), 72 + 434 - 10) << "10 pixels left of the neighbour's right edge";
    // The two cells beside the edge share 434 pixels, so 250 for the left one leaves 184 for the
    // right one, and the third column does not move.
    ASSERT_TRUE(FinishColumnDrag(t.model, drag, 72 + 250));
    EXPECT_EQ(t.widths(0), (Widths{250, 184, 217}));
    EXPECT_EQ(t.widths(1), (Widths{200, 217, 217})) << "another line's edge stays";
    EXPECT_EQ(t.widths(2), (Widths{250, 184, 217}));
    ExpectLaidOut(t.model);

    // With a selection only its lines' edges move.
    t.select({{2, 1}});
    drag = StartColumnDrag(t.model, t.selection, t.at(2, 1), t.model.PageWidth);
    EXPECT_EQ(drag.group, (std::vector<TReportCell*>{t.at(2, 1)}));
    const int lastRight = t.at(2, 2)->CellRect.right;
    t.select({{2, 2}});
    drag = StartColumnDrag(t.model, t.selection, t.at(2, 2), t.model.PageWidth);
    EXPECT_EQ(drag.Clamp(10000), t.model.PageWidth - 10) << "the last cell stops short of the page's edge";
    // No cell to the right gives up width here, so the line itself grows: 217 + 20 = 237.
    ASSERT_TRUE(FinishColumnDrag(t.model, drag, lastRight + 20));
    EXPECT_EQ(t.widths(2), (Widths{250, 184, 237}));
    EXPECT_EQ(t.widths(0), (Widths{250, 184, 217}));
}

TEST(TableDrags, AColumnDragThatWouldCutAMergeChangesNothing)
{
    DesignTable t(3, 2);
    t.select({{0, 1}, {1, 1}});
    ASSERT_TRUE(CombineCells(t.model, t.selection));
    // CombineCells leaves the merged cell selected, and a selection would limit the drag to its
    // lines.
    t.selection.Clear();
    // The edge left of the merge: in the top line the cell right of it is the owner, below it is
    // covered by the merge.
    const TColumnDrag drag = StartColumnDrag(t.model, t.selection, t.at(1, 0), t.model.PageWidth);
    ASSERT_EQ(drag.group.front(), t.at(0, 0));
    EXPECT_TRUE(FinishColumnDrag(t.model, drag, 72 + 200)) << "the owner and its covered cell move together";
    EXPECT_EQ(t.widths(0), (Widths{200, 234, 217}));
    EXPECT_EQ(t.widths(1), (Widths{200, 234, 217}));

    DesignTable u(3, 2);
    u.select({{0, 1}, {1, 1}});
    ASSERT_TRUE(CombineCells(u.model, u.selection));
    u.select({{1, 0}});
    const TColumnDrag cut = StartColumnDrag(u.model, u.selection, u.at(1, 0), u.model.PageWidth);
    ASSERT_EQ(cut.group, (std::vector<TReportCell*>{u.at(1, 0)}));
    EXPECT_FALSE(FinishColumnDrag(u.model, cut, 72 + 200)) << "the cell right of it is covered by a merge";
    EXPECT_EQ(u.widths(1), (Widths{217, 217, 217}));
}

TEST(TableDrags, DraggingTheBottomOfAMergeSetsTheHeightOfItsLowestLine)
{
    DesignTable t(2, 3);
    t.select({{0, 0}, {1, 0}});
    ASSERT_TRUE(CombineCells(t.model, t.selection));
    TReportCell* owner = t.at(0, 0);
    const TLineDrag drag = StartLineDrag(owner, t.model.PageHeight);
    FinishLineDrag(t.model, drag, owner->CellRect.bottom + 30);
    EXPECT_EQ(t.model.Line(0)->LineHeight(), 20);
    EXPECT_EQ(t.model.Line(1)->LineHeight(), 50);
    EXPECT_EQ(t.model.Line(2)->LineTop, t.model.TopMargin + 70);
    // A line is never lower than its content.
    FinishLineDrag(t.model, StartLineDrag(t.at(2, 1), t.model.PageHeight), t.model.Line(2)->LineTop + 5);
    EXPECT_EQ(t.model.Line(2)->LineHeight(), 20);
    ExpectLaidOut(t.model);
}

}  // namespace
