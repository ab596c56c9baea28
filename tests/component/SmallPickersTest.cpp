/*
 * Exercises the small pickers for a date, a folder, a report option, an input method, a project
 * and a list entry, along with the width rule of the list grid. Modal pickers get their answer
 * queued before the call, while the others are shown directly and read through result() and their
 * fields. Several forms take their content from session globals such as the current user, so the
 * tests set these before creating the form. Both confirming and backing out are covered, because
 * callers depend on telling the two apart.
 */
#include "ProjectFixture.h"
#include "component/dialog/DateForm.h"
#include "component/dialog/DirOpenForm.h"
#include "component/tree/KXTreeView.h"
#include "component/dialog/OpenDirDialog.h"
#include "component/pick/PickWindows.h"
#include "component/pick/SelectForm.h"
#include "component/pick/SelectImesForm.h"
#include "component/pick/SelectRegionRootForm.h"
#include "component/pick/SelectReportForm.h"
#include "foundation/Errors.h"
#include "support/DialogScript.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPresenter.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows the dialog, lets the test act on it, and answers with the dialog's own result.
TEST(SelectForm, FitsWidthsToTheGrid)
{
    // Here d = round((150 - 102) / 5 - 1) = round(8.6) = 9. The thresholds are ten and three times
    // d: 30 is above 27 but not above 90, so each column loses d and ends at 21.
    EXPECT_EQ(FitSelectWidths({30, 30, 30, 30, 30}), (std::vector<int>{21, 21, 21, 21, 21}));
    // Columns that total too little are widened instead, here from 20 to 100 in all.
    EXPECT_EQ(FitSelectWidths({10, 10}), (std::vector<int>{50, 50}));
    // d = round((119 - 102) / 4 - 1) = 3: above 30 loses 12, above 9 loses 3, 4 keeps its width.
    EXPECT_EQ(FitSelectWidths({60, 10, 4, 45}), (std::vector<int>{48, 7, 4, 33}));
    // d = round(2.5) = 2, the half to even: above 20 loses 8, above 6 loses 2.
    EXPECT_EQ(FitSelectWidths({100, 9}), (std::vector<int>{92, 7}));
    EXPECT_TRUE(FitSelectWidths({}).empty());
}

TEST(DateForm, PickDatePresetsAndAnswers)
{
    ScopedModalScript script;
    QDate shown;
    script.then(Acting<TDateForm>([&](TDateForm& form) {
        shown = form.date();
        EXPECT_EQ(form.TitleLabel()->text(), "2007-05-01");
        QTest::keyClick(form.Calendar(), Qt::Key_F3);
    }));
    // The time of day is dropped, and the default date plays no part when the text can be read.
    EXPECT_EQ(PickDate("2007-05-01 12:30:00", "2007-06-01"), "2007-05-01");
    EXPECT_EQ(shown, QDate(2007, 5, 1));

    script.then(Acting<TDateForm>([&](TDateForm& form) {
        shown = form.date();
        // The month step then goes from 28 February to 28 March 2009: the day lost in the shorter
        // month is not restored, although March has a 29th.
        Click(form, "SpeedButton2");  // a year on: 29 February becomes the 28th
        Click(form, "NextMonthBtn");
        Click(form, "button_ok");
    }));
    EXPECT_EQ(PickDate("", "2008-02-29"), "2009-03-28");
    EXPECT_EQ(shown, QDate(2008, 2, 29));

    script.then(Acting<TDateForm>([&](TDateForm& form) {
        shown = form.date();
        // F4 backs out, and the caller sees that as an empty string rather than the date on show.
        QTest::keyClick(&form, Qt::Key_F4);
    }));
    EXPECT_EQ(PickDate("not a date", "2007-06-01"), "");
    EXPECT_EQ(shown, QDate(2007, 6, 1));  // an unreadable text opens at the default date

    // An unreadable text is tolerated but an unreadable default is not: it throws, and no action
    // is queued because no window is expected.
    EXPECT_THROW(PickDate("", "2007-13-01"), EConvertError);
}

TEST(OpenDirDialog, CaptionsFolderAndRefusal)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    QTemporaryDir folder;
    TOpenDirDialog dialog;
    dialog.DialogType = TOpenDirDialog::Save;
    dialog.Language = BIG5;
    QString title;
    script.then(Acting<TDirOpenForm>([&](TDirOpenForm& form) {
        title = form.windowTitle();
        EXPECT_EQ(form.font().family(), "新細明體");
        form.selectFolder(folder.path());
        // The edit shows the platform's separators, while GetDirectory returns forward slashes
        // with one at the end. A path that already ends in a slash, as the root does in the last
        // check, gets no second one.
        EXPECT_EQ(form.Edit1()->text(), QDir::toNativeSeparators(folder.path()));
        // This button goes up to the parent folder, so the test selects its own folder again
        // before confirming.
        Click(form, "SpeedButton1");
        EXPECT_EQ(form.Edit1()->text(), QDir::toNativeSeparators(QFileInfo(folder.path()).absolutePath()));
        form.selectFolder(folder.path());
        Click(form, "button_ok");
    }));
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(title, "选择要存放的目录");
    QString chosen;
    dialog.GetDirectory(chosen);
    EXPECT_EQ(chosen, folder.path() + "/");

    // The folder stays for the next call; an empty one is refused.
    dialog.DialogType = TOpenDirDialog::Open;
    script.then(Acting<TDirOpenForm>([&](TDirOpenForm& form) {
        title = form.windowTitle();
        EXPECT_EQ(form.Edit1()->text(), QDir::toNativeSeparators(folder.path()));
        form.Edit1()->clear();
        Click(form, "button_ok");
        EXPECT_TRUE(form.isVisible());
        Click(form, "button_close");
    }));
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(title, "选择要保存的目录");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个目录"});

    dialog.window().Edit1()->setText("/");
    dialog.GetDirectory(chosen);
    EXPECT_EQ(chosen, "/");
}

TEST(SelectReportForm, OnlyAVisibleChoiceConfirms)
{
    ScopedPresenter boxes;
    TSelectReportForm form;
    form.show();
    // RadioButton1 is checked from the start, so OK confirms without any action by the user.
    Click(form, "Button_ok");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    TSelectReportForm hidden;
    hidden.show();
    hidden.RadioButton1->hide();  // still checked, but out of sight
    Click(hidden, "Button_ok");
    EXPECT_TRUE(hidden.isVisible());
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个选项"});
    hidden.RadioButton2->setChecked(true);
    Click(hidden, "Button_ok");
    EXPECT_EQ(hidden.result(), QDialog::Accepted);
}

TEST(SelectImesForm, OffersTheStoredPreference)
{
    // The session globals are shared by the whole process, so they are reset before the test and
    // again after it has changed the preference.
    InitSessionGlobals();
    GImeName = "拼音输入法";
    TSelectImesForm form;
    EXPECT_EQ(form.windowTitle(), "输入法选择窗口");
    ASSERT_EQ(form.KXComboBox1()->count(), 4);
    EXPECT_EQ(form.KXComboBox1()->itemText(0), "拼音输入法");
    EXPECT_EQ(form.KXComboBox1()->itemText(3), "");
    form.show();
    Click(form, "Button_Close");
    EXPECT_EQ(form.result(), QDialog::Rejected);
    InitSessionGlobals();
}

class SelectRegionRootFormTest : public ProjectTreeTest {};
TENEMO_ON_EVERY_ENGINE(SelectRegionRootFormTest);

QStringList FirstLevel(TSelectRegionRootForm& form)
{
    QStringList names;
    QTreeWidgetItem* root = form.KXTreeView()->RootNode();
    // The root is tested in the loop condition, so a tree without one gives an empty list.
    for (int i = 0; root && i < root->childCount(); ++i)
        names << root->child(i)->text(0);
    return names;
}

TEST_P(SelectRegionRootFormTest, ListsTheUsersProjectsAndRefusesTheRoot)
{
    ScopedPresenter boxes;
    TSelectRegionRootForm form;
    // The id is the root's before anything is chosen, so a caller has to go by the dialog's result
    // and not by a filled RegionId.
    EXPECT_EQ(form.RegionId, "G001");
    form.show();
    EXPECT_EQ(FirstLevel(form), (QStringList{"丙苑", "甲苑"}));
    Click(form, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});
    EXPECT_TRUE(form.isVisible());

    QTreeWidgetItem* project = form.KXTreeView()->RootNode()->child(1);
    EXPECT_EQ(project->childCount(), 0);  // first-level projects show as leaves
    form.KXTreeView()->setCurrentItem(project);
    EXPECT_EQ(form.RegionId, "001");
    EXPECT_EQ(form.RegionName, "甲苑");
    Click(form, "Button_ok");
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_P(SelectRegionRootFormTest, AllProjectsSetBeforeShowing)
{
    TSelectRegionRootForm form;
    // The flag must be in place before show(), when the tree takes its projects. It adds 乙苑, which
    // the user's own list lacks.
    form.AllProjects = true;
    form.show();
    EXPECT_EQ(FirstLevel(form), (QStringList{"丙苑", "甲苑", "乙苑"}));

    GIsSystemUser = true;
    // A system user gets all three projects with AllProjects left alone.
    TSelectRegionRootForm system;
    system.show();
    EXPECT_EQ(FirstLevel(system).size(), 3);
}

TEST_P(SelectRegionRootFormTest, NoProjectsForAUserWithoutRights)
{
    ScopedPresenter boxes;
    GCurrentUserId = "U2";
    TSelectRegionRootForm form;
    form.show();
    EXPECT_TRUE(FirstLevel(form).isEmpty());
    Click(form, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});
}

class SelectFormTest : public SchemaDatabaseTest {};
TENEMO_ON_EVERY_ENGINE(SelectFormTest);

TEST_P(SelectFormTest, KeysAndDoubleClick)
{
    exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('现金')");
    exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('支票')");
    ScopedModalScript script;
    // The third field of the request becomes the header of the grid's column.
    PickListRequest request{"SELECT CLIENT_PAY_MODEL FROM KX_CLIENT_PAY_MODEL_TABLE ORDER BY CLIENT_PAY_MODEL", {},
                            "付款方式"};
    QString header;
    script.then(Acting<TSelectForm>([&](TSelectForm& form) {
        header = form.DBGrid()->model()->headerData(0, Qt::Horizontal).toString();
        // The grid opens on the first row, 支票, so one step down reaches 现金: 支 is U+652F and 现 is
        // U+73B0.
        QTest::keyClick(form.DBGrid(), Qt::Key_Down);
        QTest::keyClick(form.DBGrid(), Qt::Key_F3);
    }));
    QString chosen;
    EXPECT_EQ(ShowPickListInSelectForm(request, chosen), PickListAnswer::Chosen);
    EXPECT_EQ(header, "付款方式");
    EXPECT_EQ(chosen, "现金");  // second in code-point order

    script.then(Acting<TSelectForm>([&](TSelectForm& form) { QTest::keyClick(form.DBGrid(), Qt::Key_F12); }));
    // Emptied first, so that the check after the cancel does not see the 现金 of the earlier pick.
    chosen.clear();
    EXPECT_EQ(ShowPickListInSelectForm(request, chosen), PickListAnswer::Cancelled);
    EXPECT_TRUE(chosen.isEmpty());

    request.sql = "SELECT CLIENT_PAY_MODEL FROM KX_CLIENT_PAY_MODEL_TABLE WHERE CLIENT_PAY_MODEL = 'none'";
    // An empty result is answered without opening a window, so nothing is queued and the count
    // below stays at two.
    EXPECT_EQ(ShowPickListInSelectForm(request, chosen), PickListAnswer::Empty);
    EXPECT_EQ(script.opened(), 2);

    // A double click on an empty grid does nothing.
    TSelectForm empty;
    // The form is filled by hand because the pick function does not open it for an empty list.
    empty.Query_Select.setSql(request.sql);
    empty.Query_Select.open();
    empty.show();
    // An item view receives its mouse events through its viewport, so the double click is sent
    // there and not to the grid itself.
    QTest::mouseDClick(empty.DBGrid()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(empty.isVisible());
}

}  // namespace
