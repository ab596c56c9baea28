/*
 * Drives the main window component through a small stand-alone shell: module windows are opened,
 * listed in a menu, brought back and closed, and the main window must refuse to close while one is
 * open. The shell's open method follows a fixed order: reactivate by key, check the browse right,
 * then create, show and register the window. Other tests cover the browse right itself, a second
 * component on one window, a second program start and the stored background picture. The current
 * user, termination hook and settings folder are process-wide state, so tests set them before use.
 */
#include "foundation/Errors.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "foundation/ProgramTermination.h"
#include "foundation/Settings.h"
#include "framework/KXAppForm.h"
#include "framework/KXChild.h"
#include "framework/KXMain.h"
#include "framework/KXQuery.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QApplication>
#include "framework/SingleInstance.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QString kGroup = "基本数据录入编辑";
const QString kProgram = "物业状态颜色录入编辑";

// The main window as the shell builds it: nine top-level menus, the window list last and hidden.
struct MainWindow {
    MainWindow()
    {
        // The ninth menu starts with a blank caption; the component gives it its text once a
        // window is listed. MainMenuIndex below must point at this menu, and listEntry uses the
        // same index.
        for (int i = 0; i < 9; ++i)
            window.menuBar()->addMenu(i == 8 ? " " : QString("菜单%1").arg(i));
        listEntry()->setVisible(false);
        main = new TKXMain(&window);
        main->MainMenu = window.menuBar();
        main->MainMenuIndex = 8;
        window.show();
    }
    QAction* listEntry() const { return window.menuBar()->actions().at(8); }
    QStringList listedCaptions() const
    {
        QStringList captions;
        for (QAction* item : listEntry()->menu()->actions())
            captions << item->text();
        return captions;
    }

    // What a menu handler of the shell does.
    template <typename Window>
    Window* open(const QString& key, const QString& caption)
    {
        // A null result has two meanings: the window was already there and came forward, or the
        // right is missing. The opened counter tells them apart, as it rises just for a newly
        // created window.
        if (main->ActivateChild(key))
            return nullptr;
        // The right checked is that of one fixed program whatever the key, so a single grant lets
        // a test open windows under several keys.
        if (!main->HasBrowseRight(kGroup, kProgram, GCurrentUserId))
            return nullptr;
        auto* form = new Window(&window);
        form->KXChild->NotTopShow = true;
        form->KXChild->ShowChildForm(GChildWindowParam);
        // The list item gets a callback that runs open again with the same key. For a listed
        // window that ends at ActivateChild, so choosing the item creates no second one. The
        // callback captures this, so the shell must stay in place while items exist.
        main->AddChildWindow(key, form, [this, key, caption] { open<Window>(key, caption); }, caption);
        ++opened;
        return form;
    }

    QMainWindow window;
    TKXMain* main;
    int opened = 0;
};

class KXMainTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rights user is inserted into the database it
        // prepares.
        SchemaDatabaseTest::SetUp();
        GCurrentUserId = "U1";
        InsertRightsUser("U1");
    }
    ScopedPresenter boxes;
};

TEST_P(KXMainTest, OpensAWindowOnceListsItAndBringsItBack)
{
    GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
    MainWindow shell;
    // QPointer turns null when the window is deleted, which is how the end of the test sees that
    // closing also frees it.
    QPointer<TKXAppForm> first = shell.open<TKXAppForm>("RoomStatusForm", "物业状态颜色");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parentWidget(), &shell.window);
    // The form has the main window as its parent and is still a window of its own, not a widget
    // embedded in it.
    EXPECT_TRUE(first->isWindow());
    EXPECT_TRUE(shell.listEntry()->isVisible());
    EXPECT_EQ(shell.listEntry()->text(), "打开的窗口");

    first->setWindowState(Qt::WindowMinimized);
    // A minimized window remains registered but does not count as shown.
    EXPECT_FALSE(shell.main->FindChildByName("RoomStatusForm")->Shown);
    EXPECT_FALSE(shell.main->AnyChildShown());

    // The second open, from the menu or from the window list, brings the same window back.
    EXPECT_EQ(shell.open<TKXAppForm>("RoomStatusForm", "物业状态颜色"), nullptr);
    // Triggering the list item runs the stored callback. The open call above and this one together
    // must leave the counter at 1 and the window restored.
    shell.listEntry()->menu()->actions().at(0)->trigger();
    EXPECT_EQ(shell.opened, 1);
    EXPECT_FALSE(first->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(shell.main->FindChildByName("RoomStatusForm")->Shown);
    EXPECT_EQ(shell.listedCaptions(), QStringList{"物业状态颜色"});

    shell.open<TKXAppForm>("ChargeTypeForm", "收费类别");
    EXPECT_EQ(shell.listedCaptions(), (QStringList{"物业状态颜色", "收费类别"}));
    EXPECT_FALSE(shell.main->ActivateChild("chargetypeform"));  // keys compare exactly

    // Closing removes the item; the last one hides the list entry again.
    first->close();
    // No event loop runs in the test, so the deletion that closing has scheduled is delivered by
    // hand. Without it the pointer would still be set at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    EXPECT_EQ(shell.listedCaptions(), QStringList{"收费类别"});
    shell.main->FindChildByName("ChargeTypeForm")->Handle->close();
    // The second window's deferred deletion has not been delivered here, so the entry is dropped
    // at closing and does not wait for the object to be freed.
    EXPECT_EQ(shell.main->ChildCount(), 0);
    EXPECT_FALSE(shell.listEntry()->isVisible());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(KXMainTest, AWindowFreedWithoutItsCloseIsOpenedAfresh)
{
    GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
    MainWindow shell;
    // Deleting the window directly skips its close. The component must still forget the key, or
    // the next open would try to activate a window that no longer exists.
    delete shell.open<TKXAppForm>("RoomStatusForm", "物业状态颜色");
    EXPECT_EQ(shell.main->FindChildByName("RoomStatusForm"), nullptr);
    EXPECT_TRUE(shell.listedCaptions().isEmpty());
    EXPECT_NE(shell.open<TKXAppForm>("RoomStatusForm", "物业状态颜色"), nullptr);
    EXPECT_EQ(shell.opened, 2);
    EXPECT_EQ(shell.listedCaptions(), QStringList{"物业状态颜色"});
}

TEST_P(KXMainTest, BrowseRightDecidesWhetherAWindowOpens)
{
    MainWindow shell;
    EXPECT_FALSE(shell.main->HasBrowseRight(kGroup, kProgram, "U1"));  // no rights row
    GrantRights("U1", kGroup, kProgram, {"ADD_RIGHT", "EDIT_RIGHT", "PRINT_RIGHT"});
    EXPECT_FALSE(shell.main->HasBrowseRight(kGroup, kProgram, "U1"));
    InsertRightsUser("U2");
    GrantRights("U2", kGroup, kProgram, {"BROWSE_RIGHT"});
    EXPECT_TRUE(shell.main->HasBrowseRight(kGroup, kProgram, "U2"));
    // A missing rights row and a row without the browse right both refuse silently. An unknown
    // group or program, tested next, also refuses but reports the name: "没有的组" plus "程序组找不到".
    EXPECT_TRUE(boxes->boxes.empty());

    EXPECT_FALSE(shell.main->HasBrowseRight("没有的组", kProgram, "U2"));
    EXPECT_FALSE(shell.main->HasBrowseRight(kGroup, "没有的程序", "U2"));
    EXPECT_EQ(boxes->texts(), (QStringList{"没有的组程序组找不到", "没有的程序程序找不到"}));
}

TEST_P(KXMainTest, MainWindowStaysWhileAnyModuleWindowIsOpen)
{
    GrantRights("U1", kGroup, kProgram, {"BROWSE_RIGHT"});
    MainWindow shell;
    // The older window holds a new record that is not saved yet; the newer one holds nothing.
    TKXAppForm* editing = shell.open<TKXAppForm>("RoomStatusForm", "物业状态颜色");
    ASSERT_TRUE(editing);
    // The query belongs to the older window and is left in insert state, so the refused close can
    // be checked for leaving unsaved work alone.
    auto* query = new TKXQuery(editing);
    query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE");
    query->OpenData();
    query->AddRecord();
    QPointer<TKXAppForm> clean = shell.open<TKXAppForm>("ChargeTypeForm", "收费类别");

    // The refusal gives a single message for two open windows, and neither of them is closed on
    // the way.
    EXPECT_FALSE(shell.window.close());
    EXPECT_EQ(boxes->texts(), QStringList{"请先关闭打开的全部子程序后,才能退出系统"});
    ASSERT_TRUE(clean);
    EXPECT_TRUE(clean->isVisible());

    // With the newest window closed, the older one still keeps the main window open.
    clean->close();
    QApplication::processEvents();
    // Cleared so that the second refusal is compared by itself; otherwise the list would hold both
    // messages.
    boxes->boxes.clear();
    EXPECT_FALSE(shell.window.close());
    EXPECT_EQ(boxes->texts(), QStringList{"请先关闭打开的全部子程序后,才能退出系统"});
    EXPECT_TRUE(editing->isVisible());
    EXPECT_EQ(query->state(), DataSetState::Insert);

    // The new record is dropped first, so that the window has nothing unsaved when it is told to
    // close.
    query->CancelRecord();
    editing->close();
    QApplication::processEvents();
    EXPECT_EQ(shell.main->ChildCount(), 0);
    EXPECT_TRUE(shell.window.close());
}

TEST_P(KXMainTest, ASecondMainComponentOnOneWindowIsRefused)
{
    QWidget window;
    new TKXMain(&window);
    try {
        new TKXMain(&window);
        FAIL() << "a second TKXMain was accepted";
    } catch (const EInvalidOperation& error) {
        // The exception text is the bare class name. The first component stays with the window and
        // is freed with it.
        EXPECT_STREQ(error.what(), "TKXMain");
    }
}

TEST_P(KXMainTest, SecondStartBringsTheFirstForwardAndEnds)
{
    // Both shells get the same temporary folder, which lets the second start find the first and
    // keeps the test apart from a copy running on the machine. The process id in the title
    // separates parallel test runs.
    QTemporaryDir folder;
    const QString title = "物业管理系统-" + QString::number(QCoreApplication::applicationPid());
    int terminations = 0;
    // The hook counts the request instead of ending the test process. The previous one is put back
    // at the end, together with a cleared request flag, so that later tests start clean.
    const TerminationHook previous = SetTerminationHook([&] { ++terminations; });
    ClearTerminationRequest();

    MainWindow first;
    first.main->SetInstanceFolder(folder.path());
    ASSERT_TRUE(first.main->Start(title));
    // Minimized on purpose: the restored state is the visible proof that the second start reached
    // the first window.
    first.window.setWindowState(Qt::WindowMinimized);

    MainWindow second;
    second.main->SetInstanceFolder(folder.path());
    EXPECT_FALSE(second.main->Start(title));
    EXPECT_EQ(boxes->texts(), QStringList{"程序已经运行"});
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(TerminationRequested());
    // The request reaches the first window through events, so the check waits for up to 2000 ms
    // while processing them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(first.window.windowState() & Qt::WindowMinimized); }, 2000));

    ClearTerminationRequest();
    SetTerminationHook(previous);
}

TEST_P(KXMainTest, SecondStartBeforeTheLogOnKeepsTheMainWindowHidden)
{
    QTemporaryDir folder;
    const QString title = "物业管理系统-hidden-" + QString::number(QCoreApplication::applicationPid());
    const TerminationHook previous = SetTerminationHook([] {});
    ClearTerminationRequest();

    MainWindow first;
    first.window.hide();  // the first copy still waits in its log-on
    first.main->SetInstanceFolder(folder.path());
    ASSERT_TRUE(first.main->Start(title));
    // The instance object is looked up after Start has succeeded, and the spy is attached before
    // the second start so that its signal cannot be missed.
    auto* instance = first.main->findChild<TSingleInstance*>();
    ASSERT_NE(instance, nullptr);
    QSignalSpy activated(instance, &TSingleInstance::activationRequested);

    MainWindow second;
    second.main->SetInstanceFolder(folder.path());
    EXPECT_FALSE(second.main->Start(title));
    // Waiting for the signal gives the next check its meaning: the request did arrive and the
    // window still stayed hidden. Without the wait it would pass before anything had happened.
    ASSERT_TRUE(activated.wait(2000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(first.window.isVisible());

    ClearTerminationRequest();
    SetTerminationHook(previous);
}

TEST_P(KXMainTest, BackgroundPicturePathIsKeptInTheSettings)
{
    QTemporaryDir config;
    // Points the settings at a temporary folder, so the stored path does not touch the user's own
    // configuration. The variable is removed again at the end.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    MainWindow shell;
    EXPECT_EQ(shell.main->GetBackgroundPicture(), "");  // no value name: nothing kept
    shell.main->ImageFile = "REDezada";

    const QString picture = config.filePath("back.jpg");
    QFile file(picture);
    // An empty file is enough, because the test asks for a path that exists and not for a readable
    // picture.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScopedModalScript dialogs;
    // Builds a scripted step that selects a path in the file dialog and accepts it. The cast
    // relies on the dialog opened being a QFileDialog.
    auto choose = [](const QString& path) {
        return [path](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(path);
            return int(QDialog::Accepted);
        };
    };
    dialogs.then(choose(config.filePath("missing.jpg")));
    EXPECT_EQ(shell.main->ChooseBackgroundPicture(), "");
    EXPECT_EQ(boxes->texts(), QStringList{"图像文件不存在"});
    dialogs.then([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(shell.main->ChooseBackgroundPicture(), "");
    dialogs.then(choose(picture));
    EXPECT_EQ(shell.main->ChooseBackgroundPicture(), picture);
    EXPECT_EQ(shell.main->GetBackgroundPicture(), picture);

    // A stored picture that was deleted since gives no name and no message.
    QFile::remove(picture);
    EXPECT_EQ(shell.main->GetBackgroundPicture(), "");
    // The setting keeps the path although the file is gone; reading it back through the component
    // just yields no name. Clearing is what empties the setting.
    EXPECT_EQ(ReadRegString("REDezada"), picture);
    shell.main->ClearBackgroundPicture();
    EXPECT_EQ(ReadRegString("REDezada"), "");
    // The one message of the whole test is for the missing file. Cancelling the dialog and reading
    // a deleted picture add none.
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(dialogs.unexpected(), 0);
    qunsetenv("XDG_CONFIG_HOME");
}

TENEMO_ON_EVERY_ENGINE(KXMainTest);

}  // namespace
