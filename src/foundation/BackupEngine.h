#pragma once
// Backup files of the program database on each engine. SQLite: VACUUM INTO a file; PostgreSQL:
// pg_dump's custom format, read back by pg_restore. A backup is written beside its final name and
// renamed into place only when complete; a restore is staged and checked apart from the current
// database, which it replaces only at the end.

#include <QSqlDatabase>
#include <QString>

// Writes a backup of the connection's database into `file`; false (and `file` as it was) on failure.
bool WriteDatabaseBackup(const QSqlDatabase& db, const QString& file);

// The temporary file a backup of `file` is written into first.
QString PartialBackupFile(const QString& file);

class TRestoreStage {
public:
    explicit TRestoreStage(const QSqlDatabase& db);
    ~TRestoreStage();  // drops whatever was staged and not installed
    TRestoreStage(const TRestoreStage&) = delete;
    TRestoreStage& operator=(const TRestoreStage&) = delete;

    // Reads the backup into a staging place and checks it: readable throughout, and holding this
    // program's complete schema. False when it is damaged or no backup of this program.
    bool stage(const QString& backupFile);

    // Closes the connection and puts the staged database in place of the current one. False when
    // that is refused; the current database is then left as it was. The connection stays closed.
    bool install(QSqlDatabase& db);

private:
    void discard();

    QSqlDatabase m_db;
    QString m_staged;  // SQLite: a file beside the database; PostgreSQL: a scratch database
};

// Opens a closed connection again with the program's session settings.
bool ReopenConnection(QSqlDatabase& db);
