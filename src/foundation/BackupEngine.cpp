/*
 * Backs up and restores SQLite and PostgreSQL databases. WriteDatabaseBackup lets the engine write
 * a partial file, appends a manifest with the engine, schema version and row counts, and renames
 * the result to its final name. For a restore, TRestoreStage::stage copies the backup, checks it
 * against the manifest and upgrades it in a separate file or scratch database, and install then
 * puts that in place of the current database. Until install the current database is not replaced,
 * and discard removes whatever was staged. Side connections run through onSibling, which closes
 * and removes them.
 */
#include "foundation/BackupEngine.h"

#include "foundation/BackupManifest.h"
#include "foundation/Dialect.h"
#include "foundation/PostgresTool.h"
#include "foundation/SystemHelpers.h"
#include "foundation/schema/SchemaInspection.h"
#include "foundation/schema/SchemaUpgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>

namespace {

// Qt keeps connections by name for the whole program, and cloning to a name in use replaces the
// older connection. Work running on one of these must therefore not open another under the same
// name.
constexpr const char* kCheckConnection = "TenemoRestoreCheck";
constexpr const char* kMaintenanceConnection = "TenemoRestoreMaintenance";
constexpr const char* kSnapshotConnection = "TenemoBackupSnapshot";
constexpr const char* kMaintenanceDatabase = "postgres";

// For names put into SQL text, where a bound value is not possible: a"b becomes "a""b".
QString quotedName(const QString& name) { return "\"" + QString(name).replace("\"", "\"\"") + "\""; }

// Takes 16 of the 32 hex digits of a random id. With the 15 characters of kScratchPrefix that
// makes 31, well within PostgreSQL's limit of 63 bytes for a name.
QString scratchName(const char* prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// Replaces `to` by `from` in one step (POSIX rename).
bool moveOver(const QString& from, const QString& to)
{
    // A rename does not cross file systems, so both paths have to lie on the same one; otherwise
    // it fails and the target stays as it was.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Runs `work` on a connection like `db` to another database, closed again afterwards.
template <typename Work>
bool onSibling(const QSqlDatabase& db, const QString& connectionName, const QString& database, Work work)
{
    // Stays false if the connection cannot be opened, if preparing it or the work throws a
    // std::exception, or if the work itself returns false. Callers that must tell these apart pass
    // the work's own result out through a captured variable.
    bool ok = false;
    {
        // The inner block ends the life of this handle before removeDatabase, which Qt requires: a
        // handle still alive there would count as a connection in use.
        QSqlDatabase other = QSqlDatabase::cloneDatabase(db, connectionName);
        other.setDatabaseName(database);
        if (other.open()) {
            try {
                PrepareConnection(other);
                ok = work(other);
            } catch (const std::exception&) {
                ok = false;
            }
            other.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

// SQLite answers with the single row "ok" when it finds nothing wrong and with one row per problem
// otherwise, hence the check that no second row follows.
bool sqliteIntact(QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec("PRAGMA integrity_check") && query.next() && query.value(0).toString() == "ok" &&
           !query.next();
}

bool execOn(QSqlDatabase& db, const QString& sql) { return QSqlQuery(db).exec(sql); }

// Asks the maintenance database, so the answer tells whether the server is up and does not depend
// on the state of the program's own database.
bool serverAnswers(const QSqlDatabase& db)
{
    return onSibling(db, kMaintenanceConnection, kMaintenanceDatabase,
                     [](QSqlDatabase& maintenance) { return execOn(maintenance, "SELECT 1"); });
}

// What the manifest records of a database, read on `db`.
TBackupManifest describe(QSqlDatabase& db)
{
    TBackupManifest manifest;
    manifest.engine = EngineTag(EngineOf(db));
    manifest.schemaVersion = StoredSchemaVersion(db.connectionName());
    // checkStaged counts the restored tables again and compares them with these numbers.
    manifest.rowCounts = TableRowCounts(db.connectionName());
    return manifest;
}

bool writeSqliteData(const QSqlDatabase& db, const QString& partial, TBackupManifest& manifest)
{
    // VACUUM INTO writes a consistent copy of the live database. It accepts a target that is
    // missing or empty, which fits the empty file WriteDatabaseBackup has just made.
    QSqlQuery query(db);
    if (!query.prepare("VACUUM INTO ?"))
        return false;
    query.addBindValue(partial);
    if (!query.exec())
        return false;
    // Described from the copy itself, which is also read through once.
    return onSibling(db, kCheckConnection, partial, [&manifest](QSqlDatabase& copy) {
        manifest = describe(copy);
        return true;
    });
}

bool writePostgresData(const QSqlDatabase& db, const QString& partial, TBackupManifest& manifest)
{
    // The dump and the counts read one snapshot, whatever other workstations write meanwhile.
    return onSibling(db, kSnapshotConnection, db.databaseName(), [&](QSqlDatabase& snapshot) {
        // Repeatable read makes the later statements of this transaction see the same rows, so the
        // counts from describe match what pg_dump writes.
        if (!execOn(snapshot, "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"))
            return false;
        QSqlQuery exported(snapshot);
        if (!exported.exec("SELECT pg_export_snapshot()") || !exported.next())
            return false;
        const QString id = exported.value(0).toString();
        manifest = describe(snapshot);
        TPostgresTool tool(db);
        const bool dumped = ToolOutcome::Done == tool.run(
            "pg_dump", {"--format=custom", "--snapshot=" + id, "--file=" + QFileInfo(partial).absoluteFilePath()},
            db.databaseName());
        // The exported snapshot can be taken up only while this transaction is open, so it ends
        // after pg_dump has finished. Nothing was written, so the result of the commit does not
        // matter.
        execOn(snapshot, "COMMIT");
        return dumped;
    });
}

constexpr const char* kScratchPrefix = "tenemo_restore_";

// Scratch databases a restore that was killed left on the server. One another restore still
// reads from is in use, and PostgreSQL refuses to drop it.
void dropLeftScratchDatabases(const QSqlDatabase& db)
{
    onSibling(db, kMaintenanceConnection, kMaintenanceDatabase, [](QSqlDatabase& maintenance) {
        QSqlQuery left(maintenance);
        // The backslashes make the underscores literal, as LIKE would otherwise let each stand for
        // any character. The pattern spells out kScratchPrefix by hand, so the two have to be
        // changed together.
        if (!left.exec("SELECT datname FROM pg_database WHERE datname LIKE 'tenemo\\_restore\\_%'"))
            return false;
        QStringList names;
        while (left.next())
            names << left.value(0).toString();
        // A drop that is refused is passed over and the next name is tried.
        for (const QString& name : names)
            execOn(maintenance, "DROP DATABASE IF EXISTS " + quotedName(name));
        return true;
    });
}

// Partial files that a backup that was killed left in the backup folder: the partial file of one
// of the program's own backup names (the menu's, the upgrade's), and SQLite's journal beside it.
void removeLeftPartialFiles(const QString& file)
{
    const QFileInfo partial(PartialBackupFile(file));
    // What the partial name adds to the backup's own name: "x.bak" and "x.bak.part" give ".part".
    // Without such an ending the pattern below would also match finished backups, so nothing is
    // removed then.
    const QString suffix = partial.fileName().mid(QFileInfo(file).fileName().size());
    if (suffix.isEmpty())
        return;
    static const QString backupName = QStringLiteral(
        R"(物业管理(网络|单机)版\d{4}-\d{2}-\d{2} \d{2}\.\d{2}(\.\d{2})?(备份文件(\.bak)?|升级前备份文件\(第\d+版\)))");
    const QRegularExpression left("^.*" + backupName + QRegularExpression::escape(suffix) + "(-journal)?$");
    QDir folder = partial.dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (left.match(name).hasMatch())
            folder.remove(name);
}

// A plain tool failure counts as a damaged file; stage corrects this after the restore step if the
// server no longer answers.
StageResult restoreOutcome(ToolOutcome outcome)
{
    switch (outcome) {
    case ToolOutcome::Done: return StageResult::Ready;
    case ToolOutcome::Missing: return StageResult::ToolMissing;
    case ToolOutcome::ServerFailed: return StageResult::ServerFailed;
    case ToolOutcome::Failed: break;
    }
    return StageResult::Damaged;
}

}  // namespace

namespace {

// An empty rule, the initial state, means the default ending ".part".
PartialBackupFileRule& partialRule()
{
    static PartialBackupFileRule rule;
    return rule;
}

}  // namespace

QString PartialBackupFile(const QString& file) { return partialRule() ? partialRule()(file) : file + ".part"; }

// Returns the rule in force before, so that a caller can put it back.
PartialBackupFileRule SetPartialBackupFileRule(PartialBackupFileRule rule)
{
    PartialBackupFileRule previous = std::move(partialRule());
    partialRule() = std::move(rule);
    return previous;
}

// An earlier backup under the same name stays whole until the final rename, so a failed run does
// not cost the user the old file.
bool WriteDatabaseBackup(const QSqlDatabase& db, const QString& file)
{
    const QString partial = PartialBackupFile(file);
    removeLeftPartialFiles(file);
    // The result is not checked here; the test below stops the backup if the old partial file is
    // still there.
    QFile::remove(partial);
    // The engine writes into a file made for its owner alone: a backup holds every row.
    if (QFileInfo::exists(partial) || !CreateOwnerOnlyFile(partial))
        return false;
    if (EngineOf(db) == SqlEngine::PostgreSQL)
        dropLeftScratchDatabases(db);
    TBackupManifest manifest;
    bool written = EngineOf(db) == SqlEngine::SQLite ? writeSqliteData(db, partial, manifest)
                                                     : writePostgresData(db, partial, manifest);
    // The order matters: the manifest goes only onto a fully written file, and the rename comes
    // last, so the final name never holds a file without its manifest. A failure at any step skips
    // the rest and removes the partial file.
    written = written && QFileInfo(partial).isFile() && AppendBackupManifest(partial, manifest) &&
              moveOver(partial, file);
    if (!written)
        QFile::remove(partial);
    return written;
}

TRestoreStage::TRestoreStage(const QSqlDatabase& db) : m_db(db) {}

TRestoreStage::~TRestoreStage() { discard(); }

// Runs on the staged copy after stage has ruled out versions below 1 or above the program's.
// Counts and version are compared before the upgrade, since the manifest describes the data as it
// was backed up.
StageResult TRestoreStage::checkStaged(QSqlDatabase& staged, const TBackupManifest& manifest,
                                       const std::function<void(const QString&)>& note)
{
    note("正在检查恢复的数据");
    if (EngineOf(staged) == SqlEngine::SQLite && !sqliteIntact(staged))
        return StageResult::Damaged;
    if (TableRowCounts(staged.connectionName()) != manifest.rowCounts ||
        StoredSchemaVersion(staged.connectionName()) != manifest.schemaVersion)
        return StageResult::Damaged;
    // Data at the program's own version needs no upgrade, but its schema has to be complete. Older
    // data goes on to the upgrade below.
    if (manifest.schemaVersion == schema::ProgramSchemaVersion())
        return InspectSchema(staged.connectionName()) == SchemaState::Complete ? StageResult::Ready
                                                                                : StageResult::NotABackup;
    note("正在升级备份文件的数据库结构");
    try {
        // Works on the staged copy, so a failed upgrade leaves the current database as it was. The
        // reason is kept in m_upgradeFailure.
        UpgradeSchema(staged.connectionName(), manifest.schemaVersion);
    } catch (const EUpgradeFailed& e) {
        m_upgradeFailure = e.reason();
        return StageResult::UpgradeFailed;
    }
    return StageResult::Ready;
}

StageResult TRestoreStage::stage(const QString& backupFile, const std::function<void(const QString&)>& told)
{
    const auto note = [&told](const QString& text) {
        if (told)
            told(text);
    };
    // Drops what an earlier call staged, so the same object can be used for several files.
    discard();
    m_upgradeFailure.clear();
    m_backupVersion = 0;
    if (!QFileInfo(backupFile).isFile())
        return StageResult::NotABackup;
    const SqlEngine engine = EngineOf(m_db);
    // Everything is checked on a private copy, not on the file the user may still change.
    QString folder = PrivateTempFolder();
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The SQLite copy lies beside the live database because install renames it over that file. The
    // PostgreSQL archive is just read by pg_restore and goes to a temporary folder under a random
    // name.
    const QString copy = engine == SqlEngine::SQLite ? m_db.databaseName() + ".restore"
                                                     : folder + "/" + scratchName("restore-") + ".dump";
    // QFile::copy does not overwrite, so a copy left from before would make it fail.
    QFile::remove(copy);
    note("正在复制备份文件");
    // Right after a successful copy its path is stored in a member, so that discard finds it
    // whichever way the checks below end.
    if (!QFile::copy(backupFile, copy))
        return StageResult::NotABackup;
    (engine == SqlEngine::SQLite ? m_staged : m_archive) = copy;

    TBackupManifest manifest;
    note("正在检查备份文件");
    // Also cuts the manifest off the copy, which leaves the plain database file or archive that
    // the engine's own tools expect. A newer manifest format is reported in the same way as a
    // newer schema.
    switch (CheckAndStripManifest(copy, manifest)) {
    case BackupCheck::Intact:
        break;
    case BackupCheck::NotABackup:
        return StageResult::NotABackup;
    case BackupCheck::Damaged:
        return StageResult::Damaged;
    case BackupCheck::NewerFormat:
        return StageResult::NewerSchema;
    }
    // A tag of the other supported engine gives OtherEngine; a tag that is neither means the file
    // is not taken as a backup.
    if (manifest.engine != EngineTag(engine))
        return manifest.engine == EngineTag(SqlEngine::SQLite) || manifest.engine == EngineTag(SqlEngine::PostgreSQL)
                   ? StageResult::OtherEngine
                   : StageResult::NotABackup;
    // Stored before the range checks, so the version is known even when the backup is refused as
    // too new.
    m_backupVersion = manifest.schemaVersion;
    // If the program were at version 7, a backup of version 8 would be refused as newer and one of
    // version 0 as no backup; 7 would be inspected and 1 to 6 upgraded.
    if (manifest.schemaVersion > schema::ProgramSchemaVersion())
        return StageResult::NewerSchema;
    if (manifest.schemaVersion < 1)
        return StageResult::NotABackup;

    StageResult result = StageResult::Damaged;
    // Returns true whatever the check finds and leaves the finding in result. A false from
    // onSibling then means that the connection or an exception stopped the check, which gives
    // Damaged for SQLite and ServerFailed for PostgreSQL.
    const auto check = [&](QSqlDatabase& staged) {
        result = checkStaged(staged, manifest, note);
        return true;
    };
    if (engine == SqlEngine::SQLite) {
        onSibling(m_db, kCheckConnection, m_staged, check);
        return result;
    }
    TPostgresTool tool(m_db);
    // Reading the archive's table of contents needs no server: a failure there is the file's.
    if (const StageResult listed = restoreOutcome(tool.run("pg_restore", {"--list", m_archive}, QString()));
        listed != StageResult::Ready)
        return listed;
    dropLeftScratchDatabases(m_db);
    const QString scratch = scratchName(kScratchPrefix);
    if (!onSibling(m_db, kMaintenanceConnection, kMaintenanceDatabase, [&scratch](QSqlDatabase& maintenance) {
            // template0 is the untouched template, so the scratch database starts without local
            // additions, and PostgreSQL allows an encoding that differs from the one in template1.
            return execOn(maintenance, "CREATE DATABASE " + quotedName(scratch) + " ENCODING 'UTF8' TEMPLATE template0");
        }))
        return StageResult::ServerFailed;
    // Set as soon as the database exists, so that discard drops it if a later step fails.
    m_staged = scratch;
    note("正在读入备份文件");
    // By default pg_restore carries on after an error, so it is told to stop at the first one.
    // Leaving out owners and privileges lets the data load on a server that lacks the original
    // roles.
    const StageResult restored = restoreOutcome(tool.run(
        "pg_restore", {"--exit-on-error", "--no-owner", "--no-privileges", "--dbname=" + scratch, m_archive}, scratch));
    // A restore that failed with the server gone since is the server's fault, not the file's.
    if (restored == StageResult::Damaged && !serverAnswers(m_db))
        return StageResult::ServerFailed;
    if (restored != StageResult::Ready)
        return restored;
    if (!onSibling(m_db, kCheckConnection, scratch, check))
        return StageResult::ServerFailed;
    return result;
}

// Needs a stage that ended Ready. Once something is staged, db is closed and stays closed whether
// the swap works or not; ReopenConnection opens it again.
bool TRestoreStage::install(QSqlDatabase& db)
{
    if (m_staged.isEmpty())
        return false;
    const QString current = db.databaseName();
    db.close();
    if (EngineOf(db) == SqlEngine::SQLite) {
        if (!moveOver(m_staged, current))
            return false;
        m_staged.clear();
        return true;
    }
    const QString replaced = scratchName("tenemo_replaced_");
    const bool swapped = onSibling(db, kMaintenanceConnection, kMaintenanceDatabase, [&](QSqlDatabase& maintenance) {
        // Both renames or neither; PostgreSQL refuses them while another session uses a database.
        if (!maintenance.transaction())
            return false;
        // The current database has to give up its name first, since the second rename takes that
        // name over.
        if (!execOn(maintenance, "ALTER DATABASE " + quotedName(current) + " RENAME TO " + quotedName(replaced)) ||
            !execOn(maintenance, "ALTER DATABASE " + quotedName(m_staged) + " RENAME TO " + quotedName(current))) {
            maintenance.rollback();
            return false;
        }
        if (!maintenance.commit())
            return false;
        // PostgreSQL does not allow DROP DATABASE inside a transaction, so it follows the commit.
        // The swap already stands by then, so a failed drop does not turn it into a failure.
        execOn(maintenance, "DROP DATABASE " + quotedName(replaced));
        return true;
    });
    // After a swap there is nothing left for discard to drop. After a failure the name is kept,
    // and discard still removes the scratch database.
    if (swapped)
        m_staged.clear();
    return swapped;
}

// Can be called repeatedly, since each name is cleared once handled. m_staged is a file path for
// SQLite and a database name for PostgreSQL.
void TRestoreStage::discard()
{
    if (!m_archive.isEmpty()) {
        QFile::remove(m_archive);
        m_archive.clear();
    }
    if (m_staged.isEmpty())
        return;
    if (EngineOf(m_db) == SqlEngine::SQLite) {
        QFile::remove(m_staged);
    } else {
        const QString scratch = m_staged;
        onSibling(m_db, kMaintenanceConnection, kMaintenanceDatabase, [&scratch](QSqlDatabase& maintenance) {
            return execOn(maintenance, "DROP DATABASE IF EXISTS " + quotedName(scratch));
        });
    }
    m_staged.clear();
}

// True means open and prepared: if the preparation throws, the connection is closed again instead
// of being left half set up.
bool ReopenConnection(QSqlDatabase& db)
{
    if (!db.open())
        return false;
    try {
        PrepareConnection(db);
    } catch (const std::exception&) {
        db.close();
        return false;
    }
    return true;
}
