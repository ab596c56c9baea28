// The edifice page of the maintenance-works window as a user drives it: the seeded design and its
// sort choices, edifices numbered within their project, a name used twice in one project, the
// project picked first at the root, and the edifices a user of two projects sees.
#include "EdificeFixture.h"

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "edifices/SelectEdifictForm.h"
#include "framework/KXQuery.h"
#include "support/WholeFigures.h"

#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

class EdificeWindowTest : public EdificeTest {};

TEST_P(EdificeWindowTest, AnEmptyDesignIsSeededAndOffersSevenSorts)
{
    QStringList offered;
    auto window = open(&offered);
    EXPECT_EQ(window->windowTitle(), "维修工程管理窗口");
    EXPECT_EQ(window->RadioButton1->text(), "显示编辑物业资料");
    EXPECT_TRUE(window->RadioButton1->isChecked());
    EXPECT_EQ(window->RadioButton2->text(), "显示浏览维修工程资料");
    EXPECT_EQ(count("SYS_EDIFICE_FIELD_TABLE"), 8);
    // The name field is marked "否" for sorting, and no sort by name is among the seven offered.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_ORDER_TYPE FROM SYS_EDIFICE_FIELD_TABLE WHERE FIELD_NAME = 'EDIFICE_NAME'")
                  .toString(),
              "否");
    EXPECT_EQ(offered, (QStringList{"按排列序号排序", "按楼体结构排序", "按建设年代排序", "按楼层数排序", "按单元数排序",
                                    "按建筑面积排序", "按户数排序"}));
    QStringList onScreen;
    for (const TGridColumn& c : window->DBGrid1->VisibleColumns())
        onScreen << c.caption;
    // Only the presence of these captions is checked; further visible columns do not fail the
    // test.
    for (const char* caption : {"状态", "楼号名称", "楼体结构", "户数", "备注", "审核人员", "修改日期"})
        EXPECT_TRUE(onScreen.contains(caption)) << caption;
}

TEST_P(EdificeWindowTest, EdificesAreNumberedWithinTheirProjectUnderUniqueNames)
{
    // 丙苑 (003) sorts first among the projects, so its order key is 001; 甲苑 (001) has 002.
    insertEdifice("N1", "001", "旧楼", "002004");
    auto window = open();
    struct Case {
        QString project;
        QString name;
        QString number;
    };
    // 丙苑 has no edifice yet, so its numbers start at 001001 and go on to 001002. 甲苑 already holds
    // 002004, so its next is 002005. The name 一号楼 is used in both projects on purpose: it need be
    // unique only within one.
    for (const Case& c : {Case{"003", "一号楼", "001001"}, Case{"003", "二号楼", "001002"},
                          Case{"001", "一号楼", "002005"}}) {
        // The selected tree node decides which project the new edifice belongs to, so no project
        // picker is involved.
        window->KXTreeView->setCurrentItem(TreeNodeOf(*window->KXTreeView, c.project));
        QString shown;
        dialogs.then(addNamed(c.name, &shown));
        QTest::mouseClick(window->button_add, Qt::LeftButton);
        EXPECT_EQ(shown, c.number) << c.project.toStdString();
        // Looks up by project as well as name, because stored() would take either of the two
        // edifices called 一号楼.
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                                   "SELECT EDIFICE_ORDER FROM KX_EDIFICE_TABLE WHERE EDIFICE_NAME = ? AND ROOM_TYPE_ID = ?",
                                   {c.name, c.project})
                      .toString(),
                  c.number);
    }
    const QString key = stored("二号楼", "EDIFICE_RECORD_ID");
    // The key is "N" followed by 12 more characters.
    EXPECT_EQ(key.size(), 13);
    EXPECT_TRUE(key.startsWith("N"));
    EXPECT_EQ(stored("二号楼", "STATUS"), "未审核");
    EXPECT_EQ(stored("二号楼", "CREATE_NAME"), "U1");
    // Shows that the three saves raised no message, so the list compared further down can hold
    // only the refusal of the duplicate.
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();

    // The same name once more in one project is refused; the editor stays on the record.
    window->KXTreeView->setCurrentItem(TreeNodeOf(*window->KXTreeView, "003"));
    bool stillAdding = false;
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        typeName(editor, "一号楼");
        Click(editor, "button_save");
        // Read between the save and the cancel, as cancelling would end the insert whether or not
        // the save had been refused.
        stillAdding = editor.SourceQuery->state() == DataSetState::Insert;
        Click(editor, "button_cancel");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_TRUE(stillAdding);
    EXPECT_EQ(boxes->texts(), QStringList{"楼号名称重复"});
    // The row put in at the start and the three added in the loop; the refused one left nothing.
    EXPECT_EQ(count("KX_EDIFICE_TABLE"), 4);
}

TEST_P(EdificeWindowTest, AtTheRootTheProjectIsPickedBeforeAnything)
{
    auto window = open();
    // A guard for the rest of the test: only at the root does the window lack a project of its own
    // for the new edifice.
    ASSERT_EQ(window->KXTreeView->currentItem(), window->KXTreeView->RootNode());
    // The picker cancelled: the editor opens on no new record.
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        // Checked inside the handler, which shows that the message comes before the editor is
        // driven.
        EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});
        EXPECT_NE(editor.SourceQuery->state(), DataSetState::Insert);
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    EXPECT_EQ(count("KX_EDIFICE_TABLE"), 0);

    // From here the scripted picker returns 丙苑, so the same button now leads to a new record.
    pickedProject = OwnerValues{{"ROOM_TYPE_ID", "003"}, {"ROOM_TYPE_NAME", "丙苑"}};
    QString heading, number;
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        heading = editor.Label240->text();
        number = editor.OwnerNumberBox->text();
        // Drawn, never typed.
        editor.OwnerNumberBox->setFocus();
        TypeText(editor.OwnerNumberBox, "9");
        // Compares the record's field and not the text in the box, so a typed digit that reached
        // the data would be noticed.
        EXPECT_EQ(editor.SourceQuery->fieldByName("EDIFICE_ORDER").asString(), number);
        typeName(editor, "三号楼");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(window->button_add, Qt::LeftButton);
    // One pick for each click on the add button; the cancelled one counts too.
    EXPECT_EQ(projectPicks, 2);
    EXPECT_EQ(heading, "丙苑");
    EXPECT_EQ(number, "001001");
    EXPECT_EQ(stored("三号楼", "ROOM_TYPE_ID"), "003");
    EXPECT_EQ(ColumnValues(*window->Query, "ROOM_TYPE_NAME"), QStringList{"丙苑"});
}

TEST_P(EdificeWindowTest, AUserSeesTheEdificesOfHisProjectsInTheListAndThePicker)
{
    // The rows go in out of order, 丙二 before 丙一, so the lists below must be sorted by number:
    // 001001, 001002, 002001. The user has no right to project 002, so 乙一 is missing from the
    // window.
    insertEdifice("N1", "001", "甲一", "002001");
    insertEdifice("N2", "002", "乙一", "003001");
    insertEdifice("N3", "003", "丙二", "001002");
    insertEdifice("N4", "003", "丙一", "001001");
    auto window = open();
    EXPECT_EQ(ColumnValues(*window->Query, "EDIFICE_NAME"), (QStringList{"丙一", "丙二", "甲一"}));

    TSelectEdifictForm picker;
    EXPECT_EQ(picker.windowTitle(), "物业选择窗口");
    struct Case {
        bool allProjects;
        QStringList listed;
    };
    // With AllProjects set, 乙一 joins the list, and comes last by its number 003001.
    for (const Case& c : {Case{false, {"丙一", "丙二", "甲一"}}, Case{true, {"丙一", "丙二", "甲一", "乙一"}}}) {
        // One picker serves both cases, so the second also shows that a changed AllProjects takes
        // effect at the next showing.
        picker.AllProjects = c.allProjects;
        QStringList listed;
        OwnerValues chosen;
        dialogs.then(Acting<TSelectEdifictForm>([&](TSelectEdifictForm& form) {
            listed = ColumnValues(*form.Query, "EDIFICE_NAME");
            // 丙二 is not the first row, so the values chosen must come from the current row.
            MoveToRow(*form.Query, "EDIFICE_NAME", "丙二");
            Click(form, "button_Ok");
        }));
        EXPECT_EQ(picker.ShowModal(), int(QDialog::Accepted));
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(picker.Chosen(), (OwnerValues{{"ROOM_TYPE_ID", "003"}, {"ROOM_TYPE_NAME", "丙苑"},
                                               {"EDIFICE_RECORD_ID", "N3"}, {"EDIFICE_NAME", "丙二"}}));
    }
    // The picker shows the project nowhere: it is the user's own anyway.
    bool projectHidden = false;
    for (const TFieldsData& d : *picker.Columns.fields)
        projectHidden |= d.FieldName == "ROOM_TYPE_NAME" && !d.Visible;
    EXPECT_TRUE(projectHidden);
}

TEST_P(EdificeWindowTest, ASetUpThatFailsIsReportedAndClosesTheWindow)
{
    // The default design cannot be written.
    exec("DROP TABLE SYS_EDIFICE_FIELD_TABLE");
    // The window may delete itself, so it is held by a QPointer, which turns null when that
    // happens, and not by the unique_ptr that open() returns. No sort is scripted either, as the
    // set-up is meant to fail first.
    QPointer<TRoomProjectForm> window = new TRoomProjectForm;
    window->show();
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletes here, so they are sent explicitly to let a
    // window that called deleteLater() go.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The database's error, reported once.
    EXPECT_EQ(boxes->texts().value(0), "数据库操作错误");
    EXPECT_TRUE(boxes->texts().join("|").contains("SYS_EDIFICE_FIELD_TABLE"));
    // A closed module window frees itself.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    // Frees a window that was only hidden; when it has already freed itself the pointer is null
    // and delete does nothing.
    delete window.data();
}

TEST_P(EdificeWindowTest, TheFooterCountsEdificesWholeAndSumsDesignedNumbersAsTheirCellsRead)
{
    // The designed numbers are columns of four places that may hold fractions (an area shares
    // their kind), so a sum of floors reads at the places its cells show, not as a count.
    insertEdifice("N1", "003", "丙一", "001001");
    insertEdifice("N2", "003", "丙二", "001002");
    exec("UPDATE KX_EDIFICE_TABLE SET EDIFICE_NUMBER_FIELD1 = 12, EDIFICE_NUMBER_FIELD3 = 297.8 WHERE EDIFICE_RECORD_ID = 'N1'");
    exec("UPDATE KX_EDIFICE_TABLE SET EDIFICE_NUMBER_FIELD1 = 18, EDIFICE_NUMBER_FIELD3 = 0.2575 WHERE EDIFICE_RECORD_ID = 'N2'");
    auto window = open();
    TKXNDBGrid& grid = *window->DBGrid1;
    // Collects a column's text from the grid's model, top row first, so the checks compare what a
    // user reads and not the stored values.
    const auto cells = [&](const char* field) {
        QStringList shown;
        const int column = grid.columnOfField(field);
        for (int row = 0; row < grid.view()->model()->rowCount(); ++row)
            shown << grid.view()->model()->index(row, column).data().toString();
        return shown;
    };
    // The name column counts rows, hence no decimal places.
    EXPECT_EQ(grid.FooterText(grid.columnOfField("EDIFICE_NAME")), "2");
    EXPECT_EQ(cells("EDIFICE_NUMBER_FIELD1"), (QStringList{"12.00", "18.00"}));
    EXPECT_EQ(grid.FooterText(grid.columnOfField("EDIFICE_NUMBER_FIELD1")), "30.00");
    // Cells show at least two places and more where the value has them: 297.8 reads 297.80, while
    // 0.2575 keeps all four. The footer follows the longest, so the sum reads 298.0575.
    EXPECT_EQ(cells("EDIFICE_NUMBER_FIELD3"), (QStringList{"297.80", "0.2575"}));
    EXPECT_EQ(grid.FooterText(grid.columnOfField("EDIFICE_NUMBER_FIELD3")), "298.0575");
    // This field was set in neither row, and its sum still reads as zero with two places.
    EXPECT_EQ(grid.FooterText(grid.columnOfField("EDIFICE_NUMBER_FIELD2")), "0.00");
}

TEST_P(EdificeWindowTest, TheLongestNumbersAndLargestFiguresAreReadWholeAtTheDefaultWidths)
{
    // Long values for the columns: a name of 25 full-width characters, order numbers of 20 digits
    // and, in the second row, negative amounts, whose sign takes room as well.
    insertEdifice("240601120000", "003", QString(25, u'楼'), "99999999999999999999");
    insertEdifice("240601120001", "003", "丙二", "12345678901234567890");
    exec("UPDATE KX_EDIFICE_TABLE SET EDIFICE_NUMBER_FIELD1 = 99999999.9999, EDIFICE_NUMBER_FIELD3 = 999999999999.99 "
         "WHERE EDIFICE_RECORD_ID = '240601120000'");
    exec("UPDATE KX_EDIFICE_TABLE SET EDIFICE_NUMBER_FIELD1 = -9999999.9999, EDIFICE_NUMBER_FIELD3 = -99999999999.99 "
         "WHERE EDIFICE_RECORD_ID = '240601120001'");
    auto window = open();
    // Without rows there would be no cell to find cut short, and the check below could pass
    // without testing them.
    ASSERT_EQ(window->DBGrid1->view()->model()->rowCount(), 2);
    // The helper lists the figures that do not fit, so an empty text means that all are whole, and
    // a failure prints the ones that are not.
    EXPECT_EQ(FiguresNotShownWhole(*window->DBGrid1).join(" | ").toStdString(), "");
}

TENEMO_ON_EVERY_ENGINE(EdificeWindowTest);

}  // namespace
