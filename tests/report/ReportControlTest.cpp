/*
 * Drives the report design control with simulated mouse and key events and checks the selection,
 * the table and the text editor that result. The fixture lays out a fresh table for each test, and
 * positions are mostly taken from the cells' own rectangles. Edits go into control.Model, whose
 * layout decides what the next event hits, so tests that set a width directly call UpdateLines
 * before they click. Text is measured by a fixed substitute, which lets heights be checked as
 * exact numbers.
 */
#include "ControlMouse.h"
#include "FixedTextMeasure.h"
#include "report/design/ReportControl.h"
#include "report/design/TableEditing.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The control with a table of 3 columns by 3 lines at 100 %.
class ReportControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control.Model.LeftMargin = 72;
        control.Model.RightMargin = 36;
        control.Model.TopMargin = 36;
        ASSERT_TRUE(NewTable(control.Model, 3, 3));
        // The control takes its size from the model's page, so this follows the changes to the
        // model.
        control.UpdatePageSize();
        // The page in a scrolled window, as the designer holds it.
        window.setWidget(&control);
        window.resize(800, 600);
        window.show();
    }
    TReportCell* at(int line, int cell) { return control.Model.Line(line)->Cell(cell); }
    void click(QPoint p, Qt::KeyboardModifiers keys = Qt::NoModifier) { ClickAt(control, p, keys); }
    void doubleClick(QPoint p) { DoubleClickAt(control, p); }
    void drag(QPoint from, QPoint to) { DragFromTo(control, from, to); }

    ScopedFixedTextMeasure measure;
    ScopedPresenter boxes;
    // A scroll area owns its widget and would delete it. Members are destroyed in reverse order,
    // so the control declared after it goes first and is not deleted a second time.
    QScrollArea window;  // before the control, which leaves it when freed first
    TReportControl control;
};

TEST_F(ReportControlTest, ClicksSelectAndShiftClicksAdd)
{
    click(Inside(at(0, 0)));
    EXPECT_EQ(control.Selection.Cells(), (std::vector<TReportCell*>{at(0, 0)}));
    click(Inside(at(1, 1)), Qt::ShiftModifier);
    EXPECT_EQ(control.Selection.Count(), 2);
    click(Inside(at(2, 2)));
    EXPECT_EQ(control.Selection.Cells(), (std::vector<TReportCell*>{at(2, 2)}));
    EXPECT_EQ(control.Selection.LastSelectedCell, at(2, 2));
}

// A right click inside the selection keeps both cells, so a menu command can act on the whole of
// it; outside, it selects the clicked cell alone.
TEST_F(ReportControlTest, RightClickKeepsASelectionItBelongsTo)
{
    click(Inside(at(0, 0)));
    click(Inside(at(0, 1)), Qt::ShiftModifier);
    ContextMenuAt(control, Inside(at(0, 1)));
    EXPECT_EQ(control.Selection.Count(), 2);
    ContextMenuAt(control, Inside(at(2, 0)));
    EXPECT_EQ(control.Selection.Cells(), (std::vector<TReportCell*>{at(2, 0)}));
}

TEST_F(ReportControlTest, TheRubberBandSelectsABlock)
{
    drag(Inside(at(0, 0)), Inside(at(1, 1)));
    EXPECT_EQ(control.Selection.Count(), 4);
    EXPECT_TRUE(control.Selection.Contains(at(1, 1)));
    EXPECT_FALSE(control.Selection.Contains(at(0, 2)));
}

TEST_F(ReportControlTest, TheCursorShowsWhatAPressWouldDrag)
{
    const TReportRect& r = at(0, 0)->CellRect;
    // The edge zone reaches 3 pixels inwards: right - 3 shows the resize cursor and right - 4 the
    // text cursor. The point 10,10 lies in the page margins of 72 and 36, outside the table.
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } cases[] = {
        {{r.right - 3, r.top + 8}, Qt::SizeHorCursor},
        {{r.right - 4, r.top + 8}, Qt::IBeamCursor},
        {{r.left + 20, r.bottom - 3}, Qt::SizeVerCursor},
        {{10, 10}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        MoveTo(control, c.at);
        EXPECT_EQ(control.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(ReportControlTest, DraggingAnEdgeResizesAndTellsOfTheChange)
{
    QSignalSpy changed(&control, &TReportControl::Changed);
    // A copy, since the first drag changes the cell's rectangle while the second still starts from
    // the old left and bottom.
    const TReportRect r = at(0, 0)->CellRect;
    // The press is 1 pixel inside the edge and the release 40 beyond it. The edge moves to the
    // release point and not by the 41 pixels travelled, so the widths become 257 and 177 and their
    // sum stays 434.
    drag({r.right - 1, r.top + 8}, {r.right + 40, r.top + 8});
    EXPECT_EQ(at(0, 0)->CellWidth, 217 + 40) << "the edge goes where the button is released";
    EXPECT_EQ(at(2, 0)->CellWidth, 217 + 40) << "every line with that edge";
    EXPECT_EQ(at(0, 1)->CellWidth, 217 - 40);
    drag({r.left + 20, r.bottom - 1}, {r.left + 20, r.bottom + 30});
    EXPECT_EQ(control.Model.Line(0)->LineHeight(), 20 + 30);
    // One signal for each finished drag, not one for each mouse move.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(control.Selection.Empty()) << "a drag selects nothing";
}

TEST_F(ReportControlTest, AClickAtAnotherZoomOnlyRestoresTheFullSize)
{
    control.SetZoom(50);
    EXPECT_EQ(control.width(), control.Model.PageWidth / 2 + 1);
    // The click is used up by the return to 100 %, so it selects nothing even though it may fall
    // on a cell.
    click(Inside(at(0, 0)));
    EXPECT_EQ(control.Zoom(), 100);
    EXPECT_TRUE(control.Selection.Empty());
    EXPECT_EQ(control.width(), control.Model.PageWidth + 1);
}

TEST_F(ReportControlTest, TheEditorGrowsWithItsCellAndPushesTheLinesBelow)
{
    doubleClick(Inside(at(1, 0)));
    QPlainTextEdit* editor = control.Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(control.EditingCell(), at(1, 0));
    const int editorHeight = editor->height();
    const int belowTop = control.Model.Line(2)->LineTop;
    // 30 bytes of 8 pixels do not fit in one line of 217 - 10 pixels.
    QTest::keyClicks(editor, QString(30, u'x'));
    // The text reaches the cell while the editor is still open. It needs 240 pixels where 207 are
    // free, so it wraps to two lines and the height goes from 20 to 36, moving the next line by
    // 16.
    EXPECT_EQ(at(1, 0)->Text(), QString(30, u'x'));
    EXPECT_EQ(control.Model.Line(1)->LineHeight(), 16 * 2 + 4);
    EXPECT_EQ(control.Model.Line(2)->LineTop, belowTop + 16);
    EXPECT_GT(editor->height(), editorHeight);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "y");
    EXPECT_EQ(at(1, 0)->Text(), QString(30, u'x') + "\r\ny") << "Enter breaks the line in the text";
    click(Inside(at(0, 0)));
    EXPECT_EQ(control.Editor(), nullptr) << "a click elsewhere closes the editor";
    EXPECT_EQ(at(1, 0)->Text(), QString(30, u'x') + "\r\ny");
}

TEST_F(ReportControlTest, TheEditorTakesThreeThousandCharactersAndNothingAGbkTextCannotHold)
{
    for (TReportCell* cell : {at(0, 0), at(0, 1), at(0, 2)})
        cell->SetCellWidth(10);
    control.Model.UpdateLines();
    doubleClick(Inside(at(1, 1)));
    QPlainTextEdit* editor = control.Editor();
    ASSERT_NE(editor, nullptr);
    editor->insertPlainText(QString(2999, u'a'));
    // The limit of 3000 leaves room for one more character after 2999, so "b" is taken and "c" is
    // dropped.
    QTest::keyClicks(editor, "bc");
    EXPECT_EQ(at(1, 1)->Text(), QString(2999, u'a') + "b");
    control.EndCellEdit();

    doubleClick(Inside(at(2, 1)));
    ASSERT_NE(control.Editor(), nullptr);
    control.Editor()->insertPlainText("合计");
    // This character has no GBK code. The insertion is undone with a message, and the text entered
    // before it stays in both the editor and the cell.
    control.Editor()->insertPlainText(QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(control.Editor()->toPlainText(), "合计");
    EXPECT_EQ(at(2, 1)->Text(), "合计");
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().text, "报表模板不能保存该字符,请输入其它文字");
}

TEST_F(ReportControlTest, NoEditorOpensOnANarrowCellOrOutsideTheTable)
{
    at(0, 0)->SetCellWidth(10);
    // Brings the cell rectangles up to date with the new width, since the click position is read
    // from them.
    control.Model.UpdateLines();
    // With 10 pixels taken off for the text area, as in 217 - 10 above, a cell 10 wide leaves no
    // room for an editor.
    doubleClick(QPoint(at(0, 0)->CellRect.left + 5, at(0, 0)->CellRect.top + 5));
    EXPECT_EQ(control.Editor(), nullptr);
    doubleClick(QPoint(5, 5));
    EXPECT_EQ(control.Editor(), nullptr);
}

}  // namespace
