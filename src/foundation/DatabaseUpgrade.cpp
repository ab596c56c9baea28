/*
 * Carries a database from its stored schema version to the program's, or leaves it alone with a
 * message saying why. Control passes through gates in a fixed order: the upgrade lock, the check
 * for other workstations, the backup, then the schema steps; a gate that fails returns false
 * before the next one starts. The lock object lives until the function returns, so it covers the
 * final unique-key work too.
 */
#include "foundation/DatabaseUpgrade.h"

#include "foundation/BackupEngine.h"
#include "foundation/ConnectionState.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OtherWorkstations.h"
#include "foundation/Settings.h"
#include "foundation/SystemHelpers.h"
#include "foundation/TaskProgress.h"
#include "foundation/schema/UniqueKeys.h"
#include "foundation/schema/SchemaUpgrade.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

constexpr const char* kUpgradeCaption = "正在升级数据库.....";
constexpr const char* kUpgradeBusy = "另一台工作站正在升级数据库，请等它完成后再运行本软件";
constexpr const char* kOthersConnected =
    "数据库需要升级到本软件的新结构，升级必须在没有其他人员运行本软件的情况下进行。\r\n请以下工作站先关闭本软件，再重新运行：\r\n";

// Holds PostgreSQL's session lock of the upgrade while it lives; SQLite's write transaction is
// lock enough.
class UpgradeLock {
public:
    // The try form of the lock returns at once instead of waiting. A query that fails leaves the
    // lock not held, so the caller treats it like a lock owned by another session.
    explicit UpgradeLock(QSqlDatabase& db) : m_db(db)
    {
        if (EngineOf(db) != SqlEngine::PostgreSQL) {
            m_held = true;
            return;
        }
        QSqlQuery query(db);
        query.prepare("SELECT pg_try_advisory_lock(?)");
        query.addBindValue(UpgradeLockKey());
        m_held = m_locked = query.exec() && query.next() && query.value(0).toBool();
    }
    // A session-level advisory lock outlasts transactions and stays until it is unlocked or the
    // session ends, so it is released here while the connection lives on. The connection is kept
    // by reference and must outlive this object.
    ~UpgradeLock()
    {
        if (!m_locked)
            return;
        QSqlQuery query(m_db);
        query.prepare("SELECT pg_advisory_unlock(?)");
        query.addBindValue(UpgradeLockKey());
        query.exec();
    }
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;
    bool held() const { return m_held; }

private:
    QSqlDatabase& m_db;
    bool m_held = false;
    bool m_locked = false;
};

QString versionText(int version) { return QString("第%1版").arg(version); }

}  // namespace

QString EngineTextDetail(const QString& engineText)
{
    return engineText.trimmed().isEmpty() ? QString() : "\r\n\r\n详细信息：" + engineText.trimmed();
}

// Packs the first eight bytes of the SHA-1 digest into 64 bits, the first byte highest. Changing
// the hashed text changes the key, and programs with different keys would no longer shut each
// other out.
qint64 UpgradeLockKey()
{
    const QByteArray digest = QCryptographicHash::hash("tenemo:schema-upgrade", QCryptographicHash::Sha1);
    qint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | static_cast<unsigned char>(digest[i]);
    return key;
}

QString AutomaticBackupFolder()
{
    if (SettingsFileUsable()) {
        QString stored = ReadRegString(kBackupFolderValue);
        if (!stored.isEmpty() && FolderExists(stored))
            return stored.endsWith('/') ? stored : stored + "/";
    }
    // Reached when the settings are unusable, or name no folder or one that does not exist; the
    // stored setting itself is not changed.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    const QString folder = base + "/" + kSettingsKeyName + "/备份";
    return QDir().mkpath(folder) ? folder + "/" : QString();
}

// The folder must already end in "/". Version 3 gives a name ending in "(第3版)"; the time is
// written with dots because Windows allows no colon in a file name.
QString UpgradeBackupFileName(const QString& folder, int fromVersion, const QDateTime& when)
{
    return folder + "物业管理网络版" + when.toString("yyyy-MM-dd hh.mm.ss") + "升级前备份文件(" +
           versionText(fromVersion) + ")";
}

bool UpgradeDatabase(QSqlDatabase& db, int storedVersion)
{
    const int target = schema::ProgramSchemaVersion();
    UpgradeLock lock(db);
    if (!lock.held()) {
        ShowErrorBoxOwned(nullptr, kUpgradeBusy);
        return false;
    }
    try {
        // The list is read after the lock is held. A query that throws counts as a check not made,
        // so the upgrade stops there too.
        const QStringList others = OtherWorkstations(db);
        if (!others.isEmpty()) {
            ShowErrorBoxOwned(nullptr, kOthersConnected + others.join("\r\n"));
            return false;
        }
    } catch (const EDatabaseError& e) {
        if (SaidServerGone(db))
            return false;
        ShowErrorBoxOwned(nullptr, "数据库升级前的检查没有完成，数据库没有升级。" + EngineTextDetail(e.engineText()));
        return false;
    }

    QString backup;
    {
        // The indicator spans backup and schema steps, and closes with this block before the
        // success message appears.
        TBusyIndicator progress(kUpgradeCaption, true);
        const QString folder = AutomaticBackupFolder();
        if (!folder.isEmpty())
            backup = UpgradeBackupFileName(folder, storedVersion, QDateTime::currentDateTime());
        // No folder means no backup, and without a backup the schema is not touched.
        if (backup.isEmpty() || !WriteDatabaseBackup(db, backup)) {
            // The server that stopped under the backup is what the clerk must hear of.
            if (!backup.isEmpty() && SaidServerGone(db))
                return false;
            ShowErrorBoxOwned(nullptr, "升级前的数据库备份没有成功，数据库没有升级" +
                                           (backup.isEmpty() ? QString() : "：\r\n" + backup));
            return false;
        }
        try {
            UpgradeSchema(db.connectionName(), storedVersion, [&progress](int done, int total) {
                progress.step(done, total);
            });
        } catch (const EUpgradeFailed& e) {
            if (SaidServerGone(db))
                return false;
            // A failure at version 4 is named as the step "第4版到第5版".
            const QString step = versionText(e.from()) + "到" + versionText(e.from() + 1) +
                                 (e.title().isEmpty() ? QString() : "（" + e.title() + "）");
            ShowErrorBoxOwned(nullptr, "数据库升级过程发生错误，从" + step + "的升级没有完成：\r\n数据库保持" +
                                           versionText(storedVersion) + "，没有改变。升级前的备份保存在：\r\n" +
                                           backup + EngineTextDetail(e.reason()));
            return false;
        }
    }
    // Runs once the schema steps have succeeded; text it returns is added to the message and does
    // not turn the result into a failure.
    const QString heldBack = KeepUniqueKeys(db.connectionName());
    ShowInfoBoxOwned(nullptr, "数据库已从" + versionText(storedVersion) + "升级到" + versionText(target) +
                                  "，升级前的备份保存在：\r\n" + backup +
                                  (heldBack.isEmpty() ? QString() : "\r\n\r\n" + heldBack));
    return true;
}
