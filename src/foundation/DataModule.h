#pragma once
// The data module: the program's one database connection "TenemoSQLDataBase" to the database
// "TenemoDataBase", made at start-up. It probes the server, connects, offers to create a missing
// database with the whole schema, upgrades one of an earlier schema version, refuses one of a
// later version, refuses (and leaves exactly as it is) one the engine cannot read, and warns when
// the server's date differs from this machine's. A database that holds data is never dropped.
// Any failure sets GConnectFailed, and the program entry ends the program.

#include <QSqlDatabase>
#include <QString>

struct SchemaInspection;

inline constexpr const char* kProgramDatabaseName = "TenemoDataBase";

class TDM {
public:
    // `databaseName` names the program database (a file in the server folder on SQLite).
    explicit TDM(QString databaseName = kProgramDatabaseName);
    ~TDM();
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    void DataModuleCreate();
    void DataModuleDestroy();
    QSqlDatabase MainDatabase() const;

    // The SQLite database file of the current settings.
    QString sqliteFile() const;

private:
    bool probeServer();
    bool openWorkingConnection(bool& missing);
    bool CreateDatabaseIfMissing();
    bool createDatabase();
    // The program's tables in the open database, in one transaction.
    bool buildSchema(bool dropOnFailure);
    void dropDatabase();
    bool checkReadable();
    enum class SchemaOutcome { Ready, Failed, Stopped };
    SchemaOutcome ensureCompleteSchema();
    SchemaOutcome offerRebuild(const SchemaInspection& found);
    void compareDates();
    // Said with its cause when one is known, else as wrong connection settings.
    void connectionFailure(const QString& cause = {});
    bool sqliteFolderReadOnly() const;

    QString m_databaseName;
};

extern TDM* DM;
