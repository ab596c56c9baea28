/*
 * Loads as many rows as the query will show and checks that painting costs depend on the screen
 * and not on the list. A hook on the cell drawing records which rows are painted, first for the
 * opening view and then over twenty scroll steps. The footer sum is checked against a closed
 * formula, and the scrolling is timed with the footer included.
 */
#include "GridTestWindow.h"
#include "component/grid/GridFooter.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <set>

namespace {

class GridScaleTest : public DatabaseTest {};

// The longest list the query shows: the view asks only for the rows on screen, and scrolling
// leaves the footer sum alone.
TEST_P(GridScaleTest, LongestListPaintsOnlyVisibleRows)
{
    constexpr int kRows = TKXQuery::kMaxShownRows;
    exec(GridTestTableSql(engine()));
    const QString insert = "INSERT INTO GRID_TEST (ID, NAME, AMOUNT) SELECT I, 'N', I * 0.01 FROM ";
    // The rows are made by one statement inside the database, from a recursive query on SQLite and
    // from generate_series elsewhere. On SQLite the INSERT text follows the WITH clause and ends
    // in FROM, so the trailing N completes it.
    exec(engine() == Engine::SQLite
             ? QString("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) %2 N").arg(kRows).arg(insert)
             : QString("%1 generate_series(1, %2) AS R(I)").arg(insert).arg(kRows));

    GridTestWindow w("U1");
    w.grid->FormName.clear();
    w.field("AMOUNT").Footer = "@Sum";
    w.field("AMOUNT").Financial = true;
    w.field("AMOUNT").DigitCount = 8;
    std::set<int> paintedRows;
    int paintedCells = 0;
    // The captured set and counter are declared before the hook is installed and outlast the
    // painting below.
    w.grid->OnApplyCellAttr = [&](QObject*, const TGridCell& cell, TCellCanvas&, QStyle::State) {
        paintedRows.insert(cell.row);
        ++paintedCells;
    };
    w.open();
    ASSERT_EQ(w.query->recordCount(), kRows);
    w.show();
    w.grid->view()->viewport()->grab();
    // Two more than the full rows that fit, for the rows cut off at the top and the bottom.
    const int visibleRows = w.grid->view()->viewport()->height() / w.grid->view()->verticalHeader()->defaultSectionSize() + 2;
    EXPECT_LE(static_cast<int>(paintedRows.size()), visibleRows);
    EXPECT_GT(paintedCells, 0);
    // n(n+1)/2 cents.
    const QString total = QString::number(static_cast<qlonglong>(kRows) * (kRows + 1) / 2);
    EXPECT_EQ(w.grid->FooterText(w.column("AMOUNT")), total.chopped(2) + "." + total.right(2));

    paintedRows.clear();
    QElapsedTimer timer;
    timer.start();
    for (int step = 0; step < 20; ++step) {
        QScrollBar* bar = w.grid->view()->verticalScrollBar();
        // The twentieth step lands exactly on the maximum, which is what brings the last row into
        // view.
        bar->setValue(bar->maximum() * (step + 1) / 20);
        w.grid->view()->viewport()->grab();
        w.grid->footer()->grab();
    }
    EXPECT_TRUE(paintedRows.count(kRows - 1));
    EXPECT_LE(static_cast<int>(paintedRows.size()), 20 * visibleRows);
    // Twenty screens of the whole list, footer included, in well under a second each.
    EXPECT_LT(timer.elapsed(), 20 * 250);
}

TENEMO_ON_EVERY_ENGINE(GridScaleTest);

}  // namespace
