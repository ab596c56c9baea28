#include "foundation/BackupEngine.h"

#include "foundation/Dialect.h"
#include "foundation/PostgresTool.h"
#include "foundation/schema/SchemaScript.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>
#include <cstdio>

namespace {

constexpr const char* kCheckConnection = "TenemoRestoreCheck";
constexpr const char* kMaintenanceConnection = "TenemoRestoreMaintenance";
constexpr const char* kMaintenanceDatabase = "postgres";

QString quotedName(const QString& name) { return "\"" + QString(name).replace("\"", "\"\"") + "\""; }

QString scratchName(const char* prefix)
{
    return prefix + QUuid::createUuid().toString(QUuid::Id128).left(16);
}

// Replaces `to` by `from` in one step (POSIX rename).
bool moveOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Runs `work` on a connection like `db` to another database, closed again afterwards.
template <typename Work>
bool onSibling(const QSqlDatabase& db, const QString& connectionName, const QString& database, Work work)
{
    bool ok = false;
    {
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

bool holdsThisProgram(QSqlDatabase& db) { return InspectSchema(db.connectionName()) == SchemaState::Complete; }

bool sqliteIntact(QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec("PRAGMA integrity_check") && query.next() && query.value(0).toString() == "ok" &&
           !query.next();
}

bool execOn(QSqlDatabase& db, const QString& sql) { return QSqlQuery(db).exec(sql); }

}  // namespace

QString PartialBackupFile(const QString& file) { return file + ".part"; }

bool WriteDatabaseBackup(const QSqlDatabase& db, const QString& file)
{
    const QString partial = PartialBackupFile(file);
    QFile::remove(partial);  // left by an interrupted backup
    if (QFileInfo::exists(partial))
        return false;
    bool written;
    if (EngineOf(db) == SqlEngine::SQLite) {
        QSqlQuery query(db);
        written = query.prepare("VACUUM INTO ?");
        query.addBindValue(partial);
        written = written && query.exec();
    } else {
        TPostgresTool tool(db);
        written = tool.run("pg_dump", {"--format=custom", "--file=" + QFileInfo(partial).absoluteFilePath()},
                           db.databaseName());
    }
    written = written && QFileInfo(partial).isFile() && moveOver(partial, file);
    if (!written)
        QFile::remove(partial);
    return written;
}

TRestoreStage::TRestoreStage(const QSqlDatabase& db) : m_db(db) {}

TRestoreStage::~TRestoreStage() { discard(); }

bool TRestoreStage::stage(const QString& backupFile)
{
    discard();
    if (!QFileInfo(backupFile).isFile())
        return false;
    if (EngineOf(m_db) == SqlEngine::SQLite) {
        m_staged = m_db.databaseName() + ".restore";
        QFile::remove(m_staged);
        if (!QFile::copy(backupFile, m_staged)) {
            m_staged.clear();
            return false;
        }
        // The check reads the copy that will be installed, not the file the user may still change.
        return onSibling(m_db, kCheckConnection, m_staged,
                         [](QSqlDatabase& check) { return sqliteIntact(check) && holdsThisProgram(check); });
    }
    const QString archive = QFileInfo(backupFile).absoluteFilePath();
    TPostgresTool tool(m_db);
    if (!tool.run("pg_restore", {"--list", archive}, QString()))
        return false;
    const QString scratch = scratchName("tenemo_restore_");
    if (!onSibling(m_db, kMaintenanceConnection, kMaintenanceDatabase, [&scratch](QSqlDatabase& maintenance) {
            return execOn(maintenance, "CREATE DATABASE " + quotedName(scratch) + " ENCODING 'UTF8' TEMPLATE template0");
        }))
        return false;
    m_staged = scratch;
    return tool.run("pg_restore", {"--exit-on-error", "--no-owner", "--no-privileges", "--dbname=" + scratch, archive},
                    scratch) &&
           onSibling(m_db, kCheckConnection, scratch, holdsThisProgram);
}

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
        if (!execOn(maintenance, "ALTER DATABASE " + quotedName(current) + " RENAME TO " + quotedName(replaced)) ||
            !execOn(maintenance, "ALTER DATABASE " + quotedName(m_staged) + " RENAME TO " + quotedName(current))) {
            maintenance.rollback();
            return false;
        }
        if (!maintenance.commit())
            return false;
        execOn(maintenance, "DROP DATABASE " + quotedName(replaced));
        return true;
    });
    if (swapped)
        m_staged.clear();
    return swapped;
}

void TRestoreStage::discard()
{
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
