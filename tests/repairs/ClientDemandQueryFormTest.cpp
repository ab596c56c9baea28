// The repair statistics as the main window opens them: one line per room under the find and the
// project, the footer, the sort choices, and the read-only list of the requests behind a line.
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/AttachmentListForm.h"
#include "component/kind/ListPrint.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/RecordEditor.h"
#include "component/kind/StatisticsRowList.h"
#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "repairs/ClientDemandQueryForm.h"
#include "repairs/RepairSession.h"
#include "repairs/RepairWindows.h"
#include "report/DefaultTemplates.h"
#include "report/ListPrintDialog.h"
#include "report/SelectPrintTableForm.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/ListWindowScript.h"
#include "support/PdfPrinter.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/TreeSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The field and relation must be spelled as the find dialog's two combo boxes offer them, since
// FindWhere looks them up by text.
struct FindRow {
    QString field;
    QString relation;
    QString value;
};

// Conditions joined by "并且", typed into the boxes their fields take.
ModalHandler FindWhere(const QList<FindRow>& rows)
{
    // The handler runs later, once the find dialog is up, so the rows are captured by value. A
    // failed ASSERT leaves only this lambda, before "SureButton" is clicked.
    return Acting<TKXFindForm>([rows](TKXFindForm& form) {
        // The dialog keeps the conditions of the last find: each is taken out.
        while (form.ListBox1->count() > 0) {
            // The click takes out the selected row, so the first row is selected each time, and
            // the loop ends once the list is empty. A condition left over from one find would
            // otherwise narrow the next.
            form.ListBox1->setCurrentRow(0);
            Click(form, "ClearButton");
        }
        for (const FindRow& row : rows) {
            // findText gives -1 for an unknown caption and the box then shows no text, so the
            // ASSERT stops a misspelt field before a wrong condition is built.
            form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(row.field));
            ASSERT_EQ(form.ComboBox1->currentText(), row.field);
            form.ComboBox2->setCurrentIndex(form.ComboBox2->findText(row.relation));
            ASSERT_EQ(form.ComboBox2->currentText(), row.relation);
            // Read only after the field is set, because the field decides which box is visible: a
            // date goes into DateEdit, anything that does not show it into TextEdit.
            QLineEdit* box = form.DateEdit->isVisible() ? form.DateEdit : form.TextEdit;
            TypeOver(box, row.value);
            // The joining word is chosen before "DownButton" puts the condition on the list. With
            // two rows, such as the first and last day of a month, both must hold.
            Click(form.AndButton);
            Click(form, "DownButton");
        }
        Click(form, "SureButton");
    });
}

// Holds one statistics window over a fixed set of five rooms and six requests. The expected counts
// and sums are worked out from the rows in SetUp, so a row changed there has to be followed
// through the tests below.
class ClientDemandQueryFormTest : public RepairSessionTest {
protected:
    void SetUp() override
    {
        RepairSessionTest::SetUp();
        // The base SetUp has to come first, as it makes U1 the current user and enters him for the
        // rights. ADD_RIGHT is granted too, so a disabled add button further down shows the window
        // withholding it and not the user lacking it.
        GrantRights("U1", "物业日常管理", GDemandStatTitle, {"BROWSE_RIGHT", "PRINT_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
        const QString room = "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, "
                             "ROOM_ADD) VALUES (?, ?, ?, ?, ?, ?)";
        exec(room, {"E1", "001001", "101", "张三", "001001001", "甲苑一栋"});
        exec(room, {"E2", "001002", "201", "李四", "001002001", "甲苑二栋"});
        // A room without a number counts its requests too.
        exec(room, {"E3", "003", QVariant(), "王五", "003001001", "丙苑"});
        // U1 may not see this project.
        exec(room, {"E4", "002", "401", "赵六", "002001001", "乙苑"});
        // E5 gets no request below and so must not appear in an expected line.
        exec(room, {"E5", "001001", "102", "钱七", "001001002", "甲苑一栋"});
        // The dates stand around the ends of March 2024: R4 on the 1st and R3 on the 31st fall
        // within it, R5 on 29 February and R2 on 10 April do not. R1 and R4 share the worker with
        // a quote in his name, which the quoted find relies on.
        insertRepair("R1", "E1", "2024000001", "2024-03-05", 100, "张'工");
        insertRepair("R2", "E1", "2024000002", "2024-04-10", 50.5, "李工");
        // An empty cost counts 0.
        insertRepair("R3", "E1", "2024000003", "2024-03-31", {}, "张工");
        insertRepair("R4", "E2", "2024000004", "2024-03-01", 30, "张'工");
        insertRepair("R5", "E3", "2024000005", "2024-02-29", 7, {});
        // The large cost makes a request from the hidden project plain in a footer: 187.5 without
        // it, 1187.5 with it.
        insertRepair("R6", "E4", "2024000006", "2024-03-02", 1000, {});
    }
    void TearDown() override
    {
        // The window goes first, while the presenter and the dialog script still stand, so that a
        // dialog raised while it closes is still there for the check on the next line.
        window.reset();
        EXPECT_EQ(dialogs.unexpected(), 0);
        // The print and card hooks outlive a test, and one test sets them to lambdas that refer to
        // its own locals, so they are emptied before the next test starts. The base SetUp installs
        // the repair windows again.
        SetListPrintDialog({});
        SetOwnerCard(OwnerKind::Room, {});
        UnregisterModuleWindow(kClientDemandQueryFormKey);
        UnregisterModuleWindow("ClientDemandForm");
        RepairSessionTest::TearDown();
    }
    void insertRepair(const QString& key, const QString& room, const QString& number, const QString& date,
                      const QVariant& cost, const QVariant& worker)
    {
        // An empty QVariant for cost or worker is stored as NULL. All values are bound, so the
        // quote in a worker's name needs no escaping. The status is the same for each row, which
        // is why the audit check in the first test can count on six.
        exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (DEMAND_RECORD_ID, ROOM_RECORD_ID, DEMAND_ID, DEMAND_DATE, "
             "DEMAND_NUMBER_FIELD1, DEMAND_TEXT_FIELD1, STATUS) VALUES (?, ?, ?, ?, ?, ?, '未审核')",
             {key, room, number, date, cost, worker});
    }
    // Opened through the module table, the first find answered by `find`, the order by `sort`.
    TClientDemandQueryForm& open(ModalHandler find, std::optional<ModalHandler> sort = Sort(1))
    {
        const ModuleFactory factory = ModuleWindowFactory(kClientDemandQueryFormKey);
        EXPECT_TRUE(factory);
        // The cast gives null for a window of another type. The factory gets no parent, so the
        // unique_ptr is the window's owner.
        window.reset(qobject_cast<TClientDemandQueryForm*>(factory(nullptr)));
        EXPECT_NE(window, nullptr);
        // Both answers are queued before show(), because the window asks for them while it opens:
        // first the find, then the order.
        dialogs.then(std::move(find));
        if (sort)
            dialogs.then(*sort);
        window->show();
        QApplication::processEvents();
        return *window;
    }
    // Each line as "address count cost".
    QStringList lines() const
    {
        // The cost goes from money text to a number and back, so "150.50" and "150.5" give the
        // same line. For E1 the result is "甲苑一栋101 张三 3 150.5", where CLIENT_ROOM_ADD alone
        // already holds the address, the room number and the client.
        TKXQuery& q = *window->Query;
        QStringList values;
        // A query that is not active yields no lines, and its cells are not touched.
        for (int row = 0; q.GetActive() && row < q.recordCount(); ++row)
            values << q.cellValue(row, q.fieldIndex("CLIENT_ROOM_ADD")).toString() + " " +
                          q.cellValue(row, q.fieldIndex("DEMAND_NUMBER")).toString() + " " +
                          QString::number(MoneyTextToFloat(q.cellValue(row, q.fieldIndex("DEMAND_NUMBER_FIELD1")).toString()));
        return values;
    }
    QString footers() const
    {
        // The count and the cost as the grid's footer shows them, converted as in lines(). A find
        // without matches is expected to give "0 0".
        return GetGridFooterValue(*window->DBGrid1, "DEMAND_NUMBER") + " " +
               QString::number(MoneyTextToFloat(GetGridFooterValue(*window->DBGrid1, "DEMAND_NUMBER_FIELD1")));
    }
    // Refinds with `find`, ordered by the first choice.
    void refind(ModalHandler find)
    {
        // The click returns only after the modal dialogs it raises are closed, so both answers
        // must be queued before it, in the order they are asked. The caller can then read the
        // lines at once.
        dialogs.then(std::move(find));
        dialogs.then(Sort(1));
        QTest::mouseClick(window->button_find, Qt::LeftButton);
    }

    // Members are destroyed in reverse order, the script before the window, which is why TearDown
    // resets the window itself.
    std::unique_ptr<TClientDemandQueryForm> window;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

// Follows one window from U1's view through the project tree to a system user's view. E1 has R1,
// R2 and R3, 100 + 50.5 + 0 = 150.5; E2 adds 30 and E3 adds 7, so the footer shows 5 requests and
// 187.5.
TEST_P(ClientDemandQueryFormTest, OneLinePerRoomWithItsCountAndSumsWithinTheProjects)
{
    QStringList offered;
    TClientDemandQueryForm& form = open(FindAll(), Sort(1, &offered));
    EXPECT_EQ(form.windowTitle(), "物业报修统计窗口");
    EXPECT_EQ(form.SpeedButton4->text(), "相关物业报修资料");
    EXPECT_EQ(form.SpeedButton1->text(), "相关物业资料");
    // Nothing here adds, changes or deletes.
    for (QToolButton* hidden : {form.button_add, form.button_edit, form.button_delete, form.button_save})
        EXPECT_FALSE(hidden->isVisible());
    // "审核" stands on the tool bar, enabled by the verify right, and changes no request.
    ASSERT_TRUE(form.button_check->isVisible());
    EXPECT_EQ(form.button_check->text(), "审核");
    EXPECT_TRUE(form.button_check->isEnabled());
    QTest::mouseClick(form.button_check, Qt::LeftButton);
    // Counted straight from the table, past the project limits, so R6 is among the six. A single
    // audited request would make it five.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_DEMAND_TABLE WHERE STATUS = '未审核'").toInt(), 6);
    EXPECT_EQ(offered, (QStringList{"按物业位置排序", "按次数排序", "按材料费用排序", "按人工费用排序", "按应收费用排序"}));
    // U1 sees his two projects only; a room without requests has no line.
    EXPECT_EQ(lines(), (QStringList{"甲苑一栋101 张三 3 150.5", "甲苑二栋201 李四 1 30", "丙苑 王五 1 7"}));
    EXPECT_EQ(footers(), "5 187.5");
    // The tool bar steps through the lines.
    QTest::mouseClick(form.button_Last, Qt::LeftButton);
    EXPECT_EQ(form.Query->fieldByName("ROOM_RECORD_ID").asString(), "E3");
    QTest::mouseClick(form.button_Prior, Qt::LeftButton);
    EXPECT_EQ(form.Query->fieldByName("ROOM_RECORD_ID").asString(), "E2");
    QTest::mouseClick(form.button_First, Qt::LeftButton);
    EXPECT_EQ(form.Query->fieldByName("ROOM_RECORD_ID").asString(), "E1");
    // The grid shows the room, the count and the designed sums; the room's own columns are hidden.
    TKXQuery& q = *form.Query;
    EXPECT_TRUE(q.fieldDisplay(q.fieldIndex("DEMAND_NUMBER")).visible);
    EXPECT_TRUE(q.fieldDisplay(q.fieldIndex("DEMAND_NUMBER_FIELD3")).visible);
    EXPECT_FALSE(q.fieldDisplay(q.fieldIndex("DEMAND_NUMBER_FIELD4")).visible);
    EXPECT_FALSE(q.fieldDisplay(q.fieldIndex("ROOM_ID")).visible);

    // A project counts its subtree; choosing it again reads nothing new.
    SelectTreeNode(*form.KXTreeView, "001");
    // "001" covers 001001 and 001002, so only the room under 003 drops out. No find is scripted
    // here: the tree narrows the lines without asking.
    EXPECT_EQ(lines(), (QStringList{"甲苑一栋101 张三 3 150.5", "甲苑二栋201 李四 1 30"}));
    SelectTreeNode(*form.KXTreeView, "001002");
    EXPECT_EQ(footers(), "1 30");

    // A system user counts every project; ordered by the count, the busiest room comes last.
    GIsSystemUser = true;
    // The answers are meant for the click on button_find. Choosing the tree node before it must
    // raise no dialog, or it would use up the first answer.
    dialogs.then(FindAll());
    dialogs.then(Sort(2));
    SelectTreeNode(*form.KXTreeView, kTreeRootId);
    QTest::mouseClick(form.button_find, Qt::LeftButton);
    // An ASSERT, because last() needs a list that is not empty. Only the last line is compared:
    // the other three rooms have one request each, so ordering by count leaves their places open.
    ASSERT_EQ(lines().size(), 4);
    EXPECT_EQ(lines().last(), "甲苑一栋101 张三 3 150.5");
    EXPECT_EQ(footers(), "6 1187.5");
}

TEST_P(ClientDemandQueryFormTest, WithoutTheVerifyRightTheAuditButtonIsOff)
{
    // SetUp granted the right, so it is withdrawn before the window opens. The button then stays
    // in its place but cannot be pressed.
    exec("UPDATE SYS_RIGHT_TABLE SET VERIFY_RIGHT = '否' WHERE USE_ID = 'U1'");
    TClientDemandQueryForm& form = open(FindAll());
    EXPECT_TRUE(form.button_check->isVisible());
    EXPECT_FALSE(form.button_check->isEnabled());
}

// One window runs the cases in turn, so each find also shows that the conditions of the one before
// it are gone.
TEST_P(ClientDemandQueryFormTest, AFindCountsTheRequestsItMatches)
{
    struct Case {
        const char* name;
        QList<FindRow> find;
        QStringList lines;
        QString footers;
    };
    // In March E1 keeps R1 and R3, 100 + 0, and E2 keeps R4, 30. The worker with the quote is on
    // R1 and R4. A cost of 50 or more keeps R1 and R2, 100 + 50.5: R3's NULL cost matches no
    // comparison, and R6 lies outside U1's projects.
    const Case cases[] = {
        // The pair is found through its date: one month only.
        {"month of 报修时间",
         {{"报修时间", "大于等于", "2024-03-01"}, {"报修时间", "小于等于", "2024-03-31"}},
         {"甲苑一栋101 张三 2 100", "甲苑二栋201 李四 1 30"},
         "3 130"},
        // A quote in the value is the value's own.
        {"quoted value", {{"维修人员", "等于", "张'工"}}, {"甲苑一栋101 张三 1 100", "甲苑二栋201 李四 1 30"}, "2 130"},
        {"room's number", {{"房号", "等于", "201"}}, {"甲苑二栋201 李四 1 30"}, "1 30"},
        {"cost", {{"材料费用", "大于等于", "50"}}, {"甲苑一栋101 张三 2 150.5"}, "2 150.5"},
        {"nothing", {{"维修人员", "等于", "无人"}}, {}, "0 0"},
    };
    open(FindAll());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        refind(FindWhere(c.find));
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(footers(), c.footers);
    }
    // A find without matches shows an empty grid and "0 0", not a message, and the quoted value
    // must raise no database error either.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
}

TEST_P(ClientDemandQueryFormTest, ACancelledFirstFindListsNothing)
{
    // No order is scripted, since none may be asked after a cancelled find; a sort dialog here
    // would have no answer waiting.
    TClientDemandQueryForm& form = open(CancelFind(), std::nullopt);
    EXPECT_EQ(form.KX3DLabel1->Caption(), "查找条件：不显示资料");
    EXPECT_TRUE(lines().isEmpty());
    // The line's list and the card have nothing to show.
    Click(form.SpeedButton4);
    Click(form.SpeedButton1);
    EXPECT_TRUE(boxes->texts().isEmpty());
}

// The find leaves E1 two of its three requests. A list read by the room alone would also bring R2
// of April, so the two numbers below prove that the find's conditions reach the list.
TEST_P(ClientDemandQueryFormTest, ALinesRequestsAreExactlyThoseItCountedAndStayUnchanged)
{
    TClientDemandQueryForm& form = open(FindWhere({{"报修时间", "大于等于", "2024-03-01"}, {"报修时间", "小于等于", "2024-03-31"}}));
    MoveToRow(*form.Query, "ROOM_ID", "101");
    ASSERT_EQ(form.Query->fieldByName("DEMAND_NUMBER").asString(), "2");
    // Set inside the handler, so the comparison after the click also proves that the list opened
    // at all.
    int listed = 0;
    dialogs.then(Acting<TStatisticsRowList>([&](TStatisticsRowList& list) {
        EXPECT_EQ(list.windowTitle(), "物业报修录入编辑窗口");
        EXPECT_EQ(list.Label24->Caption(), "甲苑一栋101");
        listed = list.Query->recordCount();
        EXPECT_EQ(ColumnValues(*list.Query, "DEMAND_ID"), (QStringList{"2024000001", "2024000003"}));
        EXPECT_EQ(MoneyTextToFloat(GetGridFooterValue(*list.DBGrid, "DEMAND_NUMBER_FIELD1")), 100);
        // The room's entries stand, though the list is no room's own.
        EXPECT_GE(list.Query->fieldIndex("CLIENT_ROOM_ADD"), 0);
        for (QPushButton* hidden : {list.Button_add, list.button_edit, list.button_delete, list.Button_Check, list.button_Ok})
            EXPECT_FALSE(hidden->isVisible());
        EXPECT_TRUE(list.Button_Print->isVisible());
        ASSERT_NE(list.button_File, nullptr);
        EXPECT_TRUE(list.button_File->isVisible());
        QStringList row;
        QLayout* buttons = list.ButtonPanel->layout();
        for (int i = 0; i < buttons->count(); ++i) {
            // Layout items without a widget, such as stretches, give null here and are passed
            // over. The texts are gathered in layout order, so the comparison checks the order of
            // the buttons too.
            if (auto* button = qobject_cast<QPushButton*>(buttons->itemAt(i)->widget()); button && button->isVisible())
                row << button->text();
        }
        EXPECT_EQ(row, (QStringList{"电子文档", "打印[F11]", "关闭[F12]"}));
        // The keys of the hidden buttons change nothing either.
        QTest::keyClick(&list, Qt::Key_F5);
        QTest::keyClick(&list, Qt::Key_F6);
        QTest::keyClick(&list, Qt::Key_F7);
        EXPECT_EQ(list.Query->recordCount(), 2);

        // The editor views the request with every changing button off, though U1 may add here.
        dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
            EXPECT_EQ(editor.SourceQuery->fieldByName("DEMAND_ID").asString(), "2024000001");
            for (QPushButton* off : {editor.Button_add, editor.button_edit, editor.button_delete, editor.Button_Print})
                EXPECT_FALSE(off->isEnabled());
            // The editor may come without a check button, so a null pointer is accepted.
            if (editor.Button_Check) {
                EXPECT_FALSE(editor.Button_Check->isEnabled());
            }
            Click(editor, "button_close");
        }));
        // The cursor is put on the first request and the signal names a cell of the first row, so
        // both point to 2024000001, which the editor's handler expects.
        list.Query->first();
        const QModelIndex cell = list.DBGrid->view()->model()->index(0, 0);
        emit list.DBGrid->view()->doubleClicked(cell);

        // The documents open read-only.
        dialogs.then(Acting<TAttachmentListForm>([](TAttachmentListForm& documents) {
            EXPECT_FALSE(documents.Rights.Add);
            EXPECT_FALSE(documents.button_add->isEnabled());
            Click(documents, "button_close");
        }));
        Click(list, "button_File");
        // A width set here is the one the requests of the room show too.
        list.DBGrid->view()->horizontalHeader()->resizeSection(list.DBGrid->columnOfField("DEMAND_TEXT_FIELD1"), 213);
        Click(list, "button_close");
    }));
    // Queued before the click, and so ahead of the editor and document answers, which the list's
    // handler queues only while it runs.
    dialogs.then(Sort(1));
    Click(form.SpeedButton4);
    EXPECT_EQ(listed, 2);
    // Read back after the list has closed, under the form name of the room's own request list.
    // That shared name is what makes a width set in one list show in the other.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_WIDTH FROM SYS_SELECT_CLIENT_DEMAND_TABLE WHERE USE_ID = ? AND "
                               "FORM_NAME = 'SelectClientDemandForm' AND FIELD_NAME = 'DEMAND_TEXT_FIELD1'",
                               {GCurrentUserId})
                  .toInt(),
              213);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_DEMAND_TABLE").toInt(), 6);
}

// A hook stands in for the print dialog and gathers the requests: printed[0] comes from the
// statistics, printed[1] from the list behind room 101.
TEST_P(ClientDemandQueryFormTest, TheLinesPrintAndShowTheirRoomAndALinesRequestsPrintAsTheRoomsOwn)
{
    QList<ListPrintRequest> printed;
    SetListPrintDialog([&](const ListPrintRequest& request) { printed << request; });
    QString carded;
    // The hook receives the records standing on the chosen line, so the key read from them tells
    // which room was passed on.
    SetOwnerCard(OwnerKind::Room, [&](QWidget*, TDataSet& records) {
        carded = records.fieldByName("ROOM_RECORD_ID").asString();
    });
    TClientDemandQueryForm& form = open(FindAll());
    MoveToRow(*form.Query, "ROOM_ID", "201");
    Click(form.SpeedButton1);
    EXPECT_EQ(carded, "E2");

    QTest::mouseClick(form.button_print, Qt::LeftButton);
    MoveToRow(*form.Query, "ROOM_ID", "101");
    dialogs.then(Acting<TStatisticsRowList>([&](TStatisticsRowList& list) {
        Click(list, "Button_Print");
        EXPECT_EQ(printed.size(), 2);
        // value(1) gives an empty request if the second is absent. The pointer is compared here,
        // while the list is still open, and not after the click that closes it.
        EXPECT_EQ(printed.value(1).list, list.Query);
        Click(list, "button_close");
    }));
    dialogs.then(Sort(1));
    Click(form.SpeedButton4);

    const auto fieldsOf = [](const ListPrintRequest& request) {
        QStringList fields;
        for (const TPrintFields& field : request.fields)
            fields << field.FieldName;
        return fields;
    };
    struct Expected {
        const char* printIndex;
        const char* reportName;
    };
    // Both printouts use the same print table, so the print index and the report name have to tell
    // them apart.
    const Expected expected[] = {{"ClientDemandQueryForm", "物业报修统计报表"}, {"SelectClientDemandForm", "物业报修报表"}};
    ASSERT_EQ(printed.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].printIndex);
        EXPECT_EQ(printed[i].printIndex, expected[i].printIndex);
        EXPECT_EQ(printed[i].printTable, "SYS_PRINT_CLIENT_DEMAND_TABLE");
        EXPECT_EQ(printed[i].reportName, expected[i].reportName);
    }
    // The statistics print the room, the count and the sums; a line's requests their design.
    EXPECT_EQ(printed[0].list, form.Query);
    EXPECT_EQ(fieldsOf(printed[0]), (QStringList{"CLIENT_ROOM_ADD", "ROOM_ID", "CLIENT_NAME", "DEMAND_NUMBER",
                                                 "DEMAND_NUMBER_FIELD1", "DEMAND_NUMBER_FIELD2", "DEMAND_NUMBER_FIELD3"}));
    EXPECT_TRUE(fieldsOf(printed[1]).contains("DEMAND_ID"));
    EXPECT_TRUE(fieldsOf(printed[1]).contains("DEMAND_TEXT_FIELD1"));
}

TEST_P(ClientDemandQueryFormTest, TheLinesPrintThroughTheirDefaultTemplateWithEveryFieldFilled)
{
    // The real print dialog is installed here in place of a hook. The columns are registered
    // before the default templates are loaded, and both are ready before the window opens.
    InstallListPrintDialog();
    InstallRepairTemplateColumns();
    ASSERT_TRUE(LoadDefaultTemplates());
    TClientDemandQueryForm& form = open(FindAll());
    ScopedPdfPrinter pdf;
    dialogs.then(Acting<TSelectPrintTableForm>([](TSelectPrintTableForm& dialog) {
        ASSERT_TRUE(dialog.SelectTemplate("客户报修统计报表"));
        Click(dialog, "Button_Print");
    }));
    QTest::mouseClick(form.button_print, Qt::LeftButton);
    EXPECT_EQ(boxes->texts(), QStringList());
    const QStringList pages = pdf.pages();
    // Stops the test before pages[0] is read if nothing was printed.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(PageHoldsFilled(pages[0], {"客户报修统计报表", "物业地址", "次数", "材料费用", "应收费用",
                                           "甲苑一栋101", "张三", "150.5", "李四"}));
}

// TEST_P only describes the tests; without this line none of them would be instantiated.
TENEMO_ON_EVERY_ENGINE(ClientDemandQueryFormTest);

}  // namespace
