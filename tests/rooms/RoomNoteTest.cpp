// The room's note from the rooms window's note button: created by the first edit, stored as the
// text's bytes, refused when another user changed it meanwhile, and the rooms stepped through.
#include "component/kind/RoomOwnerHold.h"
#include "foundation/Dialect.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/RoomOwnSubWindows.h"
#include "rooms/RoomSubWindows.h"
#include "rooms/SetRoomNoteForm.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"
#include "support/TypeText.h"
#include "support/DialogScript.h"
#include "support/UserFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// Opens the note window through the rooms window's button and checks the outcome in the table, not
// just on the screen. A test passes `inNote` the work to do inside the window; the rooms window
// stays open around it, so one test can open several notes in turn.
class RoomNoteTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        RegisterRoomOwnSubWindows();
    }
    void TearDown() override
    {
        // The registration is not held by the fixture object, so it is taken back here before the
        // next test sets up.
        for (int button : {1, 2, 4})
            UnregisterRoomSubWindow(button);
        RoomCommandTest::TearDown();
    }

    QString note(const QString& key)
    {
        QSqlQuery query(database().db());
        query.prepare("SELECT ROOM_NOTE FROM KX_ROOM_NOTE_TABLE WHERE ROOM_RECORD_ID = ?");
        query.addBindValue(key);
        EXPECT_TRUE(query.exec());
        return query.next() ? QString::fromUtf8(query.value(0).toByteArray()) : QString("<none>");
    }

    // Opens the note window of the room through the button and lets `inside` work in it.
    void inNote(TRoomForm& form, const QString& key, std::function<void(TSetRoomNoteForm&)> inside)
    {
        current(form, key);
        // The handler is queued before the click, because the click opens the window in which the
        // handler has to act.
        dialogs.then(Acting<TSetRoomNoteForm>([inside](TSetRoomNoteForm& window) {
            window.show();
            window.activateWindow();
            // Keyboard focus and the shortcut keys need an active window, so typing waits for it.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            inside(window);
            // The window refuses to close during an edit, so `inside` must have saved or cancelled
            // by the time it returns.
            Click(window.button_close);
        }));
        Click(form.SpeedButtons[1]);
    }

    // Replaces the whole note, since everything is selected before typing. The memo is read-only
    // outside an edit, so start one first.
    static void type(TSetRoomNoteForm& window, const QString& text)
    {
        window.KXDBMemo1->setFocus();
        window.KXDBMemo1->selectAll();
        TypeText(window.KXDBMemo1, text);
    }
};

TEST_P(RoomNoteTest, TheFirstEditMakesTheNoteAndTextIsStoredAsItIs)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    EXPECT_EQ(form->SpeedButtons[1]->text(), "物业说明");
    // The quotes, the semicolon and the SQL words must arrive as plain text, which holds only if
    // the note is not pasted into the statement.
    const QString text = "一'二\";DROP TABLE KX_ROOM_TABLE;--";
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        EXPECT_EQ(window.windowTitle(), "物业说明录入编辑窗口");
        // E3 has no client, so its address 地址001001 and number 101 are followed by the bare blank.
        EXPECT_EQ(window.Label24->text(), "地址001001101 ");
        EXPECT_TRUE(window.KXDBMemo1->isReadOnly());
        // Cancelling the first edit leaves no note.
        QTest::keyClick(&window, Qt::Key_F6);
        type(window, "草稿");
        QTest::keyClick(&window, Qt::Key_F9);
        EXPECT_EQ(note("E3"), "<none>");
        // The window cannot close while the note is being written.
        QTest::keyClick(&window, Qt::Key_F6);
        type(window, text);
        // Escape is answered with the message checked below, and the edit goes on with its text
        // kept.
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.Editing());
        // Return belongs to the memo and adds a line break, hence the "\n" at the end of the
        // stored note.
        QTest::keyClick(window.KXDBMemo1, Qt::Key_Return);
        QTest::keyClick(&window, Qt::Key_F8);
        EXPECT_FALSE(window.Editing());
    });
    EXPECT_EQ(note("E3"), text + "\n");
    EXPECT_EQ(boxes->texts(), QStringList{"必须先保存或取消新增的数据或修改后的数据"});
    // Read back on the next opening, and changed in place.
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        EXPECT_EQ(window.KXDBMemo1->toPlainText(), text + "\n");
        Click(window.button_edit);
        type(window, "新");
        Click(window.button_save);
    });
    EXPECT_EQ(note("E3"), "新");
}

TEST_P(RoomNoteTest, ANoteWithALoneSurrogateIsRefusedByNameAndStaysBeingWritten)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        Click(window.button_edit);
        // Set directly and not typed: half of a surrogate pair is no character and has no UTF-8
        // form, so storing it would change the text silently.
        window.KXDBMemo1->setPlainText(QString("坏") + QChar(0xD800));
        Click(window.button_save);
        EXPECT_TRUE(window.Editing());
        Click(window.button_cancel);
    });
    EXPECT_EQ(note("E3"), "<none>");
    EXPECT_EQ(boxes->texts(), QStringList{"说明含有无效的字符"});
}

TEST_P(RoomNoteTest, ANoteAnotherUserChangedOrMadeMeanwhileIsNotOverwritten)
{
    exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('E3', ?)", {QByteArray("旧")});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        Click(window.button_edit);
        type(window, "我的");
        // The write falls between the start of the edit and the save, so the row no longer holds
        // the 旧 that the window read.
        exec("UPDATE KX_ROOM_NOTE_TABLE SET ROOM_NOTE = ? WHERE ROOM_RECORD_ID = 'E3'", {QByteArray("他的")});
        Click(window.button_save);
        EXPECT_TRUE(window.Editing());
        Click(window.button_cancel);
        // Cancelling shows the stored note again, so the clerk sees the other user's text and not
        // the one read at opening.
        EXPECT_EQ(window.KXDBMemo1->toPlainText(), "他的");
    });
    EXPECT_EQ(note("E3"), "他的");
    // E1 has no note when the edit begins, so here the window's first note meets a row that has
    // appeared since.
    inNote(*form, "E1", [&](TSetRoomNoteForm& window) {
        Click(window.button_edit);
        type(window, "我的");
        exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('E1', ?)", {QByteArray("他的")});
        Click(window.button_save);
        EXPECT_TRUE(window.Editing());
        Click(window.button_cancel);
    });
    EXPECT_EQ(note("E1"), "他的");
    // One message for each refused save; the cancels say nothing.
    EXPECT_EQ(boxes->boxes.size(), 2u);
}

// Another workstation deletes the room while its first note is typed: the note is refused with
// the room's message; with the room back the note's insert holds it against its delete.
TEST_P(RoomNoteTest, ANoteOfARoomDeletedMeanwhileIsRefusedAndItsInsertHoldsTheRoom)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    const QString deleteRoom = "DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E3'";
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        Click(window.button_edit);
        type(window, "我的");
        // The delete comes from a separate process and is finished before the save, so the save
        // meets a room that is already gone.
        SqlPeer remover(database(), {deleteRoom});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        Click(window.button_save);
        EXPECT_TRUE(window.Editing());
        EXPECT_EQ(note("E3"), "<none>");

        // The window is still in its edit with the typed text, so once the room is back the same
        // save can be tried again.
        insertRoom("E3", "001001", "101", "002001001", "未审核");
        // Opened around the save so that what the note's insert locks stays locked after the save
        // returns; otherwise the other delete would have nothing to wait for.
        SqlTransaction transaction(kMainDatabaseName);
        Click(window.button_save);
        EXPECT_FALSE(window.Editing());
        EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {deleteRoom}));
    });
    // A single message: the second save went through without one.
    EXPECT_EQ(boxes->texts(), QStringList{kRoomGoneMessage});
    EXPECT_EQ(note("E3"), "我的");
}

TEST_P(RoomNoteTest, DeleteAsksAndANoteChangedMeanwhileStays)
{
    exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('E3', ?)", {QByteArray("旧")});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    boxes->answer(true);
    boxes->answer(true);
    inNote(*form, "E1", [&](TSetRoomNoteForm& window) { Click(window.button_delete); });
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        // The window has already read 旧, so the delete finds another text in the row and must
        // leave it.
        exec("UPDATE KX_ROOM_NOTE_TABLE SET ROOM_NOTE = ? WHERE ROOM_RECORD_ID = 'E3'", {QByteArray("他的")});
        Click(window.button_delete);
    });
    EXPECT_EQ(note("E3"), "他的");
    EXPECT_EQ(boxes->texts().first(), "请确认是否删除 ?");
    // A new opening reads 他的, which matches the stored row, so this delete goes through.
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) { Click(window.button_delete); });
    EXPECT_EQ(note("E3"), "<none>");
    // Without the add right the note is only read.
    auto reading = open({"BROWSE_RIGHT"});
    inNote(*reading, "E1", [&](TSetRoomNoteForm& window) {
        EXPECT_FALSE(window.button_edit->isEnabled());
        // A disabled button ignores clicks, so the handler is called directly to show that it
        // refuses by itself.
        window.button_editClick();
        EXPECT_FALSE(window.Editing());
    });
}

// The clerk opened the note before another workstation deleted or stopped him: neither a new note,
// nor a change, nor a delete is written.
TEST_P(RoomNoteTest, AClerkDeletedOrStoppedMeanwhileWritesNoNote)
{
    const struct {
        const char* what;
        const char* room;  // E3 has a note, E1 none
        std::function<void(TSetRoomNoteForm&)> write;
    } writes[] = {
        {"first note", "E1",
         [](TSetRoomNoteForm& window) {
             Click(window, "button_edit");
             type(window, "我的");
             Click(window, "button_save");
         }},
        {"change", "E3",
         [](TSetRoomNoteForm& window) {
             Click(window, "button_edit");
             type(window, "我的");
             Click(window, "button_save");
         }},
        {"delete", "E3", [](TSetRoomNoteForm& window) { Click(window, "button_delete"); }},
    };
    GCurrentUserId = "U1";
    GUserFromTable = true;
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    for (const UserGoneCase& user : UserGoneElsewhereCases("U1", "U1"))
        for (const auto& write : writes) {
            SCOPED_TRACE(std::string(user.what) + ", " + write.what);
            // The round before may have removed or changed the user, so notes, rights and user are
            // built anew and no round depends on another.
            exec("DELETE FROM KX_ROOM_NOTE_TABLE");
            exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('E3', ?)", {QByteArray("旧")});
            exec("DELETE FROM SYS_RIGHT_TABLE WHERE USE_ID = 'U1'");
            exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U1'");
            InsertRightsUser("U1");
            GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT", "ADD_RIGHT"});
            boxes->boxes.clear();
            // The yes is for the delete, which asks before it tries to write.
            boxes->answer(true);
            inNote(*form, write.room, [&](TSetRoomNoteForm& window) {
                // Runs once the window is open, so the rights it was opened with are out of date
                // when the write comes.
                SqlPeer other(database(), user.elsewhere);
                ASSERT_TRUE(other.finish()) << other.output().toStdString();
                write.write(window);
                // A refused save leaves the edit open, a refused delete does not; without the
                // cancel the window could not close.
                if (window.Editing())
                    Click(window, "button_cancel");
            });
            const QStringList said = boxes->texts();
            // Only the last message is compared, since a delete puts its question first. On an
            // empty list `mid` gives an empty list, so a round without a message fails here
            // instead of reading past the end.
            EXPECT_EQ(said.mid(said.size() - 1), QStringList{user.refusal}) << said.join(" | ").toStdString();
            EXPECT_EQ(note("E1"), "<none>");
            EXPECT_EQ(note("E3"), "旧");
        }
}

TEST_P(RoomNoteTest, ANoteStoredAsNullIsChangedAndDeleted)
{
    // In SQL a comparison with NULL is never true, so a check that the note is unchanged must
    // treat NULL separately, or these rows could be neither changed nor deleted.
    for (const char* key : {"E1", "E3"})
        exec(QString("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('%1', NULL)").arg(key));
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    boxes->answer(true);
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        EXPECT_EQ(window.KXDBMemo1->toPlainText(), "");
        Click(window.button_edit);
        type(window, "新");
        Click(window.button_save);
        EXPECT_FALSE(window.Editing());
    });
    inNote(*form, "E1", [&](TSetRoomNoteForm& window) { Click(window.button_delete); });
    EXPECT_EQ(note("E3"), "新");
    // The row itself is gone; a note merely emptied would read as "".
    EXPECT_EQ(note("E1"), "<none>");
    // The delete's question is the only message, so neither write was taken for a conflict.
    EXPECT_EQ(boxes->texts(), QStringList{"请确认是否删除 ?"});
}

TEST_P(RoomNoteTest, TheStepButtonsMoveTheRoomListAndSayWhereItEnds)
{
    exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('E1', ?)", {QByteArray("一号")});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // Listed by order: E6, E3, E1.
    QStringList seen;
    // From E3 the first step back reaches E6 and the second meets the start. Last goes to E1,
    // where next meets the end; first and two steps on lead from E6 over E3 to E1 again.
    inNote(*form, "E3", [&](TSetRoomNoteForm& window) {
        Click(window.button1_prior);
        Click(window.button1_prior);
        seen << window.Label24->text();
        Click(window.button1_last);
        seen << window.KXDBMemo1->toPlainText();
        Click(window.button1_next);
        Click(window.button1_first);
        Click(window.button1_next);
        Click(window.button1_next);
    });
    EXPECT_EQ(seen, (QStringList{"地址003丙1 ", "一号"}));
    EXPECT_EQ(boxes->texts(), (QStringList{"已到第一个纪录", "已到最后一个纪录"}));
    // The buttons move the rooms window's own list, so it stands on E1 after the note is closed.
    EXPECT_EQ(listedValue(*form, "ROOM_RECORD_ID"), "E1");
}

TEST_P(RoomNoteTest, OnAnEmptyListTheRoomsOwnButtonsExplain)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"}, false);
    // No window handler is queued, because on an empty list the buttons must answer with a message
    // and open nothing.
    for (int index : {1, 0, 3})
        Click(form->SpeedButtons[index]);
    EXPECT_EQ(boxes->texts(), (QStringList{"没有物业记录,不能有物业说明资料", "没有物业记录,不能有物业图片资料",
                                           "没有物业记录,不能有物业电子文档"}));
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(RoomNoteTest);
