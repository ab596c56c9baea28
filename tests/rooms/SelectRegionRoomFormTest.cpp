/*
 * Checks the room picker from its cell helpers up to the caller that reads the choice. Selecting a
 * project in the tree loads its rooms, and those of the projects below it, into a fixed-size grid
 * behind a cell for the project itself. Hovering over a cell raises one shared button there, and
 * pressing it fills the Result fields and accepts the dialog. The fixture owns one form for the
 * whole test, so the loaded project, hovered cell and results carry over between steps. Rooms must
 * be inserted before their project is selected, since selecting the same one twice in a row does
 * not read again.
 */
#include "component/edit/KXButton.h"
#include "component/grid/KXStrGrid.h"
#include "component/tree/KXTreeView.h"
#include "component/ProjectFixture.h"
#include "foundation/SessionUser.h"
#include "foundation/ModalRunner.h"
#include "framework/FormControls.h"
#include "rooms/RoomOwnerPicker.h"
#include "rooms/SelectRegionRoomForm.h"
#include "support/DialogScript.h"
#include "support/UnreachableInput.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RoomCells, ColumnCountRoundsHalfToEven)
{
    // The expected counts fit width / 83 less a half, rounded half to even: 747 gives 8.5 and so
    // 8, 664 gives 7.5 and also 8, 830 gives 9.5 and so 10. Ordinary rounding would turn 747 into
    // 9 and 83 into 1.
    const struct {
        int width;
        int columns;
    } cases[] = {{706, 8}, {747, 8} /* 8.5 */, {664, 8} /* 7.5 */, {83, 0} /* 0.5 */, {830, 10}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomGridColumnCount(c.width), c.columns) << c.width;
}

TEST(RoomCells, HintAndPaint)
{
    RoomCell room{.address = "甲苑一栋", .roomId = "101", .text = "101"};
    EXPECT_EQ(RoomCellHint(room), "甲苑一栋101");  // no blank without an occupant
    room.clientName = "张三";
    EXPECT_EQ(RoomCellHint(room), "甲苑一栋101 张三");

    RoomCell project{.address = "甲苑", .text = "甲苑", .colour = kProjectCellColour};
    EXPECT_EQ(RoomCellHint(project), "甲苑");

    const auto paint = [](const RoomCell* cell, bool chosen, const QString& text) {
        const RoomCellPaint p = PaintOfRoomCell(cell, chosen, text);
        return std::pair{p.background, p.text};
    };
    EXPECT_EQ(paint(nullptr, false, ""), std::pair(kRoomCellColour, kBlack));
    // Without a cell, neither the chosen flag nor the text changes the colours.
    EXPECT_EQ(paint(nullptr, true, "x"), std::pair(kRoomCellColour, kBlack));
    EXPECT_EQ(paint(&project, false, "甲苑"), std::pair(kProjectCellColour, kBlack));
    // Choosing a cell swaps its two colours. In the case after this one, a blank text takes
    // precedence over the cell's own colour.
    EXPECT_EQ(paint(&project, true, "甲苑"), std::pair(kBlack, kProjectCellColour));
    EXPECT_EQ(paint(&project, false, ""), std::pair(kRoomCellColour, kBlack));
}

TEST(RoomCells, GridFillsRowByRowAndStopsWhenFull)
{
    // Three columns by two rows: item i lands in column i % 3 and row i / 3, so item 3 opens the
    // second row and item 6 is refused.
    RoomCellGrid grid(3, 2);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(grid.place(RoomCell{.text = QString::number(i)}), i < 6) << i;
    ASSERT_EQ(grid.cells().size(), 6u);
    ASSERT_NE(grid.at(0, 1), nullptr);
    EXPECT_EQ(grid.at(0, 1)->text, "3");
    EXPECT_EQ(grid.at(2, 1)->row, 1);
    EXPECT_EQ(grid.at(2, 1)->col, 2);
    // A column past the end must not run on into the next row: at(3, 0) is null although a fourth
    // cell is filled.
    EXPECT_EQ(grid.at(3, 0), nullptr);
    EXPECT_EQ(grid.at(0, 2), nullptr);
    EXPECT_EQ(grid.at(-1, 0), nullptr);
}

class SelectRegionRoomFormTest : public ProjectTreeTest {
protected:
    // An empty client is stored as NULL. The stored address is built from the project id, 地址001001
    // for example, so it cannot be confused with the 甲苑一栋 that a project cell takes from the tree.
    void insertRoom(const QString& key, const QString& project, const QString& roomId, const QString& order,
                    const QString& client = {})
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES (?, ?, ?, ?, ?, ?)",
             {key, project, roomId, client.isEmpty() ? QVariant() : QVariant(client), order, "地址" + project});
    }

    // Finds only nodes that are already in the tree; a child whose parent has not been opened yet
    // gives null. Placeholders are skipped before their id is asked for.
    QTreeWidgetItem* node(const QString& id)
    {
        for (QTreeWidgetItemIterator it(form.KXTreeView()); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && form.KXTreeView()->GetNodeId(*it) == id)
                return *it;
        return nullptr;
    }

    // Selects the project, opening its parents first as a user would.
    void select(const QString& id)
    {
        // Ids grow by three digits a level: for 001001 the loop opens 001 and stops before the
        // node itself, and for 001 it does not run. Each parent is looked up only after the one
        // above it was opened.
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = node(id.left(length)))
                form.KXTreeView()->expandItem(parent);
        QTreeWidgetItem* item = node(id);
        ASSERT_NE(item, nullptr) << id.toStdString();
        form.KXTreeView()->setCurrentItem(item);
    }

    // Reads row by row and leaves out blank cells, so the expected lists show the order of the
    // rooms without depending on where a row ends. Cells takes the column first.
    QStringList gridTexts()
    {
        QStringList texts;
        TKXStrGrid* grid = form.KXStrGrid1();
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int col = 0; col < grid->columnCount(); ++col)
                if (!grid->Cells(col, row).isEmpty())
                    texts << grid->Cells(col, row);
        return texts;
    }

    // Sends the move straight to the viewport, so the real mouse pointer plays no part. The model
    // index takes row before column, the reverse of this helper's arguments.
    void hover(int col, int row)
    {
        TKXStrGrid* grid = form.KXStrGrid1();
        const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
        QMouseEvent move(QEvent::MouseMove, at, grid->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &move);
    }

    // Asks the grid's drawing hook for its brush instead of rendering pixels; the default brush
    // passed in has no colour of its own to give.
    QColor paintedBackground(int col, int row)
    {
        TKXStrGrid* grid = form.KXStrGrid1();
        return grid->cellDrawing(row, col, 0, QBrush(), grid->font(), QColor()).brush.color();
    }

    TSelectRegionRoomForm form;
};
TENEMO_ON_EVERY_ENGINE(SelectRegionRoomFormTest);

TEST_P(SelectRegionRoomFormTest, ShowsTheSubtreesRoomsInOrderAfterTheProjectCell)
{
    // ROOM_ORDER interleaves the two buildings; equal orders fall back to ROOM_ID.
    insertRoom("E1", "001002", "201", "001002001");
    insertRoom("E2", "001001", "102", "001001002");
    insertRoom("E3", "001001", "101", "001001001");
    insertRoom("E4", "001002", "203", "001001002");
    insertRoom("E5", "001", "会所", "001000001");
    insertRoom("E6", "003", "丙1", "003000001");  // another project
    // These five bring the total to ten rooms, which with the project cell makes eleven cells,
    // enough to spill into a second row of eight columns.
    for (int i = 0; i < 5; ++i)
        insertRoom(QString("F%1").arg(i), "001002", QString("3%1").arg(i), QString("001003%1").arg(i));
    form.show();
    EXPECT_EQ(form.windowTitle(), "物业选择窗口");
    EXPECT_TRUE(gridTexts().isEmpty());
    // Showing the form counts the root as loaded, with nothing in the grid.
    EXPECT_EQ(form.LoadedNodeId(), "G001");

    select("001");
    EXPECT_EQ(form.NodeName(), "甲苑");
    // 102 and 203 share the order 001001002, so ROOM_ID decides between them, and 203 comes before
    // 201 although both are in the same building.
    EXPECT_EQ(gridTexts(), (QStringList{"甲苑", "会所", "101", "102", "203", "201", "30", "31", "32", "33", "34"}));
    ASSERT_EQ(form.Cells().cells().size(), 11u);
    const RoomCell* project = form.Cells().at(0, 0);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->roomTypeId, "001");
    EXPECT_EQ(project->address, "甲苑");
    EXPECT_TRUE(project->roomRecordId.isEmpty());
    EXPECT_EQ(paintedBackground(0, 0), ColourFromTColor(kProjectCellColour));
    // The ninth cell wraps to the next row.
    ASSERT_NE(form.Cells().at(0, 1), nullptr);
    EXPECT_EQ(form.Cells().at(0, 1)->roomId, "32");
    EXPECT_EQ(form.KXStrGrid1()->Cells(0, 1), "32");
    EXPECT_EQ(paintedBackground(5, 2), ColourFromTColor(kRoomCellColour));

    select("001001");
    EXPECT_EQ(gridTexts(), (QStringList{"一栋", "101", "102"}));
    // The cell displays the node's own name, but its address joins the names from the first level
    // down.
    EXPECT_EQ(form.Cells().at(0, 0)->address, "甲苑一栋");
}

TEST_P(SelectRegionRoomFormTest, ReadsOnlyOnChangeAndClearsOnRootOrEmptyProject)
{
    insertRoom("E1", "001001", "101", "001001001");
    form.show();
    select("001");
    EXPECT_EQ(gridTexts(), (QStringList{"甲苑", "101"}));

    // The same project again is not read again: the new room stays out of the grid.
    insertRoom("E2", "001001", "102", "001001002");
    // With no current item NodeId falls back to the root, yet the grid still belongs to 001, so
    // selecting 001 again is no change.
    form.KXTreeView()->setCurrentItem(nullptr);
    EXPECT_EQ(form.NodeId(), "G001");
    select("001");
    EXPECT_EQ(gridTexts(), (QStringList{"甲苑", "101"}));

    // Unlike clearing the current item, selecting the root empties the grid and forgets the loaded
    // project, which is why the next selection of 001 finds room 102.
    form.KXTreeView()->setCurrentItem(form.KXTreeView()->RootNode());
    EXPECT_TRUE(gridTexts().isEmpty());
    EXPECT_TRUE(form.Cells().cells().empty());

    select("001");
    EXPECT_EQ(gridTexts(), (QStringList{"甲苑", "101", "102"}));

    // 丙苑 has no room: no project cell either.
    select("003");
    EXPECT_TRUE(gridTexts().isEmpty());
    EXPECT_TRUE(form.Cells().cells().empty());
    // The row count stays fixed even when nothing is shown, so an empty project does not shrink
    // the grid.
    EXPECT_EQ(form.KXStrGrid1()->rowCount(), kRoomGridRows);
}

TEST_P(SelectRegionRoomFormTest, TheEighthHundredthRoomIsNotShown)
{
    for (int chunk = 0; chunk < 8; ++chunk) {
        QStringList rows;
        // The order is padded with zeros because it is compared as text: without padding, 10 would
        // sort before 9.
        for (int i = chunk * 100; i < chunk * 100 + 100; ++i)
            rows << QString("('R%1', '003', 'N%1', '%2')").arg(i, 3, 10, QChar('0')).arg(i, 6, 10, QChar('0'));
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER) VALUES " + rows.join(","));
    }
    form.show();
    select("003");
    ASSERT_EQ(form.Cells().cells().size(), 800u);
    // Eight columns by 100 rows hold 800 cells and the project cell takes the first, so the last
    // cell, index 799, holds N798 and N799 finds no place.
    ASSERT_NE(form.Cells().at(7, 99), nullptr);
    EXPECT_EQ(form.Cells().at(7, 99)->roomId, "N798");
    EXPECT_EQ(form.KXStrGrid1()->Cells(7, 99), "N798");
    EXPECT_FALSE(gridTexts().contains("N799"));
}

TEST_P(SelectRegionRoomFormTest, HoverRaisesTheButtonWithTheHint)
{
    insertRoom("E1", "001001", "101", "001001001");
    insertRoom("E2", "001001", "102", "001001002", "张三");
    form.show();
    select("001001");
    TKXButton* button = form.RoomButton();
    EXPECT_FALSE(button->isVisible());

    hover(1, 0);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), "101");
    EXPECT_EQ(button->toolTip(), "地址001001101");
    EXPECT_EQ(button->Color(), ColourFromTColor(kRoomCellColour));
    EXPECT_EQ(form.HoverCol(), 1);
    EXPECT_EQ(form.HoverRow(), 0);
    TKXStrGrid* grid = form.KXStrGrid1();
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    // The button is placed in the form's coordinates, not the viewport's, so the cell's corner has
    // to be mapped before comparing.
    EXPECT_EQ(button->geometry(), QRect(grid->viewport()->mapTo(&form, cell.topLeft()), cell.size()));

    hover(2, 0);
    EXPECT_EQ(button->toolTip(), "地址001001102 张三");

    hover(0, 0);
    EXPECT_EQ(button->text(), "一栋");
    EXPECT_EQ(button->toolTip(), "甲苑一栋");
    EXPECT_EQ(button->Color(), ColourFromTColor(kProjectCellColour));

    // An empty cell hides the button and keeps the last hovered cell.
    hover(5, 3);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(form.HoverCol(), 0);

    // Raises the button again first, so that the move over the tree is what hides it.
    hover(1, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), form.KXTreeView()->viewport()->mapToGlobal(QPointF(5, 5)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.KXTreeView()->viewport(), &move);
    EXPECT_FALSE(button->isVisible());
}

TEST_P(SelectRegionRoomFormTest, CallerReadsTheChosenRoomAfterOk)
{
    insertRoom("E1", "001001", "101", "001001001");
    insertRoom("E2", "001001", "102", "001001002", "张三");
    ScopedModalScript script;
    QColor chosenBackground;
    script.then(Acting<TSelectRegionRoomForm>([&](TSelectRegionRoomForm& picker) {
        // The lambda uses the fixture's helpers, which work on the member form, so the dialog that
        // opened has to be that same object.
        ASSERT_EQ(&picker, &form);
        select("001001");
        hover(2, 0);
        QTest::mouseClick(form.RoomButton(), Qt::LeftButton);
        // Read inside the handler, while the choice still stands; the next showing resets it.
        chosenBackground = paintedBackground(2, 0);
    }));
    form.HeaderLocked = true;
    ASSERT_EQ(RunModal(form), QDialog::Accepted);
    EXPECT_EQ(form.ResultRoomRecordId, "E2");
    EXPECT_EQ(form.ResultRoomTypeId, "001001");
    EXPECT_EQ(form.ResultRoomAdd, "地址001001");
    EXPECT_EQ(form.ResultRoomId, "102");
    EXPECT_EQ(form.ResultClientName, "张三");
    EXPECT_EQ(chosenBackground, ColourFromTColor(kBlack));

    // The next showing starts from the root with an empty grid; the results wait for the next click.
    script.then(Acting<TSelectRegionRoomForm>([&](TSelectRegionRoomForm& picker) {
        EXPECT_EQ(picker.KXTreeView()->currentItem(), picker.KXTreeView()->RootNode());
        EXPECT_TRUE(gridTexts().isEmpty());
        EXPECT_EQ(picker.ChosenCol(), -1);
        Click(picker, "Button_Close");
    }));
    EXPECT_EQ(RunModal(form), QDialog::Rejected);
    // A close leaves the earlier results in place, so a caller must look at the dialog's return
    // value before reading them.
    EXPECT_EQ(form.ResultRoomRecordId, "E2");
}

// The owner picker of the room kinds hands back the chosen room, and nothing for a project or a close.
TEST_P(SelectRegionRoomFormTest, TheRoomOwnerPickerGivesTheChosenRoomOnly)
{
    struct Case {
        const char* name;
        bool allProjects;
        const char* roomRecordId;  // null: the picker is closed
        bool chosen;
    };
    const Case cases[] = {
        {"room", false, "E2", true},
        {"room among every project", true, "E3", true},
        {"project cell", false, "", false},
        {"closed", true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedModalScript script;
        script.then(Acting<TSelectRegionRoomForm>([&](TSelectRegionRoomForm& picker) {
            EXPECT_TRUE(picker.HeaderLocked);
            EXPECT_EQ(picker.AllProjects, c.allProjects);
            if (!c.roomRecordId) {
                Click(picker, "Button_Close");
                return;
            }
            // The results are set directly, without tree or grid, so only the translation into
            // owner values is under test.
            picker.ResultRoomRecordId = c.roomRecordId;
            picker.ResultRoomTypeId = "001001";
            picker.ResultRoomAdd = "甲苑一栋";
            picker.ResultRoomId = "102";
            picker.ResultClientName = "张三";
            picker.accept();
        }));
        const std::optional<OwnerValues> owner = PickRoomOwner({nullptr, c.allProjects});
        // An accepted dialog with an empty room id counts as no choice, so the caller gets the
        // same empty optional as for a close.
        ASSERT_EQ(owner.has_value(), c.chosen);
        if (!c.chosen)
            continue;
        const OwnerValues expected{{"ROOM_RECORD_ID", QString(c.roomRecordId)},
                                   {"ROOM_ADD", QString("甲苑一栋")},
                                   {"ROOM_ID", QString("102")},
                                   {"CLIENT_NAME", QString("张三")},
                                   {"ROOM_TYPE_ID", QString("001001")}};
        EXPECT_EQ(*owner, expected);
    }
}

TEST_P(SelectRegionRoomFormTest, ProjectCellIsChosenOnlyWhenNotLocked)
{
    insertRoom("E1", "001002", "201", "001002001");
    form.HeaderLocked = true;
    form.show();
    select("001");
    hover(0, 0);
    // With the header locked the button is not even raised over the project cell.
    EXPECT_FALSE(form.RoomButton()->isVisible());
    {
        const AllowUnreachableInput allow("a press that reaches the hidden button must still choose nothing");
        QTest::mouseClick(form.RoomButton(), Qt::LeftButton);
    }
    EXPECT_TRUE(form.isVisible());
    // The result is still 0 and the form still visible, so the press neither accepted nor closed
    // it.
    EXPECT_EQ(form.result(), 0);
    EXPECT_EQ(form.ChosenCol(), -1);

    // Unlocked, the project cell answers with the project and no room.
    form.HeaderLocked = false;
    // Hiding and showing starts a new round with an empty grid, so the project has to be selected
    // again.
    form.hide();
    form.show();
    select("001");
    hover(5, 5);  // the mouse leaves the cell it stood on before the window closed
    hover(0, 0);
    EXPECT_TRUE(form.RoomButton()->isVisible());
    QTest::mouseClick(form.RoomButton(), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(form.ResultRoomRecordId.isEmpty());
    EXPECT_TRUE(form.ResultRoomId.isEmpty());
    EXPECT_EQ(form.ResultRoomTypeId, "001");
    EXPECT_EQ(form.ResultRoomAdd, "甲苑");
}

// Skips placeholders, so a root with no projects gives an empty list; a null root does too.
QStringList FirstLevel(TSelectRegionRoomForm& form)
{
    QStringList names;
    QTreeWidgetItem* root = form.KXTreeView()->RootNode();
    for (int i = 0; root && i < root->childCount(); ++i)
        if (!TKXTreeView::IsPlaceholder(root->child(i)))
            names << root->child(i)->text(0);
    return names;
}

TEST_P(SelectRegionRoomFormTest, TreeShowsOnlyTheUsersProjectsUnlessAllMaySee)
{
    form.show();
    EXPECT_EQ(form.KXTreeView()->RootNode()->text(0), "物业项目");
    EXPECT_EQ(FirstLevel(form), (QStringList{"丙苑", "甲苑"}));
    // The form is hidden before each change because the first level is filled on showing, from the
    // flags and the user as they are then.
    form.hide();

    form.AllProjects = true;
    form.show();
    EXPECT_EQ(FirstLevel(form), (QStringList{"丙苑", "甲苑", "乙苑"}));
    form.hide();

    form.AllProjects = false;
    // The system user sees the third project although AllProjects is off again: either flag is
    // enough.
    GIsSystemUser = true;
    form.show();
    EXPECT_EQ(FirstLevel(form).size(), 3);
    form.hide();

    GIsSystemUser = false;
    GCurrentUserId = "U2";
    form.show();
    EXPECT_TRUE(FirstLevel(form).isEmpty());
}

}  // namespace
