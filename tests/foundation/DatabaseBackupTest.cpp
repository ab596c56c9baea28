/*
 * Runs the program's real backup and restore commands on SQLite and PostgreSQL with a scripted
 * user, then checks the message shown, the file written and the rows left in the database. A case
 * queues the answers to the question boxes and file dialogs first, because the command asks for
 * them while it runs, and afterwards reads back the recorded texts. The fixture fixes the clock,
 * the company name and the backup folder, so a case can compute the name of the file the command
 * will write. Restores are judged by the option table: a refused one must leave it as it was, a
 * completed one must bring back the rows of the backup. Two tests at the end do without the
 * fixture and cover the cleaning of file names and the way the password reaches the PostgreSQL
 * client programs.
 */
#include "component/dialog/CreationProgressWindow.h"
#include "foundation/BackupEngine.h"
#include "foundation/BackupManifest.h"
#include "foundation/DatabaseBackup.h"
#include "foundation/DatabaseUpgrade.h"
#include "foundation/ProgramTermination.h"
#include "foundation/FileNames.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/PostgresTool.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/schema/SchemaInspection.h"
#include "foundation/schema/SchemaScript.h"
#include "support/SchemaDatabase.h"
#include "support/SchemaUpgradeFixture.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedPresenter.h"
#include "support/StoppableServer.h"
#include "foundation/ConnectionState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// File names carry the time only to the minute, so these 30 seconds drop out: the name says 12.05.
const QDateTime kNoon(QDate(2026, 3, 4), QTime(12, 5, 30));
// The texts from here to kNewerBackup are compared with the boxes character for character, line
// breaks included. A change of wording in the program has to be made here too.
constexpr const char* kOnTheServer = "数据备份必须在装数据库的服务器电脑上作,";
constexpr const char* kBackupQuestion = "必须在没有其他人员运行本软件的情况下，才能进行数据库备份，是否继续 ?";
constexpr const char* kBackupFailed = "数据库备份过程发生错误,发生错误的原因可能是：\r\n1.有其他人员运行本软件。\r\n2.磁盘空间不够。";
constexpr const char* kOthersRunning =
    "数据库恢复过程发生错误,发生错误的原因可能是：\r\n1.有其他人员运行本软件。\r\n2.系统错误的。";
constexpr const char* kNotABackup =
    "所选文件不是本软件的数据库备份文件，或者备份文件不完整，不能用它恢复数据库。\r\n当前的数据库没有改变。";
// Differs from kNotABackup in what was found: here the file was recognised but its content does
// not match its recorded checksum.
constexpr const char* kDamaged = "备份文件已经损坏，与其中记录的校验内容不符，不能用它恢复数据库。\r\n当前的数据库没有改变。";
constexpr const char* kServerFailed =
    "恢复过程中不能连接数据库服务器，或者服务器中断了连接，备份文件没有被读完，不能判断备份文件是否完好。"
    "请确认数据库服务器正常运行后重新恢复。\r\n当前的数据库没有改变。";
constexpr const char* kToolMissing = "没有找到PostgreSQL的客户端程序pg_restore，不能恢复数据库，"
                                     "请安装PostgreSQL客户端程序。\r\n当前的数据库没有改变。";
constexpr const char* kNewerBackup = "该备份文件由更新版本的本软件建立，请使用新版本的程序恢复。\r\n当前的数据库没有改变。";

// A file that cannot be opened reads as empty instead of failing the test, so an empty result does
// not tell a missing file from an empty one.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function returning void, and it leaves only this function: after a failed
// open the calling test runs on. Truncating matters where one path is written repeatedly with
// contents of different lengths.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives a handler for the modal script that selects the path and accepts. The path is captured by
// value because the handler runs later, when the dialog opens. The cast is unchecked, so queue it
// only where the next dialog is a QFileDialog.
ModalHandler pickFile(const QString& path)
{
    return [path](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    };
}

// Holds the settings and the backup files in two temporary directories of its own, which are
// deleted with the fixture, so cases do not see each other's files or stored folder.
class DatabaseBackupTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Must come before WriteRegString, or the backup folder would be stored in the settings of
        // whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // The apostrophe would end a quoted SQL string early if the path were pasted in without
        // escaping. The final slash is needed, since the cases append file names directly to this
        // string.
        m_folder = m_scratch.path() + "/o'backups/";
        QDir().mkpath(m_folder);
        WriteRegString(kBackupFolderValue, m_folder);
        // The slash cannot stand in a file name and turns into an underscore there, while the
        // apostrophe stays: the name begins with 阳光'物业_公司.
        GCompanyName = "阳光'物业/公司";
        SetBackupClock([] { return kNoon; });
        // Each refused restore ends a program of its own; the next case starts a running one.
        m_previousEnd = SetTerminationHook([this] {
            // Counts the request to end instead of ending the test run, so a case can check how
            // often a restore asked for it.
            ++m_ended;
            ClearTerminationRequest();
        });
        // An apostrophe, a space and Chinese characters in the values show up any quoting or
        // encoding error on the way through the backup and back.
        exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"备份测试", "O'Brien 一"});
        // A NULL value, which optionRows prints differently from an empty string, so a restore
        // that confused the two would be noticed.
        exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"空值", QVariant()});
    }
    void TearDown() override
    {
        // The fixture's hook captures this and must not stay installed once the object is gone.
        // The base class comes last, as it did the first step of SetUp.
        SetTerminationHook(m_previousEnd);
        ClearTerminationRequest();
        SetBackupClock({});
        qunsetenv("XDG_CONFIG_HOME");
        SchemaDatabaseTest::TearDown();
    }

    // No staged copy of a refused backup is left behind.
    void expectNothingStaged()
    {
        if (engine() == Engine::SQLite) {
            // With SQLite the restore stages its copy as a file beside the live database, under
            // the same name with .restore added.
            EXPECT_FALSE(QFile::exists(database().location() + ".restore"));
        } else {
            // On PostgreSQL the staged copy is a separate database with this prefix. pg_database
            // lists the databases of the whole server, so the query can run from the main
            // connection.
            EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                                       "SELECT COUNT(*) FROM pg_database WHERE datname LIKE 'tenemo_restore_%'").toInt(), 0);
        }
    }

    // Computes the name with the program's own function from the values set in SetUp. A case that
    // moves the clock or chooses another folder must build its name itself.
    QString backupFile() const { return BackupFileName(m_folder, GCompanyName, kNoon, engineOfTest()); }
    // Translates the tests' engine type into the program's, which the file name functions take.
    DatabaseEngine engineOfTest() const
    {
        return engine() == Engine::SQLite ? DatabaseEngine::SQLite : DatabaseEngine::PostgreSQL;
    }
    // Only the server's database asks to be backed up on the server.
    QString backupQuestion() const
    {
        return engine() == Engine::SQLite ? QString(kBackupQuestion) : kOnTheServer + QString(kBackupQuestion);
    }

    // Every row of the option table, in key order.
    QStringList optionRows()
    {
        QStringList rows;
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec("SELECT NAME_ID, AUTO_ID FROM SYS_ID_TABLE ORDER BY NAME_ID"));
        // A row reads as key, bar, value: the two rows of SetUp give "备份测试|O'Brien 一" and
        // "空值|<null>".
        while (query.next())
            rows.append(query.value(0).toString() + "|" +
                        (query.value(1).isNull() ? QString("<null>") : query.value(1).toString()));
        return rows;
    }

    // Runs the backup command, confirming the question and the stored folder.
    bool backUp(ScriptedPresenter& boxes)
    {
        boxes.answer(true);
        boxes.answer(true);
        return BackupDatabase();
    }

    // Plays a whole restore: the first answer confirms the opening question, the handler picks the
    // file, and the second answer confirms the question that names that file. The script object
    // has to live until RestoreDatabase returns.
    bool restoreFrom(ScriptedPresenter& boxes, const QString& file)
    {
        ScopedModalScript dialogs;
        dialogs.then(pickFile(file));
        boxes.answer(true);
        boxes.answer(true);
        // Copies of a QSqlDatabase refer to the same connection, so the restore works on the one
        // the fixture uses.
        QSqlDatabase connection = db();
        return RestoreDatabase(connection);
    }

    QTemporaryDir m_config;
    QTemporaryDir m_scratch;
    QString m_folder;
    // Requests to end the program since SetUp. Refused restores add to it; a successful restore
    // and one the user cancels do not.
    int m_ended = 0;
    // What SetTerminationHook returned, kept so that TearDown can put it back.
    TerminationHook m_previousEnd;
};

// Walks through the normal case from end to end: back up, change the data, restore, and find the
// old rows, a complete schema and nobody signed in.
TEST_P(DatabaseBackupTest, BackupThenRestoreBringsBackTheRows)
{
    ScopedPresenter boxes;
    const QStringList before = optionRows();
    ASSERT_TRUE(backUp(*boxes));
    // QStringList::value gives an empty string for an index past the end, so a missing box fails
    // the comparison instead of crashing the test.
    EXPECT_EQ(boxes->texts().value(0), backupQuestion());
    EXPECT_EQ(boxes->texts().value(1), "是否备份文件保存到:\r" + m_folder + " ?");
    EXPECT_EQ(boxes->last().text, "数据库成功备份到：" + backupFile());
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    // Spelled out rather than computed, since backupFile uses the same function as the command and
    // would follow a mistake in it.
    EXPECT_TRUE(backupFile().endsWith(engine() == Engine::SQLite ? "阳光'物业_公司物业管理单机版2026-03-04 12.05备份文件.bak"
                                                                 : "阳光'物业_公司物业管理网络版2026-03-04 12.05备份文件"));
    // The backup is written under a partial name first; once it has succeeded only the final name
    // may exist.
    EXPECT_FALSE(QFile::exists(PartialBackupFile(backupFile())));
    // Every row is in it: only its owner may read it.
    EXPECT_EQ(QFile::permissions(backupFile()) &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              0);

    // One row goes and another comes after the backup, so equality with the earlier list shows
    // both that the lost row returned and that the later one disappeared.
    exec("DELETE FROM SYS_ID_TABLE WHERE NAME_ID = ?", {"备份测试"});
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"备份以后", "x"});
    // Stands for a signed-in system user. The restored database may hold other users, so the
    // restore has to reset both values.
    GCurrentUserId = "0001";
    GIsSystemUser = true;
    // Cleared so that the indexes below count from the first box of the restore.
    boxes->boxes.clear();

    ASSERT_TRUE(restoreFrom(*boxes, backupFile()));
    EXPECT_EQ(boxes->texts().value(1),
              "如果进行恢复操作，备份文件以后进行的数据库操作的数据会丢失，是否用文件：\"" + backupFile() + "\" 恢复数据库 ?");
    EXPECT_EQ(boxes->last().text, "数据库成功恢复,程序将重新启动");
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(optionRows(), before);
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    EXPECT_NE(GCurrentUserId, "0001");
    EXPECT_FALSE(GIsSystemUser);
    // Success announces a restart in its message but does not go through the termination hook.
    EXPECT_EQ(m_ended, 0);
}

// The fixed clock gives both backups the same name, which is the situation of two backups within
// one minute.
TEST_P(DatabaseBackupTest, SecondBackupInTheSameMinuteReplacesTheFirst)
{
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    // Only the second backup holds this row, so finding it after the restore proves that the file
    // was really replaced.
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"第二次", "2"});
    ASSERT_TRUE(backUp(*boxes));
    // One file in the folder also means that no partial file was left beside it.
    EXPECT_EQ(QDir(m_folder).entryList(QDir::Files).size(), 1);

    exec("DELETE FROM SYS_ID_TABLE WHERE NAME_ID = ?", {"第二次"});
    ASSERT_TRUE(restoreFrom(*boxes, backupFile()));
    EXPECT_TRUE(optionRows().contains("第二次|2"));
}

TEST_P(DatabaseBackupTest, DamagedOrForeignFilesAreRefusedBeforeAnythingIsReplaced)
{
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    const QByteArray good = readFile(backupFile());
    const QStringList before = optionRows();

    // A plain file, a cut backup, and a database that is not this program's.
    const QString text = m_scratch.path() + "/notes.txt";
    writeFile(text, "这不是备份文件\n");
    const QString cut = m_scratch.path() + "/cut";
    // The manifest stands behind the data, so half a file has lost it.
    writeFile(cut, good.left(good.size() / 2));
    const QString foreign = m_scratch.path() + "/foreign";
    {
        // The inner block ends the QSqlDatabase object before removeDatabase is called; Qt warns
        // that the connection is still in use if a copy is alive.
        const QString other = "foreign_connection";
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", other);
            db.setDatabaseName(m_scratch.path() + "/foreign.db");
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec("CREATE TABLE SYS_ID_TABLE (NAME_ID TEXT)");
            // Writes a sound SQLite file that even has a table of a name this program uses, but
            // carries no manifest. Being a readable database must not be enough.
            QSqlQuery(db).exec("VACUUM INTO '" + foreign + "'");
            db.close();
        }
        QSqlDatabase::removeDatabase(other);
    }
    QStringList files{text, cut, foreign};
    if (engine() == Engine::PostgreSQL) {
        // A dump of another database: readable, but without this program's schema.
        const QString emptyDump = m_scratch.path() + "/postgres.dump";
        TPostgresTool tool(db());
        // The last argument names the database to dump: the server's own postgres database, not
        // the test's.
        ASSERT_EQ(tool.run("pg_dump", {"--format=custom", "--file=" + emptyDump}, "postgres"), ToolOutcome::Done);
        files.append(emptyDump);
    }

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Makes the live data differ from the good backup before each attempt, so a restore that
        // replaced anything would show in the rows.
        exec("UPDATE SYS_ID_TABLE SET AUTO_ID = ? WHERE NAME_ID = ?", {"改过", "空值"});
        const QStringList current = optionRows();
        const int endedBefore = m_ended;
        boxes->boxes.clear();
        EXPECT_FALSE(restoreFrom(*boxes, file));
        EXPECT_EQ(boxes->last().text, kNotABackup);
        // Compared with the count before this attempt, because m_ended grows over the whole loop:
        // one refusal, one request to end.
        EXPECT_EQ(m_ended, endedBefore + 1);
        EXPECT_TRUE(db().isOpen());
        EXPECT_EQ(optionRows(), current);
        // Puts the NULL back, on which the comparison with the first list after the loop depends.
        exec("UPDATE SYS_ID_TABLE SET AUTO_ID = NULL WHERE NAME_ID = ?", {"空值"});
    }
    EXPECT_EQ(optionRows(), before);
    expectNothingStaged();
}

// A restore that fails for want of the client programs or on the server's side says so, never
// that a good backup is damaged; the current database stays as it was.
TEST_P(DatabaseBackupTest, ARestoreThatFailsOffTheFileSaysWhatFailed)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "the server's client programs";
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    const QStringList before = optionRows();
    // Runs one restore of the good backup and expects it to fail with the given text. The boxes
    // are cleared first, so a message of the previous attempt cannot pass for this one.
    const auto restoreSays = [&](const QString& text) {
        boxes->boxes.clear();
        const int endedBefore = m_ended;
        EXPECT_FALSE(restoreFrom(*boxes, backupFile()));
        // Guards the call of last below, which needs at least one box.
        ASSERT_FALSE(boxes->boxes.empty());
        EXPECT_EQ(boxes->last().text, text);
        EXPECT_GT(m_ended, endedBefore);  // a failed restore ends the program
    };
    {
        SCOPED_TRACE("no client programs");
        QTemporaryDir nothing;
        // An empty directory as the whole search path hides pg_restore. It is set only for this
        // block, since the later blocks need the client programs again.
        ScopedEnv path("PATH", nothing.path().toUtf8());
        restoreSays(kToolMissing);
    }
    {
        SCOPED_TRACE("a server that takes no new session, as one shutting down");
        StoppableServer server;
        server.takeOverMainConnection();
        // The prefix is that of the restore's staged databases, the same one expectNothingStaged
        // looks for, so the failure strikes the staging and not the main connection.
        server.refuseDatabases("tenemo_restore_");
        restoreSays(kServerFailed);
    }
    {
        SCOPED_TRACE("a server that stopped: the program's own connection finds it gone first");
        StoppableServer server;
        // Has to happen before the stop, so that the connection the restore uses is the one that
        // breaks.
        server.takeOverMainConnection();
        server.stop(ServerStop::Immediate);
        restoreSays(kConnectionLostText);
    }
    EXPECT_EQ(optionRows(), before);
    expectNothingStaged();
}

// What a killed backup or restore left behind, the next backup clears: partial backup files in
// the backup folder (the menu's and the upgrade's, and the journal SQLite writes beside one),
// scratch databases on the server. Other files stay, partial or not.
TEST_P(DatabaseBackupTest, WhatAKilledBackupOrRestoreLeftTheNextBackupClears)
{
    // Built with the program's own name functions but for earlier days, here 2026-03-03, so none
    // of these is the partial file the new backup itself writes.
    const QString partial = PartialBackupFile(BackupFileName(m_folder, GCompanyName, kNoon.addDays(-1), engineOfTest()));
    const QString upgrade = PartialBackupFile(UpgradeBackupFileName(m_folder, 3, kNoon.addDays(-2)));
    const QStringList left{partial, partial + "-journal", upgrade, upgrade + "-journal"};
    for (const QString& file : left)
        writeFile(file, "cut short");
    // Near misses: the .part ending alone, or a similar name without its date and time, is not
    // enough to be deleted, nor is a finished backup of an earlier day. Clearing must match the
    // whole pattern of a partial name.
    const QStringList others{m_folder + "notes.part", m_folder + "notes.part-journal",
                             m_folder + "物业管理网络版备份文件.part", m_folder + "升级前备份文件(第3版).part",
                             BackupFileName(m_folder, GCompanyName, kNoon.addDays(-3), engineOfTest())};
    for (const QString& file : others)
        writeFile(file, "kept");
    // Stands for the staged database of a killed restore. The closing check on staged copies
    // passes only if the backup dropped it.
    if (engine() == Engine::PostgreSQL)
        exec("CREATE DATABASE tenemo_restore_0123456789abcdef");
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    for (const QString& file : left)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
    for (const QString& file : others)
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFile::exists(backupFile()));
    expectNothingStaged();
}

// One changed byte anywhere in the file, in its data, its manifest or the manifest's guard.
TEST_P(DatabaseBackupTest, ABackupWithOneByteChangedAnywhereIsRefused)
{
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    const QByteArray good = readFile(backupFile());
    ASSERT_GT(good.size(), 200);
    // Added after the backup was taken: it must survive each refusal below and vanish with the
    // final, successful restore.
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"备份以后", "x"});
    const QStringList current = optionRows();

    const qsizetype size = good.size();
    // Spread over the file, with more places near the end because the manifest and its guard
    // follow the data there.
    QList<qsizetype> positions{0, 17, size / 3, size / 2, size - 300, size - 100, size - 49, size - 30, size - 9, size - 1};
    QList<QPair<QString, QByteArray>> files;
    for (qsizetype at : positions) {
        QByteArray changed = good;
        // Flipping the lowest bit changes any byte: 0x50 becomes 0x51 and 0x51 becomes 0x50.
        // Writing a fixed value could leave a byte as it was.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        files.append({QString("byte %1 of %2").arg(at).arg(size), changed});
    }
    // 64 bytes inverted in the middle of the data still read as a sound database file.
    QByteArray inverted = good;
    // Covers the 32 bytes before the middle and the 32 from it on; for a size of 1000 these are
    // bytes 468 to 531. Inverting all bits leaves no byte unchanged.
    for (qsizetype i = size / 2 - 32; i < size / 2 + 32; ++i)
        inverted[i] = static_cast<char>(~inverted[i]);
    files.append({"64 bytes inverted", inverted});
    // Here the backup's own bytes are intact and only the length is wrong, so the check must also
    // notice what follows the manifest.
    files.append({"one byte more", good + QByteArray(1, '\0')});
    files.append({"cut by one byte", good.left(size - 1)});

    const QString path = m_scratch.path() + "/changed";
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what.toStdString());
        writeFile(path, bytes);
        boxes->boxes.clear();
        EXPECT_FALSE(restoreFrom(*boxes, path));
        // Either text counts as a refusal, as what the check finds first depends on where the
        // change fell.
        EXPECT_TRUE(boxes->last().text == kDamaged || boxes->last().text == kNotABackup)
            << boxes->last().text.toStdString();
        EXPECT_TRUE(db().isOpen());
        EXPECT_EQ(optionRows(), current);
    }
    expectNothingStaged();

    // The untouched file still restores.
    ASSERT_TRUE(restoreFrom(*boxes, backupFile()));
    // The later row is gone, which shows that the restore really took place after all the
    // refusals.
    EXPECT_FALSE(optionRows().contains("备份以后|x"));
}

TEST_P(DatabaseBackupTest, TheManifestDescribesTheData)
{
    ScopedPresenter boxes;
    ScopedProgressRecorder progress;
    ASSERT_TRUE(backUp(*boxes));
    EXPECT_EQ(progress.captions(), QStringList{"正在备份数据库....."});
    // CheckAndStripManifest cuts the manifest off the file it is given, so it works on a copy and
    // the backup stays whole.
    const QString copy = m_scratch.path() + "/copy";
    ASSERT_TRUE(QFile::copy(backupFile(), copy));
    TBackupManifest manifest;
    ASSERT_EQ(CheckAndStripManifest(copy, manifest), BackupCheck::Intact);
    EXPECT_EQ(manifest.formatVersion, 1);
    EXPECT_EQ(manifest.schemaVersion, schema::kSchemaVersion);
    EXPECT_EQ(manifest.engine, engine() == Engine::SQLite ? "sqlite" : "postgresql");
    // Nothing was written since the backup, so the live tables must still have the recorded
    // counts.
    EXPECT_EQ(manifest.rowCounts, TableRowCounts(kMainDatabaseName));
    // Counts one table by plain SQL as well, because the line above would not notice an error in
    // TableRowCounts itself.
    EXPECT_EQ(manifest.rowCounts.value("SYS_ID_TABLE"),
              SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ID_TABLE").toLongLong());
    // Holds only after the stripping: what remains of the copy is exactly the data.
    EXPECT_EQ(manifest.dataSize, QFileInfo(copy).size());
    // A SHA-256 digest has 32 bytes, written as 64 hexadecimal digits.
    EXPECT_EQ(manifest.dataSha256.size(), 64);
    // Without its manifest the file is an ordinary SQLite database or custom-format PostgreSQL
    // dump, recognisable by its first bytes.
    if (engine() == Engine::SQLite)
        EXPECT_TRUE(readFile(copy).startsWith("SQLite format 3"));
    else
        EXPECT_TRUE(readFile(copy).startsWith("PGDMP"));
    // Stripped once, the copy is no backup any more.
    EXPECT_EQ(CheckAndStripManifest(copy, manifest), BackupCheck::NotABackup);
}

TEST_P(DatabaseBackupTest, AnOlderBackupIsRestoredAndUpgraded)
{
    ScopedPresenter boxes;
    // The test step leads on from version 1.
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 1");
    ASSERT_TRUE(backUp(*boxes));
    const QStringList before = optionRows();
    // For the rest of the case the only known step leads from version 1 to 2. It must be in place
    // before both the upgrade here and the restore below.
    ScopedUpgradeSteps steps({PassingUpgradeStep()});
    // Brings the live database to version 2, so the backup is now older than the database it
    // replaces.
    UpgradeSchema(kMainDatabaseName, 1);
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"升级以后", "x"});

    ScopedProgressRecorder progress;
    ASSERT_TRUE(restoreFrom(*boxes, backupFile()));
    EXPECT_EQ(boxes->last().text, "数据库成功恢复,程序将重新启动");
    EXPECT_TRUE(progress.captions().contains("正在恢复数据库....."));
    EXPECT_EQ(optionRows(), before);
    // The backup recorded version 1, so a 2 here can only come from upgrading the restored data.
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 2);
    EXPECT_EQ(InspectSchema(kMainDatabaseName), SchemaState::Complete);
    // The query fails if the column does not exist, so it checks that the step changed the tables
    // and not just the version number.
    EXPECT_TRUE(QSqlQuery(db()).exec("SELECT UPGRADE_MARK FROM KX_ROOM_TABLE"));
}

namespace {

// The texts the busy window's status line showed each time it was painted.
class PaintedStatus : public QObject {
public:
    // A filter on the application sees the events of widgets that do not exist yet. The busy
    // window is created inside the restore, where the test cannot reach it.
    PaintedStatus() { qApp->installEventFilter(this); }
    ~PaintedStatus() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        // Records a text only when it was painted on a visible label with some height, and only
        // when it differs from the last one: paints of A, A, B, A give A, B, A.
        if (event->type() == QEvent::Paint && label && label->objectName() == "StatusLabel" && label->isVisible() &&
            label->height() > 0 && !label->text().isEmpty() && (texts.isEmpty() || texts.last() != label->text()))
            texts << label->text();
        // False passes the event on; true would swallow it, and nothing would be painted.
        return false;
    }
};

}  // namespace

// The restore's busy window is painted while the restore works, its body saying what it does at
// each step, from the copy of the file to its upgrade and the swap.
TEST_P(DatabaseBackupTest, TheRestoresBusyWindowIsPaintedWithWhatItDoes)
{
    ScopedPresenter boxes;
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 1");
    ASSERT_TRUE(backUp(*boxes));
    ScopedUpgradeSteps steps({PassingUpgradeStep()});
    UpgradeSchema(kMainDatabaseName, 1);
    InstallCreationProgressWindow();
    PaintedStatus painted;
    const bool restored = restoreFrom(*boxes, backupFile());
    // Comes before the assertion, which leaves the test at once on failure and would leave the
    // window factory installed for later tests.
    SetTaskProgressFactory({});
    ASSERT_TRUE(restored) << boxes->texts().join("|").toStdString();
    // Checks that each step was painted at some time; the order is not checked.
    for (const char* step : {"正在复制备份文件", "正在检查备份文件", "正在检查恢复的数据", "正在升级备份文件的数据库结构",
                             "正在用备份文件的数据替换当前的数据库"})
        EXPECT_TRUE(painted.texts.contains(step)) << step << " in " << painted.texts.join("|").toStdString();
}

// Two refusals: a backup whose version is above the build's, and an old one whose upgrade breaks
// off half way.
TEST_P(DatabaseBackupTest, ABackupOfANewerVersionOrWhoseUpgradeFailsIsRefused)
{
    ScopedPresenter boxes;
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 1");
    {
        // A version past the build's own.
        QList<schema::UpgradeStep> past = schema::UpgradeSteps();
        // A step that changes nothing but leads one version further, so the backup is marked
        // kSchemaVersion + 1.
        past.append({schema::kSchemaVersion, "新一版", [](QSqlDatabase&) {}});
        ScopedUpgradeSteps steps(past);
        UpgradeSchema(kMainDatabaseName, 1);
        ASSERT_TRUE(backUp(*boxes));
    }
    // The block's extra step is gone again, so the live database is set back from a version the
    // build no longer knows.
    exec("UPDATE SYS_SCHEMA_VERSION_TABLE SET SCHEMA_VERSION = 1");
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"之后", "x"});
    const QStringList current = optionRows();
    EXPECT_FALSE(restoreFrom(*boxes, backupFile()));
    EXPECT_EQ(boxes->last().text, kNewerBackup);
    EXPECT_EQ(optionRows(), current);

    // A version 1 backup under steps that fail on the way to version 3.
    const QString older = backupFile() + " 1";
    {
        // The answers are queued by hand because this backup goes to a different file than
        // backupFile names.
        boxes->answer(true);
        boxes->answer(true);
        // One minute later gives a name with 12.06, so the newer-version backup at 12.05 is not
        // overwritten.
        SetBackupClock([] { return kNoon.addSecs(60); });
        ASSERT_TRUE(BackupDatabase());
        ASSERT_TRUE(QFile::rename(BackupFileName(m_folder, GCompanyName, kNoon.addSecs(60), engineOfTest()), older));
    }
    // The first step succeeds and takes the staged data to version 2; the second fails, so the
    // refusal comes with an upgrade already begun.
    ScopedUpgradeSteps steps({PassingUpgradeStep(), FailingUpgradeStep()});
    EXPECT_FALSE(restoreFrom(*boxes, older));
    // Said in Chinese; the engine's own words follow only as the detail.
    const QString said = boxes->last().text;
    // The version named is the one the backup was made with, 1, not the 2 it had reached when the
    // next step failed.
    EXPECT_TRUE(said.startsWith("备份文件的数据库结构（第1版）不能升级到本软件的版本。\r\n当前的数据库没有改变。\r\n\r\n详细信息："))
        << said.toStdString();
    EXPECT_TRUE(said.contains("NO_SUCH_UPGRADE_TABLE", Qt::CaseInsensitive)) << said.toStdString();
    EXPECT_EQ(optionRows(), current);
    // The steps ran on the staged copy, so the live database keeps its version although one step
    // had succeeded.
    EXPECT_EQ(StoredSchemaVersion(kMainDatabaseName), 1);
    expectNothingStaged();
}

TEST_P(DatabaseBackupTest, ASessionThatIsLeavingDoesNotBlockTheRestore)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "only a shared server has other workstations";
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    const QStringList backedUp = optionRows();
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"之后", "x"});
    // A workstation that closes a moment after the restore began, as the backup's own dump does.
    std::promise<void> connected;
    // The connection is opened, used and closed inside the thread because Qt allows a database
    // connection only in the thread that created it. The promise is captured by reference and
    // outlives the thread through the join below.
    std::thread leaving([&connected, location = database().location()] {
        {
            QSqlDatabase other = OpenTestConnection(Engine::PostgreSQL, location, "backup_leaving_workstation");
            connected.set_value();
            // Long enough to overlap the start of the restore, and well within the seconds the
            // server waits for other sessions to leave.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            other.close();
        }
        QSqlDatabase::removeDatabase("backup_leaving_workstation");
    });
    // Without this wait the restore could start before the other session exists, and the case
    // would pass without testing anything.
    connected.get_future().wait();
    const bool restored = restoreFrom(*boxes, backupFile());
    // Joined before any check of the result: destroying a std::thread that is still joinable ends
    // the whole process.
    leaving.join();
    EXPECT_TRUE(restored);
    EXPECT_EQ(boxes->last().text, "数据库成功恢复,程序将重新启动");
    EXPECT_EQ(optionRows(), backedUp);
}

TEST_P(DatabaseBackupTest, RestoreWithAnotherWorkstationConnectedIsRefusedAtOnce)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "only a shared server has other workstations";
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"之后", "x"});
    const QStringList current = optionRows();
    // Stays open for the rest of the case, unlike the leaving session in the case above.
    QSqlDatabase other = database().openSecondConnection("backup_other_workstation");
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(restoreFrom(*boxes, backupFile()));
    // Well below the 5 s the server would wait for the other session to leave, with room for a
    // busy machine.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(boxes->last().text, kOthersRunning);
    EXPECT_EQ(m_ended, 1);
    EXPECT_EQ(optionRows(), current);
    // The other session still answers, so the restore gave way to it and did not disconnect it.
    EXPECT_TRUE(QSqlQuery(other).exec("SELECT 1"));
    expectNothingStaged();
}

TEST_P(DatabaseBackupTest, FailedBackupKeepsTheEarlierFileAndReports)
{
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    const QByteArray earlier = readFile(backupFile());
    // Makes the data differ from the earlier backup, so a file written anew would not have the
    // same bytes.
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"以后", "1"});

    // Something in the way of the partial file makes the write fail whoever runs the test.
    ASSERT_TRUE(QDir().mkdir(PartialBackupFile(backupFile())));
    boxes->boxes.clear();
    EXPECT_FALSE(backUp(*boxes));
    EXPECT_EQ(boxes->last().text, kBackupFailed);
    EXPECT_EQ(boxes->last().kind, BoxKind::Error);
    EXPECT_EQ(readFile(backupFile()), earlier);
    QDir().rmdir(PartialBackupFile(backupFile()));
}

TEST_P(DatabaseBackupTest, ABackupThatCannotBeWrittenFailsAndKeepsTheEarlierFile)
{
    ScopedPresenter boxes;
    ASSERT_TRUE(backUp(*boxes));
    const QByteArray earlier = readFile(backupFile());
    exec("INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES (?, ?)", {"以后", "1"});
    // A path under a regular file cannot be created, whoever runs the test (root included), as a
    // folder without write permission cannot be written by anybody else.
    const QString blocker = m_scratch.path() + "/not-a-folder";
    writeFile(blocker, "x");
    // Replaces the rule that names the partial file and keeps the previous one. The new path lies
    // below a regular file, where nothing can be created.
    const PartialBackupFileRule previous =
        SetPartialBackupFileRule([blocker](const QString&) { return blocker + "/backup.part"; });
    boxes->boxes.clear();
    const bool written = backUp(*boxes);
    // Put back before the checks, so the rule does not stay for other cases whatever they find.
    SetPartialBackupFileRule(previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes->last().text, kBackupFailed);
    EXPECT_EQ(boxes->last().kind, BoxKind::Error);
    EXPECT_EQ(readFile(backupFile()), earlier);
    EXPECT_EQ(readFile(blocker), "x");
}

TEST_P(DatabaseBackupTest, FolderChoice)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;

    // A stored folder that is gone stops the backup and stays stored.
    const QString gone = m_scratch.path() + "/gone/";
    WriteRegString(kBackupFolderValue, gone);
    EXPECT_FALSE(backUp(*boxes));
    // The folder is stored with a final slash but shown without it.
    EXPECT_EQ(boxes->last().text,
              "指定保存数据备份文件的路径是:" + m_scratch.path() + "/gone\n\r此路径不存在,不能保存数据备份文件");
    EXPECT_EQ(ReadRegString(kBackupFolderValue), gone);

    // Declining the stored folder and cancelling the folder dialog.
    boxes->answer(true);
    // Declining the stored folder does not end the backup; it opens the folder dialog, for which
    // the next line queues a cancel.
    boxes->answer(false);
    dialogs.then([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    EXPECT_FALSE(BackupDatabase());
    EXPECT_EQ(boxes->last().text, "没有指定保存备份文件的位置,不能备份数据");

    // Declining and choosing another folder stores it and backs up there.
    const QString other = m_scratch.path() + "/other";
    QDir().mkpath(other);
    boxes->answer(true);
    boxes->answer(false);
    dialogs.then([other](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).setDirectory(other);
        static_cast<QFileDialog&>(dialog).selectFile(other);
        return static_cast<int>(QDialog::Accepted);
    });
    EXPECT_TRUE(BackupDatabase());
    // The dialog returned the folder without a final slash; it is stored with one, so a file name
    // can be appended to it directly.
    EXPECT_EQ(ReadRegString(kBackupFolderValue), other + "/");
    EXPECT_TRUE(QFile::exists(BackupFileName(other + "/", GCompanyName, kNoon, engineOfTest())));
    // No dialog opened without a handler queued for it. In particular, the missing folder did not
    // lead to a folder dialog.
    EXPECT_EQ(dialogs.unexpected(), 0);

    // A settings file that cannot be opened: its own message, then the backup's.
    const QString notAFolder = m_scratch.path() + "/plain-file";
    writeFile(notAFolder, "x");
    // The settings directory is now a regular file, so no settings file can be opened below it.
    qputenv("XDG_CONFIG_HOME", notAFolder.toUtf8());
    boxes->boxes.clear();
    // One answer is enough, since the stored folder cannot be read and the question about it never
    // comes. The full list of texts below confirms this.
    boxes->answer(true);
    EXPECT_FALSE(BackupDatabase());
    EXPECT_EQ(boxes->texts(), QStringList({backupQuestion(), "数据备份保存位置读取错误", "没有指定保存备份文件的位置,不能备份数据"}));
}

TEST_P(DatabaseBackupTest, DecliningTheQuestionsChangesNothing)
{
    ScopedPresenter boxes;
    boxes->answer(false);
    EXPECT_FALSE(BackupDatabase());
    // Declining is the end of it: the question is the only box, with no message after it.
    EXPECT_EQ(boxes->boxes.size(), 1u);

    ScopedModalScript dialogs;
    QSqlDatabase connection = db();
    // No file dialog is scripted here, because declining the first question must return before one
    // opens.
    boxes->answer(false);
    EXPECT_FALSE(RestoreDatabase(connection));
    boxes->answer(true);
    dialogs.then([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    EXPECT_FALSE(RestoreDatabase(connection));
    EXPECT_TRUE(connection.isOpen());
    // A restore the user breaks off is not a failed one: the connection stays open and the program
    // goes on running.
    EXPECT_EQ(m_ended, 0);
}

TEST_P(DatabaseBackupTest, FileDialogsStartInTheBackupFolder)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    QStringList startedIn;
    // Notes where the dialog starts and cancels it, so both commands can be asked without changing
    // anything. The list is held by reference and has to outlive the dialogs.
    const auto cancelNoting = [&startedIn](QDialog& dialog) {
        startedIn << static_cast<QFileDialog&>(dialog).directory().absolutePath();
        return static_cast<int>(QDialog::Rejected);
    };
    // absolutePath drops the final slash of m_folder, which the dialog's directory does not have
    // either.
    const QString folder = QDir(m_folder).absolutePath();

    // Declining the stored folder offers the choice of another, starting from the stored one.
    boxes->answer(true);
    boxes->answer(false);
    dialogs.then(cancelNoting);
    EXPECT_FALSE(BackupDatabase());

    boxes->answer(true);
    dialogs.then(cancelNoting);
    QSqlDatabase connection = db();
    EXPECT_FALSE(RestoreDatabase(connection));
    // Two entries, one from the backup's folder dialog and one from the restore's file dialog.
    EXPECT_EQ(startedIn, QStringList({folder, folder}));
    EXPECT_EQ(dialogs.unexpected(), 0);
}

// The parameterised tests above run only through this instantiation.
TENEMO_ON_EVERY_ENGINE(DatabaseBackupTest);

TEST(SafeFileNamePart, ReplacesWhatCannotStandInAFileName)
{
    // An apostrophe is allowed in a file name and is kept, so code that uses the name must quote
    // it.
    EXPECT_EQ(SafeFileNamePart("阳光'物业"), "阳光'物业");
    EXPECT_EQ(SafeFileNamePart("a/b\\c"), "a_b_c");
    // Only the leading dot is replaced, as it would make the file hidden on Unix; the second one
    // stays.
    EXPECT_EQ(SafeFileNamePart("..公司"), "_.公司");
    EXPECT_EQ(SafeFileNamePart(QString("a") + QChar(0x0a) + "b"), "a_b");
}

TEST(PostgresTool, PasswordTravelsInAPasswordFileInMemory)
{
    const QString name = "pg_tool_test";
    PostgresToolRun run;
    QString passwordFile;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName("db.example");
        db.setPort(5433);
        db.setUserName("clerk");
        db.setPassword("s3cret:pw");
        {
            TPostgresTool tool(db);
            // Builds the arguments and the environment without starting a program, so the
            // connection never has to be opened and the host need not exist.
            run = tool.invocation("pg_dump", {"--format=custom", "--file=/tmp/x"}, "TenemoDataBase");
            passwordFile = run.environment.value("PGPASSFILE");
            ASSERT_FALSE(passwordFile.isEmpty());
            // In memory only: nothing a kill could leave on a disk.
            EXPECT_TRUE(QFile::symLinkTarget(passwordFile).startsWith("/memfd:")) << passwordFile.toStdString();
            // The file holds the password, so neither the group nor others may have any right to
            // it.
            const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            EXPECT_EQ(QFile::permissions(passwordFile) & others, QFile::Permissions());
            EXPECT_TRUE(QFile::permissions(passwordFile) & QFile::ReadOwner);
            // A colon separates the fields of a password file, so the one inside the password must
            // be escaped with a backslash. The stars let the entry match whatever host, port and
            // database the tool connects to.
            EXPECT_EQ(readFile(passwordFile), "*:*:*:clerk:s3cret\\:pw\n");
            // The child program reads it where PGPASSFILE names it.
            EXPECT_EQ(tool.run("sh", {"-c", "grep -qxF '*:*:*:clerk:s3cret\\:pw' \"$PGPASSFILE\""}, "x"),
                      ToolOutcome::Done);
        }
        // The tool is gone and its file with it. The link target is compared, not mere existence,
        // since the number of a closed descriptor can be given to another file.
        EXPECT_FALSE(QFile::symLinkTarget(passwordFile).startsWith("/memfd:tenemo-pgpass"));
    }
    QSqlDatabase::removeDatabase(name);
    // Other users can see a program's arguments in a process listing, so the password may not
    // appear there.
    EXPECT_FALSE(run.arguments.join(' ').contains("s3cret"));
    // The password is not passed through the environment either; that holds only the path of the
    // file.
    EXPECT_FALSE(run.environment.contains("PGPASSWORD"));
    EXPECT_EQ(run.environment.value("PGHOST"), "db.example");
    EXPECT_EQ(run.environment.value("PGPORT"), "5433");
    EXPECT_EQ(run.environment.value("PGUSER"), "clerk");
    EXPECT_EQ(run.environment.value("PGDATABASE"), "TenemoDataBase");
}

}  // namespace
