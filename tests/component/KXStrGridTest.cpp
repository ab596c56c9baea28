/*
 * Checks how a string grid settles the look of a cell, who paints it, and which mouse events it
 * raises. Drawing tests call cellDrawing directly for the computed values, then show the grid and
 * sample pixels from a grab of its viewport. Hover tests send synthetic events to a shown grid
 * whose handlers write into one string list, so their order is compared too. Argument order
 * differs between handlers: OnGetCellColor receives the row first, OnDrawCell and the hover
 * handlers the column.
 */
#include "component/grid/KXStrGrid.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(KXStrGrid, MultiLineCellsStayTopAligned)
{
    TKXStrGrid grid;
    grid.setDefaultMultiLineCells(true);
    // Choosing a centred alignment after wrapping was switched on switches wrapping off again.
    grid.setDefaultCellsAlignment(caCenter);
    EXPECT_FALSE(grid.DefaultMultiLineCells());

    struct Case {
        TCellAlignment before, after;
    };
    for (const Case c : {Case{caBottomRight, caTopRight}, Case{caMiddleLeft, caTopLeft},
                         Case{caBottomCenter, caTopCenter}, Case{caTopRight, caTopRight}}) {
        // The previous round leaves wrapping on, so it is cleared before the alignment under test
        // is set. Switching it on then keeps the horizontal side and moves the text up:
        // caBottomRight becomes caTopRight, while caTopRight stays as it is.
        grid.setDefaultMultiLineCells(false);
        grid.setDefaultCellsAlignment(c.before);
        grid.setDefaultMultiLineCells(true);
        EXPECT_EQ(grid.DefaultCellsAlignment(), c.after) << c.before;
        EXPECT_TRUE(grid.DefaultMultiLineCells());
    }
}

TEST(KXStrGrid, HandlerChoosesColoursAlignmentAndWrapping)
{
    TKXStrGrid grid;
    grid.setColumnCount(3);
    grid.setRowCount(3);
    grid.setCells(1, 2, "");
    std::vector<std::pair<int, int>> asked;
    grid.OnGetCellColor = [&](TKXStrGrid*, int row, int col, TGridDrawState, TCellAlignment& alignment,
                              bool& multiLine, QBrush& brush, QFont&, QColor& fontColor) {
        asked.emplace_back(row, col);
        if (row == 2 && col == 1) {
            brush = QBrush(Qt::red);
            fontColor = Qt::yellow;
        }
        if (row == 0 && col == 0) {
            // The handler asks for a vertically centred text and for wrapping at once; the
            // alignment wins and the cell is drawn as a single line.
            alignment = caCenter;
            multiLine = true;
        }
        if (row == 0 && col == 1)
            multiLine = true;
    };
    const TCellDrawing centred = grid.cellDrawing(0, 0, 0, QBrush(Qt::white), QFont(), Qt::black);
    EXPECT_EQ(centred.alignment, caCenter);
    EXPECT_FALSE(centred.multiLine);
    EXPECT_EQ(centred.textFlags, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine);
    // Here the handler asks for wrapping and leaves the alignment alone, so the text stays top
    // left and gains word wrap.
    const TCellDrawing wrapped = grid.cellDrawing(0, 1, 0, QBrush(Qt::white), QFont(), Qt::black);
    EXPECT_EQ(wrapped.textFlags, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    EXPECT_EQ(TKXStrGrid::textFlags(caBottomRight, false), Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine);

    grid.resize(400, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage shown = grid.viewport()->grab().toImage();
    const QRect red = grid.visualRect(grid.model()->index(2, 1));
    const QRect plain = grid.visualRect(grid.model()->index(1, 2));
    EXPECT_EQ(shown.pixelColor(red.center()), QColor(Qt::red));
    EXPECT_NE(shown.pixelColor(plain.center()), QColor(Qt::red));
    // The direct calls above asked about (0,0) and (0,1), so an entry for (2,1) can come from
    // painting alone.
    EXPECT_NE(std::find(asked.begin(), asked.end(), std::pair{2, 1}), asked.end());

    // The list is compared straight after RedrawCell with no event processing between, so the
    // repaint has to happen inside the call and touch that one cell.
    asked.clear();
    grid.RedrawCell(2, 1);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST(KXStrGrid, WithoutDefaultDrawingTheWindowDrawsTheCell)
{
    TKXStrGrid grid;
    grid.setColumnCount(2);
    grid.setRowCount(1);
    // With default drawing off the colour handler is not called and the look is left to
    // OnDrawCell; column 0, which that handler skips, must not come out green.
    grid.DefaultDrawing = false;
    int colourAsked = 0;
    grid.OnGetCellColor = [&](TKXStrGrid*, int, int, TGridDrawState, TCellAlignment&, bool&, QBrush&, QFont&,
                              QColor&) { ++colourAsked; };
    grid.OnDrawCell = [](TKXStrGrid*, int col, int, const QRect& rect, TGridDrawState, QPainter& canvas) {
        if (col == 1)
            canvas.fillRect(rect, Qt::green);
    };
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QImage shown = grid.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(grid.visualRect(grid.model()->index(0, 1)).center()), QColor(Qt::green));
    EXPECT_NE(shown.pixelColor(grid.visualRect(grid.model()->index(0, 0)).center()), QColor(Qt::green));
    EXPECT_EQ(colourAsked, 0);
}

class HoverEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColumnCount(3);
        grid.setRowCount(3);
        grid.resize(600, 400);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
        auto record = [this](const char* what) {
            return [this, what](TKXStrGrid*, int col, int row) {
                events.append(QString("%1(%2,%3)").arg(what).arg(col).arg(row));
            };
        };
        // Handlers are attached after the window is exposed, so events raised while it is being
        // shown stay out of the list.
        grid.OnMouseEnter = record("enter");
        grid.OnMouseLeave = record("leave");
        grid.OnMouseEnterCell = record("enterCell");
        grid.OnMouseLeaveCell = record("leaveCell");
    }
    QPoint cellPoint(int col, int row, int dx = 0)
    {
        // The model index takes the row first, the reverse of this helper.
        return grid.visualRect(grid.model()->index(row, col)).center() + QPoint(dx, 0);
    }
    void moveTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, grid.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
    }
    void enter()
    {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), grid.mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(&grid, &event);
    }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&grid, &event);
    }

    TKXStrGrid grid;
    QStringList events;
};

TEST_F(HoverEvents, FollowsTheCellUnderTheMouse)
{
    enter();
    moveTo(cellPoint(1, 1));
    moveTo(cellPoint(1, 1, 5));
    EXPECT_EQ(events, QStringList({"enter(-1,-1)", "enterCell(1,1)"}));
    events.clear();
    moveTo(cellPoint(2, 1));
    moveTo(cellPoint(2, 1, -5));
    EXPECT_EQ(events, QStringList({"leaveCell(1,1)", "enterCell(2,1)"}));
    EXPECT_EQ(grid.hoverCell(), QPoint(2, 1));

    // Below the last row there is no cell: nothing changes.
    events.clear();
    const QRect last = grid.visualRect(grid.model()->index(2, 2));
    moveTo(QPoint(last.center().x(), last.bottom() + 20));
    EXPECT_TRUE(events.isEmpty());

    leave();
    // The cell is left before the grid, and both events name the last cell, which hoverCell still
    // holds afterwards.
    EXPECT_EQ(events, QStringList({"leaveCell(2,1)", "leave(2,1)"}));
    EXPECT_EQ(grid.hoverCell(), QPoint(2, 1));

    events.clear();
    // hoverCell still holds (2,1) at this entry; the round raises no event and ends with the cell
    // reset to (-1,-1).
    enter();
    leave();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(grid.hoverCell(), QPoint(-1, -1));
}

}  // namespace
