#pragma once
// The test server as the program sees it, between the two a relay that can stop as the server
// does: a fast stop ends every session with the server's own last words (SQLSTATE 57P01, what a
// fast shutdown sends each backend), an immediate stop cuts them without a word. After either no
// new session gets through. The main connection is moved onto the relay to run a window up to the
// moment the server goes, and back onto the test server when the relay ends.

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

enum class ServerStop { Fast, Immediate };

class StoppableServer {
public:
    StoppableServer();
    ~StoppableServer();
    StoppableServer(const StoppableServer&) = delete;
    StoppableServer& operator=(const StoppableServer&) = delete;

    // Reopens the main connection (on the database it has open) through the relay.
    void takeOverMainConnection();
    // Stops as the server would; returns once every session has ended.
    void stop(ServerStop how);

private:
    void serve();

    QTemporaryDir m_folder;
    int m_listener = -1;
    std::atomic<bool> m_quit{false};
    std::atomic<int> m_stop{-1};  // a pending ServerStop, or -1
    std::atomic<bool> m_stopped{false};
    bool m_tookOver = false;
    std::thread m_thread;
};
