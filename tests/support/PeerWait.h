#pragma once
// That another workstation's statements wait for a transaction of this one: they are started in
// a peer process while the transaction holds its locks, must not have run a while later, and
// must run once the transaction commits.

#include "foundation/Dialect.h"
#include "support/SqlPeer.h"

#include <gtest/gtest.h>

inline ::testing::AssertionResult PeerWaitsUntilCommit(const TestDatabase& database, SqlTransaction& transaction,
                                                       const QStringList& statements, int waitMs = 700)
{
    SqlPeer peer(database, statements);
    // Its statements ran within the time, or it failed: either way it did not wait.
    const bool ranThrough = peer.waitHeld(waitMs) || peer.output().contains("ERROR");
    transaction.commit();
    const bool ran = peer.finish();
    if (ranThrough)
        return ::testing::AssertionFailure() << "the peer did not wait: " << peer.output().toStdString();
    if (!ran)
        return ::testing::AssertionFailure() << "the peer failed after the commit: " << peer.output().toStdString();
    return ::testing::AssertionSuccess();
}

// The same where the statements need not run afterwards: on PostgreSQL they must give up on their
// own lock timeout while the transaction holds the row, which no slow start of the peer can pass;
// on SQLite as above.
inline ::testing::AssertionResult PeerIsHeldOff(const TestDatabase& database, SqlTransaction& transaction,
                                                const QStringList& statements)
{
    if (database.engine() != Engine::PostgreSQL)
        return PeerWaitsUntilCommit(database, transaction, statements);
    SqlPeer peer(database, QStringList{"SET LOCAL lock_timeout = '400ms'"} + statements);
    const bool ran = peer.finish();
    transaction.commit();
    if (ran)
        return ::testing::AssertionFailure() << "the peer did not wait: " << peer.output().toStdString();
    return ::testing::AssertionSuccess();
}
