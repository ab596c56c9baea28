#pragma once
// The data module: the program's one database connection "TenemoSQLDataBase" to the database
// "TenemoDataBase", made at start-up. It probes the server, connects, offers to create a missing
// database with the whole schema, and warns when the server's date differs from this machine's.
// Any failure sets GConnectFailed, and the program entry ends the program.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

// Shows the progress of the first-run creation; the window layer installs its progress window.
class CreationProgress {
public:
    virtual ~CreationProgress() = default;
    virtual void step(int done, int total) = 0;
};
using CreationProgressFactory = std::function<std::unique_ptr<CreationProgress>()>;
void SetCreationProgressFactory(CreationProgressFactory factory);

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
    void dropDatabase();
    bool ensureCompleteSchema();
    void compareDates();
    void connectionFailure();

    QString m_databaseName;
};

extern TDM* DM;
