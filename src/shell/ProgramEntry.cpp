#include "shell/ProgramEntry.h"

#include "foundation/ConnectionSettings.h"
#include "foundation/DataModule.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/ProgramTermination.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SystemHelpers.h"
#include "framework/ErrorReport.h"
#include "framework/SingleInstance.h"
#include "shell/LogonForm.h"
#include "shell/ProgramRestart.h"
#include "shell/StartupHooks.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <memory>

namespace {

// The data module of the program's run; it outlives the windows, which close datasets on it.
class DataModuleScope {
public:
    ~DataModuleScope()
    {
        if (m_module)
            DM = nullptr;
    }
    bool open()
    {
        m_module = std::make_unique<TDM>();
        DM = m_module.get();
        m_module->DataModuleCreate();
        return !GConnectFailed;
    }

private:
    std::unique_ptr<TDM> m_module;
};

int endProgram()
{
    RequestTermination();
    return 0;
}

bool logOnOrSetUp()
{
    const int users =
        SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_USER_TABLE").toInt();
    if (users == 0) {
        // Only an empty user table opens the first-run setup: existing users never lose the
        // program to a new administrator.
        if (const auto& setup = InstalledStartupHooks().runFirstRunSetup)
            return setup();
        ShowInfoBox(kNoUserText);
        return false;
    }
    // Users without any system user: the setup would hand the program to whoever starts it first.
    if (SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_USER_TABLE WHERE SYS_USER = ?", {"是"})
            .toInt() == 0)
        ShowInfoBox(kNoSystemUserText);
    TLogonForm logon;
    return RunModal(logon) == QDialog::Accepted;
}

bool startThisProgramAgain()
{
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
}

int runProgram(const EntrySteps& steps)
{
    const StartupHooks& hooks = InstalledStartupHooks();
    DataModuleScope dataModule;
    SwitchTo1024x768();
    if (!(steps.readConnectionSettings ? steps.readConnectionSettings() : ReadConnectionSettings()))
        return endProgram();

    GConnectFailed = false;
    auto splash = std::make_unique<TShowForm>();
    splash->tmMainTimer()->setInterval(steps.splashMilliseconds);
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    if (!(steps.openDataModule ? steps.openDataModule() : dataModule.open()))
        return endProgram();

    // The main window reads and writes the database as it is made (the workstation number): a
    // database this workstation may not write ends the start with its cause said.
    std::unique_ptr<QWidget> mainWindow;
    try {
        if (hooks.createMainWindow)
            mainWindow = hooks.createMainWindow();
    } catch (...) {
        splash.reset();
        ReportException(nullptr, std::current_exception());
        return endProgram();
    }
    if (mainWindow && hooks.checkSingleInstance)
        hooks.checkSingleInstance(*mainWindow);
    std::unique_ptr<QWidget> aboutBox = hooks.createAboutBox ? hooks.createAboutBox() : nullptr;

    splash->WaitForMinimumTime();
    splash.reset();

    // A second copy has asked to end already: it waits for no input.
    if (TerminationRequested() || !logOnOrSetUp())
        return endProgram();
    if (!mainWindow)
        return endProgram();

    mainWindow->showMaximized();
    return steps.runMessageLoop ? steps.runMessageLoop() : QApplication::exec();
}

}  // namespace

int ProgramEntry(const EntrySteps& steps)
{
    ClearProgramRestart();
    // Before any window or question, so that a second copy asks nothing and saves nothing.
    if (!(steps.claimSingleInstance ? steps.claimSingleInstance()
                                    : ClaimProgramInstance(QApplication::applicationDisplayName())))
        return endProgram();
    const int code = runProgram(steps);
    // The new copy finds no claim, no open window and no connection of this one.
    ReleaseProgramInstance();
    if (ProgramRestartRequested() && !(steps.startNewCopy ? steps.startNewCopy() : startThisProgramAgain()))
        ShowInfoBoxOwned(nullptr, kRestartFailedText);
    return code;
}
