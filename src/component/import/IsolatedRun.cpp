/*
 * Forks a child that runs the work and sends its bytes through a pipe, while the parent collects
 * them. The parent reads until end of file, an error or too long a silence, then reaps the child
 * and judges it by its exit status.
 */
#include "component/import/IsolatedRun.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr qsizetype kChunk = 64 * 1024;

// _exit skips exit handlers and static destructors, which belong to the parent's copy of the
// program.
[[noreturn]] void EndChild(int code)
{
    _exit(code);
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    // write may take fewer bytes than asked, so the rest is sent again from where it stopped.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

void IsolatedOutput::write(const char* data, std::size_t size)
{
    m_buffer.append(data, static_cast<qsizetype>(size));
    if (m_buffer.size() >= kChunk)
        flush();
}

void IsolatedOutput::flush()
{
    // Ends the whole process, so flush belongs in the child; code 3 makes completed false.
    if (!WriteAll(m_fd, m_buffer.constData(), static_cast<std::size_t>(m_buffer.size())))
        EndChild(3);
    m_buffer.clear();
}

IsolatedResult RunIsolated(const std::function<void(IsolatedOutput&)>& work, int idleSeconds)
{
    IsolatedResult result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return result;
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return result;
    }
    if (child == 0) {
        close(fds[0]);
        int code = 0;
        try {
            IsolatedOutput out(fds[1]);
            work(out);
            // Sends the last bytes, which may be fewer than kChunk and would otherwise be lost.
            out.flush();
        } catch (...) {
            code = 2;
        }
        EndChild(code);
    }

    // While the parent held this end open, read would never report end of file.
    close(fds[1]);
    char chunk[kChunk];
    for (;;) {
        pollfd wait{fds[0], POLLIN, 0};
        // The wait starts afresh after each read, so it limits silence, not total running time.
        const int ready = poll(&wait, 1, idleSeconds * 1000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(fds[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        result.output.append(chunk, got);
    }
    close(fds[0]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return result;
    }
    // A killed child fails WIFEXITED; the output may then hold only part of the data.
    result.completed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}
