/*
 * Drives the user window with clicks and keys and compares its widgets, message boxes and stored
 * rows. Each test starts with the window open for system user A01, beside an ordinary user B02.
 * The three pages share one toolbar: users and project rights are added, then saved or cancelled,
 * while rights ticks are written at once. A modal dialog blocks the click that opens it, so its
 * script is queued beforehand.
 */
#include "component/edit/KXDBComboBox.h"
#include "component/export/KXExcel.h"
#include "component/print/PrevForm.h"
#include "support/SaveDialogs.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/find/KXFindSimpleForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/edit/KXPageControl.h"
#include "component/tree/KXTreeView.h"
#include "component/pick/SelectForm.h"
#include "component/pick/SelectRegionRootForm.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/PasswordVerifier.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "shell/LogonForm.h"
#include "shell/PasswordChangeForm.h"
#include "shell/UserForm.h"
#include "shell/UserFormFields.h"
#include "shell/UserListReport.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"
#include "support/XlsxReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class UserFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        SetPasswordHashCostForTests(true);
        InsertTestUser({"A01", "管理员", "pw", true});
        InsertTestUser({"B02", "张三", "pw2"});
        LogOnAs("A01", "管理员", true);
        GServerDate = "2026-12-21";
        // Opened last, so that the window finds both users and the logged-on user in place.
        openForm();
    }
    void TearDown() override
    {
        // A test may have closed the window already; the pointer is then null and the delete does
        // nothing. Otherwise the window goes before the session and database it works on.
        delete form.data();
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }
    void openForm()
    {
        // Tests call this again after changing rows behind the window's back, so the old window is
        // removed first and the new one reads afresh.
        delete form.data();
        form = new TUserForm;
        form->show();
        QApplication::processEvents();
    }
    // A disabled button ignores the click, as it would a user's.
    void press(const char* button) { QTest::mouseClick(form->findChild<QToolButton*>(button), Qt::LeftButton); }
    // Replaces the whole text, so an empty text leaves the box empty. A failed assertion in here
    // ends this helper but not the test that called it.
    void type(const char* box, const QString& text)
    {
        auto* edit = form->findChild<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr) << box;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        TypeText(edit, text);
    }
    // The state chosen from the drop-down list, as a user picks it.
    void chooseState(const QString& state)
    {
        TKXDBComboBox* box = form->KXDBComboBox1;
        box->setFocus();
        box->setCurrentIndex(box->findText(state));
        // Setting the index from code does not emit this signal, which Qt keeps for a user's
        // choice, so it is sent by hand.
        emit box->activated(box->currentIndex());
    }
    // A click on the page's tab, as a user changes pages.
    void clickPage(int page)
    {
        // The window can refuse the change, as it does while a right is being added, so a caller
        // that depends on the page checks the index afterwards.
        QTabBar* bar = form->PageControl1->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    void addProject(const char* id, const char* name, const char* prior, int order)
    {
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES (?, ?, ?, ?)",
             {id, name, prior, order});
    }
    QString stored(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toString(); }
    static QStringList column(TDataSet& rows, const char* name)
    {
        QStringList values;
        for (int row = 0; row < rows.recordCount(); ++row)
            values << rows.cellValue(row, rows.fieldIndex(name)).toString();
        return values;
    }

    ScopedPresenter boxes;
    QPointer<TUserForm> form;
};
TENEMO_ON_EVERY_ENGINE(UserFormTest);

TEST_P(UserFormTest, AddsAUserWithTheTypedPasswordAfterTheChecks)
{
    EXPECT_EQ(form->windowTitle(), "用户管理窗口");
    EXPECT_EQ(form->height(), 460);
    EXPECT_EQ(column(*form->Query, "USE_ID"), QStringList({"A01", "B02"}));
    // An index of -1 means the query has no such column, so the password hash is not among the
    // rows the window shows.
    EXPECT_EQ(form->Query->fieldIndex("USE_PASSWORD"), -1);
    EXPECT_FALSE(form->KXEditPassword1->isEnabled());

    struct Case {
        QString id, name, password, confirmation, refusal;
    };
    // Each case breaks one rule. The number \" b02\" counts as B02, so blanks are dropped and
    // letter case is ignored before the comparison; the name with blanks around it meets 张三 in the
    // same way, and a password of one blank counts as none.
    const Case cases[] = {
        {"", "李四", "abc", "abc", "用户编号必须有一个值"},
        {"C03", "", "abc", "abc", "用户姓名必须有一个值"},
        {" b02", "李四", "abc", "abc", "用户编号重复"},
        {"C03", " 张三 ", "abc", "abc", "用户名称重复"},
        {"C03", "李四", " ", " ", "初始口令必须有一个值"},
        {"C03", "李四", "abc", "abd", "两次输入的初始口令不一致"},
    };
    press("button_add");
    ASSERT_EQ(form->Query->state(), DataSetState::Insert);
    EXPECT_TRUE(form->KXEditPassword1->isEnabled());
    // All six cases run within one add: a refusal keeps the insert state, and each round retypes
    // all four boxes.
    for (const Case& c : cases) {
        boxes->boxes.clear();
        type("KXDBEdit1", c.id);
        type("KXDBEdit2", c.name);
        type("KXEditPassword1", c.password);
        type("KXEditPassword2", c.confirmation);
        press("button_save");
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal}) << c.refusal.toStdString();
        EXPECT_EQ(form->Query->state(), DataSetState::Insert) << c.refusal.toStdString();
    }
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "2");

    boxes->boxes.clear();
    // The last case left the name 李四 and the password abc in place, so just the number and the
    // confirmation are put right.
    type("KXDBEdit1", " c03 ");
    type("KXEditPassword2", "abc");
    press("button_save");
    ASSERT_EQ(boxes->texts().size(), 1);  // the box about the initial password, which it does not show
    EXPECT_FALSE(boxes->texts()[0].contains("abc"));
    EXPECT_FALSE(form->button_save->isEnabled());
    EXPECT_EQ(column(*form->Query, "USE_ID"), QStringList({"A01", "B02", "C03"}));
    EXPECT_EQ(form->KXDBEdit1->text(), "C03");
    // The verifier does not stay in the row on screen after the save; the next line reads it from
    // the table instead.
    EXPECT_TRUE(form->Query->fieldByName(kVerifierField).asString().isEmpty());
    EXPECT_TRUE(CheckPasswordVerifier(StoredPassword("C03"), "abc"));
    EXPECT_EQ(stored("SELECT STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "有效");
    EXPECT_EQ(stored("SELECT CREATE_NAME FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "管理员");
    // Still A01 alone: a user added here does not become a system user.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE SYS_USER = '是'"), "1");
    EXPECT_FALSE(form->KXEditPassword1->isEnabled());
    EXPECT_TRUE(form->KXEditPassword1->text().isEmpty());

    // An edit keeps the number and the password and never shows the box again.
    press("button_edit");
    EXPECT_TRUE(form->KXDBEdit1->ReadOnly());
    EXPECT_FALSE(form->KXEditPassword1->isEnabled());
    type("KXDBEdit3", "夜班");
    press("button_save");
    // The boxes were not cleared after the add, so a count of one means the edit brought up no
    // further box.
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_EQ(stored("SELECT NOTE FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "夜班");
    EXPECT_EQ(stored("SELECT EDIT_NAME FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "管理员");
    EXPECT_TRUE(CheckPasswordVerifier(StoredPassword("C03"), "abc"));
}

// The password rule is one at every box: what the user window takes, the log-on takes as typed,
// blanks around it aside; one too long is refused where it is typed, never cut.
TEST_P(UserFormTest, TheInitialPasswordLogsOnAsTypedAndOneTooLongIsRefused)
{
    // Each try has its own presenter, which keeps the log-on's boxes apart from those of the user
    // window.
    const auto logOn = [](const QString& password) {
        ScopedPresenter logonBoxes;
        TLogonForm logon;
        logon.show();
        TypeText(logon.findChild<QComboBox*>("UserIDBox")->lineEdit(), "C03");
        TypeText(logon.findChild<QLineEdit*>("PasswordEdit"), password);
        QTest::mouseClick(logon.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        return std::pair{logon.result() == QDialog::Accepted, logonBoxes->texts()};
    };
    press("button_add");
    type("KXDBEdit1", "C03");
    type("KXDBEdit2", "李四");
    // One character over the limit of 64. If the boxes cut the text, both would hold the same 64
    // characters and the password would be accepted without a word, so the full 65 must still be
    // there.
    const QString tooLong(65, 'x');
    type("KXEditPassword1", tooLong);
    type("KXEditPassword2", tooLong);
    EXPECT_EQ(form->KXEditPassword1->text(), tooLong);
    press("button_save");
    EXPECT_EQ(boxes->texts(), QStringList{"初始口令不能超过64个字符"});
    EXPECT_EQ(form->Query->state(), DataSetState::Insert);
    EXPECT_TRUE(form->KXEditPassword1->hasFocus());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "0");

    boxes->boxes.clear();
    // Blanks around one entry and none around the other still count as equal. The password has 11
    // characters, and the log-on below is refused with the first 10, which shows that the last one
    // was stored and is compared.
    type("KXEditPassword1", " 12345678901 ");
    type("KXEditPassword2", "12345678901");
    press("button_save");
    ASSERT_EQ(boxes->texts().size(), 1) << boxes->texts().join("|").toStdString();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE WHERE USE_ID = 'C03'"), "1");
    EXPECT_EQ(logOn("1234567890"), std::pair(false, QStringList{"错误的用户编号或错误的口令"}));
    EXPECT_EQ(logOn("12345678901"), std::pair(true, QStringList{}));
    // The log-on holds a text past the rule to it too, rather than take it as a wrong try.
    EXPECT_EQ(logOn(tooLong), std::pair(false, QStringList{"用户口令不能超过64个字符"}));
}

TEST_P(UserFormTest, TwoWorkstationsAddingOneUserNameStoreOneUser)
{
    press("button_add");
    type("KXDBEdit1", "C03");
    type("KXDBEdit2", "李四");
    type("KXEditPassword1", "abc");
    type("KXEditPassword2", "abc");
    // The other workstation's user is written, not yet committed: the window's check cannot see it.
    SqlPeer other(database(),
                  {"INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('C09', '李四', 'x')"}, 1500);
    // The save may start only once the other insert is in place; earlier, the two would not
    // overlap.
    ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
    press("button_save");
    EXPECT_TRUE(other.finish()) << other.output().toStdString();
    // The window's own check let the name through, so this refusal comes later in the save, yet
    // the user reads the same message.
    EXPECT_EQ(boxes->texts(), QStringList{"用户名称重复"});
    EXPECT_TRUE(form->Query->isEditing()) << "the refused user stays on screen";
    EXPECT_EQ(stored("SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_NAME = '李四'"), "C09");
    // A01, B02 and the other workstation's C09.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "3");
    // Another name, and the user is stored after all.
    boxes->boxes.clear();
    // The refused row is still being added with its number and password, so a new name is enough
    // to store it.
    type("KXDBEdit2", "李五");
    press("button_save");
    EXPECT_EQ(stored("SELECT USE_ID FROM SYS_USER_TABLE WHERE USE_NAME = '李五'"), "C03");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "4");
}

TEST_P(UserFormTest, FindNarrowsTheUserListOnEveryPage)
{
    InsertTestUser({"C03", "张五", "pw3", false, true});
    ScopedModalScript script;
    struct Case {
        const char* field;
        const char* relation;
        QString value;
        QStringList ids;
    };
    // C03 shares 张 with B02 and is the one stopped user, so the first two cases give different
    // lists. The quotes in the third value must be taken as plain text: pasted into the SQL, the
    // condition '1'='1' would bring back all three users instead of none.
    const Case cases[] = {
        {"用户姓名", "相似", "张", {"B02", "C03"}},
        {"用户状态", "等于", "停用", {"C03"}},
        {"用户编号", "等于", "B02' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        script.then(Acting<TKXFindSimpleForm>([&](TKXFindSimpleForm& find) {
            find.ComboBox1->setCurrentText(c.field);
            find.ComboBox2->setCurrentText(c.relation);
            // The field chosen decides whether the value is picked from a list or typed, so this
            // is asked after the field has been set.
            if (find.ComboBox3->isVisible()) {
                find.ComboBox3->setCurrentText(c.value);
            } else {
                find.TextEdit->clear();
                TypeText(find.TextEdit, c.value);
            }
            Click(find, "SureButton");
        }));
        press("button_find");
        EXPECT_EQ(column(*form->Query, "USE_ID"), c.ids) << c.field;
        EXPECT_EQ(form->KXDBListBoxUser->count(), c.ids.size());
        // For an empty list this gives an empty text, so after a find without a match the edit box
        // must be empty too.
        EXPECT_EQ(form->KXDBEdit1->text(), c.ids.value(0));
        EXPECT_EQ(boxes->texts().last(), c.ids.isEmpty() ? QString("没有找到符合条件的纪录")
                                                         : QString("共找到 %1 个符合条件的纪录").arg(c.ids.size()));
    }
    // The last case left the list empty; this button lifts the condition and all three users
    // return.
    script.then(Acting<TKXFindSimpleForm>([](TKXFindSimpleForm& find) { Click(find, "AllDataButton"); }));
    press("button_find");
    EXPECT_EQ(form->Query->recordCount(), 3);
    EXPECT_EQ(script.unexpected(), 0);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "3");
}

TEST_P(UserFormTest, PrintPreviewsTheShownUsersAndExportsThem)
{
    // The window was opened before this update, so it is opened again to read the date.
    exec("UPDATE SYS_USER_TABLE SET CREATE_DATE = ? WHERE USE_ID = 'B02'", {QDate(2026, 12, 21)});
    openForm();
    press("button_print");
    ASSERT_FALSE(PrevForm.isNull());
    EXPECT_TRUE(PrevForm->isVisible());
    // The preview is not modal, so the click returns and no script is needed.
    EXPECT_FALSE(PrevForm->isModal());
    EXPECT_TRUE(PrevForm->Button_Excel->isVisible());
    // The export reads the window's own query, and so follows the list as it is shown.
    EXPECT_EQ(PrevForm->KXExcel->DataSet, form->Query);

    QStringList opened;
    // Notes the file in place of opening it, and reports success. The hook refers to a list local
    // to this test, so the previous one is put back as soon as the export is done.
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened << file;
        return true;
    });
    QTemporaryDir out;
    ScopedSaveDialogs saves(out.path());
    Click(PrevForm->Button_Excel);
    ASSERT_EQ(saves.proposed.size(), 1);
    EXPECT_TRUE(saves.proposed[0].endsWith("/用户列表.xlsx")) << saves.proposed[0].toStdString();
    EXPECT_EQ(saves.chosen, opened);
    SetOpenWorkbookHook(previous);
    EXPECT_TRUE(boxes->texts().isEmpty()) << boxes->texts().join("|").toStdString();
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    QStringList header;
    // F1 is read as well, to show that no sixth column follows the five.
    for (const char* cell : {"A1", "B1", "C1", "D1", "E1", "F1"})
        header << sheet.text(cell);
    // The password was never read, so it cannot be exported either.
    EXPECT_EQ(header, QStringList({"用户编号", "用户姓名", "用户状态", "备注", "建档日期", ""}));
    EXPECT_EQ(sheet.text("A2"), "A01");
    EXPECT_EQ(sheet.text("B3"), "张三");
    EXPECT_EQ(sheet.text("C3"), "有效");
    EXPECT_EQ(sheet.text("E3"), "2026-12-21");
    // The header and two users fill rows 1 to 3.
    EXPECT_FALSE(sheet.cells.contains("A4"));

    const TListReport report = UserListReport(*form->Query);
    QPrinter printer;
    report.ApplyPageLayout(printer);
    // Two users against 38 rows a page make one page.
    EXPECT_EQ(report.PageCount(printer), 1);
    EXPECT_EQ(report.RowsOnPage(printer), 38);

    press("button_edit");
    EXPECT_FALSE(form->button_print->isEnabled());
}

TEST_P(UserFormTest, SystemUserRowsStandOut)
{
    const auto colours = [&](int row, QStyle::State state) {
        // The canvas starts with known colours, white and blue, so a colour the handler leaves
        // alone can be told from one it sets. Row 0 is the system user A01: unselected, both
        // colours change; selected, just the font does. Row 1 is B02 and keeps both.
        TCellCanvas canvas{QFont(), Qt::white, Qt::blue};
        form->DBGrid1->OnApplyCellAttr(form->DBGrid1, {form->Query, row, 0, "USE_ID", {}}, canvas, state);
        return std::pair{canvas.brushColor, canvas.fontColor};
    };
    EXPECT_EQ(colours(0, QStyle::State_None), (std::pair{QColor(200, 255, 214), QColor(Qt::black)}));
    EXPECT_EQ(colours(0, QStyle::State_Selected), (std::pair{QColor(Qt::white), QColor(230, 255, 230)}));
    EXPECT_EQ(colours(1, QStyle::State_None), (std::pair{QColor(Qt::white), QColor(Qt::blue)}));
}

TEST_P(UserFormTest, ASystemUserIsNeitherStoppedNorDeletedAndADeleteWaitsForYes)
{
    press("button_First");
    ASSERT_EQ(form->KXDBEdit1->text(), "A01");
    press("button_edit");
    chooseState("停用");
    type("KXDBEdit2", "总管");
    press("button_save");
    // The refusal covers the state alone: it goes back to 有效, while the new name typed in the same
    // edit is saved.
    EXPECT_EQ(boxes->texts(), QStringList{"该用户是系统管理员,不能被停用"});
    EXPECT_EQ(form->KXDBComboBox1->currentText(), "有效");
    EXPECT_EQ(stored("SELECT STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = 'A01'"), "有效");
    EXPECT_EQ(stored("SELECT USE_NAME FROM SYS_USER_TABLE WHERE USE_ID = 'A01'"), "总管");

    press("button_delete");
    EXPECT_EQ(boxes->texts().last(), "该用户是系统管理员，不能被删除");
    // One box for the stop and one for the delete: a system user is turned down without being
    // asked to confirm.
    EXPECT_EQ(boxes->texts().size(), 2);

    // A clerk may be stopped.
    press("button_next");
    ASSERT_EQ(form->KXDBEdit1->text(), "B02");
    press("button_edit");
    chooseState("停用");
    press("button_save");
    EXPECT_EQ(stored("SELECT STOP_RIGHT FROM SYS_USER_TABLE WHERE USE_ID = 'B02'"), "停用");

    // The answer is set before the click, because the question is asked and answered within it.
    boxes->answer(false);
    press("button_delete");
    EXPECT_EQ(boxes->texts().last(), "请确认是否删除 ?");
    EXPECT_EQ(form->Query->recordCount(), 2);
    boxes->answer(true);
    press("button_delete");
    EXPECT_EQ(form->Query->recordCount(), 1);
    EXPECT_EQ(form->KXDBListBoxUser->count(), 1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_TABLE"), "1");
}

TEST_P(UserFormTest, RightsPageWritesEachTick)
{
    clickPage(TUserForm::RightsPage);
    // These buttons are off on this page, where a tick is stored by the click itself and there is
    // nothing to save.
    for (QToolButton* b : {form->button_add, form->button_edit, form->button_delete, form->button_save,
                           form->button_find, form->button_print})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    auto* users = form->KXDBListBoxUser;
    auto* programs = form->KXDBListBoxProgram;
    // The group comes first, because the program list is filled from it.
    form->KXDBComboBoxCompose->setCurrentText("基本数据录入编辑");
    ASSERT_GT(programs->count(), 0);
    // Item 1 is B02. The click goes to the viewport, since that is the widget which receives a
    // list's mouse events.
    QTest::mouseClick(users->viewport(), Qt::LeftButton, {}, users->visualItemRect(users->item(1)).center());
    EXPECT_FALSE(form->Panel6->isEnabled());  // only one list clicked
    QTest::mouseClick(programs->viewport(), Qt::LeftButton, {}, programs->visualItemRect(programs->item(0)).center());
    ASSERT_TRUE(form->Panel6->isEnabled());
    // The first program of this group is number 1, to which print does not apply.
    EXPECT_FALSE(form->CB[CB3]->isEnabled());

    QTest::mouseClick(form->CB[CB1], Qt::LeftButton);
    EXPECT_TRUE(form->CB[CB2]->isChecked());
    // The edit box is stored in ADD_RIGHT, and browse has been written along with it.
    EXPECT_EQ(stored("SELECT ADD_RIGHT FROM SYS_RIGHT_TABLE WHERE USE_ID = 'B02' AND COMPOSE_ID = 6 AND PROGRAM_ID = 1"), "是");
    EXPECT_EQ(stored("SELECT BROWSE_RIGHT FROM SYS_RIGHT_TABLE WHERE USE_ID = 'B02' AND COMPOSE_ID = 6 AND PROGRAM_ID = 1"),
              "是");
    QTest::mouseClick(form->CB[CB2], Qt::LeftButton);
    EXPECT_TRUE(form->CB[CB2]->isChecked());  // snaps back while edit stays ticked
    // The clicked name is the current user of the list too.
    EXPECT_EQ(form->KXDBEdit1->text(), "B02");

    // Another group: its list stands on its first program, whose rights the boxes show.
    form->KXDBComboBoxCompose->setCurrentText("物业收费管理");
    ASSERT_GT(programs->count(), 0);
    EXPECT_EQ(programs->currentRow(), 0);
    EXPECT_TRUE(form->Panel6->isEnabled());
    // The tick belongs to the other program, so it must not carry over; it returns below when the
    // first group is chosen again.
    EXPECT_FALSE(form->CB[CB1]->isChecked());
    form->KXDBComboBoxCompose->setCurrentText("基本数据录入编辑");
    EXPECT_TRUE(form->CB[CB1]->isChecked());
}

TEST_P(UserFormTest, ProjectTreeListsFirstLevelProjectsAndTheUsersOfTheChosenOne)
{
    // The order numbers run against the ids, so 乙苑 must come first although its id is higher. The
    // third project lies under 001 and must not appear.
    addProject("001", "甲苑", "G001", 2);
    addProject("002", "乙苑", "G001", 1);
    addProject("001001", "一期", "001", 1);
    for (const char* pair : {"'B02', '001'", "'A01', '001'", "'B02', '002'"})
        exec(QString("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES (%1)").arg(pair));

    clickPage(TUserForm::ProjectPage);
    ASSERT_EQ(form->PageControl1->currentIndex(), TUserForm::ProjectPage);
    EXPECT_FALSE(form->button_print->isEnabled());
    TKXTreeView* tree = form->KXTreeView;
    QTreeWidgetItem* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "物业项目");
    QStringList projects;
    for (int i = 0; i < root->childCount(); ++i) {
        projects << root->child(i)->text(0);
        EXPECT_EQ(root->child(i)->childCount(), 0);  // no expand button, no second level
    }
    EXPECT_EQ(projects, QStringList({"乙苑", "甲苑"}));
    EXPECT_EQ(tree->currentItem(), root);
    EXPECT_TRUE(form->KXEdit61->text().isEmpty());
    // The root is no project, so it has no users to list and nothing can be added to it.
    EXPECT_EQ(column(*form->QyRight, "USE_ID"), QStringList());
    press("button_add");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});
    EXPECT_FALSE(form->QyRight->isEditing());

    const auto choose = [&](QTreeWidgetItem* node) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
    };
    // The second node is 甲苑, with id 001, because of the order numbers.
    choose(root->child(1));
    EXPECT_EQ(form->KXEdit61->text(), "甲苑");
    EXPECT_EQ(column(*form->QyRight, "USE_ID"), QStringList({"A01", "B02"}));
    EXPECT_EQ(column(*form->QyRight, "USE_NAME"), QStringList({"管理员", "张三"}));
    EXPECT_EQ(form->DBGrid2->view()->model()->headerData(0, Qt::Horizontal).toString(), "用户姓名");

    // The picker offers every user; a user who holds the project already is refused.
    ScopedModalScript script;
    // This just queues the choice; the dialog opens with the next button click. The empty loop
    // stops on the wanted name, and OK then takes the current record.
    const auto pick = [&](const QString& name) {
        script.then(Acting<TSelectForm>([name](TSelectForm& picker) {
            TDataSet& users = picker.Query_Select;
            for (users.first(); !users.eof() && users.fieldByName("USE_NAME").asString() != name; users.next()) {
            }
            Click(picker, "Button_OK");
        }));
    };
    press("button_add");
    // The tree is locked and the page held while a right is being added, so the project cannot
    // change under the unsaved row.
    EXPECT_FALSE(tree->isEnabled());
    clickPage(TUserForm::UserPage);
    EXPECT_EQ(form->PageControl1->currentIndex(), TUserForm::ProjectPage);
    EXPECT_EQ(boxes->texts().last(), "必须先保存或取消新增的数据或修改后的数据");
    press("button_save");
    EXPECT_EQ(boxes->texts().last(), "用户姓名必须有一个值");
    pick("张三");
    emit form->KXComboEdit2->ButtonClick();
    EXPECT_EQ(form->KXComboEdit2->text(), "张三");
    EXPECT_EQ(form->KXDBEdit8->text(), "B02");
    press("button_save");
    EXPECT_EQ(boxes->texts().last(), "该物业项目已有该用户权限记录,记录重复");
    // A refused row stays in edit, so it takes a cancel to give the tree back.
    EXPECT_TRUE(form->QyRight->isEditing());
    press("button_cancel");
    EXPECT_TRUE(tree->isEnabled());

    // This user is added after the picker was last opened, so the picker must read the users
    // afresh to offer him.
    InsertTestUser({"C03", "李四", "pw3"});
    press("button_add");
    pick("李四");
    emit form->KXComboEdit2->ButtonClick();
    type("KXDBEdit9", "代管");
    press("button_save");
    EXPECT_FALSE(form->QyRight->isEditing());
    EXPECT_EQ(column(*form->QyRight, "USE_ID"), QStringList({"A01", "B02", "C03"}));
    EXPECT_EQ(stored("SELECT NOTE FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = 'C03' AND ROOM_TYPE_ID = '001'"), "代管");
    EXPECT_EQ(stored("SELECT CREATE_NAME FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = 'C03'"), "管理员");
    EXPECT_EQ(script.unexpected(), 0);

    choose(root->child(0));
    EXPECT_EQ(column(*form->QyRight, "USE_ID"), QStringList({"B02"}));
    boxes->answer(false);
    press("button_delete");
    EXPECT_EQ(column(*form->QyRight, "USE_ID"), QStringList({"B02"}));
    boxes->answer(true);
    press("button_delete");
    EXPECT_EQ(column(*form->QyRight, "USE_ID"), QStringList());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE WHERE ROOM_TYPE_ID = '002'"), "0");
    // Three rights at the start, one added for C03 and one of B02 deleted.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_USER_REGION_RIGHT_TABLE"), "3");
}

TEST_P(UserFormTest, TheProjectUserPickerListsNamesInPinyinOrder)
{
    addProject("001", "甲苑", "G001", 1);
    InsertTestUser({"W01", "王", "pw"});
    InsertTestUser({"L01", "李", "pw"});
    InsertTestUser({"N01", "安", "pw"});
    clickPage(TUserForm::ProjectPage);
    TKXTreeView* tree = form->KXTreeView;
    QTreeWidgetItem* project = tree->RootNode()->child(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(project).center());
    press("button_add");
    QStringList names;
    ScopedModalScript script;
    script.then(Acting<TSelectForm>([&names](TSelectForm& picker) {
        TDataSet& users = picker.Query_Select;
        for (users.first(); !users.eof(); users.next())
            names << users.fieldByName("USE_NAME").asString();
    }));
    emit form->KXComboEdit2->ButtonClick();
    // By pinyin: an, guan, li, wang, zhang. Sorting by character code would put 张三 second and 管理员
    // last, and sorting by number would start with 管理员, so neither passes here.
    EXPECT_EQ(names, QStringList({"安", "管理员", "李", "王", "张三"}));
    EXPECT_EQ(script.unexpected(), 0);
    press("button_cancel");
}

TEST_P(UserFormTest, TypingTheOnlyUserTakesHimWithoutThePicker)
{
    // Leaves A01 as the one user there is. The window is then reopened so that its list no longer
    // holds B02.
    exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'B02'");
    addProject("001", "甲苑", "G001", 1);
    openForm();
    clickPage(TUserForm::ProjectPage);
    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode()->child(0));
    press("button_add");
    form->KXComboEdit2->setFocus();
    // The name box is still empty. With a single user to choose from, Return takes him at once and
    // fills in both number and name, so no dialog script is set up.
    QTest::keyClick(form->KXComboEdit2, Qt::Key_Return);
    EXPECT_EQ(form->KXDBEdit8->text(), "A01");
    EXPECT_EQ(form->KXComboEdit2->text(), "管理员");
    press("button_save");
    EXPECT_EQ(stored("SELECT USE_ID FROM SYS_USER_REGION_RIGHT_TABLE WHERE ROOM_TYPE_ID = '001'"), "A01");
}

TEST_P(UserFormTest, AUserLimitedToOneProjectSeesOnlyItInThePicker)
{
    addProject("001", "甲苑", "G001", 1);
    addProject("002", "乙苑", "G001", 2);
    exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('B02', '002')");
    // The window was opened for A01; the picker is built after the switch and so works for B02,
    // who holds 002 but not 001.
    GCurrentUserId = "B02";
    GIsSystemUser = false;
    TSelectRegionRootForm picker;
    picker.show();
    QTreeWidgetItem* root = picker.KXTreeView()->RootNode();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0), "乙苑");
}

TEST_P(UserFormTest, ClosingCleansTheLayoutsOfUsersThatAreGone)
{
    // GONE has no row in the user table and B02 has one, so closing may remove the first layout
    // but must keep the second.
    exec("INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('GONE', 'F', 'G', 'X')");
    exec("INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('B02', 'F', 'G', 'X')");
    press("button_add");
    press("button_close");
    EXPECT_TRUE(form->isVisible());  // refused while a user is being added
    press("button_cancel");
    press("button_close");
    // The closed window is deleted later, through the event queue, so that event is delivered here
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_ROOM_DBGRID_TABLE WHERE USE_ID = 'GONE'"), "0");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SYS_ROOM_DBGRID_TABLE WHERE USE_ID = 'B02'"), "1");
}

}  // namespace
