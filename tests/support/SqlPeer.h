#pragma once
// A second workstation in a process of its own (support/peer/SqlPeerMain.cpp), for races that
// must run against another process: SQLite lets a second connection of one process write only
// after the first has ended its transaction, so a lock is shown to hold only from outside.

#include "support/TestDatabase.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class SqlPeer {
public:
    // Starts the peer on `database`: it runs `statements` in one transaction and holds it for
    // `holdMs` milliseconds before it commits.
    SqlPeer(const TestDatabase& database, const QStringList& statements, int holdMs = 0);
    ~SqlPeer();
    SqlPeer(const SqlPeer&) = delete;
    SqlPeer& operator=(const SqlPeer&) = delete;

    // Waits until the peer's statements ran and its transaction holds their locks; false when it
    // failed or did not get there within `timeoutMs`.
    bool waitHeld(int timeoutMs = 20000);
    // Waits for the peer to end; true when it committed. `output()` is what it said.
    bool finish(int timeoutMs = 30000);
    // Whether the peer has ended by now (a peer that waits on a lock has not).
    bool ended() const;
    QString output() const { return m_output; }
    // Rows its last statement touched, once it committed; -1 before.
    int rowsTouched() const;

private:
    void readOutput();

    std::unique_ptr<QProcess> m_process;
    QString m_output;
};

// A question's answer for a scripted presenter (`onQuestion`): while the question is on screen,
// another workstation runs `statements` and commits.
inline std::function<void(const QString&)> PeerCommitsWhileAsked(const TestDatabase& database, QStringList statements)
{
    return [&database, statements = std::move(statements)](const QString&) {
        SqlPeer other(database, statements);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
    };
}
