// The security events window as a user drives it: the first opening on an empty design, the
// project tree of first-level projects, adding an event with its handler from the employee picker,
// the audit and its refusals, a find through the employee picker, the print dialog and documents.
#include "SecurityFixture.h"

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXCustomComboEdit.h"
#include "component/find/KXFindForm.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/AttachmentFiles.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/SysOptions.h"
#include "framework/FormControls.h"
#include "report/SelectPrintTableForm.h"
#include "component/kind/RecordDocumentsForm.h"
#include "security/SecurityDocuments.h"
#include "support/ListClicks.h"
#include "support/TypeText.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The employee picker: the department's first employee.
ModalHandler PickEmployeeOf(const QString& dept)
{
    // The department is captured by value, because the handler runs long after this function has
    // returned. Choosing the department lists its employees, and the OK button takes the one that
    // is current.
    return Acting<TSelectEmployeeForm>([dept](TSelectEmployeeForm& form) {
        // The departments are looked for below the root, so the root is expanded first;
        // placeholder items are passed over, as they carry no department.
        form.KXTreeView->expandItem(form.KXTreeView->RootNode());
        for (QTreeWidgetItemIterator it(form.KXTreeView); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && form.KXTreeView->GetNodeId(*it) == dept)
                form.KXTreeView->setCurrentItem(*it);
        Click(form, "Button_OK");
    });
}
QColor stripColour(TRecordEditor& editor) { return editor.Panel3->palette().color(QPalette::Window); }
// Types after the text the field already has: "9" typed into 2026000002 makes 20260000029.
void TypeInto(TRecordEditor& editor, const char* control, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(editor.FieldControl(control));
    // A failed assertion leaves only this function, and the calling test goes on with its next
    // line.
    ASSERT_NE(edit, nullptr) << control;
    edit->setFocus();
    TypeText(edit, text);
}

class SecurityWindowTest : public SecurityTest {};

TEST_P(SecurityWindowTest, TheFirstOpeningSeedsTheDesignAndTheTreeHoldsTheUsersFirstLevelProjects)
{
    insertEvent("A1", "001", "2026000001", "2026-03-02", "09:30", "李四");
    // Project 002 is not granted to U1. Its event has to stay out of the list, which is why two of
    // the three rows are expected below.
    insertEvent("A2", "002", "2026000002", "2026-03-01", "08:00", "李四");
    insertEvent("A3", "004", "2026000003", QVariant(), "23:15", "孙八");
    auto window = open({FindAll(), Sort(2)});
    EXPECT_EQ(window->windowTitle(), "小区保安事件管理窗口");
    EXPECT_EQ(window->objectName(), "ClientSecurityForm");

    QStringList rows;
    auto design = OpenSelectQuery(kMainDatabaseName,
                                  "SELECT FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER FROM "
                                  "SYS_CLIENT_SECURITY_FIELD_TABLE ORDER BY FIELD_ORDER");
    // The query opens on its first row, so isValid starts the loop and next carries it on.
    for (bool ok = design->isValid(); ok; ok = design->next())
        rows << QString("%1 %2 %3 %4").arg(design->value(3).toString(), design->value(0).toString(),
                                           design->value(1).toString(), design->value(2).toString());
    // The number in front is the slot; the gaps after 5 and 9 are what lets those two texts spread
    // over their rows. The two DATE_TIME names stand for a pair of stored columns, a date and a
    // time.
    EXPECT_EQ(rows, (QStringList{"1 SECURITY_ID 事件编号 T", "2 SECURITY_START_DATE_TIME 事件时间 D",
                                 "3 SECURITY_END_DATE_TIME 结束时间 D", "4 SECURITY_EMPLOYEE_NAME 处理人员 DT",
                                 "5 SECURITY_TEXT_FIELD9 事件说明 DT", "9 SECURITY_TEXT_FIELD10 处理结果 DT",
                                 "33 SECURITY_TEXT_NOTE 备注 T"}));

    QStringList shown;
    for (const TFieldsData& d : *window->Columns.fields)
        if (d.Visible)
            shown << d.Caption;
    // Seven designed fields, with the status and the project placed among them and six columns on
    // audit, creation and change at the end, make fifteen.
    EXPECT_EQ(shown, (QStringList{"状态", "事件编号", "物业项目", "事件时间", "结束时间", "处理人员", "事件说明",
                                  "处理结果", "备注", "审核人员", "审核日期", "建档人员", "建档日期", "修改人员",
                                  "修改日期"}));
    // The message is the caption of the number field with 重复 added, so a renamed caption changes
    // it as well.
    EXPECT_EQ(window->Columns.duplicateNumberMessage, "事件编号重复");
    // The grid shows them in the design's order, whatever order the select reads them in.
    QStringList onScreen;
    for (const TGridColumn& c : window->DBGrid1->VisibleColumns())
        onScreen << c.caption;
    EXPECT_EQ(onScreen, shown);

    // U1 sees his granted projects only, as leaves, and their events by the chosen time; an event
    // without a start date shows its time after the blank.
    QTreeWidgetItem* root = window->KXTreeView->RootNode();
    window->KXTreeView->expandItem(root);
    QStringList projects;
    for (int i = 0; i < root->childCount(); ++i)
        projects << window->KXTreeView->GetNodeName(root->child(i));
    // The projects do not come in the order of their ids: 003 stands before 001.
    EXPECT_EQ(projects, (QStringList{"丙苑", "甲苑", "一期"}));
    QTreeWidgetItem* first = node(*window->KXTreeView, "001");
    // The item is expanded before its children are counted, so that children read only on
    // expansion would be seen.
    window->KXTreeView->expandItem(first);
    EXPECT_EQ(first->childCount(), 0);
    EXPECT_EQ(column(*window->Query, "SECURITY_ID").size(), 2);
    EXPECT_TRUE(column(*window->Query, "SECURITY_START_DATE_TIME").contains("2026-03-02 09:30"));
    // The leading blank is the one that separates date and time; with a null date the time must
    // not be lost along with it.
    EXPECT_TRUE(column(*window->Query, "SECURITY_START_DATE_TIME").contains(" 23:15"));
    window->KXTreeView->setCurrentItem(node(*window->KXTreeView, "004"));
    EXPECT_EQ(column(*window->Query, "ROOM_TYPE_NAME"), QStringList{"一期"});
}

TEST_P(SecurityWindowTest, AnEventIsAddedWithItsHandlerAuditedAndThenKeptFromDeletion)
{
    auto window = open({FindAll(), Sort(1)});
    // Chosen before the add, since the new event takes its project from the tree.
    window->KXTreeView->setCurrentItem(node(*window->KXTreeView, "004"));
    QColor rowColour;
    // The editor is modal, so this whole handler runs inside the click on button_add further down.
    // That is why the locals can be captured by reference and `rowColour` checked afterwards.
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "小区保安事件资料录入编辑窗口");
        // The tree's project is the new event's, and may still be changed while adding.
        ASSERT_NE(editor.Label240, nullptr);
        EXPECT_EQ(editor.Label240->text(), "一期");
        ASSERT_NE(editor.Button_Client, nullptr);
        EXPECT_EQ(editor.Button_Client->text(), "物业选择");
        EXPECT_TRUE(editor.Button_Client->isEnabled());
        EXPECT_EQ(editor.Panel3->text(), "未审核");
        TypeInto(editor, "KXDBEdit41", "S-001");
        auto* handler = qobject_cast<TKXCustomComboEdit*>(editor.FieldControl("KXDBComboEdit_SECURITY_EMPLOYEE_NAME"));
        ASSERT_NE(handler, nullptr);
        // Pending events are handled first, as the control's visibility is read next.
        QApplication::processEvents();
        EXPECT_TRUE(handler->isVisible());
        // Queued before the click, which returns only when the picker has been closed.
        dialogs.then(PickEmployeeOf("001"));
        QTest::mouseClick(handler->Button(), Qt::LeftButton);
        EXPECT_EQ(handler->text(), "孙八");
        Click(editor, "button_save");
        // Browse shows that the save went through. On failure the assertion leaves the handler, so
        // the audit steps are not tried on an unsaved event.
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Browse);
        // Once the event is stored, its project is fixed; before the save the same button was
        // enabled.
        EXPECT_FALSE(editor.Button_Client->isEnabled());
        // 255 has only its low byte set, which is red in a TColor.
        EXPECT_EQ(stripColour(editor), ColourFromTColor(255));
        // The canvas starts with a white brush, so the colour found afterwards was put there by
        // the grid's own handler. It is called directly for the new row, without waiting for a
        // repaint.
        TCellCanvas canvas{QFont(), QColor(Qt::white), QColor(Qt::black)};
        window->DBGrid1->OnApplyCellAttr(window->DBGrid1, {window->Query, window->Query->recNo(), 0, "STATUS", {}},
                                         canvas, QStyle::State_None);
        // Taken before the audit below, while the event is still unaudited.
        rowColour = canvas.brushColor;

        dialogs.then(ChooseStatusOf("已审核"));
        Click(editor, "Button_Check");
        EXPECT_EQ(editor.Panel3->text(), "已审核");
        // 16761414 is FFC246 in hexadecimal: blue 255, green 194, red 70.
        EXPECT_EQ(stripColour(editor), ColourFromTColor(16761414));
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(rowColour, kUncheckedRowColour);
    // The project chosen in the tree went into the row, although the editor was never asked for
    // one.
    EXPECT_EQ(stored("S-001", "ROOM_TYPE_ID"), "004");
    EXPECT_EQ(stored("S-001", "SECURITY_EMPLOYEE_NAME"), "孙八");
    EXPECT_EQ(stored("S-001", "STATUS"), "已审核");
    EXPECT_EQ(stored("S-001", "VERIFY_NAME"), "U1");
    EXPECT_EQ(stored("S-001", "CREATE_NAME"), "U1");
    // The key: the letter without numbering, the workstation, the clock.
    EXPECT_TRUE(stored("S-001", "SECURITY_RECORD_ID").startsWith("A7"));
    // One letter and one digit for the workstation leave twelve characters for the clock.
    EXPECT_EQ(stored("S-001", "SECURITY_RECORD_ID").size(), 14);

    // An audited event stays, with nothing written.
    current(*window->Query, "S-001");
    // The question about deleting is answered with yes, so the event stays because of its status
    // and not because the user declined.
    boxes->answer(true);
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_EQ(stored("S-001", "SECURITY_ID"), "S-001");
    EXPECT_TRUE(column(*window->Query, "SECURITY_ID").contains("S-001"));
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_TRUE(boxes->last().text.contains("不能删除")) << boxes->last().text.toStdString();
}

// Two passes with the tree at its root: with an event in project 003 the heading shows that
// project; with no event it stays empty and the save is refused until a project is chosen.
TEST_P(SecurityWindowTest, AddingAtTheRootTakesTheCurrentEventsProjectAndNoneOnAnEmptyList)
{
    struct Case {
        bool withEvent;
        QString heading;
    };
    for (const Case& c : {Case{true, "丙苑"}, Case{false, ""}}) {
        SCOPED_TRACE(c.withEvent);
        exec("DELETE FROM KX_CLIENT_SECURITY_TABLE");
        if (c.withEvent)
            insertEvent("A1", "003", "2026000001", "2026-03-02", "09:30", "李四");
        auto window = open({FindAll(), Sort(1)});
        // Drops what was recorded up to here, because the refused save is compared with the
        // complete list of messages.
        boxes->boxes.clear();
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            EXPECT_EQ(editor.Label240->text(), c.heading);
            TypeInto(editor, "KXDBEdit41", "S-9");
            Click(editor, "button_save");
            if (!c.withEvent) {
                EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目"});
                // The refused save leaves the new event in the editor, so it is cancelled before
                // the editor is closed.
                EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
                Click(editor, "button_cancel");
            }
            Click(editor, "button_close");
        }));
        QTest::mouseClick(window->button_add, Qt::LeftButton);
        // In the second pass no row was written, and `stored` gives an empty text for that.
        EXPECT_EQ(stored("S-9", "ROOM_TYPE_ID"), c.withEvent ? "003" : "");
        // The next pass calls open again, which grants the same rights once more.
        exec("DELETE FROM SYS_RIGHT_TABLE");
    }
}

TEST_P(SecurityWindowTest, NumberingDrawsTheYearsNextNumberAndATypedNumberMayBeStoredOnce)
{
    insertEvent("A1", "001", "2026000001", "2026-03-02", "09:30", "李四");
    // Saved before the window opens; the test switches it off again later with the same window
    // still open.
    SaveSysOption(SysOption::SecurityNumbering, kYes);
    auto window = open({FindAll(), Sort(1)});
    window->KXTreeView->setCurrentItem(node(*window->KXTreeView, "001"));
    dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
        // 2026000001 is stored already, so the number drawn is the next one. It is in the field
        // before anything has been typed.
        EXPECT_EQ(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"))->text(), "2026000002");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // The key begins with N when the number was drawn, and with A when numbering is off.
    EXPECT_TRUE(stored("2026000002", "SECURITY_RECORD_ID").startsWith("N7"));

    // Without numbering the user types the number; a stored one is refused under its caption.
    SaveSysOption(SysOption::SecurityNumbering, kNo);
    dialogs.then(Acting<TRecordEditor>([](TRecordEditor& editor) {
        // The changed option takes effect at the next add, without a new window.
        EXPECT_TRUE(qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"))->text().isEmpty());
        TypeInto(editor, "KXDBEdit41", "2026000001");
        Click(editor, "button_save");
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // Counted over the whole test: the drawn number caused no such message, and the single refused
    // save caused one.
    EXPECT_EQ(boxes->texts().count("事件编号重复"), 1);
    // The event inserted at the start and the one with the drawn number; the refused one left no
    // row.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_CLIENT_SECURITY_TABLE").toInt(), 2);
}

TEST_P(SecurityWindowTest, AnAuditOrSaveOverAnotherWorkstationsAuditIsRefused)
{
    insertEvent("A1", "001", "2026000001", "2026-03-02", "09:30", "李四");
    insertEvent("A2", "001", "2026000002", "2026-03-03", "09:30", "李四");
    auto window = open({FindAll(), Sort(1)});
    // A separate connection changes the rows behind the window, whose query still holds them as
    // they were read.
    QSqlDatabase other = database().openSecondConnection("Second");
    QSqlQuery audit(other);
    // Has no condition, so it audits both events at once.
    ASSERT_TRUE(audit.exec("UPDATE KX_CLIENT_SECURITY_TABLE SET STATUS = '已审核', VERIFY_NAME = 'U2'"));

    current(*window->Query, "2026000001");
    dialogs.then(ChooseStatusOf("已审核"));
    QTest::mouseClick(window->button_check, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户审核成 已审核，请重新打开窗口刷新数据后再审核");
    // U2 is still the auditor, so the refused audit wrote nothing over the other one.
    EXPECT_EQ(stored("2026000001", "VERIFY_NAME"), "U2");

    // An edit begun before the other workstation's audit is not saved over it.
    ASSERT_TRUE(audit.exec("UPDATE KX_CLIENT_SECURITY_TABLE SET STATUS = '未审核' WHERE SECURITY_RECORD_ID = 'A2'"));
    current(*window->Query, "2026000002");
    dialogs.then(Acting<TRecordEditor>([&audit](TRecordEditor& editor) {
        Click(editor, "button_edit");
        ASSERT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        // The order is the point of this step: the status changes after the edit has begun and
        // before it is saved, so only a check at the save can notice it.
        ASSERT_TRUE(audit.exec("UPDATE KX_CLIENT_SECURITY_TABLE SET STATUS = '已审核' WHERE SECURITY_RECORD_ID = 'A2'"));
        TypeInto(editor, "KXDBEdit41", "9");
        Click(editor, "button_save");
        // The refusal leaves the edit open with the user's input, so the test has to cancel it
        // before closing.
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Edit);
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_edit, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据");
    EXPECT_EQ(stored("2026000002", "STATUS"), "已审核");
    // 20260000029 is the number the save would have stored; no row has it.
    EXPECT_TRUE(stored("20260000029", "STATUS").isEmpty());
}

// The find is queued here and not through open, because the employee picker has to come between it
// and the order dialog.
TEST_P(SecurityWindowTest, AFindOnTheHandlerPicksTheEmployeeAndListsHisEvents)
{
    insertEvent("A1", "001", "2026000001", "2026-03-02", "09:30", "李四");
    insertEvent("A2", "003", "2026000002", "2026-03-03", "09:30", "孙八");
    insertEvent("A3", "004", "2026000003", "2026-03-04", "09:30", "孙八");
    // The find, the employee picker it opens, then the order.
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) {
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("处理人员"));
        form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
        // Opens the employee picker for the value, whose queued answer is the next one in line.
        form.DateEditButton->trigger();
        Click(form, "DownButton");
        Click(form, "SureButton");
    }));
    dialogs.then(PickEmployeeOf("001"));
    // Only the order is left to answer; open adds it behind the two answers already queued.
    auto window = open({Sort(1)});
    // The two events lie in different projects, both granted to U1, so the find covers the whole
    // tree and drops only the other handler's event.
    EXPECT_EQ(column(*window->Query, "SECURITY_ID"), (QStringList{"2026000002", "2026000003"}));
    EXPECT_TRUE(window->KX3DLabel1->Caption().contains("孙八"));
}

TEST_P(SecurityWindowTest, PrintOffersTheTemplatesOfItsIndex)
{
    const QString name = "INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID) "
                         "VALUES (?, ?, '1', ?)";
    exec(name, {"ClientSecurityForm", "保安事件登记表", "P1"});
    // A template under another window's index, there to show that the list is filtered by it.
    exec(name, {"ClientDemandForm", "报修登记表", "P2"});
    auto window = open({FindAll(), Sort(1)});
    QStringList titles;
    QString caption;
    dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
        titles = dialog.TemplateTitles();
        caption = dialog.windowTitle();
        // Closes the dialog without choosing a template, so nothing is printed.
        dialog.reject();
    }));
    QTest::mouseClick(window->button_print, Qt::LeftButton);
    EXPECT_EQ(titles, QStringList{"保安事件登记表"});
    EXPECT_EQ(caption, "设置小区保安事件报表(报表模版)");
}

TEST_P(SecurityWindowTest, ADocumentTitledWithAPathIsViewedUnderASafeNameInItsOwnFolder)
{
    insertEvent("A1", "001", "2026000001", "2026-03-02", "09:30", "李四");
    // Written by another workstation: the title is no file name of this one's.
    exec("INSERT INTO KX_SECURITY_MASTER_FILE_TABLE (SECURITY_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('A1', 'B9260301000000', '../../.bashrc', 1)");
    // The body is stored under the record's id, apart from the title, which exists only in the row
    // above.
    WriteAttachmentBody(SecurityDocumentSpec(), "B9260301000000", "echo owned");
    QStringList opened;
    // Records the path in place of opening the file on the desktop. The setting is global and
    // returns the previous opener, which is kept so that it can be put back.
    const AttachmentOpener before = SetAttachmentOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    auto window = open({FindAll(), Sort(1)});
    QString heading;
    QStringList listColumns;
    dialogs.then(Acting<TRecordDocumentsForm>([&](TRecordDocumentsForm& list) {
        heading = list.Label24->text();
        for (const TGridColumn& c : list.DBGrid->VisibleColumns())
            listColumns << c.caption;
        EXPECT_EQ(list.windowTitle(), "小区保安事件电子文档保存浏览窗口");
        // Stands for a double click on the current row and makes the document open.
        list.DBGridDblClick();
        list.reject();
    }));
    QTest::mouseClick(window->SpeedButton4, Qt::LeftButton);
    // Put back as soon as the dialog is done; the temporary opener refers to `opened`, which ends
    // with this test.
    SetAttachmentOpener(before);
    EXPECT_EQ(heading, "甲苑  事件编号:2026000001");
    EXPECT_EQ(listColumns, (QStringList{"序号", "文件名称", "备注", "建档人员", "建档日期", "修改人员", "修改日期"}));
    // The next line takes the first path, so the list must not be empty.
    ASSERT_EQ(opened.size(), 1);
    const QFileInfo copy(opened.front());
    EXPECT_FALSE(copy.fileName().contains('/'));
    EXPECT_NE(copy.fileName(), ".bashrc");
    // The folder bears the document's record id and not its title, so documents with equal titles
    // end up in different folders.
    EXPECT_EQ(copy.dir().dirName(), "B9260301000000");
    // The body is a shell command, so the copy must not have been given the right to run.
    EXPECT_FALSE(copy.isExecutable());

    // The event and its documents go together; an empty list has none to open.
    current(*window->Query, "2026000001");
    // Confirms the deletion. The event was inserted as unaudited, so nothing in its status holds
    // it back.
    boxes->answer(true);
    QTest::mouseClick(window->button_delete, Qt::LeftButton);
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT FILE_RECORD_ID FROM KX_SECURITY_MASTER_FILE_TABLE"));
    // The documents lie in two tables, and a row left in either would belong to an event that no
    // longer exists.
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT FILE_RECORD_ID FROM KX_SECURITY_DETAIL_FILE_TABLE"));
    QTest::mouseClick(window->SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(boxes->last().text, "没有小区保安事件记录,不能有小区保安事件电子文档");
}

TEST_P(SecurityWindowTest, TheMoveButtonsStepThroughTheEvents)
{
    insertEvent("A1", "001", "2026000001", "2026-03-02", "09:30", "李四");
    insertEvent("A2", "001", "2026000002", "2026-03-03", "09:30", "李四");
    insertEvent("A3", "001", "2026000003", "2026-03-04", "09:30", "孙八");
    auto window = open({FindAll(), Sort(1)});
    // The expected steps are taken from the list as shown, so the test does not depend on the
    // direction in which the order dialog sorts.
    const QStringList listed = ColumnValues(*window->Query, "SECURITY_ID");
    ASSERT_EQ(listed.size(), 3);
    // The four presses are expected to land on the last, middle, first and middle event. With
    // three rows each press changes the row, so a button that did nothing would be noticed.
    EXPECT_EQ(PressMoveButtons(*window, *window->Query, "SECURITY_ID"), (QStringList{listed[2], listed[1], listed[0], listed[1]}));
}

TENEMO_ON_EVERY_ENGINE(SecurityWindowTest);

}  // namespace
