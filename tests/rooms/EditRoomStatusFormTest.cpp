/*
 * Drives the window in which the room statuses are kept, with their kind, colour and order, and
 * checks the list, the message boxes and the stored rows. A test grants rights to U1, shows the
 * window and works it by clicks and keys, while `boxes` answers questions and `dialogs` handles
 * modal windows. Since rooms store their status by name, renaming and deleting a status also
 * concern the room table, and several tests let an SqlPeer hold an uncommitted write meanwhile. In
 * those the order matters: waitHeld() before the click whose save or delete has to wait, finish()
 * after it, and then the checks.
 */
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/OwnerHold.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/FormControls.h"
#include "framework/KXQuery.h"
#include "rooms/EditRoomStatusForm.h"
#include "rooms/RoomStatusRecords.h"
#include "rooms/RoomWindows.h"
#include "shell/MainForm.h"
#include "shell/MainMenu.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/UserFixture.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString kGroup = "基本数据录入编辑";
const QString kProgram = "物业状态颜色录入编辑";
const QString kOneInitialStatus = "已有状态类别是\"初始状态\"的房屋状态,\"初始状态\"只能有一个";
const QString kStatusInUse = "有该物业状态的物业记录，不能删除该物业状态";
const QString kDeleteQuestion = "请确认是否删除 ?";
// In hex E1, FF, F0; the seeded initial status shows it both in the colour box and in its grid
// row.
const QColor kSeededColour(225, 255, 240);

class EditRoomStatusFormTest : public SchemaDatabaseTest {
protected:
    // The base goes first, as the user is inserted into the database that it prepares, and the
    // user must exist before the log-on.
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertRightsUser("U1");
        LogOnAs("U1", "U1");
    }

    std::unique_ptr<TEditRoomStatusForm> open(const QStringList& rights = {"ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT",
                                                                           "BROWSE_RIGHT"})
    {
        GrantRights("U1", kGroup, kProgram, rights);
        return show();
    }

    // Separate from `open` for the tests that grant their rights once and then show a fresh window
    // for each case.
    static std::unique_ptr<TEditRoomStatusForm> show()
    {
        auto form = std::make_unique<TEditRoomStatusForm>();
        form->show();
        return form;
    }

    // The statuses in the order the window lists them.
    static QStringList listed(TEditRoomStatusForm& form)
    {
        QStringList names;
        const int column = form.Query->fieldIndex("ROOM_STATUS");
        for (int row = 0; row < form.Query->recordCount(); ++row)
            names.append(form.Query->cellValue(row, column).toString());
        return names;
    }

    static void goTo(TEditRoomStatusForm& form, const QString& name)
    {
        // indexOf gives -1 for a name that is not listed; the ASSERT stops before moveTo gets it,
        // but returns from this helper alone, so the test itself goes on.
        const int row = static_cast<int>(listed(form).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        form.Query->moveTo(row);
    }

    static void typeName(TEditRoomStatusForm& form, const QString& name)
    {
        form.KXDBEdit1->setFocus();
        form.KXDBEdit1->selectAll();
        QTest::keyClick(form.KXDBEdit1, Qt::Key_Delete);
        // An empty name leaves the box cleared, which is how the case of the missing name uses it.
        TypeText(form.KXDBEdit1, name);
    }

    // Picks the kind from the list with the arrow keys; moving off first makes even the kind the
    // list stands on a choice.
    static void chooseType(TEditRoomStatusForm& form, const QString& type)
    {
        TKXDBComboBox* box = form.KXDBComboBox1;
        box->setFocus();
        const int target = box->findText(type);
        // With the list on its first kind and that kind wanted, Down goes to 1, the first loop has
        // nothing to do and the second goes back Up to 0. The loops stop after three presses, so a
        // kind that is not in the list ends in the ASSERT instead of an endless loop.
        QTest::keyClick(box, box->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        for (int i = 0; i < 3 && box->currentIndex() < target; ++i)
            QTest::keyClick(box, Qt::Key_Down);
        for (int i = 0; i < 3 && box->currentIndex() > target; ++i)
            QTest::keyClick(box, Qt::Key_Up);
        ASSERT_EQ(box->currentText(), type);
    }

    // The column name is put into the text because a name cannot be bound as a value; the id is
    // bound. A row that is gone reads as an empty string, which the delete test relies on.
    static QString stored(const char* column, const QString& statusId)
    {
        return SelectFirstValue(kMainDatabaseName,
                                QString("SELECT %1 FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = ?").arg(column),
                                {statusId})
            .toString();
    }

    // A room refers to its status by the status's name, not its id, so a rename has to reach these
    // rows too.
    void addRoom(const QString& recordId, const QString& status)
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, STATUS) VALUES (?, 'G001001', ?)",
             {recordId, status});
    }

    static QString roomStatus(const QString& recordId)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT STATUS FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?", {recordId})
            .toString();
    }

    // Another workstation's write of a room into `status`: the hold every room writer takes on the
    // status by its name (RoomStatusOwnerHold; on SQLite the write lock holds every row), then the
    // room's row.
    QStringList roomWrittenInto(const QString& status, const QString& roomWrite) const
    {
        QStringList statements;
        // PostgreSQL's FOR SHARE lets several room writers hold one status row together, while an
        // update or delete of that row waits for their commits. It comes before the room's write,
        // so the status cannot vanish or change its name in between. The name is pasted into the
        // statement as it is and must contain no quote.
        if (engine() == Engine::PostgreSQL) {
            const OwnerHoldSpec hold = RoomStatusOwnerHold();
            statements << QString("SELECT 1 FROM %1 WHERE %2 = '%3' FOR SHARE").arg(hold.table, hold.keyColumn, status);
        }
        return statements << roomWrite;
    }

    static QColor colourBox(TEditRoomStatusForm& form) { return form.KXComboEdit2->palette().color(QPalette::Base); }

    // The brush the grid paints a cell of the row with.
    static QColor rowBrush(TEditRoomStatusForm& form, const QString& name)
    {
        const int row = static_cast<int>(listed(form).indexOf(name));
        // Magenta is a marker: if the grid's handler sets no brush, magenta comes back, and that
        // stands for a row left in the grid's own colours. The canvas is made anew for each call,
        // so no colour carries over from an earlier row.
        TCellCanvas canvas{QFont(), QColor(Qt::magenta), QColor(Qt::magenta)};
        const TGridCell cell{form.Query, row, 0, form.Query->fieldDef(0).name, {}};
        form.DBGrid1->OnApplyCellAttr(form.DBGrid1, cell, canvas, QStyle::State_None);
        return canvas.brushColor;
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(EditRoomStatusFormTest, ListsTheSeededStatusesWithTheirColours)
{
    auto form = open();
    EXPECT_EQ(form->windowTitle(), "物业状态颜色录入编辑窗口");
    EXPECT_EQ(listed(*form), QStringList({"未审核", "未出租", "已出租", "已入住"}));
    QStringList captions;
    for (const TGridColumn& column : form->DBGrid1->VisibleColumns())
        captions.append(column.caption);
    captions.sort();
    QStringList expected{"物业状态", "状态类别", "备注", "建档人员", "建档日期", "修改人员", "修改日期"};
    expected.sort();
    EXPECT_EQ(captions, expected);
    for (const char* hidden : {"button_find", "Button_Print", "button_Ok"})
        EXPECT_FALSE(form->findChild<QPushButton*>(hidden)->isVisible()) << hidden;
    // The kind has two controls stacked in one place: a plain edit while browsing, and the list
    // once a record is being added or edited.
    EXPECT_EQ(form->TypeStack->currentWidget(), form->KXDBEdit3);
    EXPECT_EQ(form->KXDBEdit3->text(), "初始状态");

    EXPECT_EQ(colourBox(*form), kSeededColour);
    EXPECT_EQ(rowBrush(*form, "未审核"), kSeededColour);
    goTo(*form, "已出租");
    // A status with no colour of its own gets the browse colour in the box, while its row keeps
    // what the grid gives it.
    EXPECT_EQ(colourBox(*form), ColourFromTColor(GBrowseColor));
    EXPECT_EQ(rowBrush(*form, "已出租"), QColor(Qt::magenta));  // the grid's own colours
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(EditRoomStatusFormTest, TheRightsDecideWhatTheButtonsMayDo)
{
    auto form = open({"BROWSE_RIGHT"});
    EXPECT_FALSE(form->Button_add->isEnabled());
    EXPECT_FALSE(form->button_edit->isEnabled());
    EXPECT_FALSE(form->button_delete->isEnabled());
    EXPECT_TRUE(form->button_close->isEnabled());
}

TEST_P(EditRoomStatusFormTest, ANewStatusGetsItsNumberStampsAndOrderAndOnlyOneIsInitial)
{
    auto form = open();
    Click(*form, "Button_add");
    EXPECT_EQ(form->TypeStack->currentWidget(), form->KXDBComboBox1);
    typeName(*form, "待装修");
    TypeText(form->KXDBComboBox1->lineEdit(), "其它");  // only a kind from the list stands in the box
    EXPECT_EQ(form->KXDBComboBox1->currentText(), "");
    // The seeded 未审核 is already initial, so this save is refused. The insert stays open with the
    // name in place, and another kind is enough for the next save to pass.
    chooseType(*form, "初始状态");
    Click(*form, "button_save");
    EXPECT_EQ(boxes->texts(), QStringList{kOneInitialStatus});
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);

    chooseType(*form, "中间状态");
    TypeText(form->KXDBEdit2, "空置中");
    Click(*form, "button_save");
    EXPECT_EQ(boxes->texts().size(), 1);
    ASSERT_EQ(form->Query->state(), DataSetState::Browse);
    const QString id = SelectFirstValue(kMainDatabaseName,
                                        "SELECT ROOM_STATUS_ID FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS = '待装修'")
                           .toString();
    EXPECT_TRUE(QRegularExpression("^\\d{12}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(stored("STATUS_TYPE", id), "中间状态");
    // The order follows from the kind: 2 for one between, while the rename test below shows 1 for
    // the initial status and 3 for a completed one.
    EXPECT_EQ(stored("STATUS_ORDER", id).toInt(), 2);
    EXPECT_EQ(stored("NOTE", id), "空置中");
    EXPECT_EQ(stored("STATUS_COLOR", id), "");
    EXPECT_EQ(stored("CREATE_NAME", id), "U1");
    EXPECT_EQ(stored("EDIT_NAME", id), "");  // stamped when the record is next edited
    EXPECT_TRUE(stored("CREATE_DATE", id).startsWith(GServerDate)) << stored("CREATE_DATE", id).toStdString();
    EXPECT_EQ(form->TypeStack->currentWidget(), form->KXDBEdit3);
}

// Another workstation is saving an initial status (its kind's duplicate test holds the test's
// named lock, its row not yet committed) as this clerk saves a new one, or makes another status
// initial: the save waits for it, then finds it and is refused, so one status stays initial.
TEST_P(EditRoomStatusFormTest, TwoWorkstationsMakingAStatusInitialStoreOne)
{
    // No status is initial from here on, so each case starts with the kind free; otherwise the
    // save would be refused because of the seeded one and prove nothing about the peer.
    exec("UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '中间状态', STATUS_ORDER = 2 WHERE ROOM_STATUS_ID = 'SS2007000001'");
    const auto initials = [] {
        return SelectFirstNumber(kMainDatabaseName,
                                 "SELECT COUNT(*) FROM KX_ROOM_STATUS_TABLE WHERE STATUS_TYPE = '初始状态'")
            .toInt();
    };
    const struct {
        const char* what;
        std::function<void(TEditRoomStatusForm&)> type;
    } cases[] = {
        {"new", [](TEditRoomStatusForm& form) {
             Click(form, "Button_add");
             typeName(form, "待装修");
             chooseType(form, "初始状态");
         }},
        {"edited", [](TEditRoomStatusForm& form) {
             goTo(form, "未出租");
             Click(form, "button_edit");
             chooseType(form, "初始状态");
         }},
    };
    GrantRights("U1", kGroup, kProgram, {"ADD_RIGHT", "BROWSE_RIGHT"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = show();
        boxes->boxes.clear();
        c.type(*form);
        QStringList statements;
        if (engine() == Engine::PostgreSQL) {
            // The lock's key is worked out from the table and the text of the duplicate test, so
            // these strings have to match what the save itself uses. With a different key the two
            // would not meet: the save would not wait, could not see the uncommitted row and would
            // store a second initial status. An xact lock lasts until its transaction ends.
            const QString name = TKXQuery::CheckLockName(
                "KX_ROOM_STATUS_TABLE", {"STATUS_TYPE=初始状态", "and STATUS_TYPE = '初始状态'"});
            statements << QString("SELECT pg_advisory_xact_lock(%1)").arg(NamedLockKey(name));
        }
        statements << "INSERT INTO KX_ROOM_STATUS_TABLE (ROOM_STATUS_ID, ROOM_STATUS, STATUS_TYPE, STATUS_ORDER) "
                      "VALUES ('OTHER', '别处新增', '初始状态', 1)";
        SqlPeer other(database(), statements, 1500);
        ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
        Click(*form, "button_save");
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        EXPECT_EQ(boxes->texts(), QStringList{kOneInitialStatus});
        // The refusal must be said after the save's transaction has ended, so that no lock is held
        // while the box waits for the clerk.
        EXPECT_EQ(boxes->textsInTransaction(), QStringList());
        EXPECT_TRUE(form->Query->isEditing());
        // The one is the peer's row; it is deleted at the end of the pass so that the next case
        // again starts with none.
        EXPECT_EQ(initials(), 1);
        Click(*form, "button_cancel");
        exec("DELETE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = 'OTHER'");
    }
    EXPECT_EQ(stored("STATUS_TYPE", "SS2007000002"), "中间状态");
}

TEST_P(EditRoomStatusFormTest, ANewStatusNeedsANewNameAndAKind)
{
    // Each case spoils one thing: the name is missing, the kind is never chosen (a null type skips
    // the choice), or the name is already taken by a seeded status.
    const struct {
        const char* name;
        const char* type;
        const char* refusal;
    } cases[] = {
        {"", "中间状态", "物业状态必须有一个值"},
        {"待装修", nullptr, "状态类别必须有一个值"},
        {"未出租", "完成状态", "已有该名称的房屋状态,房屋状态名称重复"},
    };
    GrantRights("U1", kGroup, kProgram, {"ADD_RIGHT", "BROWSE_RIGHT"});
    for (const auto& c : cases) {
        auto form = show();
        Click(*form, "Button_add");
        typeName(*form, c.name);
        if (c.type)
            chooseType(*form, c.type);
        Click(*form, "button_save");
        EXPECT_EQ(boxes->last().text, c.refusal);
        EXPECT_EQ(form->Query->state(), DataSetState::Insert) << c.refusal;
        Click(*form, "button_cancel");
    }
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_STATUS_TABLE").toInt(), 4);
}

TEST_P(EditRoomStatusFormTest, TheInitialStatusIsRenamedWithItsRoomsAndAFinalOneMovesToOrderThree)
{
    // Two rooms in different statuses: the rename must carry E1 along and leave E2 alone.
    addRoom("E1", "未审核");
    addRoom("E2", "已出租");
    auto form = open();
    Click(*form, "button_edit");
    typeName(*form, "待审核");
    Click(*form, "button_save");
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(stored("ROOM_STATUS", "SS2007000001"), "待审核");
    EXPECT_EQ(stored("STATUS_ORDER", "SS2007000001").toInt(), 1);
    EXPECT_EQ(stored("EDIT_NAME", "SS2007000001"), "U1");
    EXPECT_EQ(roomStatus("E1"), "待审核");
    EXPECT_EQ(roomStatus("E2"), "已出租");

    goTo(*form, "已入住");
    Click(*form, "button_edit");
    // Saved with nothing typed: the order is still set from the kind.
    Click(*form, "button_save");
    EXPECT_EQ(stored("STATUS_ORDER", "SS2007000004").toInt(), 3);
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(EditRoomStatusFormTest, ARenameThatCannotBeWrittenLeavesTheRoomsAsTheyWere)
{
    addRoom("E1", "未出租");
    auto form = open();
    goTo(*form, "未出租");
    Click(*form, "button_edit");
    typeName(*form, "招租中");
    // The row disappears after the edit began, so the status update finds nothing to change.
    // Renaming the rooms belongs to the same save and must not remain on its own, which E1 shows
    // by keeping the old name.
    exec("DELETE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = 'SS2007000002'");  // by another workstation
    Click(*form, "button_save");
    EXPECT_EQ(boxes->texts(), QStringList{"数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"});
    EXPECT_EQ(roomStatus("E1"), "未出租");

    // The transaction is over: the next save writes by itself.
    Click(*form, "button_cancel");
    goTo(*form, "已出租");
    Click(*form, "button_edit");
    TypeText(form->KXDBEdit2, "x");
    Click(*form, "button_save");
    EXPECT_EQ(stored("NOTE", "SS2007000003"), "x");
}

TEST_P(EditRoomStatusFormTest, AStatusThatRoomsAreInIsNotDeleted)
{
    addRoom("E1", "已出租");
    auto form = open();
    goTo(*form, "已出租");
    boxes->answer(true);
    Click(*form, "button_delete");
    // Yes to the question does not suffice: the second box is the refusal, because E1 is in this
    // status.
    EXPECT_EQ(boxes->texts(), QStringList({kDeleteQuestion, kStatusInUse}));
    EXPECT_FALSE(stored("ROOM_STATUS", "SS2007000003").isEmpty());

    goTo(*form, "已入住");
    boxes->answer(false);
    Click(*form, "button_delete");
    EXPECT_FALSE(stored("ROOM_STATUS", "SS2007000004").isEmpty());
    boxes->answer(true);
    Click(*form, "button_delete");
    EXPECT_TRUE(stored("ROOM_STATUS", "SS2007000004").isEmpty());
    EXPECT_EQ(listed(*form), QStringList({"未审核", "未出租", "已出租"}));
    EXPECT_EQ(boxes->texts().size(), 4);
    EXPECT_EQ(boxes->unansweredQuestions, 0);
}

TEST_P(EditRoomStatusFormTest, ARoomMovedIntoTheStatusWhileItsDeleteIsAnsweredKeepsIt)
{
    addRoom("E1", "未出租");
    auto form = open();
    goTo(*form, "已入住");
    // Another workstation is moving a room into the status as the clerk answers the question.
    std::unique_ptr<SqlPeer> mover;
    // The peer starts while the question is on screen, so a look for rooms made before asking
    // would find none in 已入住. What keeps the status is a check after the answer, and that has to
    // wait for the peer's commit.
    boxes->onQuestion = [&](const QString&) {
        mover = std::make_unique<SqlPeer>(
            database(), roomWrittenInto("已入住", "UPDATE KX_ROOM_TABLE SET STATUS = '已入住' WHERE ROOM_RECORD_ID = 'E1'"),
            1500);
        ASSERT_TRUE(mover->waitHeld()) << mover->output().toStdString();
    };
    boxes->answer(true);
    Click(*form, "button_delete");
    ASSERT_TRUE(mover && mover->finish()) << (mover ? mover->output().toStdString() : "no question");
    EXPECT_EQ(roomStatus("E1"), "已入住");
    EXPECT_EQ(boxes->texts(), QStringList({kDeleteQuestion, kStatusInUse}));
    EXPECT_EQ(stored("ROOM_STATUS", "SS2007000004"), "已入住");
    EXPECT_TRUE(listed(*form).contains("已入住"));
}

TEST_P(EditRoomStatusFormTest, ARoomMovedIntoTheOldNameWhileARenameIsSavedTakesTheNewName)
{
    addRoom("E1", "已出租");
    auto form = open();
    goTo(*form, "未出租");
    Click(*form, "button_edit");
    typeName(*form, "招租中");
    // Another workstation's move into the old name is under way as the clerk saves.
    SqlPeer mover(database(), roomWrittenInto("未出租", "UPDATE KX_ROOM_TABLE SET STATUS = '未出租' WHERE ROOM_RECORD_ID = 'E1'"),
                  1500);
    ASSERT_TRUE(mover.waitHeld()) << mover.output().toStdString();
    // The save has to wait for the peer before it renames the rooms. If it renamed them first, E1
    // would still be in 已出租 at that moment and would end up under the old name, which no longer
    // exists.
    Click(*form, "button_save");
    ASSERT_TRUE(mover.finish()) << mover.output().toStdString();
    EXPECT_EQ(boxes->texts(), QStringList());
    EXPECT_EQ(stored("ROOM_STATUS", "SS2007000002"), "招租中");
    EXPECT_EQ(roomStatus("E1"), "招租中");
}

TEST_P(EditRoomStatusFormTest, TheColourIsChosenOnlyWhileEditingAndStoredAsText)
{
    auto form = open();
    goTo(*form, "已出租");
    EXPECT_FALSE(UserCanReach(form->KXComboEdit2->Button())) << "browsing shows no colour button";
    // Called past the button that cannot be reached, to show that the handler itself does nothing
    // while browsing.
    form->KXComboEdit2ButtonClick();  // even when called, browsing chooses nothing
    EXPECT_EQ(dialogs.opened(), 0);

    Click(*form, "button_edit");
    const QColor chosen(10, 20, 30);
    dialogs.then(Acting<QColorDialog>([&](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(Qt::black));
        EXPECT_FALSE(dialog.testOption(QColorDialog::ShowAlphaChannel));
        dialog.setCurrentColor(chosen);
        dialog.accept();
    }));
    QTest::mouseClick(form->KXComboEdit2->Button(), Qt::LeftButton);
    // The text holds blue, green and red in hex: 30 is 1E, 20 is 14 and 10 is 0A, hence $001E140A
    // for QColor(10, 20, 30).
    EXPECT_EQ(form->Query->fieldByName("STATUS_COLOR").asString(), "$001E140A");
    EXPECT_EQ(colourBox(*form), chosen);

    dialogs.then(Acting<QColorDialog>([&](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), chosen);  // starts from the last one chosen
        dialog.setCurrentColor(Qt::green);
        // Green is set before the reject, so the unchanged field shows that the dialog's answer
        // counts and not the colour it stood on.
        dialog.reject();
    }));
    QTest::mouseClick(form->KXComboEdit2->Button(), Qt::LeftButton);
    EXPECT_EQ(form->Query->fieldByName("STATUS_COLOR").asString(), "$001E140A");

    dialogs.then(Acting<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(Qt::red);
        dialog.accept();
    }));
    QTest::mouseClick(form->KXComboEdit2->Button(), Qt::LeftButton);
    Click(*form, "button_save");
    EXPECT_EQ(dialogs.opened(), 3);
    // Red is stored by its name in place of hex digits, and the box and the row both turn that
    // name back into red.
    EXPECT_EQ(stored("STATUS_COLOR", "SS2007000003"), "clRed");
    EXPECT_EQ(colourBox(*form), QColor(Qt::red));
    EXPECT_EQ(rowBrush(*form, "已出租"), QColor(Qt::red));
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(EditRoomStatusFormTest, TheMenuItemOpensTheWindowModally)
{
    // The menu item opens the window through what is registered here. It is unregistered at the
    // end, after the main window has gone out of scope, so that later tests do not inherit it.
    InstallRoomWindows();
    GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
    {
        TMainForm main;
        main.show();
        QApplication::processEvents();
        ASSERT_TRUE(main.Menu().item("N29")->isEnabled());
        // A bare handler rather than Acting: it receives the dialog as a plain QDialog, so the
        // cast is itself the check that the right window came up.
        dialogs.then([](QDialog& dialog) {
            EXPECT_NE(qobject_cast<TEditRoomStatusForm*>(&dialog), nullptr);
            return QDialog::Rejected;
        });
        main.ClickMenuItem("N29");
        EXPECT_EQ(dialogs.opened(), 1);
    }
    UnregisterModuleWindow(kEditRoomStatusFormKey);
}

TENEMO_ON_EVERY_ENGINE(EditRoomStatusFormTest);

}  // namespace
