// A real deadlock between this workstation and another one: two rows locked in opposite orders.
// The other workstation looks for a deadlock only after a minute, so the server always ends this
// workstation's statement, a second after it began to wait.
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/ErrorReport.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The other workstation: it changes row 2, waits until this one waits on it, and then asks for
// row 1, which this one holds, closing the circle.
const QStringList kOtherWorkstation{
    "SET LOCAL deadlock_timeout = '60s'",
    "UPDATE KX_TEST_TABLE SET V = V + 10 WHERE ID = 2",
    "DO $$ BEGIN FOR i IN 1..2000 LOOP EXIT WHEN EXISTS (SELECT 1 FROM pg_locks l WHERE NOT l.granted AND "
    "pg_backend_pid() = ANY (pg_blocking_pids(l.pid))); PERFORM pg_sleep(0.01); END LOOP; END $$",
    "UPDATE KX_TEST_TABLE SET V = V + 10 WHERE ID = 1"};

bool waitUntil(const std::function<bool()>& reached, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!reached()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

class DeadlockTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (engine() != Engine::PostgreSQL)
            GTEST_SKIP() << "SQLite writes under one lock of the whole file: a second writer waits for it or "
                            "gives up, and no two workstations ever hold rows the other one waits for";
        exec("CREATE TABLE KX_TEST_TABLE (ID INTEGER PRIMARY KEY, V INTEGER NOT NULL)");
        exec("INSERT INTO KX_TEST_TABLE VALUES (1, 0)");
        exec("INSERT INTO KX_TEST_TABLE VALUES (2, 0)");
    }

    // Row 2 is being changed by a transaction that has not ended: the other workstation's.
    static bool rowTwoHeld()
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT CAST(xmax AS TEXT) FROM KX_TEST_TABLE WHERE ID = 2")
                   .toString() != "0";
    }

    static QStringList values()
    {
        QStringList texts;
        auto query = OpenSelectQuery(kMainDatabaseName, "SELECT V FROM KX_TEST_TABLE ORDER BY ID");
        for (bool more = query->isValid(); more; more = query->next())
            texts << query->value(0).toString();
        return texts;
    }

    static int deadlocksSeen()
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()")
            .toInt();
    }
};

TEST_P(DeadlockTest, AnActionADeadlockEndsFailsWholeWithTheChineseSentence)
{
    ScopedPresenter boxes;
    std::unique_ptr<SqlPeer> other;
    try {
        SqlTransaction transaction(kMainDatabaseName);
        ExecBound(kMainDatabaseName, "UPDATE KX_TEST_TABLE SET V = V + 1 WHERE ID = 1");
        other = std::make_unique<SqlPeer>(database(), kOtherWorkstation);
        ASSERT_TRUE(waitUntil(rowTwoHeld)) << other->output().toStdString();
        ExecBound(kMainDatabaseName, "UPDATE KX_TEST_TABLE SET V = V + 1 WHERE ID = 2");
        transaction.commit();
        ADD_FAILURE() << "the action was not ended";
    } catch (...) {
        ReportException(nullptr, std::current_exception());
    }
    EXPECT_EQ(boxes->texts(), QStringList{kDatabaseBusyText});
    EXPECT_TRUE(boxes->textsInTransaction().isEmpty()) << "said after the rollback";
    ASSERT_TRUE(other->finish()) << other->output().toStdString();
    // The other workstation's changes stand, and nothing of the ended action: not its first row either.
    EXPECT_EQ(values(), QStringList({"10", "10"}));
}

TEST_P(DeadlockTest, AStatementOnItsOwnThatADeadlockEndsRunsOnceMore)
{
    const int before = deadlocksSeen();
    SqlPeer other(database(), kOtherWorkstation);
    ASSERT_TRUE(waitUntil(rowTwoHeld)) << other.output().toStdString();
    // One statement outside any transaction: it changes row 1, then waits for row 2.
    EXPECT_NO_THROW(ExecBound(kMainDatabaseName, "UPDATE KX_TEST_TABLE SET V = V + 1 WHERE ID IN (1, 2)"));
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    EXPECT_EQ(values(), QStringList({"11", "11"}));
    // The server's count shows the deadlock did end a statement, and the other workstation's was
    // not it: this one ran again and went through.
    EXPECT_TRUE(waitUntil([before] { return deadlocksSeen() > before; }, 10000)) << "no deadlock was seen";
}

TENEMO_ON_EVERY_ENGINE(DeadlockTest);

}  // namespace
