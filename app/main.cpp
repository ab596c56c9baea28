// Program entry: wires the subsystems together and starts.
#include "component/CreationProgressWindow.h"
#include "foundation/ConnectionSettings.h"
#include "foundation/DataModule.h"
#include "foundation/Globals.h"
#include "foundation/Settings.h"
#include "foundation/SystemHelpers.h"
#include "framework/ErrorReport.h"

#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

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

    SwitchTo1024x768();
    if (!ReadConnectionSettings())
        return 1;
    GConnectFailed = false;
    TDM dataModule;
    DM = &dataModule;
    dataModule.DataModuleCreate();
    if (GConnectFailed)
        return 1;

    QMainWindow window;
    window.setWindowTitle(GCompanyName + "物业管理系统");
    window.setCentralWidget(new QLabel(GStatusBarText));
    window.statusBar()->showMessage(GStatusBarText);
    window.resize(1024, 768);
    window.show();
    const int result = app.exec();
    DM = nullptr;
    return result;
}
