/*
 * Runs the table commands of the report designer on small tables and checks the widths, texts,
 * line heights and merges they leave. The commands that change the structure take the model and
 * the selection, and return false without touching the table when the selection does not suit
 * them. Merges run through many of the tests: the top cell owns the cells it covers in the lower
 * lines, and adding or removing lines has to keep that list right. Where a test sets a cell's
 * width or border directly, it calls UpdateLines before the command.
 */
#include "DesignFixture.h"
#include "report/design/CellFormatting.h"
#include "report/design/TableEditing.h"

#include <gtest/gtest.h>

namespace {

using Widths = std::vector<int>;

TEST(TableEditing, NewTableFillsThePageBetweenItsMargins)
{
    DesignTable t(6, 10);
    ASSERT_EQ(t.model.LineCount(), 10);
    for (int l = 0; l < 10; ++l)
        EXPECT_EQ(t.widths(l), Widths(6, 108)) << "Trunc(650 / 6 + 0.5)";
    EXPECT_EQ(t.model.Line(0)->LineHeight(), 20) << "one line of the default font and two borders";
    ExpectLaidOut(t.model);
}

TEST(TableEditing, NewTableIsRefusedWhileATableIsHeld)
{
    DesignTable t(2, 2);
    // The refusal is told to the user in a message box, and the 3 by 3 asked for leaves no trace
    // on the 2 by 2 table.
    EXPECT_FALSE(NewTable(t.model, 3, 3));
    EXPECT_EQ(t.boxes->last().text, kCloseBeforeNewTable);
    EXPECT_EQ(t.boxes->last().title, kWarningTitle);
    EXPECT_EQ(t.model.LineCount(), 2);
    EXPECT_EQ(t.widths(0).size(), 2u);
}

TEST(TableEditing, CommandsWhoseSelectionDoesNotFitChangeNothing)
{
    DesignTable t(3, 2);
    struct Case {
        const char* name;
        // An initializer_list only refers to its elements. They live as long as the cases array
        // because it is initialised in place; a Case that outlived the array would point at
        // nothing.
        std::initializer_list<std::pair<int, int>> selected;
        std::function<bool(DesignTable&)> command;
    } cases[] = {
        {"add line with two selected", {{0, 0}, {0, 1}}, [](DesignTable& d) { return AddLine(d.model, d.selection); }},
        {"insert line with none", {}, [](DesignTable& d) { return InsertLine(d.model, d.selection); }},
        {"delete line with none", {}, [](DesignTable& d) { return DeleteLine(d.model, d.selection); }},
        {"add cell with two", {{0, 0}, {1, 0}}, [](DesignTable& d) { return AddCell(d.model, d.selection); }},
        {"insert cell with none", {}, [](DesignTable& d) { return InsertCell(d.model, d.selection); }},
        {"delete cell with none", {}, [](DesignTable& d) { return DeleteCell(d.model, d.selection); }},
        {"merge one cell", {{0, 0}}, [](DesignTable& d) { return CombineCells(d.model, d.selection); }},
        {"split a plain cell", {{0, 0}}, [](DesignTable& d) { return SplitCell(d.model, d.selection); }},
        {"vertical split of two", {{0, 0}, {0, 1}}, [](DesignTable& d) { return VSplitCell(d.model, d.selection, 2); }},
    };
    // One table serves all the cases, so a command that changed it would also upset the cases
    // after it. AddLine accepts an empty selection as well as a single cell, which is why its
    // misfit is two cells, while the other line commands are tried with none.
    for (const Case& c : cases) {
        t.select(c.selected);
        EXPECT_FALSE(c.command(t)) << c.name;
        EXPECT_EQ(t.model.LineCount(), 2) << c.name;
        // Round brackets make three elements of 217; braces would make a list of the two numbers 3
        // and 217.
        EXPECT_EQ(t.widths(0), Widths(3, 217)) << c.name;
        EXPECT_EQ(t.widths(1), Widths(3, 217)) << c.name;
    }
}

TEST(TableEditing, LinesAreAddedInsertedAndDeletedWithTheirFormat)
{
    DesignTable t(2, 2);
    t.at(1, 0)->SetBottomLineWidth(2);
    t.at(1, 0)->SetCellText("x");
    t.model.UpdateLines();
    t.select({{1, 1}});
    ASSERT_TRUE(AddLine(t.model, t.selection));
    ASSERT_EQ(t.model.LineCount(), 3);
    EXPECT_EQ(t.at(2, 0)->BottomLineWidth, 2) << "a copy of the last line's format";
    EXPECT_EQ(t.texts(2), (QStringList{"", ""})) << "without its texts";

    t.select({{1, 0}});
    // The new line takes index 1 and the border of the selected line, whose text "x" moves with it
    // to index 2.
    ASSERT_TRUE(InsertLine(t.model, t.selection));
    ASSERT_EQ(t.model.LineCount(), 4);
    EXPECT_EQ(t.texts(2), (QStringList{"x", ""})) << "the selected line moved down";
    EXPECT_EQ(t.at(1, 0)->BottomLineWidth, 2);
    ExpectLaidOut(t.model);

    t.select({{0, 1}, {2, 0}});
    ASSERT_TRUE(DeleteLine(t.model, t.selection));
    ASSERT_EQ(t.model.LineCount(), 2);
    EXPECT_TRUE(t.selection.Empty());
    EXPECT_EQ(t.model.Line(0)->LineTop, t.model.TopMargin);
    ExpectLaidOut(t.model);
}

TEST(TableEditing, CellsAreAddedInsertedAndDeleted)
{
    DesignTable t(2, 3);
    // A last cell of 50 tells the possible sources of the copy apart: a copy of the selected first
    // cell would be 325 wide.
    t.at(0, 1)->SetCellWidth(50);
    t.model.UpdateLines();
    t.select({{0, 0}});
    ASSERT_TRUE(AddCell(t.model, t.selection));
    EXPECT_EQ(t.widths(0), (Widths{325, 50, 50})) << "a copy of the line's last cell";
    t.select({{0, 1}});
    ASSERT_TRUE(InsertCell(t.model, t.selection));
    EXPECT_EQ(t.widths(0), (Widths{325, 50, 50, 50}));
    ExpectLaidOut(t.model);

    // The only cells of the middle line go, and the last line moves up at once.
    t.select({{1, 0}, {1, 1}});
    const int lastTop = t.model.Line(2)->LineTop;
    ASSERT_TRUE(DeleteCell(t.model, t.selection));
    ASSERT_EQ(t.model.LineCount(), 2);
    EXPECT_LT(t.model.Line(1)->LineTop, lastTop);
    ExpectLaidOut(t.model);
}

TEST(TableEditing, MergingJoinsTheTextsOfTheFirstCellsOfEachLine)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> selected;
        QString text;
        int width;
        int lines;  // lines the merged cell covers
    } cases[] = {
        {"a 2 x 2 block", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "r0c0r1c0", 434, 2},
        {"two cells of one line", {{0, 1}, {0, 2}}, "r0c1", 434, 1},
        {"two cells of one column", {{0, 2}, {1, 2}}, "r0c2r1c2", 217, 2},
    };
    // Neighbours in a line become one cell, 217 + 217 = 434 wide, so only the lower lines hold
    // covered cells, hence lines - 1. In the 2 x 2 block r0c1 and r1c1 are dropped, because a line
    // gives only the text of its first selected cell.
    for (const Case& c : cases) {
        DesignTable t(3, 3);
        t.nameCells();
        t.select(c.selected);
        ASSERT_TRUE(CombineCells(t.model, t.selection)) << c.name;
        ASSERT_EQ(t.selection.Count(), 1) << c.name;
        // The merge replaces the selection with the merged cell, which lets other tests split or
        // delete it without selecting again.
        const TReportCell* merged = t.selection.First();
        EXPECT_EQ(merged->Text(), c.text) << c.name;
        EXPECT_EQ(merged->CellWidth, c.width) << c.name;
        EXPECT_EQ(merged->OwnedCellCount(), c.lines - 1) << c.name;
        EXPECT_EQ(merged->CellRect.bottom - merged->CellRect.top, 20 * c.lines) << c.name;
        ExpectLaidOut(t.model);
    }
}

TEST(TableEditing, MergingLinesOfDifferentExtentsChangesNothing)
{
    DesignTable t(3, 2);
    t.nameCells();
    t.select({{0, 0}, {0, 1}, {1, 1}});
    EXPECT_FALSE(CombineCells(t.model, t.selection));
    EXPECT_EQ(t.selection.Count(), 3) << "the selection as it was";
    EXPECT_EQ(t.texts(0), (QStringList{"r0c0", "r0c1", "r0c2"}));
    EXPECT_EQ(t.widths(1), Widths(3, 217));
}

TEST(TableEditing, SplittingAMergeGivesBackPlainCellsAndKeepsTheText)
{
    DesignTable t(2, 3);
    t.nameCells();
    t.select({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(CombineCells(t.model, t.selection));
    ASSERT_TRUE(CanSplitCell(t.selection));
    // The merged cell is still selected from CombineCells. The joined text is not shared out
    // again: all of it stays in the top cell.
    ASSERT_TRUE(SplitCell(t.model, t.selection));
    EXPECT_FALSE(t.at(0, 0)->IsOwner());
    EXPECT_EQ(t.at(0, 0)->Text(), "r0c0r1c0r2c0");
    for (int l = 0; l < 3; ++l) {
        EXPECT_EQ(t.at(l, 0)->OwnerCell, nullptr);
        EXPECT_EQ(t.model.Line(l)->LineHeight(), 20) << "their own heights again";
    }
    ExpectLaidOut(t.model);
}

TEST(TableEditing, AMergeReachingTheLastLineGrowsWithAnAddedLine)
{
    DesignTable t(2, 2);
    t.select({{0, 0}, {1, 0}});
    ASSERT_TRUE(CombineCells(t.model, t.selection));
    TReportCell* owner = t.at(0, 0);
    t.selection.Clear();
    // Without a selection AddLine appends at the end. The merge touches the last line, so the new
    // cell below it is covered too, and the owner goes from one owned cell to two.
    ASSERT_TRUE(AddLine(t.model, t.selection));
    EXPECT_EQ(owner->OwnedCellCount(), 2);
    EXPECT_EQ(t.at(2, 0)->OwnerCell, owner);
    EXPECT_EQ(owner->CellRect.bottom, t.model.Line(2)->LineTop + t.model.Line(2)->LineHeight());
    // A line inserted above the lowest covered line joins the merge before it.
    t.select({{2, 1}});
    // Selecting (2, 1) puts the new line at index 2 and pushes the old one to index 3. OwnedCells
    // follows the order of the lines, so the new cell goes in at position 1, ahead of the one that
    // moved down.
    ASSERT_TRUE(InsertLine(t.model, t.selection));
    ASSERT_EQ(owner->OwnedCellCount(), 3);
    EXPECT_EQ(owner->OwnedCells[1], t.at(2, 0));
    EXPECT_EQ(owner->OwnedCells[2], t.at(3, 0));
    ExpectLaidOut(t.model);
}

TEST(TableEditing, DeletingLinesAndCellsReleasesTheirMerges)
{
    {
        DesignTable t(2, 3);
        t.nameCells();
        t.select({{0, 0}, {1, 0}, {2, 0}});
        ASSERT_TRUE(CombineCells(t.model, t.selection));
        // The selected cell lies outside the merge, but its line holds the owner. The cells that
        // were covered come back as plain cells, and they are empty because their texts went to
        // the owner at the merge.
        t.select({{0, 1}});
        ASSERT_TRUE(DeleteLine(t.model, t.selection));
        ASSERT_EQ(t.model.LineCount(), 2);
        EXPECT_EQ(t.at(0, 0)->OwnerCell, nullptr) << "the owner went with its line";
        EXPECT_EQ(t.at(1, 0)->OwnerCell, nullptr);
        EXPECT_EQ(t.texts(0), (QStringList{"", "r1c1"})) << "no text of the owner is kept";
        ExpectLaidOut(t.model);
    }
    {
        DesignTable t(2, 3);
        t.select({{0, 0}, {1, 0}, {2, 0}});
        ASSERT_TRUE(CombineCells(t.model, t.selection));
        // The selection holds the owner alone, and the cells it covers go with it. Each line keeps
        // its second cell, so no line disappears.
        ASSERT_TRUE(DeleteCell(t.model, t.selection));
        EXPECT_EQ(t.model.LineCount(), 3);
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(t.widths(l), Widths{325}) << "the merge's cells go from every line";
        ExpectLaidOut(t.model);
    }
}

TEST(TableEditing, VerticalSplitPartsAndTheirRemainder)
{
    struct Case {
        int width;
        int parts;
        Widths expected;
    } cases[] = {
        {100, 3, {33, 34, 33}},      // the remainder goes to the part made last, second from the left
        {60, 10, Widths(5, 12)},     // no part narrower than about 12 pixels
        {100, 2, {50, 50}},
        {10, 2, {10}},               // Trunc(10 / 12 + 0.5) = 1 part: the cell as it was
    };
    // The parts add up to the old width in each case. For 100 in 3, two parts get 33 and the
    // remaining one takes the 34 left over. For 60 in 10, the limit is Trunc(60 / 12 + 0.5) = 5,
    // so five parts of 12 come out.
    for (const Case& c : cases) {
        DesignTable t(1, 1);
        t.at(0, 0)->SetCellWidth(c.width);
        t.model.UpdateLines();
        t.select({{0, 0}});
        VSplitCell(t.model, t.selection, c.parts);
        EXPECT_EQ(t.widths(0), c.expected) << c.width << " / " << c.parts;
        ExpectLaidOut(t.model);
    }
}

TEST(TableEditing, VerticalSplitOfAMergedCellSplitsEveryLineItCovers)
{
    DesignTable t(1, 2);
    t.select({{0, 0}, {1, 0}});
    ASSERT_TRUE(CombineCells(t.model, t.selection));
    ASSERT_TRUE(VSplitCell(t.model, t.selection, 2));
    EXPECT_EQ(t.widths(0), (Widths{325, 325}));
    EXPECT_EQ(t.widths(1), (Widths{325, 325}));
    EXPECT_EQ(t.at(1, 1)->OwnerCell, t.at(0, 1)) << "the new part spans the same lines";
    ExpectLaidOut(t.model);
}

TEST(TableEditing, FormatCommandsSetEverySelectedCell)
{
    DesignTable t(3, 1);
    // The middle cell is left out, to show at the end that the commands keep to the selection.
    t.select({{0, 0}, {0, 2}});
    // The first flag is the left line and the second width the top one. Wider borders change the
    // height of the line, and the test never calls UpdateLines, so the commands have to see to the
    // layout themselves: 22 pixels against the 20 of a plain line.
    SetCellsBorder(t.model, t.selection, {false, true, true, true, 1, 2, 1, 2});
    SetCellsDiagonal(t.selection, 0x101);
    SetCellsColor(t.selection, 0x0000FF, 0x00FF00);
    SetCellsAlign(t.model, t.selection, 2, 0);
    SetCellsDisplayFormat(t.selection, "0.00");
    for (int c : {0, 2}) {
        const TReportCell& cell = *t.at(0, c);
        EXPECT_FALSE(cell.LeftLine);
        EXPECT_EQ(cell.TopLineWidth, 2);
        EXPECT_EQ(cell.Diagonal, 0x101);
        EXPECT_EQ(cell.TextColor, 0x0000FF);
        EXPECT_EQ(cell.BackColor, 0x00FF00);
        EXPECT_EQ(cell.HorzAlign, 2);
        EXPECT_EQ(cell.Format(), "0.00");
    }
    EXPECT_EQ(t.model.Line(0)->LineHeight(), 16 + 2 + 2 + 2) << "the wider borders make the line taller";
    EXPECT_TRUE(t.at(0, 1)->LeftLine);
    EXPECT_EQ(t.at(0, 1)->Diagonal, 0);
}

}  // namespace
