/*
 * Tracks the open module windows and keeps the window-list menu in step with them. AddChildWindow
 * records a window and connects its reports; a close report or the window's destruction then
 * removes the entry together with its menu item. Since AddChildWindow does not look for an
 * existing entry, a caller that wants one window per name asks ActivateChild first. The event
 * filter uses the same list to hold back the main window's close.
 */
#include "framework/KXMain.h"

#include "foundation/FileDialogs.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/ProgramTermination.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXChild.h"
#include "framework/ProgramForward.h"
#include "framework/SingleInstance.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {
constexpr char kWindowListCaption[] = "打开的窗口";
constexpr char kCloseChildrenFirst[] = "请先关闭打开的全部子程序后,才能退出系统";
constexpr char kPictureMissing[] = "图像文件不存在";
constexpr char kPictureFilter[] = "BMP,JPG,JPEG (*.bmp *.jpg *.jpeg)";

void bringForward(QWidget* window)
{
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

TKXMain::TKXMain(QWidget* mainWindow)
    : QObject(mainWindow), DataBaseName(kMainDatabaseName), m_mainWindow(mainWindow)
{
    // The base constructor has already made this object a child of the main window, so the search
    // has to leave it out.
    for (QObject* sibling : mainWindow->children())
        if (sibling != this && qobject_cast<TKXMain*>(sibling))
            throw EInvalidOperation(QStringLiteral("TKXMain"));
    setObjectName("KXMain");
    mainWindow->installEventFilter(this);
}

TKXMain::~TKXMain()
{
    // The menu is the item's parent and may be gone first; the QPointer is null then, and deleting
    // null does nothing.
    for (TChildForm& child : m_children)
        delete child.MenuItem;
}

bool TKXMain::Start(const QString& title, TSingleInstance* claimed)
{
    TrackWindowOrder();
    if (claimed && claimed->IsFirst()) {
        m_instance = claimed;
        // Whoever made the claim may still be answering activation requests; dropping those
        // connections leaves this window as the only one to respond.
        disconnect(m_instance, &TSingleInstance::activationRequested, nullptr, nullptr);
    } else {
        m_instance = new TSingleInstance(ProgramInstanceName(title), this);
        // The folder has to be set before the claim below, so SetInstanceFolder takes effect only
        // when called before Start, and not for a claim taken over.
        if (!m_instanceFolder.isEmpty())
            m_instance->SetFolder(m_instanceFolder);
        if (!ClaimOrSayRunning(*m_instance)) {
            RequestTermination();
            return false;
        }
    }
    connect(m_instance, &TSingleInstance::activationRequested, this, &TKXMain::BringMainWindowForward);
    return true;
}

bool TKXMain::HasBrowseRight(const QString& groupName, const QString& programName, const QString& userId) const
{
    // The lookup is KXChild's; a scratch owner keeps the main window free of one.
    QWidget scratch;
    TKXChild lookup(&scratch);
    lookup.DataBaseName = DataBaseName;
    TRightsRecord rights;
    lookup.GetRights(groupName, programName, rights, userId);
    // Both are needed: a lookup that found nothing gives no right, whatever Browse holds.
    return rights.Found && rights.Browse;
}

// Before the log-on the main window is not shown yet: a second start must not show it, only bring
// forward the dialog the first copy is waiting in.
void TKXMain::BringMainWindowForward() { BringProgramForward(m_mainWindow); }

bool TKXMain::ActivateChild(const QString& formName)
{
    for (auto entry = m_children.begin(); entry != m_children.end(); ++entry) {
        if (entry->FormName != formName)
            continue;
        // A cleared handle means the window is gone; the search goes on, as an older entry may
        // carry the same name.
        if (!entry->Handle)
            continue;
        bringForward(entry->Handle);
        return true;
    }
    return false;
}

void TKXMain::AddChildWindow(const QString& formName, QWidget* window, std::function<void()> onClick,
                             const QString& caption)
{
    // The entry goes in before the menu is looked up, so a window is tracked even when there is no
    // menu to list it. Adding at the front makes searches by name find the newest window first.
    m_children.push_front(TChildForm{window, true, formName, nullptr});
    // A window freed without its close report leaves no stale entry.
    connect(window, &QObject::destroyed, this, &TKXMain::RemoveDestroyed);
    // Only a direct child counts, so a TKXChild belonging to a nested widget is not taken for this
    // window's. A window without one stays marked as shown and leaves the list only when it is
    // destroyed.
    if (auto* child = window->findChild<TKXChild*>(QString(), Qt::FindDirectChildrenOnly)) {
        connect(child, &TKXChild::formShown, this, &TKXMain::ChildShown);
        connect(child, &TKXChild::formHidden, this, &TKXMain::ChildHidden);
        connect(child, &TKXChild::formClosed, this, &TKXMain::ChildClosed);
    }
    QAction* list = WindowListEntry();
    if (!list)
        return;
    list->setText(QString::fromUtf8(kWindowListCaption));
    list->setVisible(true);
    QAction* item = list->menu()->addAction(caption);
    if (onClick)
        connect(item, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
    m_children.front().MenuItem = item;
}

QAction* TKXMain::WindowListEntry() const
{
    if (!MainMenu)
        return nullptr;
    // The entry is looked up by position on each call, so MainMenuIndex must follow changes to the
    // menu bar. The default 8 needs at least nine entries; a bad index or an entry without a
    // submenu gives null, and callers then skip the menu.
    const QList<QAction*> entries = MainMenu->actions();
    if (MainMenuIndex < 0 || MainMenuIndex >= entries.size() || !entries.at(MainMenuIndex)->menu())
        return nullptr;
    return entries.at(MainMenuIndex);
}

TKXMain::Entry TKXMain::Find(const QWidget* window)
{
    // A null window must match nothing; without the test it would equal an entry whose handle has
    // been cleared.
    return std::find_if(m_children.begin(), m_children.end(),
                        [window](const TChildForm& child) { return window && child.Handle == window; });
}

void TKXMain::RemoveEntry(Entry entry)
{
    // Deleting the action also takes it out of the menu, so this has to come before the test for
    // an empty menu below.
    delete entry->MenuItem;
    m_children.erase(entry);
    QAction* list = WindowListEntry();
    if (list && list->menu()->actions().isEmpty()) {
        list->setText(QString());
        list->setVisible(false);
    }
}

void TKXMain::RemoveDestroyed(QObject* window)
{
    for (auto entry = m_children.begin(); entry != m_children.end();) {
        // The next position is taken first because RemoveEntry invalidates the current one; other
        // list iterators stay valid.
        auto next = std::next(entry);
        // Qt clears QPointers before it emits destroyed, so the closed window normally shows up as
        // a null handle rather than by its address.
        if (!entry->Handle || entry->Handle.data() == window)
            RemoveEntry(entry);
        entry = next;
    }
}

void TKXMain::ChildShown(QWidget* window)
{
    if (auto entry = Find(window); entry != m_children.end())
        entry->Shown = true;
}

void TKXMain::ChildHidden(QWidget* window)
{
    if (auto entry = Find(window); entry != m_children.end())
        entry->Shown = false;
}

void TKXMain::ChildClosed(QWidget* window)
{
    if (auto entry = Find(window); entry != m_children.end())
        RemoveEntry(entry);
}

const TKXMain::TChildForm* TKXMain::FindChildByHandle(const QWidget* window) const
{
    // The result points into the list and is valid only until that entry is removed.
    for (const TChildForm& child : m_children)
        if (window && child.Handle == window)
            return &child;
    return nullptr;
}

const TKXMain::TChildForm* TKXMain::FindChildByName(const QString& formName) const
{
    for (const TChildForm& child : m_children)
        if (child.FormName == formName)
            return &child;
    return nullptr;
}

bool TKXMain::AnyChildShown() const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const TChildForm& child) { return child.Handle && child.Shown; });
}

bool TKXMain::eventFilter(QObject* watched, QEvent* event)
{
    // The order of the tests matters: MainFormClose may show a message, so it must run only for a
    // close of the main window itself.
    if (watched == m_mainWindow && event->type() == QEvent::Close && !MainFormClose()) {
        event->ignore();
        return true;  // the main window's own close handler does not run
    }
    return QObject::eventFilter(watched, event);
}

// While any listed module window is open the main window stays, so that no module window is
// taken down with unsaved work; closing them is the user's step, each through its own guard.
bool TKXMain::MainFormClose()
{
    if (TerminationRequested())
        return true;
    for (const TChildForm& child : m_children)
        if (child.Handle) {
            ShowInfoBoxOwned(nullptr, QString::fromUtf8(kCloseChildrenFirst));
            return false;
        }
    return true;
}

QString TKXMain::GetBackgroundPicture() const
{
    if (ImageFile.isEmpty())
        return {};
    // ImageFile names the setting, not the file. A stored path whose file has gone counts as no
    // picture, but the setting is kept.
    const QString path = ReadRegString(ImageFile);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QString TKXMain::ChooseBackgroundPicture()
{
    if (ImageFile.isEmpty())
        return {};
    QFileDialog dialog(m_mainWindow);
    PrepareFileDialog(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromUtf8(kPictureFilter));
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath();
    if (!QFileInfo(path).isFile()) {
        ShowInfoBoxOwned(nullptr, QString::fromUtf8(kPictureMissing));
        return {};
    }
    // The setting is written only after the file has been checked, so a cancelled or failed choice
    // keeps the previous picture.
    WriteRegString(ImageFile, path);
    return path;
}

void TKXMain::ClearBackgroundPicture()
{
    if (!ImageFile.isEmpty())
        DeleteRegValue(ImageFile);
}
