#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "framework/ErrorReport.h"
#include "shell/MainWindowSettings.h"
#include "foundation/ProgramTermination.h"
#include "framework/ShowForm.h"
#include "framework/SingleInstance.h"
#include "shell/LogonForm.h"
#include "shell/ProgramEntry.h"
#include "shell/ProgramRestart.h"
#include "shell/StartupHooks.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

bool splashExists()
{
    // Finds the splash by its type whether or not it is visible, so false means that the object
    // itself is gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TShowForm*>(w))
            return true;
    return false;
}

// Types into the log-on dialog and presses OK, as the user would.
ModalHandler logOnWith(const QString& user, const QString& password)
{
    // The texts are captured by value because the handler runs later, when the dialog opens and
    // the caller's arguments may be gone.
    return [user, password](QDialog& dialog) {
        dialog.show();
        auto* box = dialog.findChild<QComboBox*>("UserIDBox");
        // The same dialog may be filled in several times, as in the test of four wrong passwords,
        // so old text must go first.
        box->lineEdit()->clear();
        TypeText(box->lineEdit(), user);
        auto* edit = dialog.findChild<QLineEdit*>("PasswordEdit");
        edit->clear();
        TypeText(edit, password);
        QTest::mouseClick(dialog.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
        return dialog.result();
    };
}

// Replaces the steps and hooks of the start for one test. `events` lists what ran, in order, and
// `terminations` counts the requests to end the program over all the runs a test makes.
class ProgramEntryTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // A request left standing by an earlier run would otherwise still be there for this one;
        // tests that start the program again after an ended run clear it for the same reason.
        ClearTerminationRequest();
        m_previousHook = SetTerminationHook([this] { ++terminations; });
        m_previousHooks = InstalledStartupHooks();
        // Empties all hooks first, so a first-run setup or an instance check exists only in a test
        // that installs one.
        InstalledStartupHooks() = {};
        InstalledStartupHooks().createMainWindow = [this] {
            events.push_back("main");
            auto window = std::make_unique<QWidget>();
            // Only watches the window: ownership passes to the caller, and the QPointer turns null
            // once the window is freed.
            mainWindow = window.get();
            return window;
        };
        InstalledStartupHooks().createAboutBox = [this] {
            events.push_back("about");
            return std::make_unique<QWidget>();
        };
        // The real claim is tested on its own, in a runtime folder of the test.
        steps.claimSingleInstance = [] { return true; };
        steps.readConnectionSettings = [this] {
            events.push_back("settings");
            return true;
        };
        steps.openDataModule = [this] {
            // The splash is noted in the entry's text, so comparing the list also checks what was
            // on the screen at that step.
            events.push_back(splashExists() ? "connect under splash" : "connect");
            return true;
        };
        steps.runMessageLoop = [this] {
            events.push_back(mainWindow && mainWindow->isVisible() ? "loop with main window" : "loop");
            return 0;
        };
        // No minimum time, so the tests do not wait for the splash; the test of the splash sets
        // its own.
        steps.splashMilliseconds = 0;
    }
    void TearDown() override
    {
        // The hooks installed in SetUp capture this fixture and must not outlive it.
        InstalledStartupHooks() = m_previousHooks;
        SetTerminationHook(m_previousHook);
        ClearTerminationRequest();
        SchemaDatabaseTest::TearDown();
    }
    // The log-on as the next modal dialog, noting what stands at that moment.
    void expectLogOn(const QString& user, const QString& password)
    {
        // Queues the answer before the program is started. A plain "logon" in the list means that
        // the splash was gone and the main window not yet visible when the dialog opened.
        script.then([this, handler = logOnWith(user, password)](QDialog& dialog) {
            events.push_back(QString("logon") + (splashExists() ? " under splash" : "") +
                             (mainWindow && mainWindow->isVisible() ? " with main window" : ""));
            EXPECT_TRUE(qobject_cast<TLogonForm*>(&dialog));
            return handler(dialog);
        });
    }

    EntrySteps steps;
    std::vector<QString> events;
    QPointer<QWidget> mainWindow;
    int terminations = 0;
    ScopedModalScript script;

private:
    TerminationHook m_previousHook;
    StartupHooks m_previousHooks;
};

TEST_P(ProgramEntryTest, StartsInOrderAndRunsTheLoopAfterALogOn)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    expectLogOn("A01", "pw1");
    EXPECT_EQ(ProgramEntry(steps), 0);
    // The main window and the about box are built before the log-on, but the main window becomes
    // visible only after it.
    EXPECT_EQ(events, (std::vector<QString>{"settings", "connect under splash", "main", "about", "logon",
                                            "loop with main window"}));
    EXPECT_EQ(GCurrentUserId, "A01");
    EXPECT_EQ(terminations, 0);
    EXPECT_TRUE(mainWindow.isNull());  // freed when the loop has ended
}

TEST_P(ProgramEntryTest, FourthWrongPasswordEndsTheProgramWithoutTheMainWindow)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    // One handler makes all four tries, since the dialog stays open after a wrong password: three
    // tries bring the ordinary message, the fourth the final one.
    script.then([](QDialog& dialog) {
        for (int i = 0; i < 4; ++i)
            logOnWith("A01", "bad")(dialog);
        return dialog.result();
    });
    ScopedPresenter boxes;
    EXPECT_EQ(ProgramEntry(steps), 0);
    EXPECT_EQ(boxes->texts(), (QStringList{"错误的用户编号或错误的口令", "错误的用户编号或错误的口令",
                                           "错误的用户编号或错误的口令", "您可能是非法的用户,不能登陆系统"}));
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(events.back(), "about");  // no message loop
    EXPECT_TRUE(mainWindow.isNull());
}

TEST_P(ProgramEntryTest, EmptyUserTableWithoutSetupSaysNoUserExists)
{
    ScopedPresenter boxes;
    EXPECT_EQ(ProgramEntry(steps), 0);
    // The fixture installs no setup hook, so with no user to log on as the start ends with this
    // message and no dialog opens.
    EXPECT_EQ(boxes->texts(), QStringList{kNoUserText});
    EXPECT_EQ(script.opened(), 0);
    EXPECT_EQ(terminations, 1);
    EXPECT_EQ(events.back(), "about");
}

TEST_P(ProgramEntryTest, FirstRunSetupRunsOnlyOnAnEmptyUserTable)
{
    int setups = 0;
    bool setupResult = true;
    // The setup adds no user, so the table stays empty and the second run calls it again. No
    // log-on is scripted: a setup that succeeds leads straight to the message loop, one that fails
    // ends the program.
    InstalledStartupHooks().runFirstRunSetup = [&] {
        ++setups;
        return setupResult;
    };
    EXPECT_EQ(ProgramEntry(steps), 0);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(events.back(), "loop with main window");

    setupResult = false;
    ProgramEntry(steps);
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(terminations, 1);

    // Users without a system user are told so and log on; nobody takes the program over through
    // the setup.
    ClearTerminationRequest();
    InsertTestUser({"B02", "张三", "pw2"});
    // The name is typed here, not the id; the log-on accepts it and still sets the current user to
    // B02.
    expectLogOn("张三", "pw2");
    ScopedPresenter boxes;
    ProgramEntry(steps);
    EXPECT_EQ(boxes->texts(), QStringList{kNoSystemUserText});
    EXPECT_EQ(setups, 2);
    EXPECT_EQ(GCurrentUserId, "B02");
    EXPECT_FALSE(GIsSystemUser);
}

TEST_P(ProgramEntryTest, FailuresBeforeTheLogOnEndTheProgram)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    // The replaced steps note nothing themselves, so an empty list means that none of the later
    // steps that do note their names was reached.
    steps.readConnectionSettings = [] { return false; };
    ProgramEntry(steps);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(terminations, 1);

    ClearTerminationRequest();
    steps.readConnectionSettings = [] { return true; };
    steps.openDataModule = [] { return false; };
    ProgramEntry(steps);
    EXPECT_TRUE(events.empty());  // no main window, no about box
    EXPECT_FALSE(splashExists());
    EXPECT_EQ(terminations, 2);

    // A second running copy is told so by the single-instance check and waits for no input.
    ClearTerminationRequest();
    steps.openDataModule = [] { return true; };
    // The check only asks for the end and returns, so the main window and the about box are still
    // built, but the log-on is left out.
    InstalledStartupHooks().checkSingleInstance = [](QWidget&) { RequestTermination(); };
    ProgramEntry(steps);
    EXPECT_EQ(script.opened(), 0);
    EXPECT_EQ(events, (std::vector<QString>{"main", "about"}));
    EXPECT_EQ(terminations, 4);  // the check's request and the entry's own
}

// The main connection made read-only for the life of the object: on SQLite the file opened as one
// this user may not write, on PostgreSQL the session taking a role that may only read.
class ReadOnlyAccess {
public:
    // The role's name is built on the database's location because PostgreSQL roles belong to the
    // whole server, where databases with different locations would otherwise share one name.
    ReadOnlyAccess(Engine engine, const QString& location) : m_engine(engine), m_role("ro_" + location)
    {
        QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
        if (engine == Engine::SQLite) {
            m_options = db.connectOptions();
            reopen(m_options + ";QSQLITE_OPEN_READONLY");
            return;
        }
        // SET ROLE comes last: from then on the session has only the new role's rights and could
        // no longer create the role or grant to it.
        for (const QString& sql : QStringList{"CREATE ROLE " + m_role + " NOLOGIN", "GRANT USAGE ON SCHEMA public TO " + m_role,
                                   "GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + m_role, "SET ROLE " + m_role})
            EXPECT_TRUE(ExecSqlText(kMainDatabaseName, sql)) << sql.toStdString();
    }
    ~ReadOnlyAccess()
    {
        if (m_engine == Engine::SQLite) {
            reopen(m_options);
            return;
        }
        // The reverse order matters too. RESET ROLE gives the session its own rights back, and
        // DROP OWNED takes away the grants, without which PostgreSQL refuses to drop the role.
        for (const QString& sql : QStringList{"RESET ROLE", "DROP OWNED BY " + m_role, "DROP ROLE " + m_role})
            EXPECT_TRUE(ExecSqlText(kMainDatabaseName, sql)) << sql.toStdString();
    }

private:
    // Connect options take effect only when a connection is opened, hence the close first; the new
    // connection then has to be prepared again. A void function of its own also allows
    // ASSERT_TRUE, which cannot be used in a constructor or destructor.
    static void reopen(const QString& options)
    {
        QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
        db.close();
        db.setConnectOptions(options);
        ASSERT_TRUE(db.open());
        PrepareConnection(db);
    }
    Engine m_engine;
    QString m_role;
    QString m_options;
};

// A database this workstation may not write ends the start where the main window draws the
// workstation number: the cause said in Chinese, no log-on, the program ended, nothing written.
TEST_P(ProgramEntryTest, ADatabaseThatMayNotBeWrittenEndsTheStartWithItsCause)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    InstalledStartupHooks().createMainWindow = [this] {
        events.push_back("main");
        // The fixture's plain widget touches no database, so the settings are loaded here to bring
        // about the write that must fail.
        LoadMainWindowSettings();
        auto window = std::make_unique<QWidget>();
        mainWindow = window.get();
        return window;
    };
    {
        const ReadOnlyAccess readOnly(engine(), database().location());
        ScopedPresenter boxes;
        EXPECT_EQ(ProgramEntry(steps), 0);
        // The two engines refuse for different reasons, a file opened read-only and a role without
        // the right to write, and each has its own text.
        EXPECT_EQ(boxes->texts(), QStringList{DatabaseErrorText(engine() == Engine::SQLite
                                                                    ? DatabaseErrorKind::ReadOnly
                                                                    : DatabaseErrorKind::NoWriteRight)});
        EXPECT_EQ(script.opened(), 0);
        EXPECT_EQ(terminations, 1);
        // The list stops at "main": the failure ends the start before the about box is built.
        EXPECT_EQ(events, (std::vector<QString>{"settings", "connect under splash", "main"}));
        EXPECT_FALSE(splashExists());
        EXPECT_TRUE(mainWindow.isNull());
    }
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_COMPUTER_ID_TABLE").toInt(), 0);
}

// Another workstation writing a SQLite file on this computer's first start: said as such.
TEST_P(ProgramEntryTest, ADatabaseAnotherWorkstationIsWritingEndsTheStartWithItsCause)
{
    if (engine() != Engine::SQLite)
        GTEST_SKIP() << "a PostgreSQL server lets workstations write at once";
    InsertTestUser({"A01", "管理员", "pw1", true});
    InstalledStartupHooks().createMainWindow = [this] {
        events.push_back("main");
        LoadMainWindowSettings();
        return std::make_unique<QWidget>();
    };
    // In milliseconds: the blocked write gives up after a tenth of a second, which keeps the test
    // short.
    exec("PRAGMA busy_timeout = 100");
    database().openSecondConnection("Second");
    {
        SqlTransaction other("Second");
        // SQLite admits one writer at a time, so this uncommitted insert keeps the main connection
        // from writing until the rollback. It needs a connection of its own, as a connection does
        // not lock itself out.
        ASSERT_TRUE(ExecSqlText("Second", "INSERT INTO KX_COMPUTER_ID_TABLE (COMPUTER_NAME, COMPUTER_ID) VALUES (?, ?)",
                                {"PC-OTHER", 1}));
        ScopedPresenter boxes;
        EXPECT_EQ(ProgramEntry(steps), 0);
        EXPECT_EQ(boxes->texts(), QStringList{QString(kDatabaseBusyText)});
        EXPECT_EQ(script.opened(), 0);
        EXPECT_EQ(terminations, 1);
        // Takes the other workstation's row away again, so the count of 0 below shows that the
        // failed start left no row either.
        other.rollback();
    }
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_COMPUTER_ID_TABLE").toInt(), 0);
}

TEST_P(ProgramEntryTest, SplashStaysItsMinimumTimeAndIsGoneAtTheLogOn)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    steps.splashMilliseconds = 400;
    QElapsedTimer clock;
    steps.readConnectionSettings = [&] {
        // Reading the settings is the last step before the splash, so the time measured at the
        // log-on covers the splash's whole life. Only a lower limit is checked, since a slow
        // computer may take longer than 400 ms.
        clock.start();  // just before the splash shows
        return true;
    };
    qint64 shownFor = 0;
    script.then([&](QDialog& dialog) {
        shownFor = clock.elapsed();
        EXPECT_FALSE(splashExists());
        return logOnWith("A01", "pw1")(dialog);
    });
    ProgramEntry(steps);
    EXPECT_GE(shownFor, 400);
}

// The claim in a runtime folder and under a title of the test's own, released at the end.
class ProgramEntryInstanceTest : public ProgramEntryTest {
protected:
    void SetUp() override
    {
        ProgramEntryTest::SetUp();
        m_runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_folder.path().toUtf8());
        m_title = QApplication::applicationDisplayName();
        // The process number keeps test programs running side by side from claiming the same name.
        QApplication::setApplicationDisplayName("物业管理系统-" + QString::number(QCoreApplication::applicationPid()));
        steps.claimSingleInstance = nullptr;
    }
    void TearDown() override
    {
        // Let go while the test's title and runtime folder are still in force, before both are put
        // back.
        ReleaseProgramInstance();
        QApplication::setApplicationDisplayName(m_title);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        ProgramEntryTest::TearDown();
    }
    // Follows the title in force at the moment of the call, so it gives the test's own name only
    // after SetUp.
    QString instanceName() const { return ProgramInstanceName(QApplication::applicationDisplayName()); }

private:
    QTemporaryDir m_folder;
    QByteArray m_runtime;
    QString m_title;
};

TEST_P(ProgramEntryInstanceTest, ASecondCopyEndsBeforeAnyWindowOrQuestion)
{
    // Plays the copy that is already running, within the same process; its claim must stand before
    // ProgramEntry is called.
    TSingleInstance first(instanceName());
    ASSERT_TRUE(first.Claim());
    QSignalSpy activated(&first, &TSingleInstance::activationRequested);
    ScopedPresenter boxes;
    EXPECT_EQ(ProgramEntry(steps), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"程序已经运行"});
    EXPECT_TRUE(events.empty());  // no connection settings, splash, main window or log-on
    EXPECT_EQ(script.opened(), 0);
    EXPECT_EQ(terminations, 1);
    // Runs the event loop for up to two seconds, as the first copy learns of the second one's
    // request through events.
    EXPECT_TRUE(activated.wait(2000));
}

TEST_P(ProgramEntryInstanceTest, TheRunningCopyHoldsTheClaimUntilItEnds)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    expectLogOn("A01", "pw1");
    bool heldWhileRunning = false;
    // The second claim is tried from inside the message loop, the time at which the program counts
    // as running; after ProgramEntry returns, the same name must be free again.
    steps.runMessageLoop = [&] {
        TSingleInstance second(instanceName());
        heldWhileRunning = ProgramInstance() && !second.Claim();
        return 0;
    };
    ProgramEntry(steps);
    EXPECT_TRUE(heldWhileRunning);
    EXPECT_EQ(ProgramInstance(), nullptr);
    TSingleInstance next(instanceName());
    EXPECT_TRUE(next.Claim());
}

TEST_P(ProgramEntryInstanceTest, ARestartStartsTheNewCopyOnceThisOneLetGoOfAll)
{
    InsertTestUser({"A01", "管理员", "pw1", true});
    int started = 0;
    bool claimFree = false;
    bool windowsGone = false;
    bool startSucceeds = true;
    // Notes the state at the very moment a new copy would start: a claim still held would make
    // that copy end as a second one. The trial claim goes with `next` at the end of the call, so
    // later runs can claim the name.
    steps.startNewCopy = [&] {
        ++started;
        TSingleInstance next(instanceName());
        claimFree = next.Claim();
        windowsGone = mainWindow.isNull();
        return startSucceeds;
    };

    // An ordinary end starts nothing.
    expectLogOn("A01", "pw1");
    ProgramEntry(steps);
    EXPECT_EQ(started, 0);

    steps.runMessageLoop = [] {
        // Asked for inside the loop, as by a running program; the new copy is started only after
        // the loop has ended and the window and the claim are gone.
        RequestProgramRestart();
        return 0;
    };
    expectLogOn("A01", "pw1");
    {
        ScopedPresenter boxes;
        ProgramEntry(steps);
        EXPECT_TRUE(boxes->boxes.empty());
    }
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(claimFree);
    EXPECT_TRUE(windowsGone);

    // A new copy that cannot be started is reported, so the user starts it by hand.
    startSucceeds = false;
    expectLogOn("A01", "pw1");
    ScopedPresenter boxes;
    ProgramEntry(steps);
    EXPECT_EQ(boxes->texts(), QStringList{kRestartFailedText});
    // Two runs asked for a restart, and the attempt that failed counts as well; the first,
    // ordinary run added nothing.
    EXPECT_EQ(started, 2);
}

TENEMO_ON_EVERY_ENGINE(ProgramEntryTest);
TENEMO_ON_EVERY_ENGINE(ProgramEntryInstanceTest);

}  // namespace
