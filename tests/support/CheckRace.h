#pragma once
// Another workstation's save of values a duplicate test compares, caught between its write and its
// commit: it takes the test's named locks (on PostgreSQL; SQLite's write lock serves there), runs
// its statements and holds them uncommitted for `holdMs`. A save of the same values started
// meanwhile must wait for it and then find what it stored.

#include "foundation/OwnerHold.h"
#include "support/SqlPeer.h"

#include <memory>

inline std::unique_ptr<SqlPeer> OtherWorkstationSaves(const TestDatabase& database, const QStringList& lockNames,
                                                      const QStringList& writes, int holdMs = 1500)
{
    QStringList statements;
    if (database.engine() == Engine::PostgreSQL)
        for (const QString& name : lockNames)
            statements << QString("SELECT pg_advisory_xact_lock(%1)").arg(NamedLockKey(name));
    statements << writes;
    auto peer = std::make_unique<SqlPeer>(database, statements, holdMs);
    EXPECT_TRUE(peer->waitHeld()) << peer->output().toStdString();
    return peer;
}
