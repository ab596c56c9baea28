// Program entry: wires the subsystems together and starts.
#include "component/CreationProgressWindow.h"
#include "foundation/Globals.h"
#include "foundation/Settings.h"
#include "framework/ErrorReport.h"
#include "foundation/ModalRunner.h"
#include "shell/EnrolForm.h"
#include "shell/ModuleTable.h"
#include "shell/PasswordChangeForm.h"
#include "shell/ProgramEntry.h"
#include "shell/ShellWindows.h"
#include "shell/StartupHooks.h"

#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// Stands in for the main window until it is built: shows who is logged on and offers the password
// change.
class PlaceholderMainWindow : public QMainWindow {
protected:
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        statusBar()->showMessage(GStatusBarText + "    " + GCurrentUserName);
    }
};

std::unique_ptr<QWidget> createPlaceholderMainWindow()
{
    auto window = std::make_unique<PlaceholderMainWindow>();
    window->setObjectName("MainForm");
    window->setWindowTitle(GCompanyName + "物业管理系统");
    window->setCentralWidget(new QLabel(GStatusBarText));
    QMainWindow* owner = window.get();
    QMenu* system = window->menuBar()->addMenu("系统管理");
    system->addAction("用户口令修改", owner, [owner] {
        if (auto* open = owner->findChild<TPasswordChangeForm*>(kPasswordChangeFormKey)) {
            open->raise();
            open->activateWindow();
            return;
        }
        ModuleWindowFactory(kPasswordChangeFormKey)(owner)->show();
    });
    window->resize(1024, 768);
    return window;
}

bool runFirstRunSetup()
{
    TEnrolForm setup;
    return RunModal(setup) == QDialog::Accepted;
}

}  // namespace

int main(int argc, char** argv)
{
    TenemoApplication app(argc, argv);
    QApplication::setOrganizationName("DERADAZEDO");
    QApplication::setApplicationName("tenemo");
    QApplication::setApplicationDisplayName("物业管理系统");
    QApplication::setFont(QFont("宋体", 9));
    InitSessionGlobals();
    LoadStatusBarText();
    InstallCreationProgressWindow();
    InstallShellWindows();

    StartupHooks& hooks = InstalledStartupHooks();
    hooks.createMainWindow = createPlaceholderMainWindow;
    hooks.runFirstRunSetup = runFirstRunSetup;
    return ProgramEntry();
}
