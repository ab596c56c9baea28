#include "foundation/DatabaseBackup.h"
#include "foundation/DatabaseUpgrade.h"

#include "foundation/FileDialogs.h"
#include "foundation/ProgramTermination.h"

#include "foundation/BackupEngine.h"
#include "foundation/ConnectionState.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/FileNames.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/OtherWorkstations.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SystemHelpers.h"
#include "foundation/TaskProgress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QThread>

namespace {

constexpr const char* kOnTheServer = "数据备份必须在装数据库的服务器电脑上作,";
constexpr const char* kBackupQuestion = "必须在没有其他人员运行本软件的情况下，才能进行数据库备份，是否继续";
constexpr const char* kBackupFailed = "数据库备份过程发生错误,发生错误的原因可能是：\r\n1.有其他人员运行本软件。\r\n2.磁盘空间不够。";
constexpr const char* kRestoreQuestion = "必须在没有其他人员运行本软件的情况下，才能进行数据库恢复，是否继续";
constexpr const char* kRestoreFailed = "数据库恢复过程发生错误,发生错误的原因可能是：\r\n1.有其他人员运行本软件。\r\n";
constexpr const char* kSystemFault = "2.系统错误的。";
constexpr const char* kUnchanged = "\r\n当前的数据库没有改变。";
constexpr const char* kBackupCaption = "正在备份数据库.....";
constexpr const char* kRestoreCaption = "正在恢复数据库.....";
// Set after a restore so that no rights look-up finds a user until the program starts again.
constexpr const char* kNoUser = "<数据库已恢复>";

std::function<QDateTime()>& backupClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

bool restoreFailed(const char* reason)
{
    ShowErrorBoxOwned(nullptr, QString(kRestoreFailed) + reason);
    RequestTermination();
    return false;
}

// Why a backup file is not restored; the current database was not touched.
QString refusal(StageResult result, const TRestoreStage& stage)
{
    switch (result) {
    case StageResult::NotABackup:
        return QString("所选文件不是本软件的数据库备份文件，或者备份文件不完整，不能用它恢复数据库。") + kUnchanged;
    case StageResult::OtherEngine:
        return QString("所选备份文件属于另一种数据库，不能用它恢复当前的数据库。") + kUnchanged;
    case StageResult::NewerSchema:
        return QString("该备份文件由更新版本的本软件建立，请使用新版本的程序恢复。") + kUnchanged;
    case StageResult::UpgradeFailed:
        return QString("备份文件的数据库结构（第%1版）不能升级到本软件的版本。").arg(stage.backupVersion()) + kUnchanged +
               EngineTextDetail(stage.upgradeFailure());
    case StageResult::ServerFailed:
        return QString("恢复过程中不能连接数据库服务器，或者服务器中断了连接，备份文件没有被读完，"
                       "不能判断备份文件是否完好。请确认数据库服务器正常运行后重新恢复。") +
               kUnchanged;
    case StageResult::ToolMissing:
        return QString("没有找到PostgreSQL的客户端程序pg_restore，不能恢复数据库，请安装PostgreSQL客户端程序。") +
               kUnchanged;
    case StageResult::Damaged:
    case StageResult::Ready:
        break;
    }
    return QString("备份文件已经损坏，与其中记录的校验内容不符，不能用它恢复数据库。") + kUnchanged;
}

// How long a session that is ending may stay listed: the server drops a closed connection's
// process a moment after the client left (the backup's own dump, a workstation just closed).
constexpr int kLeavingSessionMs = 1000;
constexpr int kLeavingPollMs = 50;

// PostgreSQL would wait for other sessions and then refuse; asking first answers at once.
bool othersConnected(const QSqlDatabase& db)
{
    try {
        QElapsedTimer waited;
        waited.start();
        while (!OtherWorkstations(db).isEmpty()) {
            if (waited.elapsed() >= kLeavingSessionMs)
                return true;
            QThread::msleep(kLeavingPollMs);
        }
        return false;
    } catch (const EDatabaseError&) {
        return false;  // the swap itself still refuses while others are connected
    }
}

// File dialogs start in the backup folder kept in the settings, when it still exists.
void startInBackupFolder(QFileDialog& dialog, const QString& folder)
{
    if (FolderExists(folder))
        dialog.setDirectory(folder);
}

}  // namespace

void SetBackupClock(std::function<QDateTime()> clock) { backupClock() = std::move(clock); }

QString BackupFileName(const QString& folder, const QString& companyName, const QDateTime& when, DatabaseEngine engine)
{
    const QString stem = folder + SafeFileNamePart(companyName);
    if (engine == DatabaseEngine::SQLite)
        return stem + "物业管理单机版" + when.toString("yyyy-MM-dd hh.mm") + "备份文件.bak";
    return stem + "物业管理网络版" + when.toString("yyyy-MM-dd hh.mm") + "备份文件";
}

QString CheckBackupFolder(const QString& folder)
{
    QString directory = folder;
    if (directory.size() > 1 && directory.endsWith('/'))
        directory.chop(1);
    if (FolderExists(directory))
        return directory.endsWith('/') ? directory : directory + "/";
    ShowInfoBox("指定保存数据备份文件的路径是:" + directory + "\n\r此路径不存在,不能保存数据备份文件");
    return {};
}

QString ReadBackupFolder(const QString& valueName)
{
    if (!SettingsFileUsable()) {
        ShowInfoBoxOwned(nullptr, "数据备份保存位置读取错误");
        return {};
    }
    const QString stored = ReadRegString(valueName);
    if (!stored.isEmpty() && AskYesNo("是否备份文件保存到:\r" + stored))
        return stored;
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    startInBackupFolder(dialog, stored);
    QString chosen = RunFileDialog(dialog);
    if (chosen.isEmpty())
        return {};
    if (!chosen.endsWith('/'))
        chosen += '/';
    WriteRegString(valueName, chosen);
    return chosen;
}

bool BackupDatabase()
{
    // A single workstation's file is backed up wherever the program runs; the connection tells
    // which engine it is.
    const DatabaseEngine engine =
        EngineOf(kMainDatabaseName) == SqlEngine::SQLite ? DatabaseEngine::SQLite : DatabaseEngine::PostgreSQL;
    const QString question =
        engine == DatabaseEngine::SQLite ? QString(kBackupQuestion) : kOnTheServer + QString(kBackupQuestion);
    if (!AskYesNoOwned(nullptr, question))
        return false;
    QString folder = ReadBackupFolder(kBackupFolderValue);
    if (folder.isEmpty()) {
        ShowInfoBox("没有指定保存备份文件的位置,不能备份数据");
        return false;
    }
    folder = CheckBackupFolder(folder);
    if (folder.isEmpty())
        return false;
    const QDateTime now = backupClock() ? backupClock()() : QDateTime::currentDateTime();
    const QString file = BackupFileName(folder, GCompanyName, now, engine);
    // Written beside its name first, so a failure leaves an earlier backup of that name intact.
    const QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
    bool written;
    {
        TBusyIndicator busy(kBackupCaption);
        written = WriteDatabaseBackup(db, file);
    }
    if (!written) {
        // A server that stopped under the backup is what the clerk must hear of, as at an upgrade.
        if (!SaidServerGone(db))
            ShowErrorBoxOwned(nullptr, kBackupFailed);
        return false;
    }
    ShowSuccessBoxOwned(nullptr, "数据库成功备份到：" + file);
    return true;
}

bool RestoreDatabase(QSqlDatabase& db)
{
    if (!db.isOpen())
        return false;
    if (!AskYesNoOwned(nullptr, kRestoreQuestion))
        return false;
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setFileMode(QFileDialog::ExistingFile);
    startInBackupFolder(dialog, ReadRegString(kBackupFolderValue));
    const QString file = RunFileDialog(dialog);
    if (file.isEmpty())
        return false;
    if (!AskYesNoOwned(nullptr, "如果进行恢复操作，备份文件以后进行的数据库操作的数据会丢失，是否用文件：\"" + file +
                                    "\" 恢复数据库"))
        return false;
    if (othersConnected(db))
        return restoreFailed(kSystemFault);
    // The current database stays untouched until the backup has been read and checked in full.
    TRestoreStage stage(db);
    StageResult staged;
    {
        TBusyIndicator busy(kRestoreCaption);
        staged = stage.stage(file, [&busy](const QString& text) { busy.note(text); });
    }
    if (staged != StageResult::Ready) {
        ShowErrorBoxOwned(nullptr, refusal(staged, stage));
        RequestTermination();
        return false;
    }
    if (othersConnected(db))
        return restoreFailed(kSystemFault);
    bool installed;
    {
        TBusyIndicator busy(kRestoreCaption);
        busy.note("正在用备份文件的数据替换当前的数据库");
        installed = stage.install(db);
    }
    if (!installed) {
        ReopenConnection(db);
        return restoreFailed(kSystemFault);
    }
    // The shell starts the program again, so the user logs on to the restored database.
    ShowSuccessBoxOwned(nullptr, "数据库成功恢复,程序将重新启动");
    GCurrentUserId = kNoUser;
    GCurrentUserName = kNoUser;
    GIsSystemUser = false;
    GUserFromTable = false;
    if (!ReopenConnection(db)) {
        ShowErrorBoxOwned(nullptr, "数据库重新连接过程发生错误");
        RequestTermination();
        return false;
    }
    return true;
}
