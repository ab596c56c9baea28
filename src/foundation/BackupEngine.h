#pragma once
// Backup files of the program database on each engine. SQLite: VACUUM INTO a file; PostgreSQL:
// pg_dump's custom format, read back by pg_restore. A backup is written beside its final name,
// given its manifest (see BackupManifest.h) and renamed into place only when complete; a restore
// is checked against the manifest and staged apart from the current database, which it replaces
// only at the end.

#include <QSqlDatabase>
#include <QString>
#include <functional>

struct TBackupManifest;

// Writes a backup of the connection's database into `file`; false (and `file` as it was) on failure.
bool WriteDatabaseBackup(const QSqlDatabase& db, const QString& file);

// The temporary file a backup of `file` is written into first.
QString PartialBackupFile(const QString& file);

// Test seam: puts the partial file of `file` where the rule says (a place that cannot be written,
// say); an empty rule restores the default. Returns the previous rule.
using PartialBackupFileRule = std::function<QString(const QString& file)>;
PartialBackupFileRule SetPartialBackupFileRule(PartialBackupFileRule rule);

enum class StageResult {
    Ready,
    NotABackup,     // no manifest: not a backup of this program, or cut short
    Damaged,        // the data does not match its manifest
    OtherEngine,    // a backup of the other database engine
    NewerSchema,    // written by a later version of the program
    UpgradeFailed,  // of an earlier version, and its upgrade failed
    ServerFailed,   // PostgreSQL: the server could not be reached or ended the session
    ToolMissing,    // PostgreSQL: its client programs are not installed
};

class TRestoreStage {
public:
    explicit TRestoreStage(const QSqlDatabase& db);
    ~TRestoreStage();  // drops whatever was staged and not installed
    TRestoreStage(const TRestoreStage&) = delete;
    TRestoreStage& operator=(const TRestoreStage&) = delete;

    // Reads the backup into a staging place and checks it against its manifest; a backup of an
    // earlier schema version is upgraded there. `note` is told what is being done at each step,
    // so that a busy window says so (and is painted) while the work goes on.
    StageResult stage(const QString& backupFile, const std::function<void(const QString&)>& note = {});

    // The version the staged backup was written at, and why its upgrade failed.
    int backupVersion() const { return m_backupVersion; }
    const QString& upgradeFailure() const { return m_upgradeFailure; }

    // Closes the connection and puts the staged database in place of the current one. False when
    // that is refused; the current database is then left as it was. The connection stays closed.
    bool install(QSqlDatabase& db);

private:
    StageResult checkStaged(QSqlDatabase& staged, const TBackupManifest& manifest,
                            const std::function<void(const QString&)>& note);
    void discard();

    QSqlDatabase m_db;
    QString m_staged;   // SQLite: a file beside the database; PostgreSQL: a scratch database
    QString m_archive;  // PostgreSQL: the private copy of the backup file
    int m_backupVersion = 0;
    QString m_upgradeFailure;
};

// Opens a closed connection again with the program's session settings.
bool ReopenConnection(QSqlDatabase& db);
