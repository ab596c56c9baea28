// A clerk's road through the members of a room, from the rooms window's button: add a member
// with a value from its list and a picked birth date, step through the rooms, delete a member
// with its document and picture; and the room's final status refusing the change.
#include "HouseholdFixture.h"
#include "component/dialog/DateForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/pick/SelectEditForm.h"
#include "component/export/KXExcel.h"
#include "component/kind/RoomOwnerHold.h"
#include "households/HouseholdWindows.h"
#include "report/DefaultTemplates.h"
#include "report/SelectPrintTableForm.h"
#include "support/PdfPrinter.h"
#include "support/SaveDialogs.h"
#include "support/XlsxReader.h"
#include "support/TypeText.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/DialogScript.h"

#include <QCalendarWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class HouseholdMembersTest : public HouseholdRoomsTest {
protected:
    // Counts the rows in the table rather than those of an open window, so an unsaved insert does
    // not count.
    int storedMembers()
    {
        return SelectFirstNumber(kMainDatabaseName,
                                 "SELECT COUNT(*) FROM KX_CLIENT_FAMILY_TABLE WHERE ROOM_RECORD_ID = 'E1'")
            .toInt();
    }
};

TEST_P(HouseholdMembersTest, AClerkAddsAMemberWithAListValueAndAPickedBirthDateAndStepsTheRooms)
{
    // The sex field's pick list needs a row to offer. With this single value, pressing OK in the
    // list without choosing takes it.
    exec("INSERT INTO KX_FAMILY_TEXT_FIELD1_TABLE (FAMILY_TEXT_FIELD1) VALUES ('男')");
    auto rooms = openRooms();
    ASSERT_EQ(rooms->findChild<QToolButton*>("SpeedButton11")->text(), "家庭成员录入编辑");
    // Stays false if the editor never opens or its handler leaves early. An ASSERT inside a
    // handler ends that handler and not the test, so the flag is checked again outside.
    bool added = false;
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        EXPECT_EQ(members.windowTitle(), "家庭成员显示窗口");
        EXPECT_EQ(members.Label24->Caption(), "甲苑一栋101 张家");
        EXPECT_TRUE(members.Query->isEmpty());
        EXPECT_FALSE(members.button_Ok->isVisible()) << "only a system user sees 设置";
        // Queued before Button_add is clicked further down, because that click blocks until the
        // editor is closed.
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            EXPECT_EQ(editor.windowTitle(), "家庭成员录入编辑窗口");
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            // An empty name is refused under the slot-1 caption.
            Click(editor, "button_save");
            EXPECT_EQ(boxes->texts().value(0), "必须输入成员名称");
            QLineEdit* name = edit(editor, "KXDBEdit41");
            QLineEdit* sex = edit(editor, "KXDBComboEdit_FAMILY_TEXT_FIELD1");
            QLineEdit* birth = edit(editor, "KXDBComboEdit_FAMILY_DATE_FIELD1");
            ASSERT_TRUE(name && sex && birth);
            // The refused save left the editor in insert state, so the same new record is filled
            // in now.
            name->setFocus();
            TypeText(name, "张三");
            // Enter in the sex box opens the value list as a modal window, so its answer has to be
            // waiting before the key is pressed.
            dialogs.then(Acting<TSelectEditForm>([](TSelectEditForm& list) { Click(list, "button_Ok"); }));
            pressEnter(editor, sex);
            dialogs.then(Acting<TDateForm>([](TDateForm& picker) {
                picker.setDate(QDate(1990, 5, 1));
                // F3 in the calendar takes the date and closes the picker. The value is checked
                // later in the stored row.
                QTest::keyClick(picker.Calendar(), Qt::Key_F3);
            }));
            pressEnter(editor, birth);
            Click(editor, "button_save");
            // A successful save is recognised by the return to Browse, since a refused one keeps
            // the query in Insert.
            added = editor.SourceQuery->state() == DataSetState::Browse;
            Click(editor, "button_close");
        }));
        Click(members, "Button_add");
        EXPECT_EQ(column(*members.Query, "FAMILY_NAME"), QStringList{"张三"});

        // The next room lists its own members; past the last one the rooms do not move.
        Click(members, "button1_next");
        EXPECT_EQ(members.Label24->Caption(), "甲苑二栋201 李家");
        EXPECT_TRUE(members.Query->isEmpty());
        // The second room is already the last of two, so this click stays on it and the next one
        // has nowhere to go, which brings the message.
        Click(members, "button1_last");
        Click(members, "button1_next");
        EXPECT_EQ(boxes->texts().last(), "已到最后一个纪录");
        Click(members, "button1_first");
        EXPECT_EQ(column(*members.Query, "FAMILY_NAME"), QStringList{"张三"});
        Click(members, "button_close");
    });
    ASSERT_TRUE(added);
    // Reads the row back from the database, so the checks cover what was stored and not what the
    // editor displayed. The query already stands on its first row, which is why values are read
    // before any next().
    auto stored = OpenSelectQuery(kMainDatabaseName,
                                  "SELECT ROOM_RECORD_ID, FAMILY_RECORD_ID, FAMILY_NAME, FAMILY_TEXT_FIELD1, "
                                  "FAMILY_DATE_FIELD1, CREATE_NAME FROM KX_CLIENT_FAMILY_TABLE");
    ASSERT_TRUE(stored->isValid());
    EXPECT_EQ(stored->value(0).toString(), "E1");
    // The key is the workstation number 07 followed by twelve digits, fourteen characters in all.
    EXPECT_TRUE(QRegularExpression("^07[0-9]{12}$").match(stored->value(1).toString()).hasMatch())
        << stored->value(1).toString().toStdString();
    EXPECT_EQ(stored->value(2).toString(), "张三");
    EXPECT_EQ(stored->value(3).toString(), "男");
    // Comparing the start of the text lets a time part follow the date.
    EXPECT_TRUE(stored->value(4).toString().startsWith("1990-05-01"));
    EXPECT_EQ(stored->value(5).toString(), "收银员");
    EXPECT_FALSE(stored->next()) << "one member";
}

// A member's delete takes its document and picture with it, all or nothing, and leaves other
// members' attachments alone.
TEST_P(HouseholdMembersTest, DeletingAMemberTakesItsAttachmentsAllOrNothing)
{
    insertMember("E1", "0701", "张三");
    insertMember("E1", "0702", "张四");
    insertAttachments("0701", "1");
    insertAttachments("0702", "2");
    // Makes the database refuse deletes from the member table through a trigger. Whatever the
    // window removed of the attachments by then has to be back afterwards.
    refuseDeletes("KX_CLIENT_FAMILY_TABLE");
    auto rooms = openRooms();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        ASSERT_EQ(column(*members.Query, "FAMILY_NAME"), (QStringList{"张三", "张四"}));
        // column() ran the cursor past the end, so it is put back on 张三 before the delete, which
        // works on the current row.
        members.Query->first();
        // Prepares a yes for the confirmation box, which has to be set before the click that
        // raises it.
        boxes->answer(true);
        Click(members, "button_delete");
        EXPECT_EQ(countsOf("0701", "1"), "1/1+1/1+1") << "the failed member delete keeps everything";
        // At least two boxes are expected, since the attempt has to ask first and then report the
        // failure.
        ASSERT_GE(boxes->texts().size(), 2);
        Click(members, "button_close");
    });
    // SQLite drops a trigger by its name alone, while the other engine's statement also names the
    // table.
    exec(engine() == Engine::SQLite ? "DROP TRIGGER refuse_delete_kx_client_family_table"
                                    : "DROP TRIGGER refuse_delete_kx_client_family_table ON KX_CLIENT_FAMILY_TABLE");
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        members.Query->first();
        boxes->answer(true);
        Click(members, "button_delete");
        EXPECT_EQ(column(*members.Query, "FAMILY_NAME"), QStringList{"张四"}) << boxes->texts().join('|').toStdString();
        Click(members, "button_close");
    });
    EXPECT_EQ(countsOf("0701", "1"), "0/0+0/0+0");
    // 张四 has attachments of the same kinds under F2 and P2, so a delete that reached beyond the
    // chosen member would change these counts.
    EXPECT_EQ(countsOf("0702", "2"), "1/1+1/1+1");
}

// Under a room in a final status nothing is added, changed or deleted.
TEST_P(HouseholdMembersTest, ARoomInAFinalStatusKeepsItsMembers)
{
    insertMember("E2", "0703", "李一");
    auto rooms = openRooms();
    // The members window opens for the current room of the rooms window, so the cursor goes to E2,
    // the last one.
    rooms->Query->last();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        ASSERT_EQ(members.Label24->Caption(), "甲苑二栋201 李家");
        // The editor opens on the member, refuses the add or edit and stays in browse.
        for (const char* button : {"Button_add", "button_edit"}) {
            SCOPED_TRACE(button);
            dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
                EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
                Click(editor, "button_close");
            }));
            Click(members, button);
            EXPECT_TRUE(boxes->texts().last().contains("已出租")) << boxes->texts().last().toStdString();
        }
        // The confirmation is answered with yes, so the member's survival cannot come from a
        // declined question.
        boxes->answer(true);
        Click(members, "button_delete");
        EXPECT_TRUE(boxes->texts().last().contains("已出租"));
        EXPECT_EQ(column(*members.Query, "FAMILY_NAME"), QStringList{"李一"});
        Click(members, "button_close");
    });
    // No attachments were inserted for this member, so only the first figure is 1.
    EXPECT_EQ(countsOf("0703", "3"), "1/0+0/0+0");
}

// The print dialog gets the room as master and its members as detail; the workbook names the room
// and has a column for each designed field, none for an empty entry.
TEST_P(HouseholdMembersTest, PrintsTheRoomWithItsMembersAndExportsTheDesignedFields)
{
    insertMember("E1", "0701", "张三");
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_TEXT_FIELD1 = '男' WHERE FAMILY_RECORD_ID = '0701'");
    auto rooms = openRooms();
    QStringList opened;
    // Catches the path of the finished workbook in place of opening it. The hook refers to the
    // local `opened`, so the previous one has to be put back before the test ends.
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened << file;
        return true;
    });
    QTemporaryDir out;
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
            EXPECT_EQ(dialog.GPRINT_INDEX, "SelectClientDetailForm");
            EXPECT_EQ(dialog.GPRINT_KIND, 2);
            EXPECT_EQ(dialog.Store.Table, "SYS_PRINT_QUERY_FAMILY_TABLE");
            ASSERT_EQ(dialog.DataSets.size(), 2);
            // Compares pointers: the dialog must work on the very datasets of the two open
            // windows, "M" being the rooms query and "D" the members query, not on copies.
            EXPECT_EQ(dialog.DataSets[0], (std::pair<QString, TDataSet*>{"M", rooms->Query}));
            EXPECT_EQ(dialog.DataSets[1], (std::pair<QString, TDataSet*>{"D", members.Query}));
            QStringList roomFields;
            for (const TPrintFields& f : dialog.GFIELDS_MD)
                if (f.DataSet == "M")
                    roomFields << f.FieldName;
            EXPECT_TRUE(roomFields.contains("ROOM_ID")) << roomFields.join(',').toStdString();
            // Answers the save dialog with a file in the temporary folder for as long as it is in
            // scope, so it has to exist before the Excel button is clicked.
            ScopedSaveDialogs saves(out.path());
            Click(dialog.Button_Excel);
            Click(dialog, "Button_Close");
        }));
        Click(members, "Button_Print");
        Click(members, "button_close");
    });
    // Put back before the first ASSERT outside the handlers, because a failing ASSERT leaves the
    // test at once and would keep a hook that refers to a dead local.
    SetOpenWorkbookHook(previous);
    ASSERT_EQ(opened.size(), 1) << boxes->texts().join('|').toStdString();
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    ASSERT_TRUE(sheet.valid);
    QStringList texts;
    for (const XlsxCell& cell : sheet.cells)
        texts << cell.text;
    EXPECT_TRUE(texts.contains("甲苑一栋101 张家")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("张三"));
    EXPECT_TRUE(texts.contains("男"));
    // The header row: the numbering column, then the captions without a gap.
    QString headerRow;
    // Cells are keyed by address, so dropping the first character leaves the row: "B3" gives "3".
    // This holds for columns with a single letter.
    for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
        if (it.value().text == "成员名称")
            headerRow = it.key().mid(1);
    ASSERT_FALSE(headerRow.isEmpty());
    QStringList header;
    // A to M are thirteen cells: the numbering column, the eight designed captions and four that
    // have to be empty.
    for (char column = 'A'; column <= 'M'; ++column)
        header << sheet.text(QString(column) + headerRow);
    EXPECT_EQ(header, (QStringList{"序号", "成员名称", "性别", "出生日期", "与户主关系", "工作职业", "身份证号",
                                   "联系电话", "备注", "", "", "", ""}));
}

// Follows two members from the print button to the text of the finished PDF, using the named
// default template in place of a design made by the test.
TEST_P(HouseholdMembersTest, TheMembersPrintThroughTheirDefaultTemplate)
{
    InstallHouseholdTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    insertMember("E1", "0701", "张三");
    insertMember("E1", "0702", "张小三");
    // Fills sex and relation for 张三 alone. 张小三 keeps both empty and still has to be printed.
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_TEXT_FIELD1 = '男', FAMILY_TEXT_FIELD13 = '户主' "
         "WHERE FAMILY_RECORD_ID = '0701'");
    auto rooms = openRooms();
    // Has to be in place before the print button is clicked, as the pages checked below are read
    // from it.
    ScopedPdfPrinter pdf;
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
            ASSERT_TRUE(dialog.SelectTemplate("住户家庭成员资料"));
            Click(dialog, "Button_Print");
        }));
        Click(members, "Button_Print");
        Click(members, "button_close");
    });
    // Printing has to go through without a single message box, which also rules out a reported
    // error.
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    // Under the title the room's address names the room and its occupant.
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"住户家庭成员资料", "物业地址：甲苑一栋101 张家", "成员名称", "性别", "身份证号",
                                           "备注", "张三", "张小三", "男", "户主"}));
}

// Another workstation deletes the room while a member is typed: the save is refused with the
// room's message and stores nothing; with the room back the save holds it against its delete.
TEST_P(HouseholdMembersTest, AMemberOfARoomDeletedMeanwhileIsRefusedAndTheSaveHoldsTheRoom)
{
    // The room is still there when the rooms window is read and when the editor opens, so just the
    // save can find out that it is gone.
    auto rooms = openRooms();
    const QString deleteRoom = "DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E1'";
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            QLineEdit* name = edit(editor, "KXDBEdit41");
            ASSERT_TRUE(name);
            name->setFocus();
            TypeText(name, "张三");
            // The peer's delete has to be finished before the save is clicked. Otherwise the save
            // could still find the room and the refusal would depend on timing.
            SqlPeer remover(database(), {deleteRoom});
            ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
            Click(editor, "button_save");
            // The refused save keeps the editor in Insert with the typed name, so the second save
            // below needs no new typing.
            EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            EXPECT_EQ(storedMembers(), 0);

            exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, "
                 "ROOM_ADD, STATUS) VALUES ('E1', '001001', '101', '张家', '001001001', '甲苑一栋', '未出租')");
            // Opened around the save so that the hold on the room lasts beyond the click. Without
            // this outer transaction the save could finish and release the room before the peer
            // tries its delete.
            SqlTransaction transaction(kMainDatabaseName);
            Click(editor, "button_save");
            EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
            // Tries the same delete from the peer while the transaction is open, and expects it to
            // wait for the commit.
            EXPECT_TRUE(PeerWaitsUntilCommit(database(), transaction, {deleteRoom}));
            Click(editor, "button_close");
        }));
        Click(members, "Button_add");
        Click(members, "button_close");
    });
    // The first box of the whole test belongs to the refused save, since nothing earlier raises
    // one.
    EXPECT_EQ(boxes->texts().value(0), kRoomGoneMessage);
    // One row in all: the refused save left nothing behind and the second one stored the member
    // once.
    EXPECT_EQ(storedMembers(), 1);
}

// TEST_P bodies run only once the suite is instantiated with parameters, which happens here for
// the engines.
TENEMO_ON_EVERY_ENGINE(HouseholdMembersTest);

}  // namespace
