/*
 * Checks the database helpers that keep a record from being written under an owner another user
 * has just deleted. Each test starts from one owner row P1 and an empty table of children, then
 * plays the two sides against each other: a transaction of its own, and either a peer working on
 * the same database or a second transaction. The order is the point: the owner is held inside an
 * open transaction first, the child is written next, and the commit lets a waiting delete go on. A
 * refusal arrives as ERefused carrying the caller's own message.
 */
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/OwnerHold.h"
#include "foundation/SqlHelpers.h"
#include "support/SqlPeer.h"
#include "support/TestDatabase.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

class OwnerHoldTest : public DatabaseTest {
protected:
    // The base class sets up the database first, since exec needs it. CHILDREN declares no foreign
    // key, so the engine itself would accept a child of a missing owner; what the tests see comes
    // from the hold alone.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE OWNERS (ID VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20))");
        exec("CREATE TABLE CHILDREN (ID VARCHAR(10) PRIMARY KEY, OWNER_ID VARCHAR(10))");
        exec("INSERT INTO OWNERS VALUES ('P1', 'project')");
    }
    const QString db = kMainDatabaseName;
    const QString gone = "该物业项目已被其它用户删除，请刷新项目树";

    // The text is appended as it stands, so a caller may pass a condition along with the name, as
    // in "CHILDREN WHERE OWNER_ID = 'P1'".
    int count(const QString& table)
    {
        return SelectFirstValue(db, "SELECT COUNT(*) FROM " + table).toInt();
    }
};

TEST_P(OwnerHoldTest, AWriteUnderAnOwnerDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    // The peer has to finish before the transaction opens; the owner is then already gone when
    // HoldOwner looks for it.
    SqlPeer remover(database(), {"DELETE FROM OWNERS WHERE ID = 'P1'"});
    ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
    try {
        SqlTransaction transaction(db);
        // Throws here, so the insert and the commit are skipped and the transaction is left
        // uncommitted.
        HoldOwner(db, "OWNERS", "ID", "P1", gone);
        ExecBound(db, "INSERT INTO CHILDREN VALUES ('C1', 'P1')");
        transaction.commit();
        FAIL() << "written under a deleted owner";
    } catch (const ERefused& e) {
        EXPECT_EQ(e.engineText(), gone);
    }
    EXPECT_EQ(count("CHILDREN"), 0);
}

TEST_P(OwnerHoldTest, TheOwnersDeleteWaitsForAWriteUnderIt)
{
    SqlTransaction transaction(db);
    HoldOwner(db, "OWNERS", "ID", "P1", gone);
    SqlPeer remover(database(), {"DELETE FROM OWNERS WHERE ID = 'P1'"});
    // Gives the peer time to reach the row held above. Its finish() is asked for only after the
    // commit, because the delete cannot end while this transaction holds the owner.
    QThread::msleep(700);
    EXPECT_FALSE(remover.ended()) << "the delete did not wait: " << remover.output().toStdString();
    ExecBound(db, "INSERT INTO CHILDREN VALUES ('C1', 'P1')");
    transaction.commit();
    ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
}

TEST_P(OwnerHoldTest, TheOwnersDeleteHeldFirstSeesTheWriteThatWentBefore)
{
    // The delete's own lock comes before its look for children, so a child committed while it
    // waited is found and the owner stays.
    SqlTransaction transaction(db);
    HoldOwner(db, "OWNERS", "ID", "P1", gone);
    ExecBound(db, "INSERT INTO CHILDREN VALUES ('C1', 'P1')");
    transaction.commit();
    SqlTransaction removal(db);
    ASSERT_TRUE(LockOwnerRow(db, "OWNERS", "ID", "P1"));
    EXPECT_EQ(count("CHILDREN WHERE OWNER_ID = 'P1'"), 1);
    // Rolling back leaves P1 in place for the next step, where the delete and the lock share one
    // transaction: LockOwnerRow reports a missing row by returning false, where HoldOwner throws.
    removal.rollback();
    SqlTransaction late(db);
    ExecBound(db, "DELETE FROM OWNERS WHERE ID = 'P1'");
    EXPECT_FALSE(LockOwnerRow(db, "OWNERS", "ID", "P1"));
}

// A total meter is keyed by its project and its item: an owner of several columns is there only
// where every column matches.
TEST_P(OwnerHoldTest, AnOwnerOfSeveralKeyColumnsIsFoundOnlyWhereAllOfThemMatch)
{
    SqlTransaction transaction(db);
    HoldOwner(db, "OWNERS", QStringList{"ID", "NAME"}, QVariantList{"P1", "project"}, gone);
    try {
        HoldOwner(db, "OWNERS", QStringList{"ID", "NAME"}, QVariantList{"P1", "other"}, gone);
        FAIL() << "held an owner of which one column differs";
    } catch (const ERefused& e) {
        EXPECT_EQ(e.engineText(), gone);
    }
    // Two columns with one value is a mistake in the call, not a deleted owner, so it raises a
    // different exception from the mismatch above.
    EXPECT_THROW(HoldOwner(db, "OWNERS", QStringList{"ID", "NAME"}, QVariantList{"P1"}, gone), EInvalidOperation);
}

TEST_P(OwnerHoldTest, HoldingOutsideATransactionIsAProgrammingFault)
{
    EXPECT_THROW(HoldOwner(db, "OWNERS", "ID", "P1", gone), EInvalidOperation);
}

TEST_P(OwnerHoldTest, AnUpdateThatMustTouchARowAndTouchesNoneIsRefused)
{
    const QString message = "该记录已被其它用户删除或在其它窗口被删除";
    ExecTouchingRow(db, "UPDATE OWNERS SET NAME = ? WHERE ID = ?", {"renamed", "P1"}, message);
    try {
        // The statement itself succeeds, but no row has the ID P9. The count of touched rows, 1
        // for P1 and 0 here, decides the refusal.
        ExecTouchingRow(db, "UPDATE OWNERS SET NAME = ? WHERE ID = ?", {"renamed", "P9"}, message);
        FAIL() << "an update of no row passed";
    } catch (const ERefused& e) {
        EXPECT_EQ(e.engineText(), message);
    }
}

TENEMO_ON_EVERY_ENGINE(OwnerHoldTest);

}  // namespace
