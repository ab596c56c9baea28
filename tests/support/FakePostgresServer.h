#pragma once
// A PostgreSQL server that answers in Chinese: it listens on a Unix socket in a folder of its own,
// hands connections to the database "postgres" through to the test server (when one runs), and
// refuses every other connection with a fixed error, as a server in another language would.

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

class FakePostgresServer {
public:
    // `sqlState` and `message` form the refusal; `realFolder` is the socket folder of the server
    // that serves "postgres" (empty: those are refused as well).
    FakePostgresServer(QString sqlState, QString message, QString realFolder);
    ~FakePostgresServer();
    FakePostgresServer(const FakePostgresServer&) = delete;
    FakePostgresServer& operator=(const FakePostgresServer&) = delete;

    // The folder to give as the host.
    QString folder() const { return m_folder.path(); }
    bool listening() const { return m_listener >= 0; }
    int refused() const { return m_refused; }

private:
    void serve();
    void answer(int client);

    QString m_state, m_message, m_realFolder;
    QTemporaryDir m_folder;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_refused{0};
    std::thread m_thread;
};
