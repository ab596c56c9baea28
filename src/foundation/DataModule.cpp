/*
 * Opens the program's main database at start and brings its schema to a usable state, or tells the
 * user why that failed and sets GConnectFailed. DataModuleCreate drives the order: probe the
 * server or folder, open the working connection, check that it can be read, then inspect the
 * schema and upgrade or rebuild it. Connections are looked up by name in Qt's registry and not
 * held as members, so local handles must be gone before a name is removed.
 */
#include "foundation/DataModule.h"

#include "foundation/ConnectionSettings.h"
#include "foundation/SystemHelpers.h"
#include "foundation/DatabaseReadability.h"
#include "foundation/DatabaseUpgrade.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OtherWorkstations.h"
#include "foundation/PostgresConnectState.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TaskProgress.h"
#include "foundation/schema/UniqueKeys.h"
#include "foundation/schema/SchemaInspection.h"
#include "foundation/schema/SchemaScript.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

TDM* DM = nullptr;

namespace {

// A name of its own lets the short-lived administrative connection be opened and removed without
// touching the main one.
constexpr const char* kProbeConnection = "TenemoSQLDataBaseProbe";
QString createQuestion(const QString& database)
{
    return "不存在《" + database + "》数据库，如果是安装后第一次运行，按[是]按钮就建立数据库，如果不是按[否]按钮";
}
constexpr const char* kNewerDatabase = "该数据库由更新版本的本软件建立，请使用新版本的程序";
constexpr const char* kRebuildWithOthers =
    "必须在没有其他人员运行本软件的情况下，才能重新建立数据库。请以下工作站先关闭本软件：\r\n";
// Limits how many missing tables a message names. With seven missing, five are listed, followed by
// the total of 7.
constexpr int kTablesNamed = 5;

QString rebuildQuestion(qint64 records)
{
    return QString("数据库结构不完整或不是本软件的版本，清除后重新建立数据库将丢失其中的%1条记录，"
                   "是否清除后重新建立数据库")
        .arg(records);
}

// Explains why a database holding data is left alone. With none of the program's tables the
// connection settings are the likely mistake; otherwise the schema is damaged or has no version
// record, and the user is pointed to a backup.
QString keptWithData(const SchemaInspection& found, qint64 dataRecords)
{
    if (found.state == SchemaState::Missing)
        return QString("该数据库中没有本软件的数据表，却有%1条其他数据记录，本软件不会清除它。\r\n"
                       "请检查数据库连接参数设置是否正确")
            .arg(dataRecords);
    QString what = "没有版本记录";
    if (!found.missingTables.isEmpty()) {
        what = "缺少数据表" + found.missingTables.mid(0, kTablesNamed).join("、");
        if (found.missingTables.size() > kTablesNamed)
            what += QString("等%1个").arg(found.missingTables.size());
    }
    return QString("数据库结构不完整（%1），其中有%2条数据记录，本软件不会清除它。\r\n请用备份文件恢复数据库")
        .arg(what)
        .arg(dataRecords);
}

QString backupFolderText()
{
    const QString folder = QDir::toNativeSeparators(ReadRegString(kBackupFolderValue));
    return folder.isEmpty() ? QStringLiteral("备份文件夹") : "备份文件夹“" + folder + "”";
}

// The database cannot be read; it stays as it is, and the message says where the backups are.
QString unreadableMessage(const QString& databaseFile, const QString& databaseName, const QString& detail)
{
    QString text;
    if (!databaseFile.isEmpty())
        text = "数据库文件“" + QDir::toNativeSeparators(databaseFile) +
               "”已损坏或不是本软件的数据库，本软件没有改动它，程序不能运行。\r\n"
               "请先把该文件复制保存（以便修复），再用" +
               backupFolderText() +
               "中的备份文件恢复数据：把该文件移出它的文件夹后重新启动本软件建立新数据库，"
               "然后用系统菜单的“数据恢复管理”恢复备份文件。";
    else
        text = "数据库“" + databaseName +
               "”的系统目录不能读取，数据库可能已损坏，本软件没有改动它，程序不能运行。\r\n"
               "请数据库管理员检查数据库服务器，必要时用" +
               backupFolderText() + "中的备份文件恢复数据库。";
    if (!detail.trimmed().isEmpty())
        text += "\r\n（" + detail.trimmed() + "）";
    return text;
}

// Registers the connection but does not open it; the caller does. Any earlier connection of that
// name is removed first, so settings from a previous attempt cannot linger. For SQLite
// `databaseName` is a file path, for PostgreSQL the name of a database on the configured server.
QSqlDatabase addConnection(const QString& connectionName, const QString& databaseName)
{
    QSqlDatabase::removeDatabase(connectionName);
    if (GDatabaseEngine == DatabaseEngine::SQLite) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connectionName);
        db.setDatabaseName(databaseName);
        return db;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connectionName);
    const ServerAddress address = ParseServerAddress(GServerName);
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setUserName(GDbUserName);
    if (!GDbPassword.isEmpty())
        db.setPassword(GDbPassword);  // otherwise libpq reads its password file
    db.setDatabaseName(databaseName);
    SetConnectionOptions(db);
    return db;
}

// The inner block destroys the local handle before removeDatabase runs; Qt warns that a connection
// is still in use when a handle outlives it. Passing false looks the connection up without opening
// it, so a name that was never registered does no harm.
void closeConnection(const QString& connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

namespace {
const QString kReadOnlyFolderText = QStringLiteral(
    "数据库所在的文件夹 %1 是只读的，本机用户不能在其中写入数据，程序不能运行。\r\n"
    "请让系统管理员给本机用户写入该文件夹的权限，或在连接参数中选择另一个文件夹");
}  // namespace


// Doubles embedded quotes, as SQL identifiers require: a"b becomes "a""b". The name cannot be
// bound as a parameter in CREATE or DROP DATABASE.
QString quotedName(const QString& name) { return "\"" + QString(name).replace("\"", "\"\"") + "\""; }

}  // namespace

TDM::TDM(QString databaseName) : m_databaseName(std::move(databaseName)) {}

TDM::~TDM() { DataModuleDestroy(); }

// False keeps a mere lookup from reopening a closed connection.
QSqlDatabase TDM::MainDatabase() const { return QSqlDatabase::database(kMainDatabaseName, false); }

QString TDM::sqliteFile() const { return QDir(GServerName).filePath(m_databaseName + ".db"); }

void TDM::DataModuleDestroy() { closeConnection(kMainDatabaseName); }

// Does nothing once GConnectFailed is set. Failures that may lie in the settings go through
// connectionFailure, which offers the settings dialog; those whose message is already shown only
// close the connection and set the flag.
void TDM::DataModuleCreate()
{
    if (GConnectFailed)
        return;
    closeConnection(kMainDatabaseName);
    if (!probeServer()) {
        if (sqliteFolderReadOnly())
            connectionFailure(kReadOnlyFolderText.arg(QDir::toNativeSeparators(GServerName)));
        else
            connectionFailure();
        return;
    }
    GServerAddress = GServerName;
    bool missing = false;
    QApplication::processEvents();
    if (!openWorkingConnection(missing)) {
        // A database made here already has its full schema from buildSchema, so the readability
        // and schema checks are skipped. Declining the question or a failed creation falls through
        // to connectionFailure.
        if (missing && CreateDatabaseIfMissing()) {
            GetServerDate();
            return;
        }
        connectionFailure();
        return;
    }
    if (!checkReadable()) {
        closeConnection(kMainDatabaseName);
        GConnectFailed = true;
        return;
    }
    switch (ensureCompleteSchema()) {
    case SchemaOutcome::Ready:
        break;
    case SchemaOutcome::Stopped:  // its message is shown; the settings are not at fault
        closeConnection(kMainDatabaseName);
        GConnectFailed = true;
        return;
    case SchemaOutcome::Failed:
        connectionFailure();
        return;
    }
    GetServerDate();
    compareDates();
}

// Tests the server separately from the working database, which may not exist yet. PostgreSQL is
// tried through its standard "postgres" database; for SQLite the folder is created if needed and
// must be writable.
bool TDM::probeServer()
{
    if (GDatabaseEngine == DatabaseEngine::SQLite) {
        QDir().mkpath(GServerName);
        const QFileInfo folder(GServerName);
        return !GServerName.isEmpty() && folder.isDir() && folder.isWritable();
    }
    // The result is kept outside the block so that the probe handle is destroyed before
    // closeConnection removes its name.
    bool ok;
    {
        QSqlDatabase probe = addConnection(kProbeConnection, "postgres");
        ok = probe.open();
    }
    closeConnection(kProbeConnection);
    return ok;
}

// On failure, `missing` tells a database that does not exist, which may be created, from any other
// trouble, which must not lead to a creation. On success the connection stays open and prepared.
bool TDM::openWorkingConnection(bool& missing)
{
    missing = false;
    // Checked before opening, because SQLite would otherwise create an empty file at that path and
    // the absence would go unnoticed.
    if (GDatabaseEngine == DatabaseEngine::SQLite && !QFileInfo::exists(sqliteFile())) {
        missing = true;
        return false;
    }
    QSqlDatabase db = addConnection(kMainDatabaseName,
                                    GDatabaseEngine == DatabaseEngine::SQLite ? sqliteFile() : m_databaseName);
    if (!db.open()) {
        // Qt gives the server's words only, in the server's language; ask libpq for the SQLSTATE.
        missing = GDatabaseEngine == DatabaseEngine::PostgreSQL &&
                  PostgresConnectState(PostgresLoginOf(db)) == kUndefinedDatabaseState;
        closeConnection(kMainDatabaseName);
        return false;
    }
    // A connection that opens but cannot be prepared counts as not opened. `missing` stays false,
    // so no creation is offered for a database that exists.
    try {
        PrepareConnection(db);
    } catch (const EDatabaseError&) {
        closeConnection(kMainDatabaseName);
        return false;
    }
    return true;
}

bool TDM::CreateDatabaseIfMissing()
{
    // A single workstation's database is a file: the question names where it would be made.
    const QString database =
        GDatabaseEngine == DatabaseEngine::SQLite ? QDir::toNativeSeparators(sqliteFile()) : m_databaseName;
    if (!AskYesNoOwned(nullptr, createQuestion(database)))
        return false;
    return createDatabase();
}

// Makes the empty database, opens it as the main connection and builds the schema. Once the
// database exists, a failure to open it or to build in it drops it again, so the next start finds
// it missing and can ask anew.
bool TDM::createDatabase()
{
    if (GDatabaseEngine == DatabaseEngine::PostgreSQL) {
        bool created;
        {
            // CREATE DATABASE has to be sent from a session on another database. Basing it on
            // template0 allows UTF8 even where the server's default template uses a different
            // encoding.
            QSqlDatabase probe = addConnection(kProbeConnection, "postgres");
            created = probe.open() && QSqlQuery(probe).exec("CREATE DATABASE " + quotedName(m_databaseName) +
                                                          " ENCODING 'UTF8' TEMPLATE template0");
        }
        closeConnection(kProbeConnection);
        if (!created) {
            ShowErrorBoxOwned(nullptr, "数据库连接过程发生错误");
            return false;
        }
    }
    bool missing = false;
    if (GDatabaseEngine == DatabaseEngine::SQLite) {
        // Made for its owner alone, then opened as a new database.
        CreateOwnerOnlyFile(sqliteFile());
        // A trial open that shows a path SQLite cannot use before the normal opening, and is
        // closed again because openWorkingConnection registers the same name afresh.
        QSqlDatabase db = addConnection(kMainDatabaseName, sqliteFile());
        if (!db.open()) {
            closeConnection(kMainDatabaseName);
            ShowErrorBoxOwned(nullptr, "数据库连接过程发生错误");
            return false;
        }
        closeConnection(kMainDatabaseName);
    }
    if (!openWorkingConnection(missing)) {
        ShowErrorBoxOwned(nullptr, "数据库连接过程发生错误");
        dropDatabase();
        return false;
    }
    return buildSchema(true);
}

// `dropOnFailure` is true only for a database createDatabase has just made. One that already stood
// there empty is built with false, so a failed build does not remove it.
bool TDM::buildSchema(bool dropOnFailure)
{
    try {
        // Declared inside the try block, so the busy indicator is gone before the error box in the
        // handler appears.
        TBusyIndicator progress("正在建立数据库.....", true);
        CreateSchema(kMainDatabaseName, [&progress](int done, int total, const QString& table) {
            if (!table.isEmpty())
                progress.note("正在建立数据表：" + table);
            progress.step(done, total);
        });
    } catch (const std::exception&) {
        ShowErrorBoxOwned(nullptr, "数据库建立过程发生错误");
        // Nothing half-created stays behind: the creation is one transaction, and a database made
        // for it goes again.
        if (dropOnFailure)
            dropDatabase();
        return false;
    }
    return true;
}

void TDM::dropDatabase()
{
    // The program's own session must end first: PostgreSQL refuses to drop a database that still
    // has sessions, and some platforms refuse to delete an open file.
    closeConnection(kMainDatabaseName);
    if (GDatabaseEngine == DatabaseEngine::SQLite) {
        QFile::remove(sqliteFile());
        return;
    }
    {
        QSqlDatabase probe = addConnection(kProbeConnection, "postgres");
        if (probe.open())
            QSqlQuery(probe).exec("DROP DATABASE IF EXISTS " + quotedName(m_databaseName));
    }
    closeConnection(kProbeConnection);
}

// Nothing is inspected, counted or offered for rebuilding before the engine has read the
// database: to Qt an unreadable file lists no tables, like an empty one. False (and the refusal
// shown) when it cannot read it.
bool TDM::checkReadable()
{
    const ReadabilityCheck check = CheckDatabaseReadable(MainDatabase());
    switch (check.state) {
    case Readability::Readable:
        return true;
    case Readability::Busy:
        ShowErrorBoxOwned(nullptr, kDatabaseBusyText);
        return false;
    case Readability::Unreadable:
        break;
    }
    const bool sqlite = GDatabaseEngine == DatabaseEngine::SQLite;
    ShowErrorBoxOwned(nullptr, unreadableMessage(sqlite ? sqliteFile() : QString(), m_databaseName, check.detail));
    return false;
}

// Sorts the inspection result into three outcomes: Ready lets the start go on, Stopped means the
// user has already been told why it ends, and Failed sends the caller to the connection settings.
TDM::SchemaOutcome TDM::ensureCompleteSchema()
{
    SchemaInspection found;
    try {
        found = InspectSchemaOf(kMainDatabaseName);
    } catch (const EDatabaseError&) {
        return SchemaOutcome::Failed;
    }
    switch (found.state) {
    case SchemaState::Complete:
        // Rows that held a key back at the upgrade may have been resolved since.
        if (const QString heldBack = KeepUniqueKeys(kMainDatabaseName); !heldBack.isEmpty())
            ShowInfoBoxOwned(nullptr, heldBack);
        return SchemaOutcome::Ready;
    case SchemaState::Newer:
        ShowErrorBoxOwned(nullptr, kNewerDatabase);
        return SchemaOutcome::Stopped;
    case SchemaState::Older: {
        QSqlDatabase db = MainDatabase();
        // An upgrade that does not succeed gives Stopped, not Failed, so the user is not sent to
        // the connection settings for a problem that is not there.
        return UpgradeDatabase(db, found.storedVersion) ? SchemaOutcome::Ready : SchemaOutcome::Stopped;
    }
    case SchemaState::Missing:
    case SchemaState::Incomplete:
        break;
    }
    return offerRebuild(found);
}

// Never work on half a schema: rebuild it when it holds nothing but what a creation writes,
// otherwise keep it as it is and stop.
TDM::SchemaOutcome TDM::offerRebuild(const SchemaInspection& found)
{
    // A database without any table (one an administrator made beforehand for its owner, or an
    // empty file) is built where it stands: nothing in it is lost, and its owner needs no right to
    // make databases.
    if (found.state == SchemaState::Missing && MainDatabase().tables().isEmpty())
        return buildSchema(false) ? SchemaOutcome::Ready : SchemaOutcome::Failed;
    try {
        // `data` decides whether anything would be lost, while `all` is only quoted in the
        // question. Rows can therefore be reported there although `data` is 0.
        RecordCount records = CountRecords(kMainDatabaseName);
        if (records.data == 0) {
            if (!AskYesNoOwned(nullptr, rebuildQuestion(records.all)))
                return SchemaOutcome::Failed;
            const QStringList others = OtherWorkstations(MainDatabase());
            if (!others.isEmpty()) {
                ShowErrorBoxOwned(nullptr, kRebuildWithOthers + others.join("\r\n"));
                return SchemaOutcome::Stopped;
            }
            // Counted again: another workstation may have written while the question was open.
            records = CountRecords(kMainDatabaseName);
        }
        // Tests both the first count and the recount. If the first gave 0 and another workstation
        // then wrote 3 rows, the rebuild stops here even though the user agreed to it.
        if (records.data > 0) {
            ShowErrorBoxOwned(nullptr, keptWithData(found, records.data));
            return SchemaOutcome::Stopped;
        }
    } catch (const EDatabaseError&) {
        return SchemaOutcome::Failed;
    }
    // Reached only with consent, no other workstation reported and a data count of 0; the whole
    // database is dropped, not just the program's tables.
    dropDatabase();
    return createDatabase() ? SchemaOutcome::Ready : SchemaOutcome::Failed;
}

// Must run after GetServerDate, which supplies the server's date. Both are compared as texts, so
// GServerDate has to be in yyyy-MM-dd form too. A difference only informs the user and does not
// stop the start.
void TDM::compareDates()
{
    if (GDatabaseEngine != DatabaseEngine::PostgreSQL)
        return;  // SQLite shares this machine's clock
    const QString local = QDate::currentDate().toString("yyyy-MM-dd");
    if (local != GServerDate)
        ShowInfoBox("服务器系统日期是：" + GServerDate + "\r\n本机系统日期是：" + local +
                    "\r\n服务器系统日期与本机系统日期不同，本软件中保存数据的日期以服务器系统日期为依据");
}

// Singles out a folder that exists but cannot be written, so that it gets its own message; an
// empty name or an absent folder gets the general one.
bool TDM::sqliteFolderReadOnly() const
{
    const QFileInfo folder(GServerName);
    return GDatabaseEngine == DatabaseEngine::SQLite && !GServerName.isEmpty() && folder.isDir() &&
           !folder.isWritable();
}

// Closes the connection, shows the cause or a general text, then opens the settings dialog. The
// flag is set even when new settings are accepted, because they take effect only at the next
// start.
void TDM::connectionFailure(const QString& cause)
{
    closeConnection(kMainDatabaseName);
    ShowInfoBoxOwned(nullptr,
                     cause.isEmpty() ? QString("不能连接数据库，程序不能运行，请检查数据库连接参数设置是否正确") : cause);
    ChangeServerLink();
    GConnectFailed = true;
}
