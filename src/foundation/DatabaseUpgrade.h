#pragma once
// Brings the program database of an earlier schema version to this build's at start-up: while no
// other workstation is connected and under a lock against a second upgrade, first a backup into
// the backup folder, then every pending step in one transaction under the progress window.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// Upgrades the connection's database from `storedVersion`, showing every message itself. False
// when the program must end; the database is then as it was.
bool UpgradeDatabase(QSqlDatabase& db, int storedVersion);

// The engine's own words (in English mostly) as the detail that follows a message's Chinese
// sentence: "详细信息：" after a blank line; empty for none.
QString EngineTextDetail(const QString& engineText);

// The key of PostgreSQL's advisory lock that an upgrade holds; the same on every workstation.
qint64 UpgradeLockKey();

// The folder automatic backups go into: the stored backup folder when it exists, otherwise the
// program's data folder (created on demand). Ends in "/"; empty when neither is usable.
QString AutomaticBackupFolder();

// folder + "物业管理网络版" + "yyyy-MM-dd hh.mm.ss" + "升级前备份文件(第N版)".
QString UpgradeBackupFileName(const QString& folder, int fromVersion, const QDateTime& when);
