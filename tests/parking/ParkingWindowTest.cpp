// The parking spaces window as a user drives it: the seeded design and its columns, a space added
// with its owner's address from the room picker, a number stored twice, the refusals after another
// workstation's audit, and the documents that go with a deleted space.
#include "component/ProjectFixture.h"
#include "component/edit/KXCustomComboEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/AttachmentFiles.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/RecordEditor.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "parking/ClientParkingSpaceForm.h"
#include "parking/ParkingDocuments.h"
#include "parking/ParkingKind.h"
#include "support/ListWindowScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/ListClicks.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the window against a real schema with its modal dialogs scripted and its message boxes
// recorded. The session globals, the kind's titles and the room picker outlive a test, so SetUp
// sets them and TearDown puts them back.
class ParkingWindowTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        InsertRightsUser("U1");
        GCurrentUserName = "U1";
        GComputerId = "7";
        GServerDate = "2026-03-04";
        exec("UPDATE SYS_PROGRAM_TABLE SET PROGRAM_NAME = '小区停车位管理' WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 6");
        // The order matters: the names are derived from this title, the kind then follows them,
        // and GrantRights takes GParkingSpaceManageTitle as the name the rights are stored under.
        // Granting earlier would store them under another name.
        GParkingSpaceTitle = "小区停车位";
        DeriveModuleTitleNames();
        ParkingKind().followTitle();
        GrantRights("U1", "物业日常管理", GParkingSpaceManageTitle,
                    {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
        // Replaces the room dialog. The lambda reads the member room when it is called, so a test
        // chooses the next pick by assigning room. It holds this fixture's pointer, which is why
        // TearDown must put the previous picker back before the fixture goes.
        previousRooms = SetOwnerPicker(OwnerKind::Room, [this](const OwnerPickRequest&) {
            return std::optional<OwnerValues>(OwnerValues{{"ROOM_ADD", room.first}, {"CLIENT_NAME", room.second}});
        });
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        SetOwnerPicker(OwnerKind::Room, previousRooms);
        // The globals are reset first, since followTitle takes the kind's titles from them; the
        // other way round the kind would keep this test's title.
        InitSessionGlobals();
        ParkingKind().followTitle();
        ProjectTreeTest::TearDown();
    }
    void insertSpace(const QString& key, const QString& project, const QString& number)
    {
        exec("INSERT INTO KX_CLIENT_PARKING_SPACE_TABLE (PARKING_SPACE_RECORD_ID, ROOM_TYPE_ID, PARKING_SPACE_ID, "
             "STATUS) VALUES (?, ?, ?, '未审核')",
             {key, project, number});
    }
    // Opening the window asks for the search and then for the sort order, so both answers are
    // queued, in that order, before it is constructed. When offered is given, it receives the sort
    // choices put to the user.
    std::unique_ptr<TClientParkingSpaceForm> open(QStringList* offered = nullptr)
    {
        dialogs.then(FindAll());
        dialogs.then(Sort(1, offered));
        auto window = std::make_unique<TClientParkingSpaceForm>();
        window->show();
        QApplication::processEvents();
        return window;
    }
    // Reads the table and not the window's query, so a test sees what was really saved. The column
    // name is spliced into the statement because a name cannot be bound. A space that is not there
    // gives an empty text, which the delete test relies on.
    QString stored(const QString& number, const QString& field)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + field + " FROM KX_CLIENT_PARKING_SPACE_TABLE WHERE PARKING_SPACE_ID = ?",
                                {number})
            .toString();
    }
    // A failed ASSERT_NE leaves only this helper, not the test that called it, so the caller goes
    // on with nothing typed.
    static void typeNumber(TRecordEditor& editor, const QString& number)
    {
        auto* edit = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        TypeText(edit, number);
    }

    std::pair<QString, QString> room{"甲苑一栋101", "张三"};
    OwnerPicker previousRooms;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(ParkingWindowTest, TheMoveButtonsStepThroughTheSpaces)
{
    insertSpace("P1", "001", "C-01");
    insertSpace("P2", "001", "C-02");
    insertSpace("P3", "001", "C-03");
    auto window = open();
    const QStringList listed = ColumnValues(*window->Query, "PARKING_SPACE_ID");
    ASSERT_EQ(listed.size(), 3);
    // The expected stops are the third, second, first and second rows. They are taken from the
    // listed order, so the test does not depend on how the window sorted them.
    EXPECT_EQ(PressMoveButtons(*window, *window->Query, "PARKING_SPACE_ID"), (QStringList{listed[2], listed[1], listed[0], listed[1]}));
}

TEST_P(ParkingWindowTest, AnEmptyDesignIsSeededWithItsColumnsAndSixSortChoices)
{
    QStringList offered;
    auto window = open(&offered);
    EXPECT_EQ(window->windowTitle(), "小区停车位管理窗口");
    // Nothing here inserts design rows: the eight are there once the window has been opened. The
    // screen shows fifteen columns, because the status and the audit, creation and change columns
    // are listed beside the design's fields.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_CLIENT_PARKING_SPACE_FIELD_TABLE").toInt(),
              8);
    EXPECT_EQ(offered, (QStringList{"按车位号排序", "按车位位置排序", "按车牌号排序", "按车身颜色排序", "按车主姓名排序",
                                    "按联系电话排序"}));
    QStringList onScreen;
    for (const TGridColumn& c : window->DBGrid1->VisibleColumns())
        onScreen << c.caption;
    EXPECT_EQ(onScreen, (QStringList{"状态", "车位号", "车位位置", "车牌号", "车身颜色", "车主姓名", "联系电话", "物业位置",
                                     "备注", "审核人员", "审核日期", "建档人员", "建档日期", "修改人员", "修改日期"}));
    // The project is found by, not shown.
    bool projectFindable = false;
    for (const TFieldsData& d : *window->Columns.fields)
        projectFindable |= d.FieldName == "ROOM_TYPE_NAME" && !d.Visible && d.FindKind == "T";
    EXPECT_TRUE(projectFindable);
}

TEST_P(ParkingWindowTest, TheRoomPickerFillsTheAddressAndAStoredNumberIsRefused)
{
    insertSpace("A1", "001", "P-1");
    auto window = open();
    // The tree's current project becomes the project of an added space, which the stored
    // ROOM_TYPE_ID confirms at the end.
    window->KXTreeView->setCurrentItem(TreeNodeOf(*window->KXTreeView, "001"));
    struct Case {
        std::pair<QString, QString> room;
        QString address;
    };
    // Address and client name are joined by one blank and the ends are trimmed: "乙苑2 " with no
    // client gives "乙苑2", with no blank left behind.
    for (const Case& c : {Case{{"甲苑一栋101", "张三"}, "甲苑一栋101 张三"}, Case{{"乙苑2 ", ""}, "乙苑2"}}) {
        room = c.room;
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            auto* address = qobject_cast<TKXCustomComboEdit*>(editor.FieldControl("KXDBComboEdit_PARKING_SPACE_ROOM_ADD"));
            ASSERT_NE(address, nullptr);
            QTest::mouseClick(address->Button(), Qt::LeftButton);
            EXPECT_EQ(editor.SourceQuery->fieldByName("PARKING_SPACE_ROOM_ADD").asString(), c.address);
            typeNumber(editor, "P-1");
            Click(editor, "button_save");
            // The refused save leaves the record in insert state, so the user could still correct
            // the number. Cancel has to drop it before the editor is closed.
            EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        QTest::mouseClick(window->button_add, Qt::LeftButton);
    }
    // One refusal for each of the two rooms, and still only the space inserted at the start:
    // neither attempt reached the table.
    EXPECT_EQ(boxes->texts().count("车位号重复"), 2);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_PARKING_SPACE_TABLE").toInt(), 1);

    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        EXPECT_EQ(editor.Label240->text(), "甲苑");
        typeNumber(editor, "P-2");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(stored("P-2", "ROOM_TYPE_ID"), "001");
    // The record id carries the workstation number after its letter, the 7 that SetUp put in
    // GComputerId.
    EXPECT_TRUE(stored("P-2", "PARKING_SPACE_RECORD_ID").startsWith("A7"));
}

TEST_P(ParkingWindowTest, AnotherWorkstationsAuditStopsTheSaveTheAuditAndTheDelete)
{
    insertSpace("A1", "001", "P-1");
    auto window = open();
    // The second connection plays the other workstation. It opens after the window has read its
    // rows, so the window knows nothing of the change made through it.
    QSqlDatabase other = database().openSecondConnection("Second");
    QSqlQuery audit(other);
    MoveToRow(*window->Query, "PARKING_SPACE_ID", "P-1");
    dialogs.then(Acting<TRecordEditor>([&audit](TRecordEditor& editor) {
        Click(editor, "button_edit");
        // The audit lands between the click on edit and the save, so the status was still
        // unaudited when editing began and only the check at saving can find the change. The
        // update needs no WHERE because one space is stored.
        ASSERT_TRUE(audit.exec("UPDATE KX_CLIENT_PARKING_SPACE_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U2'"));
        typeNumber(editor, "9");
        Click(editor, "button_save");
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据");

    dialogs.then(ChooseStatusOf("已审核"));
    QTest::mouseClick(window->button_check, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核");
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户修改成 已审核，不能被删除");
    // U2 still stands as auditor and the number is without the typed 9, so none of the three
    // refused actions wrote anything.
    EXPECT_EQ(stored("P-1", "VERIFY_NAME"), "U2");
    EXPECT_EQ(stored("P-1", "PARKING_SPACE_ID"), "P-1");
}

TEST_P(ParkingWindowTest, ADeletedSpaceTakesItsDocumentsAlone)
{
    insertSpace("A1", "001", "P-1");
    insertSpace("A2", "001", "P-2");
    const QString header = "INSERT INTO KX_PARKING_SPACE_MASTER_FILE_TABLE (PARKING_SPACE_RECORD_ID, FILE_RECORD_ID, "
                           "FILE_TITLE_NAME, FILE_ORDER) VALUES (?, ?, ?, 1)";
    exec(header, {"A1", "B7260301000001", "合同.pdf"});
    exec(header, {"A2", "B7260301000002", "照片.jpg"});
    // A document is a header row and a body stored apart from it. Both spaces get both parts, so
    // the counts of one below show that the delete took header and body of A1 and left those of
    // A2.
    WriteAttachmentBody(ParkingDocumentSpec(), "B7260301000001", "pdf");
    WriteAttachmentBody(ParkingDocumentSpec(), "B7260301000002", "jpg");
    auto window = open();
    MoveToRow(*window->Query, "PARKING_SPACE_ID", "P-1");
    // The answer is queued before the click, because the delete asks for confirmation while the
    // click is still being handled.
    boxes->answer(true);
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_TRUE(stored("P-1", "PARKING_SPACE_ID").isEmpty());
    EXPECT_EQ(ColumnValues(*window->Query, "PARKING_SPACE_ID"), QStringList{"P-2"});
    const auto ids = [](const char* table) {
        return SelectFirstValue(kMainDatabaseName, QString("SELECT COUNT(*) FROM ") + table).toInt();
    };
    EXPECT_EQ(ids("KX_PARKING_SPACE_MASTER_FILE_TABLE"), 1);
    EXPECT_EQ(ids("KX_PARKING_SPACE_DETAIL_FILE_TABLE"), 1);
    EXPECT_EQ(ReadAttachmentBody(ParkingDocumentSpec(), "B7260301000002"), QByteArray("jpg"));
}

TENEMO_ON_EVERY_ENGINE(ParkingWindowTest);

}  // namespace
