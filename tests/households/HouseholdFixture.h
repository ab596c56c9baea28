/*
 * Runs the household windows over a project database holding room E1 in a middle status and room
 * E2 in a final one, with scripted modal dialogs and message boxes. SetUp extends ProjectTreeTest
 * with the session globals, the user's rights and the two rooms, and tests then add members and
 * attachments by plain SQL. Modal windows block the click that opens them, so a handler has to be
 * queued in `dialogs` before that click, nested ones included. `boxes` keeps the message texts and
 * gives the prepared answers. TearDown fails a test during which a dialog came up that nobody had
 * queued.
 */
#pragma once
// Two rooms in the rooms window, a user who may add, change and print rooms, and the members'
// window opened from the rooms window's SpeedButton11.
#include "component/ProjectFixture.h"
#include "component/find/KXFindForm.h"
#include "component/kind/RecordEditor.h"
#include "foundation/SessionWorkstation.h"
#include "framework/KXQuery.h"
#include "households/HouseholdWindows.h"
#include "households/SelectClientDetailForm.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>


inline const QString kRoomGroup = "物业收费管理";
inline const QString kRoomProgram = "物业资料录入编辑";

// Qt gives keyboard focus to a widget only in an active window, hence the activation first. The
// result of the wait is dropped, so a window that never becomes active does not fail the test
// here.
inline void pressEnter(QWidget& window, QLineEdit* box)
{
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
}

// Gives null when the field has no control or the control is not a QLineEdit, so callers assert
// the pointer before typing.
inline QLineEdit* edit(TRecordEditor& editor, const char* name)
{
    return qobject_cast<QLineEdit*>(editor.FieldControl(name));
}

// Walks the query itself and leaves it past its last row. A test that needs a current record
// afterwards has to move the cursor again.
inline QStringList column(TKXQuery& query, const char* field)
{
    QStringList values;
    for (query.first(); !query.eof(); query.next())
        values << query.fieldByName(field).asString();
    return values;
}

class HouseholdRoomsTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        InstallHouseholdWindows();
        // New record keys begin with this number, and the user name below is stored as the creator
        // of a member.
        GComputerId = "07";
        GCurrentUserName = "收银员";
        InsertRightsUser("U1");
        GrantRights("U1", kRoomGroup, kRoomProgram, {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
        // The windows show a room as ROOM_ADD, ROOM_ID, a space and CLIENT_NAME: E1 reads "甲苑一栋101
        // 张家".
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD, "
             "STATUS) VALUES ('E1', '001001', '101', '张家', '001001001', '甲苑一栋', '未出租'), "
             "('E2', '001002', '201', '李家', '001002001', '甲苑二栋', '已出租')");
        // The first run's statuses: "未出租" is a middle one, "已出租" a final one.
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        UnregisterRoomSubWindow(11);
        ProjectTreeTest::TearDown();
    }
    // The rooms window asks for a find while it opens, so the answer "all data" is queued before
    // the form is constructed.
    std::unique_ptr<TRoomForm> openRooms()
    {
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        auto form = std::make_unique<TRoomForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }
    // Presses the rooms window's members button with `act` working in the members window.
    void inMembers(TRoomForm& rooms, std::function<void(TSelectClientDetailForm&)> act)
    {
        // The click below returns after the members window has closed, so `act` may capture the
        // caller's locals by reference.
        dialogs.then(Acting<TSelectClientDetailForm>(std::move(act)));
        QToolButton* button = rooms.findChild<QToolButton*>("SpeedButton11");
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Writes straight to the table, past the window's checks, which lets a test put a member under
    // a room in a final status.
    void insertMember(const QString& room, const QString& key, const QString& name)
    {
        exec("INSERT INTO KX_CLIENT_FAMILY_TABLE (ROOM_RECORD_ID, FAMILY_RECORD_ID, FAMILY_NAME) VALUES (?, ?, ?)",
             {room, key, name});
    }
    // The suffix ties each header to its body: suffix "1" gives the keys F1 and P1. Two members in
    // one test need different suffixes.
    void insertAttachments(const QString& member, const QString& suffix)
    {
        exec("INSERT INTO KX_FAMILY_MASTER_FILE_TABLE (FILE_RECORD_ID, FAMILY_RECORD_ID, FILE_TITLE_NAME) "
             "VALUES (?, ?, 'a.pdf')",
             {"F" + suffix, member});
        exec("INSERT INTO KX_FAMILY_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES (?, ?)",
             {"F" + suffix, QByteArray("%PDF")});
        exec("INSERT INTO KX_FAMILY_MASTER_PICTURE_TABLE (PICTURE_RECORD_ID, FAMILY_RECORD_ID, PICTURE_TITLE_NAME) "
             "VALUES (?, ?, 'a.jpg')",
             {"P" + suffix, member});
        exec("INSERT INTO KX_FAMILY_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID, PICTURE_SAVE_NAME) VALUES (?, ?)",
             {"P" + suffix, QByteArray("\xff\xd8")});
    }
    // Rows of the member and of its attachments' headers and bodies, as "members/files/pictures".
    QString countsOf(const QString& member, const QString& suffix)
    {
        // Bodies are counted by their own key, not through the header, so a body left behind by a
        // delete still shows. A complete member reads "1/1+1/1+1", a fully deleted one
        // "0/0+0/0+0".
        const auto count = [](const QString& sql, const QString& key) {
            return SelectFirstNumber(kMainDatabaseName, sql, {key}).toInt();
        };
        return QString("%1/%2+%3/%4+%5")
            .arg(count("SELECT COUNT(*) FROM KX_CLIENT_FAMILY_TABLE WHERE FAMILY_RECORD_ID = ?", member))
            .arg(count("SELECT COUNT(*) FROM KX_FAMILY_MASTER_FILE_TABLE WHERE FAMILY_RECORD_ID = ?", member))
            .arg(count("SELECT COUNT(*) FROM KX_FAMILY_DETAIL_FILE_TABLE WHERE FILE_RECORD_ID = ?", "F" + suffix))
            .arg(count("SELECT COUNT(*) FROM KX_FAMILY_MASTER_PICTURE_TABLE WHERE FAMILY_RECORD_ID = ?", member))
            .arg(count("SELECT COUNT(*) FROM KX_FAMILY_DETAIL_PICTURE_TABLE WHERE PICTURE_RECORD_ID = ?",
                       "P" + suffix));
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

