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
