#pragma once
// The backup and restore commands of the system menu: the whole program database into a dated
// backup file in a folder kept in the settings, and back from such a file. The shell decides who
// may use them.

#include "foundation/ConnectionSettings.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <functional>

// Asks, writes the backup of the main connection into the backup folder and reports; true when
// the backup was written.
bool BackupDatabase();

// Asks for a backup file, checks it against its manifest and puts its database (upgraded when it
// is of an earlier schema version) in place of the connection's; true when the restore and the
// reconnection succeeded. On PostgreSQL it is refused at once while other workstations are
// connected. A failure after the user's last confirmation ends
// the program through RequestTermination.
bool RestoreDatabase(QSqlDatabase& db);

// The backup folder (with a trailing "/"), confirmed by the user or newly chosen and stored under
// `valueName`; empty when none.
QString ReadBackupFolder(const QString& valueName);

// The folder with a trailing "/" when it exists; empty (and a message) otherwise.
QString CheckBackupFolder(const QString& folder);

// folder + company + "物业管理网络版" + "yyyy-MM-dd hh.mm" + "备份文件", the company name made safe
// for a file name; a single workstation's (SQLite) is "物业管理单机版…备份文件.bak".
QString BackupFileName(const QString& folder, const QString& companyName, const QDateTime& when,
                       DatabaseEngine engine);

// The clock that dates backup files; an empty function restores the real one.
void SetBackupClock(std::function<QDateTime()> clock);


