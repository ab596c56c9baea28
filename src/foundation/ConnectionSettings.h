#pragma once
// This workstation's connection settings: the engine, the server (a PostgreSQL host, or the folder
// of the SQLite database file) and the database login. The PostgreSQL password is kept in libpq's
// password file, never in the settings file.

#include <QString>

enum class DatabaseEngine { SQLite, PostgreSQL };

extern DatabaseEngine GDatabaseEngine;

inline constexpr const char* kEngineValue = "TenemoDriver";
inline constexpr const char* kEngineSQLite = "sqlite";
inline constexpr const char* kEnginePostgreSQL = "postgresql";
inline constexpr int kDefaultPostgresPort = 5432;
inline constexpr const char* kWebAddressValue = "TenemoWebAddress";  // shown in the server-link dialog

// The program's data folder, where the embedded database lives by default.
QString DefaultSqliteFolder();

// Host and port of a PostgreSQL server text "host", "host:port", an IPv6 address bare or as
// "[address]:port", or a socket folder.
struct ServerAddress {
    QString host;
    int port = kDefaultPostgresPort;
};
ServerAddress ParseServerAddress(const QString& serverText);

// libpq's password file: PGPASSFILE, or ~/.pgpass.
QString PostgresPasswordFilePath();
// One line of the password file; host, port and database may be "*".
QString PostgresPasswordEntry(const QString& host, const QString& port, const QString& user, const QString& password);
// Stores (or replaces) the password of host, port and user for every database; mode 0600.
bool StorePostgresPassword(const QString& serverText, const QString& user, const QString& password);

// Reads the settings, asking for them when no server is stored; false means the program must end.
bool ReadConnectionSettings();
// The connection-settings command: asks again and stores the answer for the next start.
void ChangeServerLink();
