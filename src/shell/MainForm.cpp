/*
 * Puts the main window together and is the route by which its modules are opened. FormCreate
 * builds the menu, bars and panels and, with an open database, loads the session settings;
 * FormShow runs once after the first show and does what depends on the logged-on user. Clicks on
 * the panels and the tool bar become menu triggers through ClickMenuItem, and ConnectMenuHandlers
 * ties the menu items to OpenModule or to a handler such as N3Click. Opened modules are listed in
 * TKXMain, whose count decides whether data deletion and the numbering options may start.
 */
#include "shell/MainForm.h"

#include "component/dialog/SetTitleNameForm.h"
#include "foundation/ConnectionSettings.h"
#include "foundation/DatabaseBackup.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SetAutoIDForm.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SystemHelpers.h"
#include "framework/KXChild.h"
#include "framework/KXMain.h"
#include "framework/SingleInstance.h"
#include "shell/AboutForm.h"
#include "shell/DeleteDataForm.h"
#include "shell/FunctionPanels.h"
#include "shell/HelpManual.h"
#include "shell/MainWindowSettings.h"
#include "shell/ModuleTable.h"
#include "shell/ProgramRestart.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace {

// This is 100 seconds. The timer only renews the date in the status bar, which is therefore behind
// by about that long at most after midnight.
constexpr int kClockIntervalMs = 100000;
const char* const kSystemGroup = "系统管理";
const char* const kCloseOthersFirst = "请先关闭其它的窗口";

bool databaseOpen()
{
    // The false keeps QSqlDatabase::database() from opening a closed connection by itself, so
    // asking has no side effect.
    return QSqlDatabase::database(kMainDatabaseName, false).isOpen();
}

// Refuses with the program's rights message unless the user may browse the program.
bool mayBrowse(TKXMain& main, const QString& group, const QString& program)
{
    if (main.HasBrowseRight(group, program, GCurrentUserId))
        return true;
    ShowInfoBoxOwned(nullptr, NoProgramRightText(program));
    return false;
}

// Refuses while any module window is listed.
bool noModuleWindowOpen(const TKXMain& main)
{
    if (main.ChildCount() == 0)
        return true;
    ShowInfoBox(kCloseOthersFirst);
    return false;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("MainForm");
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The installed callback captures this form and uses its menu and panels, so it is taken out
    // before they are destroyed.
    SetTitleCaptionsRefresh({});
    FormDestroy();
}

void TMainForm::FormCreate()
{
    setMinimumSize(600, 460);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 128, 192));
    setPalette(colours);

    m_menu = BuildMainMenu(menuBar());
    m_main = new TKXMain(this);
    m_main->setObjectName("KXMain");
    m_main->MainMenu = menuBar();
    // Counted from zero, this is the window list, the ninth menu of BuildMainMenu; the number has
    // to follow any change in the order of the top-level menus.
    m_main->MainMenuIndex = 8;
    BuildToolBar();
    m_panels = new TFunctionPanels(this, [this](const QString& item) { ClickMenuItem(item); });
    setCentralWidget(m_panels);
    BuildStatusBar();
    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer");
    m_timer->setInterval(kClockIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &TMainForm::TimerTimer);
    ConnectMenuHandlers();
    // The title editor of the lower folders renames modules; their menu items and labels follow.
    SetTitleCaptionsRefresh([this] {
        ApplyModuleTitleCaptions(m_menu);
        m_panels->ApplyRunTimeCaptions();
    });

    // The whole screen even where no window manager maximises the window.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setGeometry(area);
        GMainClientWidth = area.width();
        // The bars have not been laid out yet, so their size hints stand in for their heights: an
        // area 1040 high with two bars of 22 leaves 996.
        GMainClientHeight = area.height() - menuBar()->sizeHint().height() - statusBar()->sizeHint().height();
    }
    setWindowState(Qt::WindowMaximized);
    // Without a database the window is still complete enough to show; the settings below are
    // skipped, and FormShow sets the module availability in either case.
    if (!databaseOpen())
        return;

    m_main->DataBaseName = kMainDatabaseName;
    GHelpFilePath = FindManual();
    SetLocalDataFolders();
    // Local table files live only in the program's own temporary folder.
    GTempPath = PrivateTempFolder();
    DeleteLocalTableFiles(GTempPath);
    LoadMainWindowSettings();
    // BuildMainMenu has applied the titles once already, but before LoadMainWindowSettings read
    // them from the database, so the captions are set a second time.
    ApplyModuleTitleCaptions(m_menu);
    m_panels->ApplyRunTimeCaptions();
    UpdateModuleAvailability();
}

bool TMainForm::StartSingleInstance()
{
    return m_main->Start(QApplication::applicationDisplayName(), ProgramInstance());
}

void TMainForm::BuildToolBar()
{
    QToolBar* bar = addToolBar("ToolBar1");
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(28, 28));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const std::tuple<const char*, const char*, const char*, const char*> buttons[] = {
        {"ToolButton4", "物业资料录入编辑", "物业资料", "N27"},
        {"ToolButton2", "物业收费单据录入编辑", "收费单据", "N17"},
        {"ToolButton1", "", "单据统计", "N102"},
        {"ToolButton11", "物业收费明细统计查询", "明细统计", "N46"},
        {"ToolButton9", "数据备份", "数据备份", "N3"},
        {"ToolButton3", "关闭系统", "关闭系统", ""},
    };
    // Buttons with a target go through ClickMenuItem rather than to a handler, so a disabled menu
    // item makes its button do nothing as well.
    for (const auto& [name, hint, text, item] : buttons) {
        QAction* action = bar->addAction(QString::fromUtf8(text));
        action->setToolTip(QString::fromUtf8(hint));
        const QString target = item;
        if (target.isEmpty())
            connect(action, &QAction::triggered, this, &QWidget::close);
        else
            connect(action, &QAction::triggered, this, [this, target] { ClickMenuItem(target); });
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
            button->setObjectName(name);
            button->setCursor(Qt::PointingHandCursor);
            button->setMinimumSize(62, 37);
        }
    }
}

void TMainForm::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("KXStatusBar");
    const int screenWidth = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size().width() : 1024;
    m_statusText = new QLabel(GStatusBarText, bar);
    m_statusText->setObjectName("StatusPanel0");
    m_statusText->setAlignment(Qt::AlignCenter);
    // Three fifths of the screen: at 1024 pixels, the width also assumed when there is no screen,
    // 614.4 rounds to 614. The date label takes the rest through its stretch factor.
    m_statusText->setFixedWidth(static_cast<int>(std::lround(screenWidth * 3.0 / 5.0)));
    m_statusDate = new QLabel(ChineseDateText(QDate::currentDate()), bar);
    m_statusDate->setObjectName("StatusPanel1");
    m_statusDate->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_statusText);
    bar->addWidget(m_statusDate, 1);
}

void TMainForm::ConnectMenuHandlers()
{
    // Each menuItem in the module table has to name an item of the main menu, because
    // UpdateModuleAvailability uses the action found without testing it for null. The name is
    // captured by value, since the handler outlives the loop.
    for (const ModuleEntry& entry : ModuleEntries()) {
        const QString item = entry.menuItem;
        connect(m_menu.item(item), &QAction::triggered, this, [this, item] { OpenModule(item); });
    }
    const std::pair<const char*, void (TMainForm::*)()> handlers[] = {
        {"N3", &TMainForm::N3Click},   {"N54", &TMainForm::N54Click}, {"N6", &TMainForm::N6Click},
        {"N19", &TMainForm::N19Click}, {"N57", &TMainForm::N57Click}, {"F11", &TMainForm::F11Click},
        {"N2", &TMainForm::N2Click},
    };
    for (const auto& [item, handler] : handlers)
        connect(m_menu.item(item), &QAction::triggered, this, handler);
    connect(m_menu.item("EXITMENU"), &QAction::triggered, this, &QWidget::close);
}

// A module whose window no subsystem has registered is shown, but cannot be chosen.
void TMainForm::UpdateModuleAvailability()
{
    for (const ModuleEntry& entry : ModuleEntries())
        m_menu.item(entry.menuItem)->setEnabled(static_cast<bool>(ModuleWindowFactory(entry.key)));
}

void TMainForm::ClickMenuItem(const QString& item)
{
    // An unknown name gives a null action and is ignored, as is an item that
    // UpdateModuleAvailability has disabled.
    if (QAction* action = m_menu.item(item); action && action->isEnabled())
        action->trigger();
}

// Raises the module's window if it is already listed. Otherwise it checks the rights that the
// entry's kind asks for, has the factory build the window, and either runs it as a dialog or shows
// it and lists it with TKXMain.
void TMainForm::OpenModule(const QString& item)
{
    const ModuleEntry* entry = FindModuleByMenuItem(item);
    const ModuleFactory factory = entry ? ModuleWindowFactory(entry->key) : ModuleFactory();
    if (!factory)
        return;
    // This comes before the rights check, so rights are asked when a window is opened and not when
    // it is brought back. Modal modules are never listed below, so they skip the search.
    if (entry->kind != ModuleOpenKind::Modal && m_main->ActivateChild(entry->key)) {
        const TKXMain::TChildForm* open = m_main->FindChildByName(entry->key);
        if (TKXChild* child = open && open->Handle ? open->Handle->findChild<TKXChild*>("KXChild") : nullptr)
            child->ShowChildForm(GChildWindowParam);
        return;
    }
    // Listed and modal modules need the browse right for their program, while SystemUsersOnly goes
    // by the flag set at log-on alone. Both refusals show a message before anything is built.
    switch (entry->kind) {
    case ModuleOpenKind::Listed:
    case ModuleOpenKind::Modal:
        if (!mayBrowse(*m_main, entry->group, entry->program()))
            return;
        break;
    case ModuleOpenKind::SystemUsersOnly:
        if (!GIsSystemUser) {
            ShowInfoBoxOwned(nullptr, NoProgramRightText(entry->program()));
            return;
        }
        break;
    case ModuleOpenKind::EveryUser:
        break;
    }
    QWidget* window = factory(this);
    if (!window)
        return;
    TKXChild* child = window->findChild<TKXChild*>("KXChild");
    if (child)
        child->NotTopShow = true;
    // RunModal returns once the dialog is closed, so the window can be deleted here and never
    // reaches the list of children. A modal entry whose window is not a QDialog is deleted without
    // being shown.
    if (entry->kind == ModuleOpenKind::Modal) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            RunModal(*dialog);
        delete window;
        return;
    }
    // The list receives the widget that ShowChildForm returns, which is not assumed to be the one
    // the factory made; a window without a KXChild is shown directly and listed itself.
    QWidget* shown = child ? child->ShowChildForm(GChildWindowParam) : window;
    if (!child)
        window->show();
    m_main->AddChildWindow(entry->key, shown, [this, item] { ClickMenuItem(item); }, m_menu.item(item)->text());
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A window gets a show event each time it is shown again, and the flag keeps FormShow, with
    // its message boxes, to a single run.
    if (!m_shown) {
        m_shown = true;
        // After the first paint, so the panels lay out on their real sizes.
        QTimer::singleShot(0, this, &TMainForm::FormShow);
    }
}

void TMainForm::FormShow()
{
    setWindowTitle(GCompanyName + "物业管理系统");
    m_timer->start();
    m_panels->ApplyRunTimeCaptions();
    m_panels->LayoutMainPanels();
    m_panels->ShowMainPanel(3);
    UpdateModuleAvailability();
    if (!databaseOpen())
        return;
    // Shown before the rights test below, so a refused late-fee rate is reported to every user and
    // not only to those who see the reminders.
    if (const QString note = UnappliedOptionsNote(); !note.isEmpty())
        ShowInfoBox(note);
    // HasBrowseRight is asked directly instead of through mayBrowse, so a user without the right
    // gets no reminders and no refusal either. GCurrentUserId must be set by now, so the log-on
    // has to precede the first show.
    if (!m_main->HasBrowseRight("物业收费管理", GRoomProgramName, GCurrentUserId))
        return;
    // The server's date decides what is due; the computer's own date is used only when GServerDate
    // does not parse.
    const QDate workDate = QDate::fromString(GServerDate, "yyyy-MM-dd");
    for (const QString& reminder : DueDateReminders(workDate.isValid() ? workDate : QDate::currentDate()))
        ShowInfoBox(reminder);
}

void TMainForm::TimerTimer()
{
    m_statusDate->setText(ChineseDateText(QDate::currentDate()));
}

// Runs from the destructor. The pick mode is saved only while the main connection is still open,
// so closing that connection earlier loses a change made in this session.
void TMainForm::FormDestroy()
{
    m_timer->stop();
    if (databaseOpen())
        StoreChargeItemPickMode();
}

void TMainForm::N3Click()
{
    if (mayBrowse(*m_main, kSystemGroup, "数据备份管理"))
        BackupDatabase();
}

void TMainForm::N54Click()
{
    // Restoring goes by the system-user flag alone; no browse right is looked up, unlike the
    // backup in N3Click. If RestoreDatabase returns false, the session simply goes on without a
    // restart.
    if (!GIsSystemUser) {
        ShowInfoBox("只有系统管理员才能有恢复数据库的权限");
        return;
    }
    QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
    // The restored database has its own users and rights: the user logs on to it afresh.
    if (RestoreDatabase(db))
        RequestProgramRestart();
}

void TMainForm::N6Click()
{
    // Each test shows its own refusal, and the short circuit keeps it to one message: with a
    // window open the rights are not asked at all.
    if (!noModuleWindowOpen(*m_main) || !mayBrowse(*m_main, kSystemGroup, "过时数据删除"))
        return;
    TDeleteDataForm form;  // owned by the application, freed when it closes
    RunModal(form);
}

void TMainForm::N19Click()
{
    if (!GIsSystemUser) {
        ShowInfoBox("只有系统管理员才能有设置修改编号方式的权限");
        return;
    }
    if (!noModuleWindowOpen(*m_main))
        return;
    TSetAutoIDForm form(this);
    RunModal(form);
}

void TMainForm::N57Click()
{
    if (mayBrowse(*m_main, kSystemGroup, "数据库连接参数设置"))
        ChangeServerLink();
}

void TMainForm::F11Click()
{
    OpenManual();
}

void TMainForm::N2Click()
{
    TAboutForm about(this);
    RunModal(about);
}
