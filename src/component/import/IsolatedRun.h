#pragma once
// Runs a piece of work in a child process of its own and hands back the bytes it wrote. For
// libraries that parse outside files and can crash on a damaged one: the crash ends the child,
// and the program is told the work did not complete instead of dying with it.

#include <QByteArray>
#include <cstddef>
#include <functional>

// Where the child's work writes; buffered, sent to the parent through a pipe.
class IsolatedOutput {
public:
    explicit IsolatedOutput(int fd) : m_fd(fd) {}
    void write(const char* data, std::size_t size);
    void write(const QByteArray& bytes) { write(bytes.constData(), static_cast<std::size_t>(bytes.size())); }
    void flush();

private:
    int m_fd;
    QByteArray m_buffer;
};

struct IsolatedResult {
    QByteArray output;
    // The work returned and the child exited normally; false after a crash, a throw, or a child
    // that wrote nothing for idleSeconds and was killed.
    bool completed = false;
};

// The child is forked, runs `work` and exits without returning to the caller's code, so it runs
// no destructor and no handler of the program. `work` must use only what a forked child of a
// threaded program may: memory and the file system, no locks held by other threads.
IsolatedResult RunIsolated(const std::function<void(IsolatedOutput&)>& work, int idleSeconds = 60);
