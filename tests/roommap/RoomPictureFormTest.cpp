/*
 * Runs the room map form, its settings dialog and its room editor against a seeded database, once
 * per engine. A test grants rights, opens the form, picks a project in the tree and reads the
 * cells, or hovers a cell so that RoomButton stands for that room and a click opens its editor. A
 * modal dialog blocks the click that opens it, so its handler is queued in dialogs beforehand,
 * while message texts gather in boxes until cleared. Several tests change rows from inside a
 * handler, when the dialog still holds what it read before.
 */
#include "component/ProjectFixture.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/find/KXFindForm.h"
#include "component/tree/KXTreeView.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"
#include "framework/KXQuery.h"
#include "rooms/RoomSubWindows.h"
#include "roommap/RoomMapModel.h"
#include "roommap/RoomMapSettings.h"
#include "roommap/RoomPictureForm.h"
#include "roommap/ShowEditRoomForm.h"
#include "support/DialogScript.h"
#include "support/PeerWait.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/UserGoneElsewhere.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

// Rights are granted under this group and program name, so both must match what the form looks up,
// or the tests would open it without rights.
const QString kGroup = "物业收费管理";
const QString kProgram = "物业状态图表显示";

class RoomPictureFormTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the inserts below need its database and its project tree.
        ProjectTreeTest::SetUp();
        InsertRightsUser("U1");
        GCurrentUserName = "U1";
        // 甲苑 (001) has two rooms of its own, 一栋 (001001) two, 二栋 (001002) none.
        insertRoom("R1", "001", "A1", "1", "未审核", "张三");
        // 已出租 is given no colour here, and the 旧状态 of R4 below is missing from the status table,
        // so two different ways of having no colour are covered.
        insertRoom("R2", "001", "A2", "2", "已出租", "");
        insertRoom("R3", "001001", "B1", "3", "未出租", "李四");
        insertRoom("R4", "001001", "B2", "4", "旧状态", "");
        // The stored colour is a TColor, whose bytes run blue, green, red from the high end:
        // $000000FF is pure red, read back as QColor(255, 0, 0).
        exec("UPDATE KX_ROOM_STATUS_TABLE SET STATUS_COLOR = '$000000FF' WHERE ROOM_STATUS = '未出租'");
        // Nine cells a row keep a project's header and its two rooms on one line, so the expected
        // positions do not depend on the window's width.
        WriteRoomMapSettings("U1", 9, 83);
    }

    void TearDown() override
    {
        // Counts dialogs that no handler was queued for. This is what catches a window opening in
        // a test that expects a refusal.
        EXPECT_EQ(dialogs.unexpected(), 0);
        ProjectTreeTest::TearDown();
    }

    // Gives the room a balance of 5 and an address made from its number, 地址A1 for A1, by which an
    // editor test recognises the room it opened.
    void insertRoom(const QString& key, const QString& project, const QString& roomId, const QString& order,
                    const QString& status, const QString& client)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS, CLIENT_NAME, "
             "ROOM_ADD, CLIENT_PAY_SURPLUS) VALUES (?, ?, ?, ?, ?, ?, ?, 5)",
             {key, project, roomId, order, status, client, "地址" + roomId});
    }

    // Grants the rights before the form is built and then lets pending events run, so that a test
    // starts with a shown and filled window.
    std::unique_ptr<TRoomPictureForm> open(const QStringList& rights = {"BROWSE_RIGHT"})
    {
        GrantRights("U1", kGroup, kProgram, rights);
        auto form = std::make_unique<TRoomPictureForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    // Makes the node with this id current. Ids grow by three digits a level, so the ancestors are
    // the prefixes of length 3, 6 and so on: for 001001 the node 001 is expanded first, while 001
    // itself needs just the root expanded. Placeholder items are passed over before their id is
    // asked for. A missing node fails the test but returns to the caller, which goes on.
    static void select(TRoomPictureForm& form, const QString& id)
    {
        TKXTreeView& tree = *form.KXTreeView;
        tree.expandItem(tree.RootNode());
        for (int length = 3; length < id.size(); length += 3)
            for (QTreeWidgetItemIterator it(&tree); *it; ++it)
                if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id.left(length))
                    tree.expandItem(*it);
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id) {
                tree.setCurrentItem(*it);
                return;
            }
        }
        FAIL() << "no node " << id.toStdString();
    }

    // An absent cell gives a null string, which compares equal to "", so a test for an empty text
    // cannot tell an absent cell from one without a caption.
    static QString cellText(TRoomPictureForm& form, int row, int column)
    {
        const TRoomMapCell* cell = form.Map->CellAt(row, column);
        return cell ? cell->caption : QString();
    }

    // Reads the row from the database again, past whatever the form or editor has cached. The
    // column name is joined into the SQL because a placeholder can stand for a value but not for
    // an identifier.
    QString stored(const QString& key, const QString& column)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT " + column + " FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?",
                                {key})
            .toString();
    }

    ScopedPresenter boxes;
    // Handlers are taken for the dialogs in the order they were queued, so a nested dialog's
    // handler is queued by the handler of the outer one, just before the click.
    ScopedModalScript dialogs;
};

TEST_P(RoomPictureFormTest, AProjectShowsItsOwnRoomsThenEachChildInTheStatusColours)
{
    auto form = open();
    EXPECT_TRUE(form->Map->Cells().cells.empty()) << "the root shows an empty map";
    // The grid keeps its 100 rows even with no cells, so the row count says nothing about how many
    // projects are shown.
    EXPECT_EQ(form->Map->rowCount(), 100);

    select(*form, "001");
    // The outer parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ((QStringList{cellText(*form, 0, 0), cellText(*form, 0, 1), cellText(*form, 0, 2)}),
              (QStringList{"甲苑", "A1", "A2"}));
    // A child starts a new row although the row above has six of its nine cells free.
    EXPECT_EQ((QStringList{cellText(*form, 1, 0), cellText(*form, 1, 1), cellText(*form, 1, 2)}),
              (QStringList{"一栋", "B1", "B2"}));
    EXPECT_EQ(cellText(*form, 2, 0), "") << "二栋 has no rooms: one empty row";
    const QColor browse = ColourFromTColor(GBrowseColor);
    EXPECT_EQ(form->Map->CellAt(0, 2)->colour, browse) << "a status without a colour";
    EXPECT_EQ(form->Map->CellAt(1, 2)->colour, browse) << "a status not in the table";
    EXPECT_EQ(form->Map->CellAt(1, 1)->colour, QColor(255, 0, 0));
    EXPECT_EQ(form->Map->CellAt(0, 0)->colour, kRoomMapHeader);
}

TEST_P(RoomPictureFormTest, HoveringARoomShowsItsNumberAndClientAndAHeaderShowsNothing)
{
    auto form = open();
    select(*form, "001");
    // The handler takes the column first and the row second, the reverse of CellAt: (1, 0) below
    // is the cell cellText reads as (0, 1), room A1.
    form->KXStrGrid1MouseEnterCell(0, 0);
    EXPECT_FALSE(form->RoomButton->isVisible());
    form->KXStrGrid1MouseEnterCell(1, 0);
    EXPECT_TRUE(form->RoomButton->isVisible());
    EXPECT_EQ(form->RoomButton->text(), "A1");
    EXPECT_EQ(form->RoomButton->toolTip(), "张三");
    // A2 has no client, so the tip must be emptied; otherwise it would still name the client of
    // A1, hovered just before.
    form->KXStrGrid1MouseEnterCell(2, 0);
    EXPECT_EQ(form->RoomButton->toolTip(), "");
    form->KXStrGrid1MouseEnterCell(5, 5);
    EXPECT_FALSE(form->RoomButton->isVisible()) << "an empty cell";
}

TEST_P(RoomPictureFormTest, AFindNeedsANodeAndHoldsForLaterProjects)
{
    auto form = open();
    // No find handler is queued at this point, so a find window opening despite the missing node
    // would be counted in TearDown.
    form->KXTreeView->setCurrentItem(nullptr);
    Click(form->button_find);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目(节点)"});

    select(*form, "001");
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) {
        find.ComboBox1->setCurrentIndex(find.ComboBox1->findText("房号"));
        find.ComboBox2->setCurrentIndex(find.ComboBox2->findText("等于"));
        TypeText(find.TextEdit, "B1");
        Click(find, "DownButton");
        Click(find, "SureButton");
    }));
    Click(form->button_find);
    // The header of 甲苑 goes together with its rooms A1 and A2, neither of which matches, and 一栋
    // moves up into row 0.
    EXPECT_EQ(cellText(*form, 0, 0), "一栋") << "no own room matches";
    EXPECT_EQ(cellText(*form, 0, 1), "B1");
    EXPECT_EQ(form->KX3DLabel1->Caption().left(5), "查找条件：");
    select(*form, "001001");
    // The header and B1. Had the condition been dropped on the change of project, B2 would make it
    // three.
    EXPECT_EQ(form->Map->Cells().cells.size(), 2u);
}

TEST_P(RoomPictureFormTest, SettingsAreCheckedKeptPerUserAndUnchangedOnesRefillNothing)
{
    auto form = open();
    select(*form, "001");
    // Enters both values through the dialog and confirms. A refused entry leaves the dialog open,
    // and the click below would not return until it is closed, hence the close flag for the
    // refused cases.
    const auto settings = [&](const QString& count, const QString& width, bool close = false) {
        dialogs.then(Acting<TSetRoomPictureForm>([=](TSetRoomPictureForm& dialog) {
            dialog.KXEdit1->setText(count);
            dialog.KXEdit2->setText(width);
            Click(dialog, "Button_ok");
            // An accepted entry has already closed the dialog, so the close button is pressed just
            // when it is still showing.
            if (close && dialog.isVisible())
                Click(dialog, "Button_close");
        }));
        ASSERT_TRUE(form->Button_Other->isVisible());
        ASSERT_TRUE(form->Button_Other->isEnabled());
        EXPECT_EQ(form->Button_Other->text(), "设置");
        QTest::mouseClick(form->Button_Other, Qt::LeftButton);
    };
    // Counts and widths are read whole: no text around a number, no fraction rounded away.
    const struct {
        // In each case one value is wrong and the other is valid, so exactly one message is
        // expected. An empty count is treated like zero, not as malformed. The twenty-digit count
        // lies beyond a 64-bit integer and must still be reported as too large. The limits are
        // probed one step outside: 301 against 300 and 1001 against 1000.
        QString count;
        QString width;
        QString refusal;
    } refused[] = {
        {"0", "80", "每行房屋数量必须大于零"},
        {"", "80", "每行房屋数量必须大于零"},
        {"-3", "80", "每行房屋数量必须大于零"},
        {"abc", "80", "每行房屋数量是错误的数据"},
        {"abc5", "80", "每行房屋数量是错误的数据"},
        {"5abc", "80", "每行房屋数量是错误的数据"},
        {"12￥5", "80", "每行房屋数量是错误的数据"},
        {"1 2", "80", "每行房屋数量是错误的数据"},
        {"5.5", "80", "每行房屋数量必须是整数"},
        {"4", "abc", "每个显示宽度是错误的数据"},
        {"4", "80.4", "每个显示宽度必须是整数"},
        {"4", "0", "每个显示宽度必须大于零"},
        {"301", "80", "每行房屋数量不能大于300"},
        {"100000000", "80", "每行房屋数量不能大于300"},
        {"99999999999999999999", "80", "每行房屋数量不能大于300"},
        {"4", "1001", "每个显示宽度不能大于1000"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE((c.count + " / " + c.width).toStdString());
        // Texts pile up from one round to the next; without this the second case would also see
        // the message of the first.
        boxes->boxes.clear();
        settings(c.count, c.width, true);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
    }
    // Nine is the count SetUp stored, so none of the refused entries reached the table.
    EXPECT_EQ(ReadRoomMapSettings("U1").columns, 9) << "nothing written";

    boxes->boxes.clear();
    // A leading blank and a fraction of zero are accepted, in contrast to the inner blank of "1 2"
    // and the real fraction of 80.4.
    settings(" 2", "90.0");
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(form->ColumnCount, 2);
    // With two cells a row the header and A1 fill row 0, and A2 wraps to the start of row 1.
    EXPECT_EQ(cellText(*form, 1, 0), "A2") << "two cells a row";
    EXPECT_EQ(ReadRoomMapSettings("U1").columns, 2);
    EXPECT_EQ(ReadRoomMapSettings("U1").width, 90);
    // A count of 0 is how the reader reports that a user has nothing stored.
    EXPECT_EQ(ReadRoomMapSettings("U2").columns, 0) << "another user keeps his own";

    // The yellow serves as a marker: filling the map again would build the cells from the rooms
    // and wipe it out.
    form->Map->SetCellColour(0, 1, Qt::yellow);
    settings("2", "90");
    EXPECT_EQ(form->Map->CellAt(0, 1)->colour, QColor(Qt::yellow)) << "unchanged settings do not refill";
}

// The settings row stands under its user: refused when another workstation deleted the user (and
// the row with him) while the dialog was open, and held while it is written, so that the user's
// delete waits. On SQLite the test's transaction's write lock holds every row anyway, so only
// PostgreSQL shows the user's row held.
TEST_P(RoomPictureFormTest, SettingsOfAUserDeletedMeanwhileAreRefusedAndTheirWriteHoldsTheUser)
{
    auto form = open();
    // The user's delete as the user window runs it.
    const QStringList removal{"DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'",
                              "DELETE FROM SYS_ROOM_PICTURE_TABLE WHERE USE_ID = 'U1'",
                              "DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U1'"};
    dialogs.then(Acting<TSetRoomPictureForm>([&](TSetRoomPictureForm& dialog) {
        dialog.KXEdit1->setText("4");
        dialog.KXEdit2->setText("90");
        // The delete runs to its end while the dialog is open, so the user is gone by the time OK
        // is clicked.
        SqlPeer remover(database(), removal);
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        Click(dialog, "Button_ok");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "Button_close");
    }));
    QTest::mouseClick(form->Button_Other, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"该用户已被其它用户删除，不能保存物业状态图设置"});
    // A message shown inside a transaction would keep its locks for as long as the user takes to
    // answer, so the refusal has to come after the transaction has ended.
    EXPECT_EQ(boxes->textsInTransaction(), QStringList{});
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_PICTURE_TABLE").toInt(), 0);

    // The user must exist again, or the write below would be refused like the one in the dialog.
    exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('U1', 'U1', 'x')");
    // Keeps the transaction open past the write, so that whatever the write locked is still locked
    // when the peer tries its delete.
    SqlTransaction around(kMainDatabaseName);
    WriteRoomMapSettings("U1", 4, 90);
    EXPECT_EQ(ReadRoomMapSettings("U1").columns, 4);
    // Just the last statement, the delete of the user's own row, is tried. It has to wait on the
    // user, not on the rights or the settings row.
    EXPECT_TRUE(PeerIsHeldOff(database(), around, {removal.last()}));
}

// The settings dialog was open before another workstation deleted or stopped its user: nothing is
// stored, and the dialog says why.
TEST_P(RoomPictureFormTest, SettingsOfAUserGoneOrStoppedMeanwhileAreRefused)
{
    const ScopedCheckedUser checked;
    auto form = open();
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "U1")) {
        SCOPED_TRACE(gone.what);
        // Puts the state back for the next case, dependent rows before the user they belong to.
        // The settings row written by SetUp goes too, so a count of 0 at the end of the round
        // proves that nothing was stored.
        exec("DELETE FROM SYS_ROOM_PICTURE_TABLE");
        exec("DELETE FROM SYS_RIGHT_TABLE");
        exec("DELETE FROM SYS_USER_TABLE");
        InsertRightsUser("U1");
        boxes->boxes.clear();
        dialogs.then(Acting<TSetRoomPictureForm>([&](TSetRoomPictureForm& dialog) {
            dialog.KXEdit1->setText("4");
            dialog.KXEdit2->setText("90");
            // Runs the case's statements between the opening of the dialog and the click on OK,
            // the gap in which a check made at opening is out of date.
            SqlPeer other(database(), gone.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            Click(dialog, "Button_ok");
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, "Button_close");
        }));
        QTest::mouseClick(form->Button_Other, Qt::LeftButton);
        EXPECT_EQ(boxes->texts(), QStringList{gone.refusal});
        EXPECT_EQ(boxes->textsInTransaction(), QStringList{});
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_PICTURE_TABLE").toInt(), 0);
    }
}

// Adds the way into a room's editor to the same seeded map. As a suite of its own it needs its own
// line for the engines at the end.
class RoomMapEditorTest : public RoomPictureFormTest {
protected:
    // Opens the editor of the room in the map's cell, acts in it, closes it.
    void inEditor(TRoomPictureForm& form, int row, int column, std::function<void(TShowEditRoomForm&)> act)
    {
        // The hover comes first because RoomButton opens the room it was last placed on. The
        // arguments are swapped here, since this helper takes row and column like CellAt.
        form.KXStrGrid1MouseEnterCell(column, row);
        dialogs.then(Acting<TShowEditRoomForm>([act](TShowEditRoomForm& editor) {
            act(editor);
            // An action may leave the editor in the middle of an edit, after a refused save for
            // example; the edit is cancelled before the editor is closed.
            if (editor.QyShow->isEditing())
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        Click(form.RoomButton);
    }
};

TEST_P(RoomMapEditorTest, AStaleSaveIsRefusedAndTheBalanceIsNeverWritten)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    select(*form, "001");
    inEditor(*form, 0, 1, [&](TShowEditRoomForm& editor) {
        EXPECT_EQ(editor.Label24->Caption(), "地址A1");
        Click(editor, "button_edit");
        ASSERT_TRUE(editor.QyShow->isEditing());
        auto* name = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_CLIENT_NAME"));
        ASSERT_NE(name, nullptr);
        name->setText("王五");
        // Another workstation takes a payment and renames the client meanwhile.
        QSqlQuery other(database().openSecondConnection("Second"));
        // The update comes from a second connection after the edit began, so the editor still
        // holds the old client name and balance.
        ASSERT_TRUE(other.exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 80, CLIENT_NAME = '赵六' "
                               "WHERE ROOM_RECORD_ID = 'R1'"))
            << other.lastError().text().toStdString();
        Click(editor, "button_save");
        EXPECT_EQ(boxes->texts(), QStringList{"数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"});
    });
    // The other workstation's name stands, so the refused save wrote no part of its row.
    EXPECT_EQ(stored("R1", "CLIENT_NAME"), "赵六");
    EXPECT_EQ(stored("R1", "CLIENT_PAY_SURPLUS").toDouble(), 80);

    // This round changes just the balance behind the editor's back. The save must go through, so a
    // changed balance does not count as a stale record.
    boxes->boxes.clear();
    inEditor(*form, 0, 1, [&](TShowEditRoomForm& editor) {
        Click(editor, "button_edit");
        auto* name = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit_CLIENT_NAME"));
        name->setText("王五");
        exec("UPDATE KX_ROOM_TABLE SET CLIENT_PAY_SURPLUS = 95 WHERE ROOM_RECORD_ID = 'R1'");
        Click(editor, "button_save");
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    });
    EXPECT_EQ(stored("R1", "CLIENT_NAME"), "王五");
    // The editor was opened when the balance was 80. Had the save written the whole row, 80 would
    // have replaced the 95.
    EXPECT_EQ(stored("R1", "CLIENT_PAY_SURPLUS").toDouble(), 95) << "the save leaves the balance alone";
}

TEST_P(RoomMapEditorTest, ARoomDeletedElsewhereIsSaidSoAndNoEditorOpens)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    select(*form, "001");
    // The map was filled before this delete and still shows A1, so the click has to find out for
    // itself that the room is gone.
    QSqlQuery other(database().openSecondConnection("Second"));
    ASSERT_TRUE(other.exec("DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'"));
    // The hover and click are done by hand here, because inEditor would queue a handler for an
    // editor that is not to open.
    const int before = dialogs.opened();
    form->KXStrGrid1MouseEnterCell(1, 0);
    Click(form->RoomButton);
    EXPECT_EQ(dialogs.opened(), before) << "an editor of no room was opened";
    EXPECT_EQ(boxes->texts(), QStringList{"该记录已被其它用户删除或在其它窗口被删除"});
}

TEST_P(RoomMapEditorTest, OnlyARoomInItsInitialStatusIsEdited)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    select(*form, "001");
    // Cell (0, 2) is room A2, which SetUp stored as 已出租.
    inEditor(*form, 0, 2, [&](TShowEditRoomForm& editor) {
        EXPECT_EQ(editor.RoomStatus(), "已出租");
        Click(editor, "button_edit");
        EXPECT_FALSE(editor.QyShow->isEditing());
    });
    EXPECT_FALSE(boxes->texts().isEmpty()) << "the refusal is explained";
}

TEST_P(RoomMapEditorTest, AStaleAuditIsRefusedAndAnAuditRecoloursTheCell)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    select(*form, "001");
    inEditor(*form, 0, 1, [&](TShowEditRoomForm& editor) {
        // The editor has already loaded the room as 未审核, so its view of the status is out of date
        // when the audit starts.
        exec("UPDATE KX_ROOM_TABLE SET STATUS = '已出租' WHERE ROOM_RECORD_ID = 'R1'");
        dialogs.then(Acting<TSetStatusForm>([](TSetStatusForm& status) {
            status.KXComboBox1->setCurrentIndex(status.KXComboBox1->findText("未出租"));
            Click(status, "Button_ok");
        }));
        Click(editor, "button_Ok");
    });
    // The message names the status now in the table, not the one the editor shows or the one just
    // picked.
    EXPECT_EQ(boxes->texts(), QStringList{"该房产的状态已经被其他用户审核成 已出租，请重新打开窗口刷新数据后再审核"});
    EXPECT_EQ(stored("R1", "STATUS"), "已出租");

    // The initial status is restored and the editor opened anew, so this time the loaded and the
    // stored status agree and the audit goes through.
    exec("UPDATE KX_ROOM_TABLE SET STATUS = '未审核' WHERE ROOM_RECORD_ID = 'R1'");
    inEditor(*form, 0, 1, [&](TShowEditRoomForm& editor) {
        dialogs.then(Acting<TSetStatusForm>([](TSetStatusForm& status) {
            status.KXComboBox1->setCurrentIndex(status.KXComboBox1->findText("未出租"));
            Click(status, "Button_ok");
        }));
        Click(editor, "button_Ok");
    });
    EXPECT_EQ(stored("R1", "STATUS"), "未出租");
    // Red is the colour SetUp gave 未出租. The project is not selected again, so the audit itself
    // must have updated the cell.
    EXPECT_EQ(form->Map->CellAt(0, 1)->colour, QColor(255, 0, 0)) << "the cell follows the new status";
    EXPECT_EQ(form->Map->CellAt(0, 1)->caption, "A1");
}

TEST_P(RoomMapEditorTest, SideButtonsOpenTheRegisteredWindowsOfTheRoom)
{
    QString opened;
    // Window number 4 belongs to SpeedButtons[3], as the buttons count from 0. The callback notes
    // which room the context carries when the button is clicked.
    RegisterRoomSubWindow({4, [] { return QString("物业电子文档"); }, "", [] { return QString("没有物业记录"); }, "",
                           {}, [&](RoomSubWindowContext& context) {
                               opened = context.RoomQuery.fieldByName("ROOM_RECORD_ID").asString();
                           }});
    auto form = open();
    select(*form, "001");
    inEditor(*form, 0, 2, [&](TShowEditRoomForm& editor) {
        EXPECT_TRUE(editor.SpeedButtons[3]->isEnabled());
        EXPECT_FALSE(editor.SpeedButtons[2]->isEnabled()) << "nobody registered the charge items";
        Click(editor.SpeedButtons[3]);
    });
    // The registration outlives the form, and its callback refers to the local variable opened, so
    // it has to be removed before the test returns.
    UnregisterRoomSubWindow(4);
    EXPECT_EQ(opened, "R2");
}

// A stored value no screen can show counts as none stored: the window opens with the cells that fit.
TEST_P(RoomPictureFormTest, StoredSettingsBeyondAScreenFallBackToTheDefault)
{
    GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
    for (const char* count : {"100000000", "2147483647", "-5"}) {
        SCOPED_TRACE(count);
        // The row is changed before the form is built, which reads its settings on opening. The
        // width of 50000 is out of range in each round, so both values must fall back.
        exec("UPDATE SYS_ROOM_PICTURE_TABLE SET COL_COUNT = ?, COL_WIDTH = ? WHERE USE_ID = 'U1'", {count, "50000"});
        EXPECT_EQ(ReadRoomMapSettings("U1").columns, 0);
        EXPECT_EQ(ReadRoomMapSettings("U1").width, 0);
        auto form = std::make_unique<TRoomPictureForm>();
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(form->KXStrGrid1->horizontalHeader()->defaultSectionSize(), kRoomMapDefaultWidth);
        // The expected count is computed from the viewport's real width, which keeps the test
        // independent of the screen it runs on.
        EXPECT_EQ(form->ColumnCount, RoomMapColumns(0, kRoomMapDefaultWidth, form->KXStrGrid1->viewport()->width()));
        select(*form, "001");
        EXPECT_EQ(cellText(*form, 0, 1), "A1");
    }
    // Written out of range, a value is stored as none.
    WriteRoomMapSettings("U1", 100000000, 300);
    // The two values are judged separately: the count of 100000000 is dropped, while the width of
    // 300 lies within its limit and is kept.
    EXPECT_EQ(ReadRoomMapSettings("U1").columns, 0);
    EXPECT_EQ(ReadRoomMapSettings("U1").width, 300);
}

TEST(RoomMapColumns, AStoredCountHoldsElseTheCellsThatFit)
{
    // A stored count wins even where more would fit: 4 stays 4 although 900 / 83 allows 10.
    // Without one the width is divided and the rest dropped, 850 / 100 giving 8, and a grid of 30,
    // narrower than one cell, still gets 1.
    const struct {
        int count, width, gridWidth, expected;
    } cases[] = {{4, 83, 900, 4}, {0, 83, 830, 10}, {0, 100, 850, 8}, {0, 100, 750, 7}, {0, 100, 30, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomMapColumns(c.count, c.width, c.gridWidth), c.expected) << c.count << " " << c.gridWidth;
}

// A TEST_P suite runs just for the parameters it is instantiated with, so the derived fixture is
// listed as well as its base.
TENEMO_ON_EVERY_ENGINE(RoomPictureFormTest);
TENEMO_ON_EVERY_ENGINE(RoomMapEditorTest);

}  // namespace
