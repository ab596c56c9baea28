// The repair module window as the main window opens it: numbering, the editor's room, heading,
// status strip and audit, the list's sums and print, and another workstation's audit.
#include "component/ProjectFixture.h"
#include "component/dialog/DateForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXCustomComboEdit.h"
#include "component/find/FindFormDialog.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/MoneyCellDelegate.h"
#include "component/dialog/SetTitleNameForm.h"
#include "component/edit/KXEdit.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "component/kind/RecordDocumentsForm.h"
#include "component/kind/ListPrint.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/RecordEditor.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SysOptions.h"
#include "framework/FormControls.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "repairs/ClientDemandForm.h"
#include "repairs/RepairWindows.h"
#include "report/DefaultTemplates.h"
#include "report/ListPrintDialog.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/RoomOwnerPicker.h"
#include "rooms/ShowRoomForm.h"
#include "shell/ModuleTable.h"
#include "repairs/RepairRows.h"
#include "repairs/RepairSession.h"
#include "support/AttachmentEditorScript.h"
#include "support/DialogScript.h"
#include "support/ListClicks.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Answers the find dialog by asking for every record, so the list opened by open() holds the whole
// table and a test need not set up a filter.
ModalHandler FindAll()
{
    return Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); });
}
// Answers the choice of sort order that follows the find dialog: it marks the first option and
// confirms.
ModalHandler SortByAddress()
{
    return Acting<SelectItemBaseForm>([](SelectItemBaseForm& form) {
        Click(form.findChild<QRadioButton*>("Option1"));
        Click(form, "Button_ok");
    });
}
// Picks an audit status by its text and confirms. The handler keeps its own copy of the text,
// because it runs later, when the status dialog opens. findText gives -1 for a text the box
// doesn't list, which would leave nothing selected.
ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

// Gives null when the editor has no control of that name or the control is no line edit; type()
// checks for that before it uses the box.
QLineEdit* box(TRecordEditor& editor, const char* name) { return qobject_cast<QLineEdit*>(editor.FieldControl(name)); }

// Replaces a box's text by key presses, as a user would. A failed ASSERT leaves only this
// function: the calling handler goes on with its next step, so later failures in the same test may
// be mere consequences.
void type(TRecordEditor& editor, const char* name, const QString& text)
{
    QLineEdit* edit = box(editor, name);
    ASSERT_NE(edit, nullptr) << name;
    edit->setFocus();
    // Selected first, so the typed text replaces the old content and is not added to it.
    edit->selectAll();
    TypeText(edit, text);
}

// Common ground for the tests of the repair list: one user with rights, two rooms and scripted
// answers to dialogs and message boxes. A test inserts its requests, queues handlers in the order
// the dialogs will open, and then presses the button that opens them. Handlers run inside that
// press, so whatever they capture by reference must outlive it. Each test runs once per database
// engine.
class ClientDemandFormTest : public RepairSessionTest {
protected:
    void SetUp() override
    {
        RepairSessionTest::SetUp();
        // The rights the window looks up for its program when it shows.
        GrantRights("U1", "物业日常管理", GDemandManageTitle, {"ADD_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT"});
        // Goes before SetOwnerPicker: the call below then replaces the picker alone and leaves the
        // room card in place, which one test opens.
        InstallRoomOwnerPicker();
        // The picker of the tests chooses the second room; the card is the rooms' own.
        SetOwnerPicker(OwnerKind::Room, [](const OwnerPickRequest&) {
            // These values repeat row E2 inserted below. Requests that insertRepair gives to E1
            // can thus be told from those whose room was picked in the editor. Change the two
            // places together.
            return std::optional<OwnerValues>(OwnerValues{{"ROOM_RECORD_ID", QString("E2")},
                                                          {"ROOM_ADD", QString("甲苑二栋")},
                                                          {"ROOM_ID", QString("201")},
                                                          {"CLIENT_NAME", QString("李四")},
                                                          {"ROOM_TYPE_ID", QString("001002")}});
        });
        // E1 and E2 differ in project, number, owner and address, so a heading or a stored key
        // shows at once which of the two rooms was used.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD) "
             "VALUES ('E1', '001001', '101', '张三', '001001001', '甲苑一栋'), "
             "('E2', '001002', '201', '李四', '001002001', '甲苑二栋')");
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and the base fixture it was opened with are still
        // in place.
        window.reset();
        // Asked after the window is gone, so a dialog that opens without a handler during its
        // closing counts as well.
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The picker, the card, the module entry and the print dialog are set through free
        // functions and do not belong to this object. They are cleared here so that the next test
        // starts without them.
        SetOwnerPicker(OwnerKind::Room, {});
        SetOwnerCard(OwnerKind::Room, {});
        UnregisterModuleWindow(kClientDemandFormKey);
        SetListPrintDialog({});
        RepairSessionTest::TearDown();
    }
    // Writes an unaudited request straight to the table, past the editor and its numbering. The
    // date is fixed at 2024-03-01, and the cost lands in the material cost column; without a cost,
    // an invalid QVariant is bound and the column is NULL.
    void insertRepair(const QString& key, const QString& room, const QString& number, const QVariant& cost = {})
    {
        exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (DEMAND_RECORD_ID, ROOM_RECORD_ID, DEMAND_ID, DEMAND_DATE, "
             "DEMAND_NUMBER_FIELD1, STATUS) VALUES (?, ?, ?, '2024-03-01', ?, '未审核')",
             {key, room, number, cost});
    }
    // Opened as the main window opens it: through its entry in the module table.
    TClientDemandForm& open()
    {
        // Taking the factory from the module table also tests the registration: a missing entry
        // fails here and not in some later step.
        const ModuleFactory factory = ModuleWindowFactory(kClientDemandFormKey);
        EXPECT_TRUE(factory);
        // On a second call in one test the new window is built before the old one is destroyed.
        // References from the earlier open() are dead from then on.
        window.reset(qobject_cast<TClientDemandForm*>(factory(nullptr)));
        EXPECT_NE(window, nullptr);
        // Both handlers must be queued before show(), because showing the window brings up the
        // find dialog and then the sort choice. They count as two opened dialogs in any test that
        // looks at dialogs.opened().
        dialogs.then(FindAll());
        dialogs.then(SortByAddress());
        window->show();
        QApplication::processEvents();
        return *window;
    }
    // Moves the list's own query to the request with this number, so the buttons pressed next act
    // on it.
    void current(const QString& number) { GoToRepair(*window->Query, number); }
    // Asks by number and needs no window, so a test can compare what was saved with what the list
    // shows.
    static QString stored(const QString& number, const QString& field) { return StoredRepairValue(number, field); }
    // The whole row as texts in column order, for comparing a record before and after an action.
    // NULL and an empty text look alike here. The list is empty if the key is not found or the
    // query fails, so a caller should check that before comparing two results.
    QStringList storedRow(const QString& key)
    {
        QSqlQuery query(QSqlDatabase::database(kMainDatabaseName));
        query.prepare("SELECT * FROM KX_CLIENT_DEMAND_TABLE WHERE DEMAND_RECORD_ID = ?");
        query.addBindValue(key);
        query.exec();
        QStringList values;
        if (query.next())
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
        return values;
    }
    // Adds one request in the editor, its room picked, and saves it; the number is typed unless drawn.
    void addRequest(const QString& typedNumber, QString* shownNumber = nullptr)
    {
        // The handler is queued here but runs during the click at the end, when the editor opens.
        // It copies its captures, yet shownNumber remains a pointer to the caller's variable,
        // which is filled by the time addRequest returns.
        dialogs.then(Acting<TRecordEditor>([=](TRecordEditor& editor) {
            ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            // Read before anything is typed, so it is the number the editor itself offered.
            if (shownNumber)
                *shownNumber = box(editor, "KXDBEdit41")->text();
            if (!typedNumber.isEmpty())
                type(editor, "KXDBEdit41", typedNumber);
            // In a record being inserted this button picks a room, here E2 by way of the picker
            // from SetUp. Without a room the save would be refused.
            Click(editor, "Button_Client");
            Click(editor, "button_save");
            Click(editor, "button_close");
        }));
        QTest::mouseClick(window->button_add, Qt::LeftButton);
    }

    // Empty until open() is called; TearDown destroys the window ahead of everything else.
    std::unique_ptr<TClientDemandForm> window;
    // Collects the message boxes instead of showing them. texts() lists their texts in the order
    // they came up, questions included, and answer(true) prepares a yes for a question.
    ScopedPresenter boxes;
    // Handlers are used up in the order they were queued. A running handler may queue more for
    // dialogs that open on top of its own.
    ScopedModalScript dialogs;
};

// Each number is the four digits of the working year and a six digit serial. Three rows that must
// not count are in the table, so the first request drawn still gets serial 000001 and the next one
// 000002.
TEST_P(ClientDemandFormTest, WithNumberingOnRequestsAreNumberedWithinTheWorkingYear)
{
    ASSERT_TRUE(SaveSysOption("物业报修编号", "是"));
    TClientDemandForm& form = open();
    EXPECT_EQ(form.windowTitle(), "物业报修管理窗口");
    const QString year = GServerDate.left(4);
    // Typed numbers that are no year and serial, and another year's, leave the counter alone.
    insertRepair("A71", "E1", year + "A7");
    // As long as a true number, four digits and six characters, but with a letter among the last
    // six. A check of length alone would let it through.
    insertRepair("A72", "E1", year + "0009A9");
    // A well formed number of the year before. Had it moved the counter, the first new number
    // would end in 000778 and not in 000001.
    insertRepair("A73", "E1", QString::number(year.toInt() - 1) + "000777");

    QString first;
    QString second;
    addRequest({}, &first);
    addRequest({}, &second);
    EXPECT_EQ(first, year + "000001");
    EXPECT_EQ(second, year + "000002");
    for (const QString& number : {first, second}) {
        // The record key tells how the number came about: N7 begins the key with numbering on, A7
        // with numbering off, as the next test checks.
        EXPECT_TRUE(stored(number, "DEMAND_RECORD_ID").startsWith("N7")) << number.toStdString();
        EXPECT_EQ(stored(number, "ROOM_RECORD_ID"), "E2");
        EXPECT_EQ(stored(number, "CREATE_NAME"), "U1");
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

// With the option off the editor offers no number, and the typed one must not be in the table yet.
// The second half types R-1 again and expects a refusal that leaves the record open for
// correction.
TEST_P(ClientDemandFormTest, WithNumberingOffTheNumberIsTypedAndTheKeyIsAnA)
{
    ASSERT_TRUE(SaveSysOption("物业报修编号", "否"));
    open();
    // Starts as a question mark, so the check for an empty text also proves that the handler ran
    // and read the box.
    QString shown = "?";
    addRequest("R-1", &shown);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(stored("R-1", "DEMAND_RECORD_ID").startsWith("A7"));
    // A number typed twice is refused under the design's caption.
    dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
        type(editor, "KXDBEdit41", "R-1");
        Click(editor, "Button_Client");
        Click(editor, "button_save");
        // The refused save keeps the record in Insert, so it must be cancelled before the editor
        // is closed.
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"报修编号重复"});
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_DEMAND_TABLE").toInt(), 1);
}

// Runs the editor's keys as a table of key, state afterwards and messages. F6 edits and F5 adds,
// each undone by F9; later F8 saves and F12 closes. The steps build on each other: every one
// starts from the state the row before it left.
TEST_P(ClientDemandFormTest, TheEditorsKeysPressItsOwnButtons)
{
    insertRepair("A1", "E1", "R1");
    insertRepair("A2", "E1", "R2");
    open();
    current("R1");
    struct Step {
        Qt::Key key;
        DataSetState state;
        QStringList boxes;
    };
    // Print and confirm are hidden here, so F11 and F3 do nothing; F7 asks before it deletes.
    const Step steps[] = {{Qt::Key_F6, DataSetState::Edit, {}},     {Qt::Key_F9, DataSetState::Browse, {}},
                          {Qt::Key_F5, DataSetState::Insert, {}},   {Qt::Key_F9, DataSetState::Browse, {}},
                          {Qt::Key_F3, DataSetState::Browse, {}},   {Qt::Key_F11, DataSetState::Browse, {}},
                          {Qt::Key_F7, DataSetState::Browse, {"请确认是否删除 ?"}}};
    // Capturing by reference is fine here: the click that opens the editor returns only after this
    // handler has finished, and steps and boxes are still alive then.
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        for (const Step& step : steps) {
            // Cleared before each key, so the messages compared below are those of this step
            // alone.
            boxes->boxes.clear();
            PressKey(editor, step.key);
            EXPECT_EQ(editor.SourceQuery->state(), step.state) << QTest::toString(step.key);
            EXPECT_EQ(boxes->texts(), step.boxes) << QTest::toString(step.key);
        }
        // An edit saved by F8 is the record's.
        PressKey(editor, Qt::Key_F6);
        type(editor, "KXDBEdit41", "R9");
        PressKey(editor, Qt::Key_F8);
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
        PressKey(editor, Qt::Key_F12);
        EXPECT_FALSE(editor.isVisible());
    }));
    Click(window->button_edit);
    // The new number R9 still leads to key A1: the save changed the existing record and added
    // none.
    EXPECT_EQ(stored("R9", "DEMAND_RECORD_ID"), "A1");
    // F7 asked, but no yes had been prepared, so both requests are still there.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_DEMAND_TABLE").toInt(), 2);
}

// Follows three amounts from the editor's boxes to the table, back into the boxes and on to the
// grid's cells. The largest has twelve digits before the point and two after it, so a rounding or
// a narrow column on the way would show.
TEST_P(ClientDemandFormTest, TwelveDigitCostsAreStoredExactlyAndListedWhole)
{
    insertRepair("A1", "E1", "R1");
    open();
    current("R1");
    const QStringList typed{"999999999999.99", "-99999999999.99", "0.01"};
    // Hides the fixture's member of the same name within this test; here boxes are the editor's
    // cost fields.
    const char* boxes[] = {"KXDBEdit_DEMAND_NUMBER_FIELD1", "KXDBEdit_DEMAND_NUMBER_FIELD2", "KXDBEdit_DEMAND_NUMBER_FIELD3"};
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        Click(editor, "button_edit");
        for (int i = 0; i < 3; ++i)
            type(editor, boxes[i], typed[i]);
        Click(editor, "button_save");
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box(editor, boxes[i])->text(), typed[i]) << boxes[i];
        Click(editor, "button_close");
    }));
    Click(window->button_edit);
    auto* view = window->DBGrid1->view();
    auto* cells = dynamic_cast<TMoneyCellDelegate*>(view->itemDelegate());
    ASSERT_NE(cells, nullptr);
    for (int i = 0; i < 3; ++i) {
        const QString column = QString("DEMAND_NUMBER_FIELD%1").arg(i + 1);
        // Compared as decimals and not as texts, since an engine may write the same amount in
        // another form.
        EXPECT_EQ(MoneyTextToDecimal(stored("R1", column)), MoneyTextToDecimal(typed[i])) << column.toStdString();
        // The position is looked up by field name, as it serves both as the model's column and as
        // the header's section below. Row 0 is the only request there is.
        const int at = window->DBGrid1->columnOfField(column);
        const QModelIndex cell = view->model()->index(0, at);
        EXPECT_EQ(cells->CellText(cell), typed[i]) << column.toStdString();
        // At the column's default width the whole figure is drawn, not "###".
        const QRect place(0, 0, view->horizontalHeader()->sectionSize(at), view->verticalHeader()->defaultSectionSize());
        EXPECT_TRUE(cells->ShowsWhole(view->fontMetrics(), place, cell)) << column.toStdString();
    }
}

// Takes one new request through its whole life in the editor: refused without a room, given one,
// saved, shown on its card and audited. The handler for each inner dialog is queued just before
// the click that opens it.
TEST_P(ClientDemandFormTest, TheEditorNeedsARoomAndShowsItsHeadingStatusAndCard)
{
    insertRepair("A1", "E1", "2024000001");
    open();
    bool cardShown = false;
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "物业报修资料录入编辑窗口");
        // A new request starts with the room of the request that was current.
        ASSERT_NE(editor.Label240, nullptr);
        // The heading joins address, room number and owner: 甲苑一栋, 101, a space and 张三.
        EXPECT_EQ(editor.Label240->text(), "甲苑一栋101 张三");
        EXPECT_EQ(editor.Button_Client->text(), "物业选择");
        ASSERT_NE(editor.Panel3, nullptr);
        EXPECT_EQ(editor.Panel3->text(), "未审核");
        // The strip shows the status by text and by colour. After the audit below both must have
        // changed, the colour from 255 to 16761414.
        EXPECT_EQ(editor.Panel3->palette().color(QPalette::Window), ColourFromTColor(255));
        // The list prints; a save confirms.
        EXPECT_FALSE(editor.button_Ok->isVisible());
        EXPECT_FALSE(editor.Button_Print->isVisible());

        type(editor, "KXDBEdit41", "2024000005");
        type(editor, "KXDBEdit_DEMAND_TIME", "10:15");
        editor.SourceQuery->fieldByName("DEMAND_DATE").setAsString("2024-03-05");
        // The new request has taken over room E1, so the room is emptied by hand; otherwise the
        // save would go through and the demand for a room would never come up.
        editor.SourceQuery->fieldByName("ROOM_RECORD_ID").setAsString("");
        editor.SourceQuery->fieldByName("ROOM_ID").setAsString("");
        Click(editor, "button_save");
        // Still inserting: the save was refused, with the message checked after the editor has
        // closed.
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);

        // The picked room is the record's, its project too, and the heading follows.
        Click(editor, "Button_Client");
        EXPECT_EQ(editor.Label240->text(), "甲苑二栋201 李四");
        EXPECT_EQ(editor.SourceQuery->fieldByName("ROOM_TYPE_ID").asString(), "001002");
        // A working date gone stale while the editor was open is not what the record is stamped with.
        GServerDate = "2000-01-01";
        // The working date was changed just before this click. The checks on CREATE_DATE at the
        // end thus tell a stamp made at saving from one taken out of that variable.
        Click(editor, "button_save");
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Browse);

        // Browsing, the room button shows the room on its card.
        EXPECT_EQ(editor.Button_Client->text(), "物业资料");
        // The same button now opens a card and not the picker, because the record is no longer
        // being edited. The flag proves afterwards that the card really opened.
        dialogs.then(Acting<TShowRoomForm>([&](TShowRoomForm& card) {
            cardShown = true;
            EXPECT_EQ(card.QyRoom->fieldByName("ROOM_ID").asString(), "201");
            Click(card, "button_close");
        }));
        Click(editor, "Button_Client");

        // The editor's own audit.
        dialogs.then(Choose("已审核"));
        Click(editor, "Button_Check");
        EXPECT_EQ(editor.Panel3->text(), "已审核");
        EXPECT_EQ(editor.Panel3->palette().color(QPalette::Window), ColourFromTColor(16761414));
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_TRUE(cardShown);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业"});
    // The list shows the new request's texts before it reads again.
    current("2024000005");
    // Made up of the date and the typed time, 2024-03-05 and 10:15.
    EXPECT_EQ(window->Query->fieldByName("DEMAND_DATE_TIME").asString(), "2024-03-05 10:15");
    EXPECT_EQ(window->Query->fieldByName("CLIENT_ROOM_ADD").asString(), "甲苑二栋201 李四");
    EXPECT_EQ(stored("2024000005", "ROOM_RECORD_ID"), "E2");
    EXPECT_EQ(stored("2024000005", "STATUS"), "已审核");
    EXPECT_EQ(stored("2024000005", "VERIFY_NAME"), "U1");
    // Only the first ten characters, the date part, are compared. The next check is needed too,
    // because an empty stamp would also differ from the old date.
    EXPECT_NE(stored("2024000005", "CREATE_DATE").left(10), "2000-01-01");
    EXPECT_FALSE(stored("2024000005", "CREATE_DATE").isEmpty());
}

// A table of ways to open the date picker. An empty box or a text that is no date opens it at the
// working date, a real date opens it at that date, and Enter in a filled box opens nothing. An
// invalid opensAt marks that last case.
TEST_P(ClientDemandFormTest, DateBoxesOpenThePickerAtTheWorkingDateUnlessTheyHoldADate)
{
    open();
    struct Case {
        const char* name;
        QString typed;  // the box's text before the picker opens
        bool byEnter;
        QDate opensAt;  // invalid: the picker does not open
    };
    // A working date other than today, so that the picker's own default cannot pass for it.
    const QDate working(2024, 5, 6);
    // 2024-13-45 looks like a date but has month 13, so the picker must fall back to 2024-05-06.
    const Case cases[] = {
        {"Enter in the empty box", {}, true, working},
        {"button over a text that is no date", "2024-13-45", false, working},
        {"button over a date", "2024-03-02", false, QDate(2024, 3, 2)},
        {"Enter in a box with text", "2024-03-02", true, QDate()},
    };
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        GServerDate = working.toString("yyyy-MM-dd");
        type(editor, "KXDBEdit41", "2024000009");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            auto* date = qobject_cast<TKXCustomComboEdit*>(editor.FieldControl("KXDBComboEdit_DEMAND_DATE"));
            ASSERT_NE(date, nullptr);
            // The field is emptied first and the box filled after it, so that each case starts
            // without the date picked in the one before and clearing the field can't wipe the text
            // under test.
            editor.SourceQuery->fieldByName("DEMAND_DATE").setAsString("");
            date->setText(c.typed);
            QDate shown;
            // Taken for each case, since the find dialog, the sort choice, the editor and earlier
            // pickers are already in the count.
            const int before = dialogs.opened();
            // Queued only where a picker is expected. A leftover handler would otherwise wait for
            // some later dialog.
            if (c.opensAt.isValid())
                dialogs.then(Acting<TDateForm>([&](TDateForm& picker) {
                    shown = picker.date();
                    Click(picker, "button_ok");
                }));
            if (c.byEnter) {
                // A key press needs the focus, and the focus needs an active window; the picker of
                // an earlier case may have taken it away.
                editor.activateWindow();
                (void)QTest::qWaitForWindowActive(&editor);
                date->setFocus();
                QTest::keyClick(date, Qt::Key_Return);
            } else {
                emit date->ButtonClick();
            }
            EXPECT_EQ(dialogs.opened() - before, c.opensAt.isValid() ? 1 : 0);
            if (c.opensAt.isValid()) {
                EXPECT_EQ(shown, c.opensAt);
                // Cut to ten characters because the field's text may carry a time after the date.
                EXPECT_EQ(editor.SourceQuery->fieldByName("DEMAND_DATE").asString().left(10),
                          c.opensAt.toString("yyyy-MM-dd"));
            }
        }
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
}

// Of three requests two have a material cost, so the footer must count 3 and sum 12.5 + 30 to
// 42.5. The request without a cost is counted but adds nothing.
TEST_P(ClientDemandFormTest, TheListCountsTheRequestsAndSumsTheMaterialCosts)
{
    insertRepair("A1", "E1", "2024000001", 12.5);
    insertRepair("A2", "E1", "2024000002", 30);
    insertRepair("A3", "E2", "2024000003");
    TClientDemandForm& form = open();
    QStringList shown;
    for (const TGridColumn& column : form.DBGrid1->VisibleColumns())
        shown << column.caption;
    // The columns stand as the design lists them, not as the statement selects them.
    EXPECT_EQ(shown, (QStringList{"状态", "报修编号", "物业地址", "房号", "住户名称", "报修时间", "完工时间",
                                  "维修人员", "保修内容", "处理结果", "材料费用", "人工费用", "应收费用", "备注",
                                  "审核人员", "审核日期", "建档人员", "建档日期", "修改人员", "修改日期"}));
    EXPECT_EQ(form.Query->recordCount(), 3);
    EXPECT_EQ(GetGridFooterValue(*form.DBGrid1, "DEMAND_ID"), "3");
    // Turned into a number before comparing, so the way the footer writes the amount doesn't
    // matter.
    EXPECT_EQ(MoneyTextToFloat(GetGridFooterValue(*form.DBGrid1, "DEMAND_NUMBER_FIELD1")), 42.5);
}

// Checks what the print dialog is handed, without printing: the list's name for its layouts, the
// layout table, the report's title, the export fields and the list's query itself. As that is the
// same object, the dialog works on the records the list holds.
TEST_P(ClientDemandFormTest, PrintingHandsTheListToThePrintDialog)
{
    InstallListPrintDialog();
    insertRepair("A1", "E1", "2024000001");
    TClientDemandForm& form = open();
    dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
        EXPECT_EQ(dialog.GPRINT_INDEX, "ClientDemandForm");
        EXPECT_EQ(dialog.Store.Table, "SYS_PRINT_CLIENT_DEMAND_TABLE");
        EXPECT_EQ(dialog.KXExcel->ReportName, "物业报修报表");
        EXPECT_EQ(dialog.KXExcel->DataSet, form.Query);
        EXPECT_TRUE(dialog.Button_Excel->isEnabled());
        QStringList captions;
        for (const auto& field : dialog.GEXCEL_FIELDS)
            captions << field.caption;
        EXPECT_TRUE(captions.contains("材料费用"));
        EXPECT_TRUE(captions.contains("物业地址"));
        Click(dialog, "Button_Close");
    }));
    QTest::mouseClick(form.button_print, Qt::LeftButton);
    // Find dialog, sort choice and print dialog: the print button opened just one.
    EXPECT_EQ(dialogs.opened(), 3);
}

// Prints one request to PDF through the delivered template and looks for titles and values on the
// page.
TEST_P(ClientDemandFormTest, TheListPrintsTheDefaultDesignThroughItsDefaultTemplate)
{
    InstallListPrintDialog();
    InstallRepairTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    // Inserted by hand because insertRepair does not fill the two text fields whose values, 王五 and
    // 已修好, are looked for in the print.
    exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (DEMAND_RECORD_ID, ROOM_RECORD_ID, DEMAND_ID, DEMAND_DATE, "
         "DEMAND_TEXT_FIELD1, DEMAND_TEXT_FIELD12, DEMAND_NUMBER_FIELD1, STATUS) "
         "VALUES ('A1', 'E1', '2024000001', '2024-03-01', '王五', '已修好', 42.5, '未审核')");
    TClientDemandForm& form = open();
    // Must exist before the print button is pressed and stay until the pages have been read.
    ScopedPdfPrinter pdf;
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        // If the template can't be selected, ASSERT leaves the handler before the print click, and
        // the test fails on the page count too.
        ASSERT_TRUE(dialog.SelectTemplate("客户报修单资料"));
        Click(dialog, "Button_Print");
    }));
    QTest::mouseClick(form.button_print, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"客户报修单资料", "序号", "维修人员", "处理结果", "2024000001", "王五", "已修好", "42.5"}));
}

// Another connection audits the request while this window still holds it as unaudited. Save, audit
// and delete must each notice the status in the table, refuse with their own message and leave the
// row as the other user left it.
TEST_P(ClientDemandFormTest, AnotherWorkstationsAuditRefusesTheSaveTheAuditAndTheDelete)
{
    insertRepair("A1", "E1", "2024000001");
    TClientDemandForm& form = open();
    current("2024000001");
    database().openSecondConnection("Second");
    // Plays user U2 on a connection of its own. The window's query is not told, so its copy of the
    // status grows stale.
    const auto auditElsewhere = [] {
        QSqlQuery other(QSqlDatabase::database("Second"));
        ASSERT_TRUE(other.exec("UPDATE KX_CLIENT_DEMAND_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U2' "
                               "WHERE DEMAND_RECORD_ID = 'A1'"));
    };
    // The change is typed, then the other workstation audits, then the save.
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        Click(editor, "button_edit");
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        type(editor, "KXDBComboEdit_DEMAND_TEXT_FIELD1", "王师傅");
        // The moment matters: after the edit has begun and before it is saved. An audit made
        // earlier would not test the check at saving.
        auditElsewhere();
        Click(editor, "button_save");
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form.button_edit, Qt::LeftButton);
    // Taken after the refused save, as the measure for the two attempts that follow. That the save
    // itself wrote nothing is shown by the last two checks, on VERIFY_NAME and the typed name.
    const QStringList audited = storedRow("A1");
    ASSERT_FALSE(audited.isEmpty());

    current("2024000001");
    // The status dialog still opens and takes a choice; the refusal comes afterwards. The delete
    // needs no handler, as it is refused with a message alone.
    dialogs.then(Choose("已审核"));
    QTest::mouseClick(form.button_check, Qt::LeftButton);
    QTest::mouseClick(form.button_delete, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), (QStringList{"该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据",
                                           "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核",
                                           "该记录的状态已经被其他用户修改成 已审核，不能被删除"}));
    EXPECT_EQ(storedRow("A1"), audited);
    EXPECT_EQ(stored("2024000001", "VERIFY_NAME"), "U2");
    EXPECT_TRUE(stored("2024000001", "DEMAND_TEXT_FIELD1").isEmpty());
}

// Documents are kept in two tables: a master row with title and order, and a detail row with the
// content under the same FILE_RECORD_ID. The test adds two to one request, then deletes that
// request and expects the other request's document to survive in both tables.
TEST_P(ClientDemandFormTest, DocumentsAreNumberedPerRequestAndGoWithIt)
{
    insertRepair("A1", "E1", "2024000001");
    insertRepair("A2", "E2", "2024000002");
    // Request A2 already holds a document with order 1. Were the numbers shared by all requests,
    // those of A1 would start at 2 and the result below would be 2-3.
    exec("INSERT INTO KX_DEMAND_MASTER_FILE_TABLE (DEMAND_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('A2', 'B0', '其他.txt', 1)");
    exec("INSERT INTO KX_DEMAND_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('B0', ?)",
         {QByteArray("other")});
    TClientDemandForm& form = open();
    QTemporaryDir folder;
    // Writes a file in the temporary folder and gives its path. The QFile is destroyed on return,
    // which closes it, so the content is on disk before the document editor reads it.
    const auto file = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    const auto count = [](const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toInt(); };
    current("2024000001");
    dialogs.then(Acting<TRecordDocumentsForm>([&](TRecordDocumentsForm& list) {
        EXPECT_EQ(list.windowTitle(), "物业报修电子文档保存浏览窗口");
        EXPECT_EQ(list.Label24->text(), "甲苑一栋101 张三  报修编号:2024000001");
        EXPECT_EQ(list.height(), 360);
        QStringList columns;
        for (const TGridColumn& column : list.DBGrid->VisibleColumns())
            columns << column.caption;
        EXPECT_EQ(columns, (QStringList{"序号", "文件名称", "备注", "建档人员", "建档日期", "修改人员", "修改日期"}));
        // The button is off while its own window is open and on again once that has closed, as
        // checked after the click.
        EXPECT_FALSE(form.SpeedButton4->isEnabled());
        for (const char* name : {"报价单.pdf", "照片.jpg"}) {
            dialogs.then(ChooseFileAndSave(file(name, QByteArray("content of ") + name)));
            Click(list, "button_add");
        }
        Click(list, "button_close");
    }));
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    EXPECT_TRUE(form.SpeedButton4->isEnabled());
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT MIN(FILE_ORDER) || '-' || MAX(FILE_ORDER) FROM "
                                                  "KX_DEMAND_MASTER_FILE_TABLE WHERE DEMAND_RECORD_ID = 'A1'")
                  .toString(),
              "1-2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_DEMAND_MASTER_FILE_TABLE WHERE FILE_RECORD_ID LIKE 'B7%'"), 2);
    // The two new contents and the one of B0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_DEMAND_DETAIL_FILE_TABLE"), 3);

    // The request goes with its own documents only.
    boxes->answer(true);
    current("2024000001");
    QTest::mouseClick(form.button_delete, Qt::LeftButton);
    EXPECT_TRUE(stored("2024000001", "DEMAND_RECORD_ID").isEmpty());
    // Three master rows less the two of the deleted request; the detail table is counted twice,
    // once to find B0 and once to show that nothing else was left behind.
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_DEMAND_MASTER_FILE_TABLE"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_DEMAND_DETAIL_FILE_TABLE WHERE FILE_RECORD_ID = 'B0'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_DEMAND_DETAIL_FILE_TABLE"), 1);
}

// Replacing a document touches its title and its content. Here the content can't be written, so
// the title must stay 旧.txt too; a new title over old content would be a mix of two documents.
TEST_P(ClientDemandFormTest, AReplacedDocumentWhoseBodyCannotBeWrittenKeepsTheOldOne)
{
    insertRepair("A1", "E1", "2024000001");
    // The stored document goes in before the triggers are created, since they would refuse this
    // insert as well.
    exec("INSERT INTO KX_DEMAND_MASTER_FILE_TABLE (DEMAND_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('A1', 'B1', '旧.txt', 1)");
    exec("INSERT INTO KX_DEMAND_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('B1', ?)", {QByteArray("old")});
    // The body table refuses every write from now on.
    if (engine() == Engine::PostgreSQL) {
        // PostgreSQL keeps the trigger's body in a function, and one trigger can cover all three
        // events. The other branch needs a trigger for each event, and arg puts the event into
        // both the name and the statement.
        exec("CREATE FUNCTION refuse_write() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
             "LANGUAGE plpgsql");
        exec("CREATE TRIGGER refuse BEFORE INSERT OR UPDATE OR DELETE ON KX_DEMAND_DETAIL_FILE_TABLE FOR EACH ROW "
             "EXECUTE FUNCTION refuse_write()");
    } else {
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            exec(QString("CREATE TRIGGER refuse_%1 BEFORE %1 ON KX_DEMAND_DETAIL_FILE_TABLE "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                     .arg(event));
    }
    TClientDemandForm& form = open();
    QTemporaryDir folder;
    QFile replacement(folder.filePath("新.txt"));
    replacement.open(QIODevice::WriteOnly);
    replacement.write("new");
    // Closed here so that the three bytes are in the file before it is chosen as the replacement.
    replacement.close();
    dialogs.then(Acting<TRecordDocumentsForm>([&](TRecordDocumentsForm& list) {
        boxes->answer(true);  // replace the stored file
        dialogs.then(ChooseFileAndSave(replacement.fileName()));
        Click(list, "button_edit");
        Click(list, "button_close");
    }));
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    // Looked for among the messages and not compared as the whole list, because the question about
    // replacing the file is in there too.
    EXPECT_TRUE(boxes->texts().contains("电子文档保存过程发生错误")) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT FILE_TITLE_NAME FROM KX_DEMAND_MASTER_FILE_TABLE").toString(),
              "旧.txt");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT FILE_SAVE_NAME FROM KX_DEMAND_DETAIL_FILE_TABLE").toByteArray(),
              "old");
}

TEST_P(ClientDemandFormTest, ADoubleClickOpensTheEditorBrowsingTheClickedRequest)
{
    insertRepair("A1", "E1", "2024000001");
    insertRepair("A2", "E2", "2024000002");
    TClientDemandForm& full = open();
    // The order is read from the query and not assumed, so the test holds whichever request the
    // list puts second.
    const QStringList numbers = ColumnValues(*full.Query, "DEMAND_ID");
    ASSERT_EQ(numbers.size(), 2);
    // Starts on the first row, so the editor can show the second request only if the double click
    // moved the list there.
    full.Query->first();
    QString shown;
    bool browsing = false;
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        shown = editor.SourceQuery->fieldByName("DEMAND_ID").asString();
        browsing = editor.SourceQuery->state() == DataSetState::Browse;
    }));
    DoubleClickRow(*full.DBGrid1, 1);
    EXPECT_EQ(shown, numbers[1]);
    EXPECT_TRUE(browsing);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// Nothing is inserted, so there is no request to attach a document to. No handler is queued
// either: had the documents window opened all the same, TearDown would count it as unexpected.
TEST_P(ClientDemandFormTest, DocumentsOfAnEmptyListAreRefused)
{
    TClientDemandForm& form = open();
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList{"没有物业报修记录,不能有物业报修电子文档"});
}

// A text field put into use in the designer must reach the grid, the find dialog and a newly
// opened editor without reopening the list. A confirmed slot also clears the saved column layouts,
// while a designer merely closed leaves them.
TEST_P(ClientDemandFormTest, ASlotDesignedHereShowsInTheListTheFindAndTheEditor)
{
    insertRepair("A1", "E1", "2024000001");
    GIsSystemUser = true;
    TClientDemandForm& form = open();
    // Counts the layouts of all users, because a change of fields concerns more than the user who
    // made it.
    const auto layoutRows = [] {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_CLIENT_DEMAND_TABLE").toInt();
    };
    // A layout of another user, U2, while the session is U1's. It serves as the witness for both
    // visits to the designer.
    exec("INSERT INTO SYS_CLIENT_DEMAND_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, FIELD_ORDER) "
         "VALUES ('U2', 'ClientDemandForm', 'DBGrid1', 'DEMAND_ID', 80, 1)");
    // A designer closed without a confirmed slot leaves every user's layout.
    dialogs.then(Acting<TFieldDesigner>([](TFieldDesigner& designer) { Click(designer, "Button_Close"); }));
    QTest::mouseClick(form.Button_Other, Qt::LeftButton);
    EXPECT_EQ(layoutRows(), 1);

    dialogs.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        // Queued from inside the designer's handler, because the slot dialog opens on top of the
        // designer.
        dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& slot) {
            slot.KXComboBox1->setCurrentText("3字符字段");
            slot.KXEdit1->setText("联系电话");
            Click(slot, "Button_ok");
        }));
        QTest::mouseClick(designer.findChild<QToolButton*>("SpeedButton6"), Qt::LeftButton);
        Click(designer, "Button_Close");
    }));
    QTest::mouseClick(form.Button_Other, Qt::LeftButton);
    // Taken back once the designer is closed, so the find dialog and the editor below are used as
    // an ordinary user.
    GIsSystemUser = false;
    // U2's layout is gone as well; the same count was 1 after the visit without a slot.
    EXPECT_EQ(layoutRows(), 0);
    QStringList shown;
    for (const TGridColumn& column : form.DBGrid1->VisibleColumns())
        shown << column.caption;
    EXPECT_TRUE(shown.contains("联系电话"));

    QStringList offered;
    dialogs.then(Acting<TKXFindForm>([&](TKXFindForm& find) {
        // The captions are collected while the dialog is open and checked after it has closed.
        for (int i = 0; i < find.ComboBox1->count(); ++i)
            offered << find.ComboBox1->itemText(i);
        Click(find, "CloseButton");
    }));
    QTest::mouseClick(form.button_find, Qt::LeftButton);
    EXPECT_TRUE(offered.contains("联系电话"));

    // In a new editor it stands in row 1, column 1, so the text of slot 5 no longer spans the row.
    dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
        QWidget* phone = editor.FieldControl("KXDBEdit_DEMAND_TEXT_FIELD3");
        ASSERT_NE(phone, nullptr);
        EXPECT_FALSE(phone->isHidden());
        EXPECT_EQ(phone->geometry().topLeft(), QPoint(264, 30));
        EXPECT_EQ(editor.FieldControl("KXDBComboEdit_DEMAND_TEXT_FIELD11")->width(), 135);
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form.button_edit, Qt::LeftButton);
}

// The title 物业报修 is part of window titles, the find caption and the program name that rights are
// stored under. Renaming it to 物业维修 must change all of these together, or the user would lose the
// rights granted in SetUp.
TEST_P(ClientDemandFormTest, ARenamedTitleRetitlesTheWindowsAndKeepsTheRights)
{
    insertRepair("A1", "E1", "2024000001");
    GIsSystemUser = true;
    TClientDemandForm& form = open();
    dialogs.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        dialogs.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& editor) {
            editor.KXEdit1->setText("物业维修");
            Click(editor, "Button_ok");
        }));
        Click(designer, "BitBtn1");
    }));
    QTest::mouseClick(form.Button_Other, Qt::LeftButton);
    GIsSystemUser = false;
    EXPECT_EQ(GDemandTitle, "物业维修");
    // The open window takes the new title at once: the new name followed by 管理窗口.
    EXPECT_EQ(form.windowTitle(), "物业维修管理窗口");
    EXPECT_EQ(form.FindFormDialog->Caption, "物业维修资料");
    EXPECT_EQ(FindModuleByMenuItem("N59")->program(), "物业维修管理");
    // The editor and the messages speak of the new title.
    dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "物业维修资料录入编辑窗口");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form.button_edit, Qt::LeftButton);

    // The window opened anew finds the user's rights under the renamed program.
    TClientDemandForm& again = open();
    EXPECT_EQ(again.windowTitle(), "物业维修管理窗口");
    // SetUp granted the rights under the old program name, so finding them here shows that the
    // rename carried them over.
    EXPECT_TRUE(again.Rights.Add);
    EXPECT_TRUE(again.button_add->isEnabled());
}

// TEST_P only defines the bodies; they need an instantiation to run. engine() tells a test which
// database it is on, as the trigger test needs to know.
TENEMO_ON_EVERY_ENGINE(ClientDemandFormTest);

}  // namespace
