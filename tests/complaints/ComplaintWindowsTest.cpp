// The complaint windows as the main window and the rooms window open them: the seed, the find and
// sort, numbering and the editor's refusals, the documents, the complaints of one room and the
// statistics with the complaints behind a line.
#include "complaints/ClientTruckForm.h"
#include "complaints/ClientTruckQueryForm.h"
#include "complaints/ComplaintKind.h"
#include "complaints/SelectClientTruckForm.h"
#include "component/dialog/SetTitleNameForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/ListPrint.h"
#include "component/kind/SelectFieldForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/RecordEditor.h"
#include "component/kind/StatisticsRowList.h"
#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "report/DefaultTemplates.h"
#include "report/ListPrintDialog.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/RoomForm.h"
#include "support/PdfPrinter.h"
#include "support/ListWindowScript.h"
#include "support/ListClicks.h"
#include "support/TypeText.h"
#include "support/DialogScript.h"
#include "ComplaintSession.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Replaces the text of a field's box by typing, so the editor sees the input as it would from a
// user.
void type(TRecordEditor& editor, const char* name, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(editor.FieldControl(name));
    // ASSERT leaves this helper only: a wrong control name marks the test as failed, but the
    // caller goes on.
    ASSERT_NE(edit, nullptr) << name;
    edit->setFocus();
    edit->selectAll();
    TypeText(edit, text);
}

// The field name is spliced into the statement, since a column cannot be bound, so callers pass
// fixed column names; the number is bound.
QString stored(const QString& number, const QString& field)
{
    return SelectFirstValue(kMainDatabaseName, "SELECT " + field + " FROM KX_CLIENT_TRUCK_TABLE WHERE TRUCK_ID = ?",
                            {number})
        .toString();
}

int count(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toInt(); }

// Adds rights, a fixed room picker and the windows under test to the complaint session. The
// windows are members, so that TearDown can destroy them at a chosen moment, before the fixture
// beneath them goes.
class ComplaintWindowsTest : public ComplaintSessionTest {
protected:
    void SetUp() override
    {
        ComplaintSessionTest::SetUp();
        // These rights are enough for the add, delete and print buttons the tests press; the rooms
        // window needs a right of its own, which its tests grant themselves.
        GrantRights("U1", "物业日常管理", GTruckManageTitle, {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
        GrantRights("U1", "物业日常管理", GTruckStatTitle, {"BROWSE_RIGHT", "PRINT_RIGHT"});
        // The picker of the tests chooses the second room.
        SetOwnerPicker(OwnerKind::Room, [](const OwnerPickRequest&) {
            return std::optional<OwnerValues>(OwnerValues{{"ROOM_RECORD_ID", QString("E2")},
                                                          {"ROOM_ADD", QString("甲苑二栋")},
                                                          {"ROOM_ID", QString("201")},
                                                          {"CLIENT_NAME", QString("李四")},
                                                          {"ROOM_TYPE_ID", QString("001002")}});
        });
    }
    void TearDown() override
    {
        // The windows hold queries on the test database, so they are destroyed before the base
        // class clears up.
        module.reset();
        statistics.reset();
        rooms.reset();
        SetOwnerPicker(OwnerKind::Room, {});
        // A print handler set by a test may hold references to that test's locals, as the one
        // filling `printed` does, so it must not outlast the test.
        SetListPrintDialog({});
        ComplaintSessionTest::TearDown();
    }
    // Opens a window through its registered factory, as the main window does. The window asks its
    // find and then its sort while it is being shown, so both answers are queued before show().
    // Pass nullopt for the sort when the find is cancelled, because no sort question follows then.
    template <class Window>
    std::unique_ptr<Window> open(const char* key, ModalHandler find, std::optional<ModalHandler> sort = Sort(1))
    {
        const ModuleFactory factory = ModuleWindowFactory(key);
        EXPECT_TRUE(factory);
        // The window is made without a parent, so the unique_ptr is its one owner. The cast gives
        // null when the key is registered for another type.
        std::unique_ptr<Window> window(qobject_cast<Window*>(factory(nullptr)));
        EXPECT_NE(window, nullptr);
        dialogs.then(std::move(find));
        if (sort)
            dialogs.then(*sort);
        window->show();
        // Lets work that showing the window put in the event queue run before the test looks at
        // the list.
        QApplication::processEvents();
        return window;
    }
    // Adds one complaint of the picked room in the editor; `date` empty leaves its time out.
    void addComplaint(const QString& typedNumber, const QString& date, QString* shownNumber = nullptr)
    {
        dialogs.then(Acting<TRecordEditor>([=](TRecordEditor& editor) {
            // The editor opens with a new record already in insert state, and with numbering
            // switched on its number box is already filled.
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            if (shownNumber)
                *shownNumber = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"))->text();
            if (!typedNumber.isEmpty())
                type(editor, "KXDBEdit41", typedNumber);
            // The time is set on the query's field and not through a control, so it does not
            // matter which slot the design gives it.
            if (!date.isEmpty())
                editor.SourceQuery->fieldByName("TRUCK_DATE").setAsString(date);
            // Runs the picker set in SetUp, so each complaint added this way belongs to room E2.
            Click(editor, "Button_Client");
            Click(editor, "button_save");
            // A refused save leaves the query editing. Cancelling drops that record, so this one
            // handler serves both accepted and refused complaints.
            if (editor.SourceQuery->isEditing())
                Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        // The click returns after the editor has closed, so `shownNumber` is filled when this
        // method returns.
        QTest::mouseClick(module->button_add, Qt::LeftButton);
    }

    std::unique_ptr<TClientTruckForm> module;
    std::unique_ptr<TClientTruckQueryForm> statistics;
    std::unique_ptr<TRoomForm> rooms;
};

TEST_P(ComplaintWindowsTest, TheFirstWindowSeedsTheDesignAndACancelledFindListsNothing)
{
    module = open<TClientTruckForm>(kClientTruckFormKey, CancelFind(), std::nullopt);
    EXPECT_EQ(module->windowTitle(), "物业投诉资料管理窗口");
    QStringList seeded;
    QSqlQuery rows(QSqlDatabase::database(kMainDatabaseName));
    rows.exec("SELECT FIELD_ORDER, FIELD_NAME, FIELD_ORDER_TYPE FROM SYS_CLIENT_TRUCK_FIELD_TABLE ORDER BY FIELD_NAME");
    while (rows.next())
        seeded << rows.value(0).toString() + ":" + rows.value(1).toString() + ":" + rows.value(2).toString();
    // Sorted here as text, so the order does not depend on an engine's collation. The colon sorts
    // after the digits, which puts 33:TRUCK_TEXT_NOTE before 3:TRUCK_TEXT_FIELD1.
    seeded.sort();
    EXPECT_EQ(seeded, (QStringList{"1:TRUCK_ID:是", "2:TRUCK_DATE_TIME:是", "33:TRUCK_TEXT_NOTE:",
                                   "3:TRUCK_TEXT_FIELD1:", "5:TRUCK_TEXT_FIELD2:"}));
    EXPECT_EQ(module->KX3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_EQ(module->Query->recordCount(), 0);

    // A find lists and asks the order among the address and the design's two sort rows.
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    QStringList offered;
    dialogs.then(FindAll());
    // Sort counts from one, so 3 picks the complaint's time. The two rows seeded with 是 are the
    // ones offered after the address.
    dialogs.then(Sort(3, &offered));
    QTest::mouseClick(module->button_find, Qt::LeftButton);
    EXPECT_EQ(offered, (QStringList{"按物业地址排序", "按投诉编号排序", "按投诉时间排序"}));
    EXPECT_EQ(ColumnValues(*module->Query, "TRUCK_ID"), QStringList{"2024000001"});
    // The statistics open on the same design, seeded once.
    statistics = open<TClientTruckQueryForm>(kClientTruckQueryFormKey, FindAll());
    // Still the five seeded rows: opening a second window on the design adds none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_CLIENT_TRUCK_FIELD_TABLE"), 5);
}

TEST_P(ComplaintWindowsTest, TheMoveButtonsStepThroughTheComplaints)
{
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    insertComplaint("C2", "E1", "2024000002", "2024-03-06");
    insertComplaint("C3", "E2", "2024000003", "2024-03-07");
    module = open<TClientTruckForm>(kClientTruckFormKey, FindAll());
    auto& window = module;
    // The order is read from the window because C1 and C2 share a room, so a sort by address does
    // not settle which of them comes first.
    const QStringList listed = ColumnValues(*window->Query, "TRUCK_ID");
    ASSERT_EQ(listed.size(), 3);
    // Starting from any row, the expected stops are the last, the middle, the first and again the
    // middle one, which fits last, previous, first and next.
    EXPECT_EQ(PressMoveButtons(*window, *window->Query, "TRUCK_ID"), (QStringList{listed[2], listed[1], listed[0], listed[1]}));
}

TEST_P(ComplaintWindowsTest, NumbersAreDrawnByTheYearAndTheComplaintsTimeIsRequired)
{
    // Numbering has to be on before the editor opens, since the number is already there when the
    // new record appears.
    ASSERT_TRUE(SaveSysOption("物业投诉编号", "是"));
    module = open<TClientTruckForm>(kClientTruckFormKey, FindAll());
    // The year comes from the server date, not from the complaint's own time. With a server date
    // in 2031 the first number is 2031000001, although the complaint is dated 2024.
    const QString year = GServerDate.left(4);
    QString first;
    QString second;
    addComplaint({}, "2024-03-05", &first);
    addComplaint({}, "2024-03-06", &second);
    EXPECT_EQ(first, year + "000001");
    EXPECT_EQ(second, year + "000002");
    for (const QString& number : {first, second}) {
        // Keys drawn for the module window start with N and the workstation number 7.
        EXPECT_TRUE(stored(number, "TRUCK_RECORD_ID").startsWith("N7")) << number.toStdString();
        EXPECT_EQ(stored(number, "ROOM_RECORD_ID"), "E2");
    }
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();

    // Without a time the complaint is refused under the caption of its own row, wherever it stands.
    exec("UPDATE SYS_CLIENT_TRUCK_FIELD_TABLE SET FIELD_ORDER = '7' WHERE FIELD_NAME = 'TRUCK_DATE_TIME'");
    // With numbering off, the two complaints below carry typed numbers: a fresh one without a
    // time, and one that is already taken.
    ASSERT_TRUE(SaveSysOption("物业投诉编号", "否"));
    addComplaint("T-1", {});
    // A number typed twice is refused under its caption.
    addComplaint(first, "2024-03-07");
    EXPECT_EQ(boxes->texts(), (QStringList{"必须输入投诉时间", "投诉编号重复"}));
    // Neither refused complaint was stored, so the two numbered ones remain.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_CLIENT_TRUCK_TABLE"), 2);
}

TEST_P(ComplaintWindowsTest, AComplaintGoesWithItsOwnDocumentsOnly)
{
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    // Another kind's document under the same file key.
    exec("INSERT INTO KX_TRUCK_MASTER_FILE_TABLE (TRUCK_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('C1', 'B0', '投诉.txt', 1)");
    exec("INSERT INTO KX_TRUCK_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('B0', ?)", {QByteArray("t")});
    exec("INSERT INTO KX_DEMAND_MASTER_FILE_TABLE (DEMAND_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('C1', 'B0', '报修.txt', 1)");
    exec("INSERT INTO KX_DEMAND_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('B0', ?)", {QByteArray("d")});
    module = open<TClientTruckForm>(kClientTruckFormKey, FindAll());
    ASSERT_NE(module->SpeedButton4, nullptr);
    EXPECT_EQ(module->SpeedButton4->text(), "相关电子文档资料");
    // The delete asks for confirmation, so the answer is given before the click.
    boxes->answer(true);
    QTest::mouseClick(module->button_delete, Qt::LeftButton);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_CLIENT_TRUCK_TABLE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_TRUCK_MASTER_FILE_TABLE") +
                  count("SELECT COUNT(*) FROM KX_TRUCK_DETAIL_FILE_TABLE"),
              0);
    // The master and the detail row of the repair stay, 1 + 1 = 2, although their keys C1 and B0
    // equal those just deleted. The delete has to go by the tables of its own kind, not by key
    // alone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_DEMAND_MASTER_FILE_TABLE") +
                  count("SELECT COUNT(*) FROM KX_DEMAND_DETAIL_FILE_TABLE"),
              2);
}

TEST_P(ComplaintWindowsTest, TheRoomsButtonListsTheRoomsComplaintsInTheOrderOfTheirTime)
{
    GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
    // The handler below saves without typing a number, so the number has to be drawn.
    ASSERT_TRUE(SaveSysOption("物业投诉编号", "是"));
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    insertComplaint("C2", "E1", "2024000002", "2024-01-05");
    insertComplaint("C3", "E2", "2024000003", "2024-02-05");
    dialogs.then(FindAll());
    rooms = std::make_unique<TRoomForm>();
    rooms->show();
    QApplication::processEvents();
    QToolButton* button = rooms->SpeedButtons[9];
    EXPECT_EQ(button->text(), "物业投诉录入编辑");
    QString key;
    // The handlers are queued as list first and sort second. The editor's handler is queued from
    // inside the list's act, just before the click that opens the editor.
    dialogs.then(Acting<TSelectClientTruckForm>([&](TSelectClientTruckForm& list) {
        EXPECT_EQ(list.windowTitle(), "物业投诉录入编辑窗口");
        // January comes before March, so C2 precedes C1, and C3 is left out because it belongs to
        // the other room.
        EXPECT_EQ(ColumnValues(*list.Query, "TRUCK_ID"), (QStringList{"2024000002", "2024000001"}));
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            // The room is fixed by the window the list was opened from, so there is nothing to
            // pick.
            EXPECT_FALSE(editor.Button_Client->isVisible());
            editor.SourceQuery->fieldByName("TRUCK_DATE").setAsString("2024-04-01");
            // The key is read while the new record is still in the editor and is checked after the
            // windows have closed.
            key = editor.SourceQuery->fieldByName("TRUCK_RECORD_ID").asString();
            Click(editor, "button_save");
            Click(editor, "button_close");
        }));
        Click(list, "Button_add");
        // The two inserted complaints plus the new one: the list shows the addition without being
        // reopened.
        EXPECT_EQ(list.Query->recordCount(), 3);
        Click(list, "button_close");
    }));
    // The sort offered holds the complaint's time, marked for sorting in the one design.
    QStringList offered;
    dialogs.then(Sort(2, &offered));
    Click(button);
    // No sort by address is offered, unlike in the module window: these complaints share one room.
    EXPECT_EQ(offered, (QStringList{"按投诉编号排序", "按投诉时间排序"}));
    // Keys drawn from this list start with M, where those of the module window start with N.
    EXPECT_TRUE(key.startsWith("M7")) << key.toStdString();
    // The new complaint went to E1. The picker of the fixture would have given it to E2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_CLIENT_TRUCK_TABLE WHERE ROOM_RECORD_ID = 'E1'"), 3);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

// A double click shows the complaint in the editor, browsing; the field design is offered to a
// system user only.
TEST_P(ComplaintWindowsTest, TheRoomsComplaintsBrowseOnADoubleClickAndOfferTheDesignToASystemUser)
{
    GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    insertComplaint("C2", "E1", "2024000002", "2024-01-05");
    dialogs.then(FindAll());
    rooms = std::make_unique<TRoomForm>();
    rooms->show();
    QApplication::processEvents();
    for (const bool systemUser : {false, true}) {
        SCOPED_TRACE(systemUser ? "system user" : "clerk");
        GIsSystemUser = systemUser;
        // Starts as the opposite of what is expected, so a handler that never ran fails the check
        // below. The Inactive state and the empty key serve the same end.
        bool settingsShown = !systemUser;
        QString browsed;
        DataSetState state = DataSetState::Inactive;
        dialogs.then(Acting<TSelectClientTruckForm>([&](TSelectClientTruckForm& list) {
            settingsShown = list.button_Ok->isVisible();
            dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
                state = editor.SourceQuery->state();
                browsed = editor.SourceQuery->fieldByName("TRUCK_RECORD_ID").asString();
                Click(editor, "button_close");
            }));
            // The first press of a double click makes the row current; then the view's signal.
            QAbstractItemView* view = list.DBGrid->view();
            // Rows count from 0, so this is the second row. Sorted by number that is C2, which
            // also tells the clicked row from the one current at opening.
            const QModelIndex cell = view->model()->index(1, 0);
            view->setCurrentIndex(cell);
            emit view->doubleClicked(cell);
            Click(list, "button_close");
        }));
        dialogs.then(Sort(1));
        Click(rooms->SpeedButtons[9]);
        EXPECT_EQ(settingsShown, systemUser);
        EXPECT_EQ(state, DataSetState::Browse);
        EXPECT_EQ(browsed, "C2") << "the second row in the order of the numbers";
    }
    // The flag is a global, so it is put back for the tests that follow.
    GIsSystemUser = false;
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_CLIENT_TRUCK_TABLE"), 2);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_P(ComplaintWindowsTest, TheStatisticsCountAndSumPerRoomAndALineListsItsComplaints)
{
    // The amount is one of the kind's available fields but not among the seeded ones, so the test
    // adds its design row by hand below.
    ASSERT_TRUE(ComplaintKind().entry("TRUCK_NUMBER_FIELD1"));
    exec("INSERT INTO SYS_CLIENT_TRUCK_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, "
         "FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER, FIELD_ORDER_TYPE) "
         "VALUES ('TRUCK_NUMBER_FIELD1', '赔偿金额', 'Float', 0, 10, 'T', '6', '')");
    insertComplaint("C1", "E1", "2024000001", "2024-03-05", 100);
    insertComplaint("C2", "E1", "2024000002", "2024-03-06", 50);
    insertComplaint("C3", "E2", "2024000003", "2024-03-07", 30);
    statistics = open<TClientTruckQueryForm>(kClientTruckQueryFormKey, FindAll());
    EXPECT_EQ(statistics->windowTitle(), "物业投诉统计窗口");
    EXPECT_EQ(statistics->SpeedButton4->text(), "相关物业投诉资料");
    // Each row of this query stands for one room, with the number of its complaints and the sum of
    // their amounts.
    TKXQuery& q = *statistics->Query;
    QStringList lines;
    // Amounts are compared as numbers, so a text such as 150.00 matches as well as 150.
    for (q.first(); !q.eof(); q.next())
        lines << q.fieldByName("ROOM_ID").asString() + " " + q.fieldByName("TRUCK_NUMBER").asString() + "/" +
                     QString::number(MoneyTextToFloat(q.fieldByName("TRUCK_NUMBER_FIELD1").asString()));
    // Room 101 has two complaints with 100 + 50 = 150, room 201 has one with 30.
    EXPECT_EQ(lines, (QStringList{"101 2/150", "201 1/30"}));
    // The footer adds up the lines: 2 + 1 = 3 complaints and 150 + 30 = 180.
    EXPECT_EQ(GetGridFooterValue(*statistics->DBGrid1, "TRUCK_NUMBER") + "/" +
                  QString::number(MoneyTextToFloat(GetGridFooterValue(*statistics->DBGrid1, "TRUCK_NUMBER_FIELD1"))),
              "3/180");

    // The button lists the complaints behind the current line, and the loop above left the query
    // at its end, so a line has to be chosen first.
    MoveToRow(q, "ROOM_ID", "101");
    QStringList listed;
    dialogs.then(Acting<TStatisticsRowList>([&](TStatisticsRowList& list) {
        listed = ColumnValues(*list.Query, "TRUCK_ID");
        EXPECT_FALSE(list.Button_add->isVisible());
        // Adding is closed off twice: the button is hidden and the right behind it is cleared.
        EXPECT_FALSE(list.Rights.Add);
        Click(list, "button_close");
    }));
    dialogs.then(Sort(1));
    Click(statistics->SpeedButton4);
    // C3 is missing because it counts towards the line of room 201.
    EXPECT_EQ(listed, (QStringList{"2024000001", "2024000002"}));
}

TEST_P(ComplaintWindowsTest, TheDesignerTakesOverTheTimeAndTheNoteAndRenamesTheModule)
{
    // The field design is offered to a system user, so the flag is set before the window opens.
    GIsSystemUser = true;
    module = open<TClientTruckForm>(kClientTruckFormKey, FindAll());
    // Both windows are open before the rename, so the checks at the end show that it reaches
    // windows already on screen.
    statistics = open<TClientTruckQueryForm>(kClientTruckQueryFormKey, FindAll());
    const auto slotOf = [](const char* field) {
        return SelectFirstValue(kMainDatabaseName, "SELECT FIELD_ORDER FROM SYS_CLIENT_TRUCK_FIELD_TABLE WHERE FIELD_NAME = ?",
                                {QString(field)})
            .toString();
    };
    // One field moved to a new slot: the slot button pressed, the entry chosen there, the caption
    // given, the field stored, and the button that must read 未定义 afterwards, or null when that is
    // not checked.
    struct Case {
        const char* button;
        const char* item;
        const char* caption;
        const char* field;
        const char* vacated;
    };
    // The complaint's time and the note move to the slot they are chosen in; their old slot empties.
    // The note was stored under another slot, as an older design may hold it.
    exec("UPDATE SYS_CLIENT_TRUCK_FIELD_TABLE SET FIELD_ORDER = '21' WHERE FIELD_NAME = 'TRUCK_TEXT_NOTE'");
    const Case cases[] = {{"SpeedButton7", "1时间字段", "投诉日期", "TRUCK_DATE_TIME", "SpeedButton2"},
                          {"SpeedButton33", "备注字段", "说明", "TRUCK_TEXT_NOTE", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        dialogs.then(Acting<TFieldDesigner>([&](TFieldDesigner& designer) {
            EXPECT_EQ(designer.windowTitle(), "物业投诉字段设置窗口");
            // Pressing a slot opens a further modal window, so its handler is queued from inside
            // the designer's act, before the click.
            dialogs.then(Acting<TSelectFieldForm>([&](TSelectFieldForm& slot) {
                slot.KXComboBox1->setCurrentText(c.item);
                slot.KXEdit1->setText(c.caption);
                Click(slot, "Button_ok");
            }));
            QTest::mouseClick(designer.findChild<QToolButton*>(c.button), Qt::LeftButton);
            EXPECT_EQ(designer.findChild<QToolButton*>(c.button)->text(), c.caption);
            // The time was seeded in slot 2, so after its move to slot 7 the button SpeedButton2
            // has to be empty.
            if (c.vacated) {
                EXPECT_EQ(designer.findChild<QToolButton*>(c.vacated)->text(), "未定义");
            }
            Click(designer, "Button_Close");
        }));
        QTest::mouseClick(module->Button_Other, Qt::LeftButton);
        EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    }
    // The time went from slot 2 to 7 and the note from 21 to 33.
    EXPECT_EQ(slotOf("TRUCK_DATE_TIME"), "7");
    EXPECT_EQ(slotOf("TRUCK_TEXT_NOTE"), "33");
    // Moving a field changes its row: the count stays at the five seeded, with no second row for
    // the same field.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SYS_CLIENT_TRUCK_FIELD_TABLE"), 5);

    dialogs.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        dialogs.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& editor) {
            editor.KXEdit1->setText("客户投诉");
            Click(editor, "Button_ok");
        }));
        Click(designer, "BitBtn1");
    }));
    QTest::mouseClick(module->Button_Other, Qt::LeftButton);
    GIsSystemUser = false;
    EXPECT_EQ(GTruckTitle, "客户投诉");
    EXPECT_EQ(module->windowTitle(), "客户投诉资料管理窗口");
    // The title is the shared stem of the captions: each window adds its own ending to it, and the
    // programs behind the menu items follow as well.
    EXPECT_EQ(statistics->windowTitle(), "客户投诉统计窗口");
    EXPECT_EQ(statistics->SpeedButton4->text(), "相关客户投诉资料");
    EXPECT_EQ(FindModuleByMenuItem("N61")->program(), "客户投诉管理");
    EXPECT_EQ(FindModuleByMenuItem("N65")->program(), "客户投诉统计");
}

TEST_P(ComplaintWindowsTest, EveryComplaintListPrintsUnderItsOwnTemplates)
{
    GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    QStringList printed;
    // Stands in for the print dialog and notes what each list asks for, so nothing is printed
    // here.
    SetListPrintDialog([&](const ListPrintRequest& request) {
        printed << request.printIndex + " " + request.printTable + " " + request.reportName;
    });
    module = open<TClientTruckForm>(kClientTruckFormKey, FindAll());
    QTest::mouseClick(module->button_print, Qt::LeftButton);
    statistics = open<TClientTruckQueryForm>(kClientTruckQueryFormKey, FindAll());
    QTest::mouseClick(statistics->button_print, Qt::LeftButton);
    // Takes the common base QDialog, so the same steps serve the list behind a statistics line and
    // the list of one room.
    const auto printAndClose = [](QDialog& list) {
        Click(list, "Button_Print");
        Click(list, "button_close");
    };
    dialogs.then(Acting<TStatisticsRowList>(printAndClose));
    dialogs.then(Sort(1));
    Click(statistics->SpeedButton4);
    dialogs.then(FindAll());
    rooms = std::make_unique<TRoomForm>();
    rooms->show();
    QApplication::processEvents();
    dialogs.then(Acting<TSelectClientTruckForm>(printAndClose));
    dialogs.then(Sort(1));
    Click(rooms->SpeedButtons[9]);
    // The complaints of one room print their own templates, not the repairs'.
    EXPECT_EQ(printed, (QStringList{"ClientTruckForm SYS_PRINT_CLIENT_TRUCK_TABLE 物业投诉报表",
                                    "ClientTruckQueryForm SYS_PRINT_CLIENT_TRUCK_TABLE 物业投诉统计报表",
                                    "SelectClientTruckForm SYS_PRINT_CLIENT_TRUCK_TABLE 物业投诉报表",
                                    "SelectClientTruckForm SYS_PRINT_CLIENT_TRUCK_TABLE 物业投诉报表"}));
}

TEST_P(ComplaintWindowsTest, EachListPrintsThroughItsDefaultTemplateWithEveryFieldFilled)
{
    // Puts the real print dialog in place, which picks a template and prints, unlike the recording
    // handler in the test before.
    InstallListPrintDialog();
    ASSERT_TRUE(LoadDefaultTemplates());
    GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
    insertComplaint("C1", "E1", "2024000001", "2024-03-05");
    // The two text fields are filled so that the page has values to be found beside their
    // captions.
    exec("UPDATE KX_CLIENT_TRUCK_TABLE SET TRUCK_TEXT_FIELD1 = '夜间噪音', TRUCK_TEXT_FIELD2 = '已调解' "
         "WHERE TRUCK_RECORD_ID = 'C1'");
    // Three captions followed by the three values of C1. Both lists of complaints have to print
    // all six.
    const QStringList record{"投诉编号", "投诉原因", "处理结果", "2024000001", "夜间噪音", "已调解"};
    struct Case {
        const char* window;
        QString templateName;
        QStringList texts;
        // Opens the list and asks it to print; the print dialog answers with `choose`.
        std::function<void(ModalHandler choose)> print;
    };
    const Case cases[] = {
        {"module list", "客户投诉单资料", record,
         [&](ModalHandler choose) {
             // open() queues its own find and sort, so the print answer is queued after it; placed
             // earlier, it would be taken for the find.
             module = open<TClientTruckForm>(kClientTruckFormKey, FindAll());
             dialogs.then(std::move(choose));
             QTest::mouseClick(module->button_print, Qt::LeftButton);
         }},
        {"one room's list", "客户投诉资料报表", record,
         [&](ModalHandler choose) {
             dialogs.then(FindAll());
             rooms = std::make_unique<TRoomForm>();
             rooms->show();
             QApplication::processEvents();
             dialogs.then(Acting<TSelectClientTruckForm>([](TSelectClientTruckForm& list) {
                 Click(list, "Button_Print");
                 Click(list, "button_close");
             }));
             // The list was queued above, then come its sort and the template choice, in the order
             // they are needed once the button is pressed.
             dialogs.then(Sort(1));
             dialogs.then(std::move(choose));
             Click(rooms->SpeedButtons[9]);
         }},
        {"statistics", "客户投诉统计报表", {"物业地址", "次数", "甲苑一栋101"},
         [&](ModalHandler choose) {
             // The expected address 甲苑一栋101 is the room's ROOM_ADD and its ROOM_ID printed as one
             // text.
             statistics = open<TClientTruckQueryForm>(kClientTruckQueryFormKey, FindAll());
             dialogs.then(std::move(choose));
             QTest::mouseClick(statistics->button_print, Qt::LeftButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // A new printer for each case, so the pages read below come from this print alone.
        ScopedPdfPrinter pdf;
        const QString name = c.templateName;
        // The chosen template's name is also expected on the page, which shows that this template
        // was the one printed.
        c.print(Acting<TSelectPrintTableForm>([name](TSelectPrintTableForm& dialog) {
            ASSERT_TRUE(dialog.SelectTemplate(name));
            Click(dialog, "Button_Print");
        }));
        EXPECT_EQ(boxes->texts(), QStringList());
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(PageHoldsFilled(pages[0], QStringList{name} + c.texts));
    }
}

// The tests above are parametrised, so they run through this line, once for each database engine.
TENEMO_ON_EVERY_ENGINE(ComplaintWindowsTest);

}  // namespace
