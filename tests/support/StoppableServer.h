#pragma once
// The test server as the program sees it, between the two a relay that can stop as the server
// does: a fast stop ends every session with the server's own last words (a fatal error 57P01,
// what a fast shutdown sends each backend), an immediate stop with the warning 57P01 an immediate
// shutdown sends before it cuts the session. After either no new session gets through. A test of
// what the real server does on its way out runs its own (PrivatePostgresServer.h). The main connection is moved onto the relay to run a window up to the
// moment the server goes, and back onto the test server when the relay ends.

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <thread>

enum class ServerStop { Fast, Immediate };

class StoppableServer {
public:
    StoppableServer();
    ~StoppableServer();
    StoppableServer(const StoppableServer&) = delete;
    StoppableServer& operator=(const StoppableServer&) = delete;

    // The relay's socket folder, the host name a connection through it uses.
    QString host() const { return m_folder.path(); }
    // Reopens the main connection (on the database it has open) through the relay.
    void takeOverMainConnection();
    // Stops as the server would; returns once every session has ended.
    void stop(ServerStop how);
    // From now on refuses new sessions to databases whose name starts with `prefix`, as a
    // server that is shutting down refuses every new session, and keeps the others going.
    void refuseDatabases(const QString& prefix);

private:
    void serve();
    // The session's start sent on to the server, or refused; -1 when it does not go through.
    int admit(int client);

    QTemporaryDir m_folder;
    int m_listener = -1;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_stop{-1};  // a pending ServerStop, or -1
    std::atomic<bool> m_stopped{false};
    bool m_tookOver = false;
    std::mutex m_lock;
    QString m_refused;  // guarded by m_lock
    std::thread m_thread;
};
