/*
 * Drives the main window through its menu items and checks which messages it gives, what it opens
 * and when it agrees to close. SetUp logs on U1 and registers a factory for ChargeTypeForm, the
 * window behind N14, so that item is the one used wherever a module really has to open. Message
 * boxes are recorded and answered by boxes; modal dialogs are handled by a ScopedModalScript whose
 * handlers must be queued before the click that opens them. Rows and options the window reads at
 * its start have to be written before create(), while rights may also be granted later.
 */
#include "foundation/BackupEngine.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXChild.h"
#include "framework/KXMain.h"
#include "shell/AboutForm.h"
#include "shell/DeleteDataForm.h"
#include "shell/FunctionPanels.h"
#include "shell/MainForm.h"
#include "shell/MainWindowSettings.h"
#include "shell/ModuleTable.h"
#include "shell/ProgramRestart.h"
#include "shell/RightTicks.h"
#include "support/DialogScript.h"
#include "support/UserFixture.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A module window as the opening procedure expects one: a KXChild and freed when closed.
QWidget* makeModuleWindow(QWidget* owner)
{
    // Qt::Window makes it a top-level window although it has an owner, which still deletes it if
    // nobody closes it.
    auto* window = new QWidget(owner, Qt::Window);
    // Without this attribute close() would only hide the window and the object would live as long
    // as its owner.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* child = new TKXChild(window);
    child->setObjectName("KXChild");
    child->Init();
    return window;
}

// The form pointer stays null until a test calls create(), so whatever uses it must come after
// that call.
class MainFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        // The base goes first because the user inserted below needs the test database. The factory
        // is registered before the window is built, as N14 can be chosen only when its window
        // exists.
        SchemaDatabaseTest::SetUp();
        RegisterModuleWindow("ChargeTypeForm", makeModuleWindow);
        InsertRightsUser("U1");
        LogOnAs("U1", "U1");
    }

    void TearDown() override
    {
        // The main window goes first, while the factory and the database it works with are still
        // there.
        form.reset();
        UnregisterModuleWindow("ChargeTypeForm");
        SchemaDatabaseTest::TearDown();
    }

    void create()
    {
        form = std::make_unique<TMainForm>();
        form->show();
        // Handles the events the showing has caused, so that what the window does at its first
        // showing is done before the test looks.
        QApplication::processEvents();
    }

    // Declared before form: members are destroyed in reverse order, so the presenter outlives a
    // window still present at the end.
    ScopedPresenter boxes;
    std::unique_ptr<TMainForm> form;
};

TEST_P(MainFormTest, ShowsTheCompanyCaptionAndTheStatusBar)
{
    // The caption is the company's name followed by 物业管理系统, so 阳光物业 rightly shows 物业 twice.
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME) VALUES ('G001', 'G000', '阳光物业')");
    create();
    EXPECT_EQ(form->windowTitle(), "阳光物业物业管理系统");
    EXPECT_EQ(form->statusBar()->findChild<QLabel*>("StatusPanel0")->text(), GStatusBarText);
    // The panel ends with the current date, which changes from day to day, so just its last
    // character is compared.
    EXPECT_TRUE(form->statusBar()->findChild<QLabel*>("StatusPanel1")->text().endsWith("日"));
    EXPECT_FALSE(GComputerId.isEmpty());
    EXPECT_EQ(form->Panels()->shownPanel(), 3);
    // Items whose window is not part of the program are there, but cannot be chosen.
    EXPECT_FALSE(form->Menu().item("N27")->isEnabled());
    EXPECT_TRUE(form->Menu().item("N14")->isEnabled());
}

// A stored option the session does not apply is said at the first showing, to every user.
TEST_P(MainFormTest, AStoredNegativeLateFeeRateIsSaidAtTheFirstShowing)
{
    // The minus sign is not dropped: the text gives a rate of 0, not 0.003, and a single note.
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('滞纳率', '-￥0.003')");
    create();
    QApplication::processEvents();
    EXPECT_EQ(GLateFeeRate, 0);
    EXPECT_EQ(boxes->texts(), QStringList{UnappliedOptionsNote()});
    EXPECT_TRUE(boxes->texts().value(0).startsWith("滞纳率不能是负数"));
}

TEST_P(MainFormTest, AModuleNeedsTheBrowseRightAndOpensOnce)
{
    create();
    form->ClickMenuItem("N14");
    EXPECT_EQ(boxes->texts(), QStringList({"您没有在程序\"收费类别资料录入编辑\"中的权限"}));
    EXPECT_EQ(form->KXMain()->ChildCount(), 0);

    // Granted while the main window is already open: the next click must see it, so the right is
    // looked up at the click and not kept from the start.
    GrantRights("U1", "基本数据录入编辑", "收费类别资料录入编辑", {"BROWSE_RIGHT"});
    form->ClickMenuItem("N14");
    // The second click finds the window already open and adds no child, which keeps the count at
    // 1.
    form->ClickMenuItem("N14");
    EXPECT_EQ(form->KXMain()->ChildCount(), 1);
    const TKXMain::TChildForm* open = form->KXMain()->FindChildByName("ChargeTypeForm");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->MenuItem, nullptr);
    EXPECT_EQ(open->MenuItem->text(), "收费类别资料录入编辑");
    EXPECT_TRUE(form->Menu().windowList->menuAction()->isVisible());
}

TEST_P(MainFormTest, ARightTickedOnTheRightsPageOpensTheModule)
{
    create();
    form->ClickMenuItem("N14");
    EXPECT_EQ(boxes->texts(), QStringList({"您没有在程序\"收费类别资料录入编辑\"中的权限"}));

    QWidget page;
    auto* child = new TKXChild(&page);
    child->DataBaseName = kMainDatabaseName;
    TRightTicks ticks(*child);
    // Loads the ticks of U1 for one program; an assertion, because ticking means nothing if the
    // load failed.
    ASSERT_TRUE(ticks.Load("U1", "6", "1"));
    // No save call follows, so the tick alone must reach the rights that the next click reads.
    ticks.SetTicked(CB1, true);  // the edit right brings the browse right
    form->ClickMenuItem("N14");
    // The one text is still the refusal of the first click; the second click went through without
    // a message.
    EXPECT_EQ(boxes->texts().size(), 1);
    EXPECT_NE(form->KXMain()->FindChildByName("ChargeTypeForm"), nullptr);
}

TEST_P(MainFormTest, RefusesToCloseWhileAModuleWindowIsOpen)
{
    GrantRights("U1", "基本数据录入编辑", "收费类别资料录入编辑", {"BROWSE_RIGHT"});
    create();
    form->ClickMenuItem("N14");
    ASSERT_EQ(form->KXMain()->ChildCount(), 1);
    EXPECT_FALSE(form->close());
    // With no box at all the index is -1, for which value() gives an empty text, so the check
    // fails instead of reading outside the list.
    EXPECT_EQ(boxes->texts().value(boxes->texts().size() - 1), "请先关闭打开的全部子程序后,才能退出系统");
    // A QPointer, because closing frees the window and a plain pointer would be left dangling.
    QPointer<QWidget> window = form->KXMain()->FindChildByName("ChargeTypeForm")->Handle;
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(form->KXMain()->ChildCount(), 0);
    EXPECT_TRUE(form->close());
}

TEST_P(MainFormTest, SystemCommandsCheckTheUser)
{
    create();
    // U1 is refused for two different reasons: N54 and N19 ask for a system administrator, N3 and
    // N57 for a right on the named program.
    const std::pair<const char*, const char*> refusals[] = {
        {"N54", "只有系统管理员才能有恢复数据库的权限"},
        {"N19", "只有系统管理员才能有设置修改编号方式的权限"},
        {"N3", "您没有在程序\"数据备份管理\"中的权限"},
        {"N57", "您没有在程序\"数据库连接参数设置\"中的权限"},
    };
    for (const auto& [item, text] : refusals) {
        // Emptied for each item, so the comparison with a one-text list also shows that the
        // refusal is said once.
        boxes->boxes.clear();
        form->Menu().item(item)->trigger();
        EXPECT_EQ(boxes->texts(), QStringList({QString::fromUtf8(text)})) << item;
    }
}

TEST_P(MainFormTest, OldDataDeletionOpensOnlyWithoutModuleWindowsAndWithItsRight)
{
    GrantRights("U1", "基本数据录入编辑", "收费类别资料录入编辑", {"BROWSE_RIGHT"});
    create();
    ScopedModalScript dialogs;
    form->ClickMenuItem("N6");
    // The right is asked for first: without it N6 names the missing right, and only with it does
    // the test reach the refusal about open windows.
    EXPECT_EQ(boxes->texts(), QStringList{NoProgramRightText("过时数据删除")});

    // Choosing an option takes the right to add as well.
    GrantRights("U1", "系统管理", "过时数据删除", {"BROWSE_RIGHT", "ADD_RIGHT"});
    form->ClickMenuItem("N14");
    ASSERT_EQ(form->KXMain()->ChildCount(), 1);
    boxes->boxes.clear();
    form->ClickMenuItem("N6");
    EXPECT_EQ(boxes->texts(), QStringList{"请先关闭其它的窗口"});
    EXPECT_EQ(dialogs.opened(), 0);
    form->KXMain()->FindChildByName("ChargeTypeForm")->Handle->close();
    QApplication::processEvents();
    boxes->boxes.clear();

    // Shown modally, freed when it closes, and each opening starts with no option chosen.
    QPointer<TDeleteDataForm> shown;
    // Both handlers are queued beforehand, one for each opening, since ClickMenuItem does not
    // return until the modal dialog has closed.
    for (int opening = 0; opening < 2; ++opening)
        dialogs.then(Acting<TDeleteDataForm>([&shown](TDeleteDataForm& dialog) {
            shown = &dialog;
            EXPECT_EQ(dialog.windowTitle(), "数据删除选择窗口");
            // The first opening picks an option just below, so a dialog that kept its choice would
            // show up here at the second opening.
            EXPECT_EQ(dialog.ItemIndex(), -1);
            Click(dialog.RadioGroup1->findChild<QRadioButton*>("RadioGroup1_2"));
            Click(dialog, "Button_Close");
        }));
    form->ClickMenuItem("N6");
    // The QPointer is null as soon as the click returns, so the dialog has been destroyed and not
    // merely hidden.
    EXPECT_TRUE(shown.isNull());
    form->ClickMenuItem("N6");
    EXPECT_EQ(dialogs.opened(), 2);
    EXPECT_EQ(dialogs.unexpected(), 0);
    EXPECT_EQ(boxes->texts().size(), 0);
}

// On SQLite, where a restore replaces the database file in place.
TEST_P(MainFormTest, ASuccessfulRestoreStartsTheProgramAgain)
{
    if (engine() != Engine::SQLite)
        GTEST_SKIP() << "the restore itself is tested on every engine with the backup";
    QTemporaryDir folder;
    const QString backup = folder.filePath("backup");
    ASSERT_TRUE(WriteDatabaseBackup(db(), backup));
    // N54 refuses anyone but a system administrator, and U1 is an ordinary user.
    GIsSystemUser = true;
    create();
    // The restart request outlives a single test, so it is cleared here and again at the end;
    // otherwise an earlier request could pass for this one's.
    ClearProgramRestart();
    ScopedModalScript dialogs;
    // Builds a handler for the file dialog. The file is captured by value because the handler runs
    // after pick has returned, and the cast requires that the next modal dialog is a QFileDialog.
    const auto pick = [](const QString& file) {
        return [file](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(file);
            return static_cast<int>(QDialog::Accepted);
        };
    };

    // Declined at the last question: nothing restored, nothing restarted.
    boxes->answer(true);
    // Answers are used in the order they are queued: yes to the first question, no to the last
    // one.
    boxes->answer(false);
    dialogs.then(pick(backup));
    form->Menu().item("N54")->trigger();
    EXPECT_FALSE(ProgramRestartRequested());

    boxes->answer(true);
    boxes->answer(true);
    // The first handler was used up by the declined attempt, so choosing the file is queued again.
    dialogs.then(pick(backup));
    form->Menu().item("N54")->trigger();
    EXPECT_EQ(boxes->last().text, "数据库成功恢复,程序将重新启动");
    EXPECT_TRUE(ProgramRestartRequested());
    EXPECT_EQ(dialogs.unexpected(), 0);
    ClearProgramRestart();
}

// 帮助 → 关于 names the version the project was built as.
TEST_P(MainFormTest, TheAboutBoxShowsTheBuildsVersion)
{
    const QString built = QStringLiteral(TENEMO_EXPECTED_VERSION);
    // With an empty version a bare 版本 label would satisfy the check below.
    ASSERT_FALSE(built.isEmpty());
    create();
    ScopedModalScript dialogs;
    QStringList shown;
    dialogs.then(Acting<TAboutForm>([&shown](TAboutForm& about) {
        // The texts are copied while the box is open, because its labels may be gone once OKButton
        // has ended it.
        for (const QLabel* label : about.findChildren<QLabel*>())
            shown << label->text();
        Click(about, "OKButton");
    }));
    form->Menu().item("N2")->trigger();
    EXPECT_EQ(dialogs.opened(), 1);
    // QStringList::contains compares whole entries, so one label must read exactly 版本, a space and
    // the version.
    EXPECT_TRUE(shown.contains("版本 " + built)) << shown.join(" | ").toStdString();
    EXPECT_EQ(boxes->texts(), QStringList());
}

// GoogleTest runs TEST_P bodies only for an instantiated suite; without this line none of the
// tests above would run.
TENEMO_ON_EVERY_ENGINE(MainFormTest);

}  // namespace
