#pragma once
// The manifest a backup file carries at its end: what wrote it, the schema version and rows of
// each table it holds, and the size and SHA-256 of the data before it. It is appended once the
// data is complete and is itself guarded by a digest, so that a changed byte anywhere in the file
// is found before a restore replaces anything.

#include "foundation/Dialect.h"

#include <QByteArray>
#include <QMap>
#include <QString>

struct TBackupManifest {
    static constexpr int kFormatVersion = 1;

    int formatVersion = kFormatVersion;
    int schemaVersion = 0;
    QString engine;  // EngineTag()
    QMap<QString, qint64> rowCounts;  // by upper-case table name
    qint64 dataSize = 0;
    QByteArray dataSha256;  // hex
    QString writtenAt;      // ISO date and time
};

QString EngineTag(SqlEngine engine);

// Appends the manifest to the complete data file `file`; its size and digest are taken from the
// file. False on a read or write error.
bool AppendBackupManifest(const QString& file, TBackupManifest manifest);

enum class BackupCheck {
    Intact,
    NotABackup,   // no manifest: another file, or a backup cut short
    Damaged,      // a manifest that does not match itself or the data
    NewerFormat,  // written by a later build in a format this one cannot read
};

// Checks `file` against its manifest and, when intact, cuts the manifest off so that the file holds
// the data alone. Meant for a private copy of the user's file, which nobody else changes meanwhile.
BackupCheck CheckAndStripManifest(const QString& file, TBackupManifest& manifest);
