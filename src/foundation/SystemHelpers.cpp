/*
 * Gathers workstation lookups, the process's private temporary folder, program names in the
 * database and menu enabling by tag. The private folder is made on first use, after leftovers of
 * ended processes are cleared, and it bounds what DeleteLocalTableFiles may delete. Menu enabling
 * keeps its nesting depth in counters that outlive the calls, so disabling and enabling calls have
 * to come in pairs.
 */
#include "foundation/SystemHelpers.h"

#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QToolBar>

#include <cerrno>
#include <csignal>
#include <initializer_list>
#include <memory>
#include <unistd.h>

int SwitchTo1024x768()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

QString HostNameToIp(const QString& hostName)
{
    if (hostName.trimmed().isEmpty())
        return {};
    // This blocks the calling thread until the lookup ends.
    const QHostInfo info = QHostInfo::fromName(hostName);
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

namespace {
constexpr int kComputerNameBytes = 15;  // the system's name buffer held 15 bytes and a terminator
}

QString ComputerNameFromHostName(const QString& hostName)
{
    // Too long a name gives an empty text, not a shortened one: seven Chinese characters (14
    // bytes) pass, eight (16) do not.
    return GbkByteLength(hostName) > kComputerNameBytes ? QString() : hostName;
}

QString GetComputerNameText() { return ComputerNameFromHostName(QSysInfo::machineHostName()); }

QString GetTempFolder()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString GetCurrentFolder() { return QDir::currentPath(); }

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

namespace {
constexpr const char* kPrivateFolderPrefix = "tenemo-private-";
}  // namespace

void RemovePrivateFoldersOfEndedRuns()
{
    const QFileInfoList folders =
        QDir(QDir::tempPath()).entryInfoList({QString(kPrivateFolderPrefix) + "*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& folder : folders) {
        // The temporary folder is shared, so links and other users' folders are passed over.
        if (folder.isSymLink() || folder.ownerId() != ::getuid())
            continue;
        bool isNumber = false;
        // For "tenemo-private-4711-AbCdEf" this drops the prefix and takes "4711", the part before
        // the next dash.
        const qint64 pid = folder.fileName().mid(qsizetype(qstrlen(kPrivateFolderPrefix))).section('-', 0, 0).toLongLong(&isNumber);
        // Signal 0 is not delivered; it only asks whether the process exists. Only ESRCH proves
        // that it has ended: EPERM would mean a live process of another user, so its folder stays.
        if (isNumber && pid > 0 && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            QDir(folder.filePath()).removeRecursively();
    }
}

bool CreateOwnerOnlyFile(const QString& path)
{
    QFile file(path);
    // NewOnly makes the open fail when the path exists, and the permissions are given at creation,
    // so the file never stands there with wider ones.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

QString PrivateTempFolder()
{
    // Destroyed at exit, which removes the folder with everything in it.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        // The initializer of a static runs once, so the clearing happens once per process, before
        // its own folder exists.
        RemovePrivateFoldersOfEndedRuns();
        auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/" + kPrivateFolderPrefix +
                                                   QString::number(QCoreApplication::applicationPid()) + "-XXXXXX");
        if (dir->isValid())
            QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dir;
    }();
    // A failed creation is remembered as well: later calls return the empty path without another
    // try.
    return folder->isValid() ? folder->path() : QString();
}

namespace {

bool isInsidePrivateTempFolder(const QString& folder)
{
    // Canonical paths have links and ".." resolved, so a path that only looks inside does not
    // pass. They are empty for a folder that does not exist, which is refused below. The call
    // creates the private folder if it was not there yet.
    const QString privateFolder = QFileInfo(PrivateTempFolder()).canonicalFilePath();
    const QString candidate = QFileInfo(folder).canonicalFilePath();
    if (privateFolder.isEmpty() || candidate.isEmpty())
        return false;
    // The added slash keeps a sibling out: "/tmp/ab" starts with "/tmp/a" but not with "/tmp/a/".
    return candidate == privateFolder || candidate.startsWith(privateFolder + u'/');
}

bool isLocalTableFile(const QFileInfo& file)
{
    const QString suffix = file.suffix().toUpper();
    return (suffix == u"DB" || suffix == u"MB") && file.fileName().toUpper() != u"SYS_BACK_TABLE.DB";
}

}  // namespace

void DeleteLocalTableFiles(const QString& folder)
{
    if (!isInsidePrivateTempFolder(folder))
        return;
    // Subfolders are not entered; hidden files are listed too.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) {
        if (isLocalTableFile(file))
            QFile::remove(file.filePath());
    }
}

namespace {

constexpr const char* kSelectProgramName =
    "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?";
constexpr const char* kCountProgram = "SELECT COUNT(*) FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?";
constexpr const char* kUpdateProgramName =
    "UPDATE SYS_PROGRAM_TABLE SET PROGRAM_NAME = ? WHERE COMPOSE_ID = ? AND PROGRAM_ID = ?";

}  // namespace

QString GetProgramName(int composeId, int programId, const QString& marker)
{
    const QString name = SelectFirstValue(kMainDatabaseName, kSelectProgramName, {composeId, programId}).toString();
    // An empty marker would be found at position 0 and cut the whole name away, so it counts as
    // not found.
    const qsizetype cut = marker.isEmpty() ? -1 : name.indexOf(marker);
    return cut < 0 ? name : name.left(cut);
}

bool SetProgramName(const QString& baseName, int composeId, int programId, const QString& suffix)
{
    const QString name = baseName + suffix;
    if (GbkByteLength(name) > kProgramNameWidth)
        return false;
    // An UPDATE that matches no row is no error in SQL, so the row is looked for first.
    if (SelectFirstValue(kMainDatabaseName, kCountProgram, {composeId, programId}).toInt() == 0)
        return false;
    return ExecSqlText(kMainDatabaseName, kUpdateProgramName, {name, composeId, programId});
}

MenuTagCounters GMenuTagCounters;
MenuTagCounters GMenuTag10Counters;

namespace {

bool hasTag(const QObject* object, std::initializer_list<int> tags)
{
    const QVariant tag = object->property("Tag");
    if (!tag.isValid())
        return false;
    for (int wanted : tags) {
        if (tag.toInt() == wanted)
            return true;
    }
    return false;
}

void setTaggedEnabled(QToolBar* toolBar, QMenuBar* mainMenu, bool enable, std::initializer_list<int> tags)
{
    for (QAction* topLevel : mainMenu->actions()) {
        if (QMenu* menu = topLevel->menu()) {
            for (QAction* item : menu->actions()) {
                if (hasTag(item, tags))
                    item->setEnabled(enable);
            }
        }
    }
    // The tool bar is optional, unlike the menu bar.
    if (!toolBar)
        return;
    for (QAction* action : toolBar->actions()) {
        if (hasTag(action, tags))
            action->setEnabled(enable);
    }
    // Widgets placed on the bar may carry the tag themselves rather than on an action, hence this
    // second pass.
    for (QWidget* button : toolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (hasTag(button, tags))
            button->setEnabled(enable);
    }
}

// The counter drops before the test and rises after it. Disable, disable, enable, enable takes it
// 0, 1, 2, 1, 0, and only the first and last calls act. The test is for exactly 0, so every
// enabling call needs an earlier disabling one with the same counter.
void setMenuState(QToolBar* toolBar, QMenuBar* mainMenu, bool enable, int& counter, std::initializer_list<int> tags)
{
    // Leaving here also leaves the counter as it was.
    if (!mainMenu)
        return;
    if (enable)
        --counter;
    if (counter == 0)
        setTaggedEnabled(toolBar, mainMenu, enable, tags);
    if (!enable)
        ++counter;
}

}  // namespace

void SetMenuStateByTag(QToolBar* toolBar, QMenuBar* mainMenu, bool enable, bool group, MenuTagCounters& counters)
{
    // Group and plain calls count separately, though both reach the items tagged 300.
    if (group)
        setMenuState(toolBar, mainMenu, enable, counters.group, {200, 300});
    else
        setMenuState(toolBar, mainMenu, enable, counters.plain, {100, 300});
}

void SetMenuStateByTag10(QToolBar* toolBar, QMenuBar* mainMenu, bool enable, bool group, MenuTagCounters& counters)
{
    if (group)
        setMenuState(toolBar, mainMenu, enable, counters.group, {20, 300});
    else
        setMenuState(toolBar, mainMenu, enable, counters.plain, {10, 300});
}
