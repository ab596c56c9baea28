/*
 * Checks how a user's column widths, order and hidden columns are stored when a window closes and
 * come back when it opens again. Most cases run one or more sessions, which open a window, change
 * its header and close it, and then look at the rows in SYS_EMPLOYEE_DBGRID_TABLE or at a new
 * window. Others drop that table to see how failures are reported, or remove the stored rows
 * through the grid. The closing cases drive TGridLayoutStore directly, without a window or
 * database.
 */
#include "GridTestWindow.h"
#include "component/grid/GridBinding.h"
#include "framework/ErrorReport.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GridLayoutTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        exec(GridTestTableSql(engine()));
        exec("INSERT INTO GRID_TEST VALUES ('1', '甲', 10.5, 0.1, '一')");
        exec("INSERT INTO GRID_TEST VALUES ('2', '乙', 20.25, 0.2, '二')");
    }
    // Counts by user and window name but not by grid name, so the rows of two grids in one window
    // would be added together.
    int storedRows(const QString& user)
    {
        return SelectFirstNumber(kMainDatabaseName,
                                 "SELECT COUNT(*) FROM SYS_EMPLOYEE_DBGRID_TABLE WHERE USE_ID = ? AND FORM_NAME = ?",
                                 {user, "GridTestForm"})
            .toInt();
    }
    // One user's session: open the window, let `change` act on it, close it.
    void session(const QString& user, const std::function<void(GridTestWindow&)>& change)
    {
        GridTestWindow window(user);
        window.open();
        change(window);
        // The layout is written here, from closeWindow(); a session without this call would leave
        // nothing for the next one to find.
        window.closeWindow();
    }
};

TEST_P(GridLayoutTest, ChangedLayoutComesBackForItsUserOnly)
{
    int defaultName = 0;
    session("U1", [&](GridTestWindow& w) {
        defaultName = w.width("NAME");
        EXPECT_EQ(w.position("AMOUNT"), 2);
        w.header()->resizeSection(w.column("NAME"), 200);
        w.header()->moveSection(w.position("AMOUNT"), 0);
        w.header()->resizeSection(w.column("NOTE"), 5);  // narrowed away: hidden from now on
    });
    EXPECT_NE(defaultName, 200);
    // Three columns were changed, yet a row is stored for each of the five fields.
    EXPECT_EQ(storedRows("U1"), 5);

    // The second turn shows that closing a window with no changes leaves the stored layout as it
    // was.
    for (int reopening = 0; reopening < 2; ++reopening) {
        GridTestWindow w("U1");
        w.open();
        EXPECT_EQ(w.width("NAME"), 200);
        EXPECT_EQ(w.position("AMOUNT"), 0);
        // ID was first by default and moves one place right because AMOUNT now stands before it.
        EXPECT_EQ(w.position("ID"), 1);
        EXPECT_TRUE(w.hidden("NOTE"));
        EXPECT_FALSE(w.hidden("RATE"));
        EXPECT_EQ(w.query->fieldDisplay(w.column("NAME")).label, "名称");
        w.closeWindow();
    }
    // The other user and the other grid of the same window keep the defaults.
    for (const auto& [user, gridName] : {std::pair{"U2", "DBGrid1"}, std::pair{"U1", "DBGrid2"}}) {
        GridTestWindow w(user, gridName);
        w.open();
        EXPECT_EQ(w.width("NAME"), defaultName);
        EXPECT_EQ(w.position("AMOUNT"), 2);
        EXPECT_FALSE(w.hidden("NOTE"));
    }
}

// A stored width no screen shows is taken as none: the column opens at its own width.
TEST_P(GridLayoutTest, AStoredWidthBeyondAScreenFallsBackToTheDefault)
{
    int defaultName = 0;
    session("U1", [&](GridTestWindow& w) {
        defaultName = w.width("NAME");
        // Creates the stored row that the UPDATE below needs. Without it the UPDATE would change
        // nothing, and the default width would appear for the wrong reason.
        w.header()->resizeSection(w.column("NAME"), 200);
    });
    for (const char* stored : {"10001", "100000000"}) {
        SCOPED_TRACE(stored);
        exec("UPDATE SYS_EMPLOYEE_DBGRID_TABLE SET FIELD_WIDTH = ? WHERE USE_ID = 'U1' AND FIELD_NAME = 'NAME'", {stored});
        GridTestWindow w("U1");
        w.open();
        EXPECT_EQ(w.width("NAME"), defaultName);
        EXPECT_FALSE(w.hidden("NAME"));
        w.closeWindow();
    }
}

TEST_P(GridLayoutTest, ANarrowFieldIsNeverNarrowerThanItsCaption)
{
    GridTestWindow w("U1");
    w.field("ID").DisplayWidth = 1;
    w.field("ID").Caption = "一个很长的编号标题";
    w.open();
    // Measured in the header's font, since that is what draws the caption and it may differ from
    // the font of the cells.
    const int caption = w.header()->fontMetrics().horizontalAdvance("一个很长的编号标题");
    EXPECT_GT(w.width("ID"), caption);
    // A wide field keeps its own width.
    EXPECT_GT(w.width("NAME"), w.header()->fontMetrics().horizontalAdvance("名称") + 8);
}

// The change is measured against the stored width. 206 is 6 pixels from 200 and is dropped, so the
// last session opens at 200 again and 213 counts as a change of 13.
TEST_P(GridLayoutTest, SmallWidthChangesOfWideColumnsAreNotSaved)
{
    session("U1", [](GridTestWindow& w) { w.header()->resizeSection(w.column("NAME"), 200); });
    session("U1", [](GridTestWindow& w) { w.header()->resizeSection(w.column("NAME"), 206); });  // one character
    auto width = [] {
        return SelectFirstNumber(kMainDatabaseName,
                                 "SELECT FIELD_WIDTH FROM SYS_EMPLOYEE_DBGRID_TABLE WHERE USE_ID = 'U1' AND FIELD_NAME = 'NAME'")
            .toInt();
    };
    EXPECT_EQ(width(), 200);
    session("U1", [](GridTestWindow& w) { w.header()->resizeSection(w.column("NAME"), 213); });  // two characters
    EXPECT_EQ(width(), 213);
}

TEST_P(GridLayoutTest, NarrowSumColumnKeepsItsFooterAndDescriptionHidingWins)
{
    auto describe = [](GridTestWindow& w) {
        w.field("AMOUNT").Footer = "@Sum";
        w.field("RATE").DisplayWidth = -2;
    };
    session("U1", [&](GridTestWindow& w) {
        describe(w);
        // A width of 8 would hide an ordinary column, but this one carries a sum: it comes back
        // with width 0 and not hidden, and its sum 10.50 + 20.25 = 30.75 stays available.
        w.header()->resizeSection(w.column("AMOUNT"), 8);
    });
    // Gives RATE a generous stored width to show that the negative DisplayWidth in its description
    // still hides it.
    exec("UPDATE SYS_EMPLOYEE_DBGRID_TABLE SET FIELD_WIDTH = 300 WHERE FIELD_NAME = 'RATE'");
    {
        GridTestWindow w("U1");
        describe(w);
        w.open();
        EXPECT_FALSE(w.hidden("AMOUNT"));
        EXPECT_EQ(w.width("AMOUNT"), 0);
        EXPECT_EQ(GetGridFooterValue(*w.grid, "AMOUNT"), "30.75");
    }
    // The grid's own rule, as a window that loads the layout after its own opening code.
    GridTestWindow w("U1");
    describe(w);
    // Cuts the query's link to the grid before opening, so that the layout is restored by the
    // explicit LoadLayout call.
    w.query->DBNGride = nullptr;
    w.open();
    w.grid->LoadLayout();
    EXPECT_TRUE(w.hidden("RATE"));
    EXPECT_FALSE(w.hidden("AMOUNT"));
    EXPECT_EQ(w.width("AMOUNT"), 0);
    w.grid->LoadLayout();  // loaded already: only clears the flag
    EXPECT_FALSE(w.grid->LayoutApplied);
}

TEST_P(GridLayoutTest, RestoringDefaultsAsksAndKeepsTheWindowAsItIs)
{
    session("U1", [](GridTestWindow& w) { w.header()->resizeSection(w.column("NAME"), 200); });
    ScopedPresenter boxes;
    {
        GridTestWindow w("U1");
        w.open();
        ShowToUser(w);
        RestoreLayoutOnRightClick(*w.grid);
        // The answer is set before the click because mouseClick delivers its events at once and
        // the question comes up inside that call.
        boxes->answer(false);
        QTest::mouseClick(w.grid->view()->viewport(), Qt::RightButton);
        // The question box adds its question mark.
        EXPECT_EQ(boxes->texts(), QStringList{"是否恢复默认显示设置 ?"});
        // A refusal leaves the stored rows untouched.
        EXPECT_EQ(storedRows("U1"), 5);

        boxes->answer(true);
        QTest::mouseClick(w.grid->view()->viewport(), Qt::RightButton);
        EXPECT_EQ(boxes->last().text, "请关闭窗口后再重新打开");
        EXPECT_EQ(storedRows("U1"), 0);
        // Restoring deletes the stored rows but does not touch the open window, which keeps its
        // 200 pixels until it is opened again.
        EXPECT_EQ(w.width("NAME"), 200);
        // Were saving still on, this change would be written at closing and undo the restoring;
        // the count of 0 below shows that it is not.
        w.header()->resizeSection(w.column("NAME"), 300);
        w.closeWindow();
    }
    EXPECT_EQ(storedRows("U1"), 0);
    GridTestWindow w("U1");
    w.open();
    EXPECT_NE(w.width("NAME"), 200);
    EXPECT_EQ(boxes->unansweredQuestions, 0);
}

TEST_P(GridLayoutTest, ResetForAllUsersDeletesEveryonesRows)
{
    for (const char* user : {"U1", "U2"})
        session(user, [](GridTestWindow& w) { w.header()->resizeSection(w.column("NAME"), 200); });
    GridTestWindow w("U1");
    w.open();
    w.grid->ResetLayoutForAllUsers();
    // Counts cannot be negative, so a sum of 0 means that neither user has rows left.
    EXPECT_EQ(storedRows("U1") + storedRows("U2"), 0);
    EXPECT_TRUE(w.grid->NoSaveLayout);
    w.header()->resizeSection(w.column("NAME"), 250);
    w.closeWindow();
    EXPECT_EQ(storedRows("U1"), 0);
}

TEST_P(GridLayoutTest, FailedSaveIsReported)
{
    ScopedPresenter boxes;
    GridTestWindow w("U1");
    w.open();
    w.header()->resizeSection(w.column("NAME"), 200);
    // Dropped after open() so that loading succeeds and the save at closing is the step that
    // fails.
    exec("DROP TABLE SYS_EMPLOYEE_DBGRID_TABLE");
    w.closeWindow();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes.front().text, kDatabaseOperationError);
    EXPECT_EQ(boxes->last().kind, BoxKind::Error);
    // The failed save also releases the store's lists.
    EXPECT_FALSE(w.grid->layoutStore().listsExist());
}

TEST_P(GridLayoutTest, FailedDeletesShowTheirMessages)
{
    struct Case {
        std::function<void(TKXNDBGrid&)> action;
        QString message;
    };
    const std::vector<Case> cases = {
        {[](TKXNDBGrid& g) { g.DeleteStoredField("NAME"); }, "隐藏字段删除过程发生错误"},
        {[](TKXNDBGrid& g) { g.RestoreDefaultLayout(); }, "恢复默认显示设置过程发生错误"},
        {[](TKXNDBGrid& g) { g.ResetLayoutForAllUsers(); }, "恢复默认显示设置过程发生错误"},
    };
    GridTestWindow w("U1");
    w.open();
    exec("DROP TABLE SYS_EMPLOYEE_DBGRID_TABLE");
    for (const Case& c : cases) {
        // A new presenter for each case, so that the last message belongs to this action and not
        // to an earlier one.
        ScopedPresenter boxes;
        boxes->answer(true);
        c.action(*w.grid);
        EXPECT_EQ(boxes->last().text, c.message);
        // Saving is switched off only by a delete that succeeded; after a failed one the window
        // goes on keeping its layout.
        EXPECT_FALSE(w.grid->NoSaveLayout);
    }
}

TENEMO_ON_EVERY_ENGINE(GridLayoutTest);

// The stored lists on their own: thresholds and the reading of stored numbers.
TEST(GridLayoutStore, RecordsWidthChangesByTheirSizeInCharacters)
{
    struct Case {
        int stored, resized;
        QString kept;
    };
    // On a width of 200 a change of 6 pixels either way is ignored and one of 13 is kept. On a
    // width of 50 even 3 pixels are kept, so the tolerance is for wide columns.
    for (const Case& c : {Case{200, 206, "200"}, Case{200, 194, "200"}, Case{200, 213, "213"}, Case{200, 187, "187"},
                          Case{50, 53, "53"}, Case{70, 5, "5"}}) {
        TGridLayoutStore store;
        store.StoredNames = {"NAME"};
        store.StoredWidths = {QString::number(c.stored)};
        store.recordWidth("NAME", c.resized, 0);
        EXPECT_EQ(store.StoredWidths.value(0), c.kept) << c.stored << " -> " << c.resized;
    }
    TGridLayoutStore store;
    store.UseFieldOrder = true;
    // A field not yet in the lists is appended to them, with its position in StoredOrders.
    // LoadedNames receives the text 1, not the field's name.
    store.recordWidth("NEW_FIELD", 80, 3);
    EXPECT_EQ(store.StoredWidths, QStringList{"80"});
    EXPECT_EQ(store.StoredOrders, QStringList{"3"});
    EXPECT_EQ(store.LoadedNames, QStringList{"1"});
    store.releaseLists();
    store.recordWidth("OTHER", 80, 1);  // released lists record nothing
    EXPECT_TRUE(store.StoredNames.isEmpty());
}

TEST(GridLayoutStore, StoredNumbersReadAsMoneyTexts)
{
    // Currency sign, commas and outer spaces are dropped, and so are trailing zeros after the
    // point. A comma is never a decimal point, so 20,85 reads 2085, and a text without a number
    // reads 0.
    for (const auto& [text, number] : {std::pair{"￥2,085.50", "2085.5"}, std::pair{"abc", "0"}, std::pair{"", "0"},
                                       std::pair{"20,85", "2085"}, std::pair{" 3 ", "3"}})
        EXPECT_EQ(TGridLayoutStore::NormalizedNumber(text), number) << text;
}

}  // namespace
