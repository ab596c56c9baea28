/*
 * Drives a list window and its edit window as a user would, with keys and clicks, and compares the
 * stored rows, the state of the query and the boxes shown. Modal dialogs are scripted: a test
 * queues a function with dialogs.then before the key press that opens the dialog, and the
 * function's return value serves as the dialog's result. Rights must be granted before the window
 * is created, since its buttons follow them. Counts rest on the four statuses that the database
 * starts with.
 */
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "support/RightsFixture.h"
#include "support/UserFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/windows/RoomStatusEditForm.h"
#include "support/windows/RoomStatusListForm.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Keys go where the user types: the focused control of the window, or the window itself.
void press(QWidget* window, int key)
{
    // A focused control left in another window would receive the key in place of the window under
    // test.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

void typeInto(QWidget* window, const char* edit, const QString& text)
{
    auto* line = window->findChild<QLineEdit*>(edit);
    // This ends the helper only; the calling test goes on.
    ASSERT_TRUE(line) << edit;
    line->setFocus();
    // Selecting the old text first makes the typing replace it.
    line->selectAll();
    TypeText(line, text);
}

// Logs on as U1, who starts without a rights row. The presenter and the dialog script are members,
// so they cover everything the list window does during a test.
class KXDFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        LogOnAs("U1", "U1");
        InsertRightsUser("U1");
    }
    void TearDown() override
    {
        // The list goes first because its query uses the database that the base tears down. A test
        // that opened no list deletes a null pointer, which does nothing.
        delete list;
        SchemaDatabaseTest::TearDown();
    }
    // An empty list of rights adds no row at all, which is how a user without any rights is set
    // up.
    void openList(const QStringList& rights)
    {
        if (!rights.isEmpty())
            GrantRights("U1", kRoomStatusGroup, kRoomStatusProgram, rights);
        list = new TRoomStatusListForm;
        list->show();
        ASSERT_TRUE(list->Query->GetActive());
    }
    QString stored(const QString& column, const QString& id)
    {
        // A column name cannot be bound as a parameter, so it is joined into the text, while the
        // id is bound. A missing row reads as an empty string, which the delete test uses.
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + column + " FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS_ID = ?", {id})
            .toString();
    }
    int storedCount()
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_STATUS_TABLE").toInt();
    }
    void moveTo(const QString& id)
    {
        TKXQuery* q = list->Query;
        // If the id is not there, the walk reaches the end and the assertion stops the loop.
        for (q->first(); q->fieldByName("ROOM_STATUS_ID").asString() != id; q->next())
            ASSERT_FALSE(q->eof());
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TRoomStatusListForm* list = nullptr;
};

TEST_P(KXDFormTest, AddEditSaveAndCancelThroughTheEditWindow)
{
    openList({"ADD_RIGHT", "EDIT_RIGHT", "BROWSE_RIGHT"});
    // Queued before F5 is pressed, because that key press does not return until the dialog is
    // finished.
    dialogs.then([](QDialog& d) {
        d.show();
        typeInto(&d, "KXDBEdit1", "SS2099000001");
        typeInto(&d, "KXDBEdit2", "已售出");
        typeInto(&d, "KXDBEdit3", "完成状态");
        press(&d, Qt::Key_F12);  // close is off while the record is being added
        EXPECT_TRUE(d.isVisible());
        press(&d, Qt::Key_F8);
        press(&d, Qt::Key_F12);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    press(list, Qt::Key_F5);
    EXPECT_EQ(stored("ROOM_STATUS", "SS2099000001"), "已售出");
    EXPECT_EQ(list->Query->state(), DataSetState::Browse);
    // The four rows from the start and the new one: the list shows it without being opened again
    // by the test.
    EXPECT_EQ(list->Query->recordCount(), 5);

    // Edit then cancel leaves the stored row alone; edit then save writes it.
    moveTo("SS2099000001");
    // This script works through the buttons, the others mainly through keys, so both ways into the
    // commands are covered.
    dialogs.then([](QDialog& d) {
        d.show();
        typeInto(&d, "KXDBEdit4", "取消的备注");
        Click(d.findChild<QPushButton*>("button_cancel"));
        Click(d.findChild<QPushButton*>("button_close"));
        return d.result();
    });
    press(list, Qt::Key_F6);
    EXPECT_EQ(stored("NOTE", "SS2099000001"), "");
    // The row held by the query must be restored too, not just the stored one.
    EXPECT_EQ(list->Query->fieldByName("NOTE").asString(), "");
    dialogs.then([](QDialog& d) {
        d.show();
        typeInto(&d, "KXDBEdit4", "保存的备注");
        press(&d, Qt::Key_F8);
        press(&d, Qt::Key_F3);  // OK: the record is there
        return d.result();
    });
    Click(list->button_edit);
    EXPECT_EQ(stored("NOTE", "SS2099000001"), "保存的备注");
    // One dialog for each of the three scripts, and none that was not expected.
    EXPECT_EQ(dialogs.opened(), 3);
    EXPECT_EQ(dialogs.unexpected(), 0);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXDFormTest, DeleteAsksFirst)
{
    openList({"ADD_RIGHT", "DELETE_RIGHT"});
    moveTo("SS2007000002");
    // The answer is set before the key that asks the question. After a no, the row must still be
    // there for the second attempt.
    boxes->answer(false);
    press(list, Qt::Key_F7);
    EXPECT_EQ(storedCount(), 4);
    boxes->answer(true);
    Click(list->button_delete);
    EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", "请确认是否删除 ?"}));
    EXPECT_EQ(storedCount(), 3);
    EXPECT_EQ(stored("ROOM_STATUS", "SS2007000002"), "");
    EXPECT_EQ(list->Query->recordCount(), 3);
}

TEST_P(KXDFormTest, EscapeInTheEditWindowNeverLeavesAPendingRecord)
{
    openList({"ADD_RIGHT"});
    dialogs.then([](QDialog& d) {
        d.show();
        typeInto(&d, "KXDBEdit1", "SS2099000002");
        // Escape is refused while the new record is pending. Once F9 has cancelled it, the second
        // Escape closes the window, so the message appears just once.
        press(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        press(&d, Qt::Key_F9);
        press(&d, Qt::Key_Escape);
        return d.result();
    });
    press(list, Qt::Key_F5);
    EXPECT_EQ(dialogs.opened(), 1);
    EXPECT_EQ(boxes->texts(), QStringList{"必须先按“保存”或“取消”按钮后才能关闭窗口"});
    EXPECT_EQ(list->Query->state(), DataSetState::Browse);
    EXPECT_EQ(storedCount(), 4);
}

// The rights granted to a user and the state expected of the five buttons that depend on them.
struct RightsCase {
    QStringList granted;
    bool add, edit, del, print, check;
};

class KXDFormRightsTest : public KXDFormTest {};

TEST_P(KXDFormRightsTest, ButtonsFollowTheRightsRow)
{
    // The add right ("编辑") adds, changes and deletes; print and audit need their own.
    const RightsCase cases[] = {
        {{}, false, false, false, false, false},
        {{"ADD_RIGHT"}, true, true, true, false, false},
        {{"ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT"}, true, true, true, false, false},
        {{"EDIT_RIGHT", "DELETE_RIGHT"}, false, false, false, false, false},
        {{"PRINT_RIGHT", "VERIFY_RIGHT"}, false, false, false, true, true},
    };
    int user = 0;
    for (const RightsCase& c : cases) {
        // A new user for each case, R1 to R5, keeps the rights of one case out of the next.
        const QString id = QString("R%1").arg(++user);
        InsertRightsUser(id);
        if (!c.granted.isEmpty())
            GrantRights(id, kRoomStatusGroup, kRoomStatusProgram, c.granted);
        // The window looks up the rights of the current user, so this has to be set before it is
        // created.
        GCurrentUserId = id;
        TRoomStatusListForm window;
        window.show();
        const QString what = c.granted.join(",");
        EXPECT_EQ(window.button_add->isEnabled(), c.add) << what.toStdString();
        EXPECT_EQ(window.button_edit->isEnabled(), c.edit) << what.toStdString();
        EXPECT_EQ(window.button_delete->isEnabled(), c.del) << what.toStdString();
        EXPECT_EQ(window.button_print->isEnabled(), c.print) << what.toStdString();
        EXPECT_EQ(window.button_check->isEnabled(), c.check) << what.toStdString();
        EXPECT_TRUE(window.button_find->isEnabled());
        EXPECT_FALSE(window.button_save->isEnabled());

        // Keys of disabled buttons do nothing.
        const std::pair<int, bool> keys[] = {{Qt::Key_F5, c.add}, {Qt::Key_F6, c.edit}, {Qt::Key_F7, c.del}};
        // Keys of enabled buttons are skipped, since they would open a dialog or ask a question
        // and spoil the checks for none below.
        for (const auto& [key, enabled] : keys)
            if (!enabled)
                press(&window, key);
        // The commands refuse by themselves, not only through their buttons.
        if (!c.add) {
            EXPECT_THROW(window.button_addClick(), EAbort);
            EXPECT_THROW(window.button_editClick(), EAbort);
            EXPECT_THROW(window.button_deleteClick(), EAbort);
        }
        EXPECT_EQ(dialogs.opened(), 0) << what.toStdString();
        EXPECT_TRUE(boxes->boxes.empty()) << what.toStdString();
        EXPECT_EQ(window.Query->state(), DataSetState::Browse);
    }
    EXPECT_EQ(storedCount(), 4);
}

TEST_P(KXDFormTest, WindowWithoutGroupAndProgramHasNoRights)
{
    GrantRights("U1", kRoomStatusGroup, kRoomStatusProgram, {"ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT"});
    TRoomStatusListForm window;
    // The user does have rights for this program, but a window that does not name its group cannot
    // find them. The name is cleared before show().
    window.GroupName.clear();
    window.show();
    for (QToolButton* button : {window.button_add, window.button_edit, window.button_delete, window.button_print,
                                window.button_check})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window.Rights.Found);
}

TEST_P(KXDFormTest, FindReadsTheStatusesAgainUnderTheCondition)
{
    openList({"BROWSE_RIGHT"});
    dialogs.then([](QDialog& d) {
        // The search question is a QInputDialog, so the script can fill in its text without
        // typing.
        static_cast<QInputDialog&>(d).setTextValue("出租");
        return int(QDialog::Accepted);
    });
    press(list, Qt::Key_F10);
    EXPECT_EQ(list->Query->recordCount(), 2);
    // Giving up the question leaves the earlier condition in force, so the two rows stay.
    dialogs.then([](QDialog&) { return int(QDialog::Rejected); });
    Click(list->button_find);
    EXPECT_EQ(list->Query->recordCount(), 2);
    // A quote in the typed text is a value, not SQL.
    dialogs.then([](QDialog& d) {
        static_cast<QInputDialog&>(d).setTextValue("' OR '1'='1");
        return int(QDialog::Accepted);
    });
    press(list, Qt::Key_F10);
    EXPECT_EQ(list->Query->recordCount(), 0);
    EXPECT_EQ(storedCount(), 4);
}

TEST_P(KXDFormTest, MoveButtonsSayWhereTheyStop)
{
    openList({});
    // These buttons start hidden, so the test shows them before clicking.
    for (QToolButton* b : {list->button_First, list->button_Prior, list->button_next, list->button_Last})
        b->setVisible(true);
    Click(list->button_First);
    Click(list->button_Prior);
    // Record numbers count from 0, so with four rows the last one is 3. Moving beyond either end
    // keeps the position and shows a message.
    EXPECT_EQ(list->Query->recNo(), 0);
    Click(list->button_next);
    EXPECT_EQ(list->Query->recNo(), 1);
    Click(list->button_Last);
    Click(list->button_next);
    EXPECT_EQ(list->Query->recNo(), 3);
    // A condition that matches no status leaves the list empty, which has a message of its own.
    list->Reopen("none");
    Click(list->button_next);
    EXPECT_EQ(boxes->texts(), (QStringList{"已到第一个纪录", "已到最后一个纪录", "没有数据记录"}));
}

TEST_P(KXDFormTest, ButtonsOnAClosedQueryStopSilently)
{
    openList({"ADD_RIGHT", "EDIT_RIGHT", "DELETE_RIGHT"});
    // The rights are granted, so it is the closed query, not a missing right, that stops the
    // commands.
    list->Query->CloseData();
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
        press(list, key);
    EXPECT_EQ(dialogs.opened(), 0);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXDFormTest, EditWindowCancelsAChangeItCannotSave)
{
    openList({"ADD_RIGHT"});
    // The record is added directly on the query and the edit window is built by hand, which avoids
    // the modal dialog and lets the test disable saving in between.
    list->Query->AddRecord();
    TRoomStatusEditForm editor(list);
    editor.SourceQuery = list->Query;
    editor.show();
    // Showing the window must not have cancelled the record yet, or the check below would prove
    // nothing.
    ASSERT_EQ(list->Query->state(), DataSetState::Insert);
    editor.button_save->setEnabled(false);
    // The activation event is sent by hand. On receiving it with saving disabled, the window
    // cancels the pending record.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&editor, &activate);
    EXPECT_EQ(list->Query->state(), DataSetState::Browse);
    EXPECT_EQ(storedCount(), 4);
}

TENEMO_ON_EVERY_ENGINE(KXDFormTest);
// The derived fixture forms a suite of its own and needs its own line. The tests of KXDFormTest
// are not repeated under it.
TENEMO_ON_EVERY_ENGINE(KXDFormRightsTest);

}  // namespace
