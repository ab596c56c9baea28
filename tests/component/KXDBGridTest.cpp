/*
 * Exercises the database grid: shortened memo texts, the memo pop-up, the shared cursor, the focus
 * colour and cell painting. The fixture links a grid and a query in both directions over two rows,
 * and clicks are sent to real cell positions. The pop-up is a single shared instance that is bound
 * to a dataset while open, so it has to be released after each test. Drawing is judged by grabbing
 * the viewport and comparing pixels.
 */
#include "GridTestWindow.h"
#include "component/edit/FormMemo.h"
#include "component/grid/KXDBGrid.h"
#include "component/grid/MemoCellDelegate.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(MemoCellText, ShowsAllThatFitsFollowedByDots)
{
    QFont font;
    const QFontMetrics metrics(font);
    EXPECT_EQ(TMemoCellDelegate::MemoCellText("维修记录", metrics, 200), "维修记录...");
    EXPECT_EQ(TMemoCellDelegate::MemoCellText("", metrics, 200), "...");
    EXPECT_EQ(TMemoCellDelegate::MemoCellText("一\n二", metrics, 200), "一 二...");
    const QString longText(200, u'字');
    const QString cut = TMemoCellDelegate::MemoCellText(longText, metrics, 100);
    ASSERT_TRUE(cut.endsWith("..."));
    const QString kept = cut.chopped(3);
    EXPECT_TRUE(longText.startsWith(kept));
    // Of the 100 pixels, 2 and the width of the dots are taken off. The kept text must be narrower
    // than the rest, and one more character must reach or pass it, so the cut is as long as it can
    // be.
    EXPECT_LT(metrics.horizontalAdvance(kept), 100 - 2 - metrics.horizontalAdvance("..."));
    EXPECT_GE(metrics.horizontalAdvance(kept + u'字'), 100 - 2 - metrics.horizontalAdvance("..."));
}

class KXDBGridTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec(GridTestTableSql(engine()));
        exec("INSERT INTO GRID_TEST (ID, NAME, NOTE) VALUES ('1', '甲', '第一行备注的全文')");
        exec("INSERT INTO GRID_TEST (ID, NAME, NOTE) VALUES ('2', '乙', '第二行')");
        window.resize(600, 300);
        grid = new TKXDBGrid(&window);
        grid->setObjectName("DBGrid1");
        grid->setGeometry(0, 0, 600, 300);
        query = new TKXQuery(&window);
        // NOTE is selected twice to give two memo columns: the columns are 0 ID, 1 NAME, 2 NOTE
        // and 3 REMARK.
        query->setSql("SELECT ID, NAME, NOTE, NOTE AS REMARK FROM GRID_TEST ORDER BY ID");
        // Query and grid each hold a reference to the other, and both are set before the query
        // opens.
        query->DBGride = grid;
        grid->SetDataSet(query);
        query->OpenData();
        window.show();
    }
    void TearDown() override
    {
        // The pop-up outlives the test, so its tie to this query is cut before the window that
        // owns the query is destroyed.
        if (TFormMemo::Exists())
            TFormMemo::Instance().unbind();
        DatabaseTest::TearDown();
    }
    void clickCell(int row, int column)
    {
        // visualRect answers in viewport coordinates, so the click must go to the viewport and not
        // to the grid itself.
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    QWidget window;
    TKXDBGrid* grid;
    TKXQuery* query;
};

TEST_P(KXDBGridTest, MemoCellOpensThePopUpWithTheWholeText)
{
    clickCell(0, 2);
    ASSERT_TRUE(TFormMemo::Exists());
    TFormMemo& memo = TFormMemo::Instance();
    EXPECT_TRUE(memo.isVisible());
    EXPECT_EQ(memo.memo()->toPlainText(), "第一行备注的全文");
    EXPECT_EQ(memo.windowTitle(), "NOTE");
    EXPECT_TRUE(memo.memo()->isEnabled());

    clickCell(1, 2);
    EXPECT_EQ(memo.memo()->toPlainText(), "第二行");
    // recNo counts from 0, so 1 is the second row: opening a memo also moves the cursor to its
    // row.
    EXPECT_EQ(query->recNo(), 1);

    // The change shows at the next opening, which is why another cell is clicked before checking.
    grid->MemoEditable = false;
    clickCell(0, 2);
    EXPECT_FALSE(memo.memo()->isEnabled());
}

TEST_P(KXDBGridTest, TypedMemoTextStaysInTheRecordWhenAnotherMemoIsOpened)
{
    clickCell(0, 2);
    TFormMemo& memo = TFormMemo::Instance();
    memo.memo()->selectAll();
    QTest::keyClicks(memo.memo(), "new");
    // Opening REMARK takes the pop-up away from NOTE, and the typed text must reach the record at
    // that moment. The record is left in edit, not posted.
    clickCell(0, 3);
    EXPECT_TRUE(query->isEditing());
    EXPECT_EQ(query->fieldByName("NOTE").asString(), "new");
    EXPECT_EQ(memo.memo()->toPlainText(), "第一行备注的全文");  // REMARK still holds what was read
}

TEST_P(KXDBGridTest, ClosingTheDataSetClosesThePopUp)
{
    clickCell(1, 2);
    ASSERT_TRUE(TFormMemo::Instance().isVisible());
    query->CloseData();
    EXPECT_FALSE(TFormMemo::Instance().isVisible());
    EXPECT_EQ(TFormMemo::Instance().boundDataSet(), nullptr);
}

TEST_P(KXDBGridTest, CurrentRowAndCursorFollowEachOther)
{
    EXPECT_EQ(grid->currentIndex().row(), 0);
    clickCell(1, 1);
    EXPECT_EQ(query->recNo(), 1);
    query->first();
    EXPECT_EQ(grid->currentIndex().row(), 0);
    query->last();
    EXPECT_EQ(grid->currentIndex().row(), 1);
}

TEST_P(KXDBGridTest, FocusColourOnlyWhenSwitchedOn)
{
    const QColor own = grid->palette().color(QPalette::Base);
    // Sends the focus event straight to the grid, so the test does not depend on the desktop
    // activating the window, and returns the background colour that results.
    auto focus = [this](QEvent::Type type) {
        QFocusEvent event(type);
        QApplication::sendEvent(grid, &event);
        return grid->palette().color(QPalette::Base);
    };
    // The low byte is red: 0x00FFFF means red FF, green FF, blue 00, hence QColor(255, 255, 0).
    // Setting the colour alone changes nothing until the switch is on.
    grid->SetColorOnFocus(0x00FFFF);  // yellow, as 0x00BBGGRR
    EXPECT_EQ(focus(QEvent::FocusIn), own);
    grid->SetFocusColorChange(true);
    EXPECT_EQ(focus(QEvent::FocusIn), QColor(255, 255, 0));
    EXPECT_EQ(focus(QEvent::FocusOut), own);
}

TEST_P(KXDBGridTest, NoDateTextIsDrawnEmpty)
{
    exec("UPDATE GRID_TEST SET NAME = '2007-05-03' WHERE ID = '1'");
    exec("UPDATE GRID_TEST SET NAME = '1900-01-01' WHERE ID = '2'");
    // The rows were changed in the database directly, so the query is reopened to fetch them.
    query->CloseData();
    query->OpenData();
    ASSERT_EQ(grid->currentIndex().row(), 0);  // the current row, highlighted
    const QImage image = grid->viewport()->grab().toImage();
    // Pixels of another colour than the cell's background.
    auto textPixels = [&](int row) {
        // The cell is trimmed by 1 pixel at the left and top and 2 at the right and bottom to keep
        // grid lines out of the count. Its top left pixel serves as background, which also works
        // for the highlighted row.
        const QRect cell = grid->visualRect(grid->model()->index(row, 1)).adjusted(1, 1, -2, -2);
        const QColor background = image.pixelColor(cell.topLeft());
        int text = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                text += image.pixelColor(x, y) != background;
        return text;
    };
    EXPECT_EQ(textPixels(1), 0);
    // The row with a real date must show some pixels; otherwise a count of 0 for 1900-01-01 would
    // prove nothing.
    EXPECT_GT(textPixels(0), 0);
}

TEST_P(KXDBGridTest, CellAttributeHandlerColoursTheCell)
{
    grid->OnApplyCellAttr = [](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State) {
        if (cell.fieldName == "NAME" && cell.value.toString() == "乙")
            canvas.brushColor = QColor(0, 0, 255);
    };
    const QImage image = grid->viewport()->grab().toImage();
    auto blueIn = [&](int row) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 1));
        // Sampled 2 pixels in from the bottom right corner, clear of both the grid line and the
        // short text.
        return image.pixelColor(cell.right() - 2, cell.bottom() - 2) == QColor(0, 0, 255);
    };
    EXPECT_FALSE(blueIn(0));
    EXPECT_TRUE(blueIn(1));
}

TENEMO_ON_EVERY_ENGINE(KXDBGridTest);

}  // namespace
