/*
 * Provokes or throws failures and checks the exact message boxes that ReportException makes of
 * them. An action runs inside reportFailure, which catches what it throws, reports it under a
 * scripted presenter and returns the box texts. Failures arise in two ways: run() executes SQL
 * that the engine itself refuses, and hand-thrown exceptions carry a chosen code or text, so a
 * sentence can be checked on an engine that would not raise that error. The fixture's tables P and
 * C supply the key, the reference and the width to violate. Where the engines behave differently,
 * the tests branch on engine().
 */
#include "foundation/Errors.h"
#include "foundation/ProgramTermination.h"
#include "foundation/SqlHelpers.h"
#include "foundation/ValueCheck.h"
#include "framework/ErrorReport.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Runs a statement expected to fail and reports the failure as the application would.
QStringList reportFailure(const std::function<void()>& action)
{
    // The presenter collects the boxes, so the result lists their texts in order. Comparing it
    // with a one-element list therefore also proves that no second box came up.
    ScopedPresenter boxes;
    try {
        action();
        // An action that throws nothing yields an empty list, just like an exception that is
        // reported silently. Recording the failure here keeps the two apart for tests that expect
        // no box.
        ADD_FAILURE() << "the action did not fail";
    } catch (...) {
        ReportException(nullptr, std::current_exception());
    }
    return boxes->texts();
}

// Looks the connection up by name instead of using the fixture, so lambdas that capture nothing
// can call it. The statement text travels with the error into the exception.
void run(const QString& sql)
{
    QSqlQuery query(QSqlDatabase::database(kMainDatabaseName));
    if (!query.exec(sql))
        throw EDatabaseError(query.lastError(), sql);
}

// C's row points at P's row 1, so that row can be neither inserted again nor deleted. NAME holds
// four characters, which makes an eight-character name too long where the engine enforces widths.
class ErrorReportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the exec calls below need its database.
        DatabaseTest::SetUp();
        exec("CREATE TABLE P (ID INT PRIMARY KEY, NAME VARCHAR(4))");
        exec("CREATE TABLE C (ID INT PRIMARY KEY, P_ID INT REFERENCES P (ID))");
        exec("INSERT INTO P VALUES (1, 'a')");
        exec("INSERT INTO C VALUES (1, 1)");
    }
};

TEST_P(ErrorReportTest, RealErrorsBecomeTheirFixedSentences)
{
    EXPECT_EQ(reportFailure([] { run("INSERT INTO P VALUES (1, 'b')"); }), QStringList{"数据库主键重复"});
    EXPECT_EQ(reportFailure([] { run("DELETE FROM P WHERE ID = 1"); }),
              QStringList{"其它的数据库表中存在对该纪录的引用,纪录不能删除"});
    // No statement is run here. The code alone selects the sentence, and the English text passed
    // along must not appear.
    EXPECT_EQ(reportFailure([] { throw EDatabaseError(kRowChangedCode, "no row affected"); }),
              QStringList{"数据已被其它用户修改,请重新查找刷新该记录,查看其它用户修改后的数据"});
    if (engine() == Engine::PostgreSQL) {  // SQLite keeps no widths; the dataset layer checks them
        EXPECT_EQ(reportFailure([] { run("INSERT INTO P VALUES (2, 'abcdefgh')"); }),
                  QStringList{"数据太大,不能保存数据"});
    }
    // Thrown by hand and outside the branch, so the sentence for an oversized value is also
    // checked on SQLite.
    EXPECT_EQ(reportFailure([] { throw EDatabaseError(kValueTooLargeCode, "too wide"); }),
              QStringList{"数据太大,不能保存数据"});
}

TEST_P(ErrorReportTest, AnEngineRefusingAValueIsSaidInTheSentenceOfTheValueCheck)
{
    // NUMERIC(6,2) leaves four digits before the point, so 123456 overflows it.
    exec("CREATE TABLE V (ID INT PRIMARY KEY, AMOUNT NUMERIC(6,2), MADE DATE)");
    if (engine() == Engine::PostgreSQL) {  // SQLite stores what it is given; the value check refuses first
        EXPECT_EQ(reportFailure([] { run("INSERT INTO V (ID, AMOUNT) VALUES (1, 123456)"); }),
                  QStringList{ValueFaultText(ValueFault::TooLarge, {})});
        // The thirtieth of February is well formed but does not exist, while 'soon' below is no
        // date at all. Both must end in the same sentence.
        EXPECT_EQ(reportFailure([] { run("INSERT INTO V (ID, MADE) VALUES (1, '2024-02-30')"); }),
                  QStringList{ValueFaultText(ValueFault::NotADate, {})});
        EXPECT_EQ(reportFailure([] { run("INSERT INTO V (ID, MADE) VALUES (1, 'soon')"); }),
                  QStringList{ValueFaultText(ValueFault::NotADate, {})});
    }
    // Just the number of boxes is checked. One box means the code was recognised, since an unknown
    // database error brings up a second, technical box.
    for (const char* code : {"22003", "22008", "22007"})
        EXPECT_EQ(reportFailure([code] { throw EDatabaseError(code, "English text"); }).size(), 1);
    // EValueRefused already carries a sentence meant for the user, and it must come through
    // unchanged.
    EXPECT_EQ(reportFailure([] { throw EValueRefused("面积超出范围,整数部分最多20位"); }),
              QStringList{"面积超出范围,整数部分最多20位"});
}

TEST_P(ErrorReportTest, AnEmptyRequiredColumnAndADeadlockAreSaidInChinese)
{
    exec("CREATE TABLE R (ID INT PRIMARY KEY, ROOM_ID VARCHAR(4) NOT NULL)");
    // The engine's own refusal, whichever engine: the column as the required field.
    EXPECT_EQ(reportFailure([] { run("INSERT INTO R (ID) VALUES (1)"); }), QStringList{"ROOM_ID必须有一个值"});
    // The column name is taken out of the engine's English message and put in capitals:
    // "charge_month" becomes CHARGE_MONTH. The relation name "t", quoted in the same message, must
    // not be picked instead.
    EXPECT_EQ(reportFailure([] {
                  throw EDatabaseError("23502", "null value in column \"charge_month\" of relation \"t\" violates "
                                                "not-null constraint");
              }),
              QStringList{"CHARGE_MONTH必须有一个值"});
    EXPECT_EQ(reportFailure([] { throw EDatabaseError(kDeadlockCode, "deadlock detected"); }),
              QStringList{kDatabaseBusyText});
}

// A database that may not be written and a full disk are said by their cause, without the engine's
// English words: a read-only file or folder with the advice on its rights, a server that takes no
// writes (a standby, a session or role set to read only) as such, with no word of local files.
TEST_P(ErrorReportTest, AReadOnlyDatabaseAndAFullDiskAreSaidByTheirCause)
{
    // The expected texts come from DatabaseErrorText, so the comparisons below check which kind an
    // error is given. Only the server sentence has part of its wording checked here.
    const QString readOnly = DatabaseErrorText(DatabaseErrorKind::ReadOnly);
    const QString readOnlyServer = DatabaseErrorText(DatabaseErrorKind::ReadOnlyServer);
    EXPECT_TRUE(readOnlyServer.startsWith("数据库服务器只允许读取数据")) << readOnlyServer.toStdString();
    EXPECT_FALSE(readOnlyServer.contains("文件"));
    const QString full = DatabaseErrorText(DatabaseErrorKind::DiskFull);
    // Both settings act on this connection. The PostgreSQL one applies to transactions that begin
    // after it, so the insert below already runs in a read-only one.
    exec(engine() == Engine::SQLite ? "PRAGMA query_only = 1" : "SET default_transaction_read_only = on");
    EXPECT_EQ(reportFailure([] { run("INSERT INTO P VALUES (5, 'x')"); }),
              QStringList{engine() == Engine::SQLite ? readOnly : readOnlyServer});
    // Writing must be allowed again before the SQLite branch creates its table.
    exec(engine() == Engine::SQLite ? "PRAGMA query_only = 0" : "SET default_transaction_read_only = off");
    if (engine() == Engine::SQLite) {
        // The file may grow no further: the engine's own "database or disk is full".
        exec("CREATE TABLE F (ID INT PRIMARY KEY, BODY TEXT)");
        // The limit is set to the number of pages the database has now. A body of 100000
        // characters needs further pages, so the insert fails as on a full disk, without filling a
        // real one.
        QSqlQuery pages(db());
        ASSERT_TRUE(pages.exec("PRAGMA page_count") && pages.next());
        exec("PRAGMA max_page_count = " + pages.value(0).toString());
        EXPECT_EQ(reportFailure([] { run("INSERT INTO F VALUES (1, printf('%.*c', 100000, 'x'))"); }),
                  QStringList{full});
    }
    // Codes of both engines are tried whichever engine is running: 53100 and 13 must both give the
    // disk-full sentence, while 25006 speaks of the server and 8 of the local file.
    for (const auto& [code, text] : {std::pair{"53100", full}, std::pair{"13", full}, std::pair{"25006", readOnlyServer},
                                     std::pair{"8", readOnly},
                                     std::pair{"42501", DatabaseErrorText(DatabaseErrorKind::NoWriteRight)}})
        EXPECT_EQ(reportFailure([code] { throw EDatabaseError(code, "English text"); }), QStringList{text}) << code;
}

TEST_P(ErrorReportTest, OpenFailureAndTablesInUse)
{
    // Opens a connection under a name of its own, which leaves the main connection of the test
    // alone.
    const auto openMissing = [this] {
        QSqlDatabase db = QSqlDatabase::addDatabase(engine() == Engine::SQLite ? "QSQLITE" : "QPSQL", "missing");
        if (engine() == Engine::SQLite) {
            // SQLite creates a missing file but not the folders above it, so this path cannot be
            // opened.
            db.setDatabaseName(TestScratchFolder() + "/no/such/folder/x.db");
        } else {
            db.setHostName(qEnvironmentVariable("TENEMO_TEST_PGHOST"));
            db.setUserName(qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres"));
            db.setDatabaseName("no_such_database");
        }
        const bool opened = db.open();
        // The error is copied before the handle is let go. Qt wants no QSqlDatabase object to
        // refer to a connection when it is removed, hence the assignment of an empty one. The
        // throw waits until this is done, so the name "missing" is free again.
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("missing");
        if (!opened)
            throw EDatabaseError(error);
    };
    EXPECT_EQ(reportFailure(openMissing), QStringList{"数据库打开过程发生错误"});

    if (engine() == Engine::SQLite) {
        // Dropping a table while a statement still reads it.
        QSqlQuery reader(db());
        // P has one row, and the reader stops on it without reading on to the end. Its statement
        // therefore stays active and keeps the tables in use.
        ASSERT_TRUE(reader.exec("SELECT ID FROM P"));
        ASSERT_TRUE(reader.next());
        // C goes before P because it refers to it.
        EXPECT_EQ(reportFailure([] { run("DROP TABLE C"); run("DROP TABLE P"); }), QStringList{"有未关闭的数据表"});
    } else {
        // Dropping the database this connection has open.
        const QString name = database().location();
        // PostgreSQL refuses to drop the database that the session itself is connected to, so no
        // second connection is needed.
        EXPECT_EQ(reportFailure([name] { run("DROP DATABASE " + name); }), QStringList{"有未关闭的数据表"});
    }
}

TEST_P(ErrorReportTest, UnknownDatabaseErrorShowsTechnicalBoxToo)
{
    // Uses the presenter directly because the kinds of the boxes matter here, and reportFailure
    // returns texts only.
    ScopedPresenter boxes;
    try {
        run("SELECT NO_SUCH_COLUMN FROM P");
    } catch (...) {
        ReportException(nullptr, std::current_exception());
    }
    // An assertion that stops the test, since the lines below index both boxes.
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[0].kind, BoxKind::Information);
    EXPECT_EQ(boxes->boxes[0].text, "数据库操作错误");
    EXPECT_EQ(boxes->boxes[1].kind, BoxKind::Error);
    EXPECT_TRUE(boxes->boxes[1].text.startsWith("EDatabaseError:ErrorCode: ("));
}

// A connection whose server side has ended (or that is closed) says so on its next statement and
// ends the program, once.
TEST_P(ErrorReportTest, ALostConnectionIsToldAndEndsTheProgram)
{
    if (engine() == Engine::PostgreSQL) {
        // Asked on the main connection, so the number is that of the server process to be ended.
        const QString backend = SelectFirstValue(kMainDatabaseName, "SELECT pg_backend_pid()").toString();
        QSqlDatabase other = database().openSecondConnection("lost_other");
        // The second argument makes the server wait up to 5000 milliseconds for the process to
        // end. Without the wait the next statement could still find the connection alive.
        ASSERT_TRUE(QSqlQuery(other).exec("SELECT pg_terminate_backend(" + backend + ", 5000)"));
    } else {
        db().close();
    }
    int ended = 0;
    // The hook counts the requests to end the program. The earlier hook is kept so that it can be
    // put back.
    const TerminationHook previous = SetTerminationHook([&ended] { ++ended; });
    // As the program's statements run: on the connection as it is, never reopened.
    const QStringList told = reportFailure([] {
        // The false matters: by default QSqlDatabase::database opens a closed connection again,
        // and the loss would go unnoticed.
        QSqlQuery query(QSqlDatabase::database(kMainDatabaseName, false));
        if (!query.exec("SELECT ID FROM P"))
            throw EDatabaseError(query.lastError());
    });
    // A second loss after the first must bring no further box and no further call of the hook.
    const QStringList again = reportFailure([] { throw EDatabaseError("57P01", "terminating connection"); });
    // The hook and the termination request are state shared beyond this test, so both are reset
    // before the results are checked.
    SetTerminationHook(previous);
    ClearTerminationRequest();
    EXPECT_EQ(told, QStringList{"与数据库服务器的连接已断开，各窗口中还没有保存的修改都没有保存。\r\n"
                                "程序将结束，请确认数据库服务器正常运行后重新启动本软件"});
    EXPECT_TRUE(again.isEmpty());
    EXPECT_EQ(ended, 1);
}

// Another connection holding a write on the SQLite file: the clerk is told to try again.
TEST_P(ErrorReportTest, ABusySqliteDatabaseSaysAnotherProgramIsWriting)
{
    if (engine() != Engine::SQLite)
        GTEST_SKIP() << "a file that another program writes";
    QSqlDatabase other = database().openSecondConnection("busy_other");
    // BEGIN IMMEDIATE takes the write lock at once, so the insert on the main connection meets it.
    ASSERT_TRUE(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
    ASSERT_TRUE(QSqlQuery(other).exec("INSERT INTO P VALUES (7, 'w')"));
    // A short wait of 50 milliseconds lets the refusal come quickly.
    exec("PRAGMA busy_timeout = 50");
    EXPECT_EQ(reportFailure([] { run("INSERT INTO P VALUES (8, 'x')"); }), QStringList{kDatabaseBusyText});
    ASSERT_TRUE(QSqlQuery(other).exec("ROLLBACK"));
}

TENEMO_ON_EVERY_ENGINE(ErrorReportTest);

TEST(ErrorReport, ConvertAbortAndOtherExceptions)
{
    // The reported sentence names the expected date format and leaves out the rejected value.
    EXPECT_EQ(reportFailure([] { throw EConvertError("'2024-13-01' is not a valid date"); }),
              QStringList{"请按格式YYYY-MM-DD 输入日期"});
    // EAbort stands for a silent stop, so it must produce no box.
    EXPECT_TRUE(reportFailure([] { throw EAbort(); }).isEmpty());
    ScopedPresenter boxes;
    try {
        throw std::out_of_range("index 7");
    } catch (...) {
        ReportException(nullptr, std::current_exception());
    }
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().kind, BoxKind::Error);
    // For an exception outside the application's own types, the box shows the type name, a colon
    // and the text of what().
    EXPECT_EQ(boxes->last().text, "std::out_of_range:index 7");
}

}  // namespace
