/*
 * Connects the program's subsystems before it starts: WireProgram names the application, calls one
 * installer per group of windows and at last stores three local functions in the shared
 * StartupHooks object. Those functions do not run here; the start-up code calls them through the
 * hooks, so it can create, claim and set up windows without naming their classes.
 */
#include "ProgramWiring.h"

#include "charges/ChargeWindows.h"
#include "complaints/ComplaintWindows.h"
#include "component/window/BaseWindowHooks.h"
#include "component/dialog/CreationProgressWindow.h"
#include "component/pick/PickWindows.h"
#include "cashbook/CashBookWindows.h"
#include "employees/EmployeeWindows.h"
#include "foundation/SessionStart.h"
#include "foundation/ModalRunner.h"
#include "foundation/ProgramLocale.h"
#include "foundation/Settings.h"
#include "framework/ErrorReport.h"
#include "households/HouseholdWindows.h"
#include "payments/PayStatisticsWindows.h"
#include "payments/PaymentWindows.h"
#include "receivables/ReceivableWindows.h"
#include "report/DefaultTemplates.h"
#include "report/ListPrintDialog.h"
#include "parking/ParkingWindows.h"
#include "edifices/EdificeWindows.h"
#include "works/WorksWindows.h"
#include "repairs/RepairWindows.h"
#include "rooms/RoomWindows.h"
#include "roommap/RoomMapWindows.h"
#include "security/SecurityWindows.h"
#include "shell/EnrolForm.h"
#include "shell/MainForm.h"
#include "shell/ShellWindows.h"
#include "shell/StartupHooks.h"

#include <QFont>

namespace {

// Typed as a plain QWidget for the hook; ownership passes to the caller with the unique_ptr.
std::unique_ptr<QWidget> createMainWindow()
{
    return std::make_unique<TMainForm>();
}

// The main window takes over the single-instance claim of the program entry.
void checkSingleInstance(QWidget& mainWindow)
{
    // The hook hands over a QWidget, so the form is found again by a cast; a window of another
    // class is passed over silently.
    if (auto* main = qobject_cast<TMainForm*>(&mainWindow))
        main->StartSingleInstance();
}

// The form lives on the stack for the length of the modal run; a result other than Accepted gives
// false.
bool runFirstRunSetup()
{
    TEnrolForm setup;
    return RunModal(setup) == QDialog::Accepted;
}

}  // namespace

void WireProgram()
{
    // QSettings and QStandardPaths derive their default locations from these two names, so a
    // change here moves whatever is stored through them.
    QApplication::setOrganizationName("DERADAZEDO");
    QApplication::setApplicationName("tenemo");
    QApplication::setApplicationDisplayName("物业管理系统");
    QApplication::setFont(QFont("宋体", 9));
    InstallChineseLocale();
    InitSessionGlobals();
    LoadStatusBarText();
    InstallCreationProgressWindow();
    InstallPickWindows();
    InstallBaseWindowHooks();
    InstallShellWindows();
    InstallListPrintDialog();
    InstallRoomWindows();
    InstallChargeWindows();
    InstallReceivableWindows();
    InstallPayStatisticsWindows();
    InstallPaymentWindows();
    InstallHouseholdWindows();
    InstallRoomMapWindows();
    InstallEmployeeWindows();
    InstallCashBookWindows();
    InstallRepairWindows();
    InstallComplaintWindows();
    InstallSecurityWindows();
    InstallParkingWindows();
    InstallEdificeWindows();
    InstallWorksWindows();
    // The first run loads the default print templates after the room field set.
    TEnrolForm::ExtraSetupSteps().push_back([] { LoadDefaultTemplates(); });

    // Held by reference: the assignments must reach the shared object, which a copy would not do.
    StartupHooks& hooks = InstalledStartupHooks();
    hooks.createMainWindow = createMainWindow;
    hooks.checkSingleInstance = checkSingleInstance;
    hooks.runFirstRunSetup = runFirstRunSetup;
}
