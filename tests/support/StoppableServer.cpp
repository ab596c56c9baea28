/*
 * Passes bytes between clients on a Unix socket in a temporary folder and the server whose folder
 * TENEMO_TEST_PGHOST names. A thread of its own runs serve, which polls all sockets, has admit
 * connect each new client to the server, and ends sessions in pairs. The calling thread steers it
 * through the atomics m_quit, m_stop and m_stopped, and through m_refused under m_lock. The main
 * connection goes through the relay only after takeOverMainConnection, and the destructor moves it
 * back once the thread has ended.
 */
#include "support/StoppableServer.h"
#include "support/PostgresWire.h"

#include "foundation/Dialect.h"
#include "foundation/SqlHelpers.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlError>
#include <QtEndian>
#include <chrono>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// libpq takes a host that is a folder and looks there for a socket of this name, the one for port
// 5432.
constexpr const char* kSocketName = "/.s.PGSQL.5432";

// The folder's path has to be short: sun_path is a fixed array that must also take the 14
// characters of the socket name and a closing zero.
sockaddr_un socketAddress(const QString& folder)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = (folder + kSocketName).toLocal8Bit();
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    return address;
}


// Skips the packet's length and protocol version, four bytes each; names and values follow in
// turn, each ended by a zero. With user, ann, database, shop the step of two finds "database" at
// index 2 and returns "shop". A start that names no database gives an empty string.
QString databaseOf(const QByteArray& startup)
{
    const QList<QByteArray> parts = startup.mid(8).split('\0');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (parts[i] == "database")
            return QString::fromUtf8(parts[i + 1]);
    return {};
}

// A server's message to a session: an error (or with 'N' a notice) of this severity, state and text.
QByteArray serverMessage(char kind, const char* severity, const char* state, const char* message)
{
    // Each field is a type byte, its text and a zero; one more zero closes the list.
    QByteArray fields;
    for (const auto& [type, text] : {std::pair<char, const char*>{'S', severity}, {'V', severity}, {'C', state},
                                     {'M', message}}) {
        fields += type;
        fields += text;
        fields += '\0';
    }
    fields += '\0';
    char length[4];
    // The length counts its own four bytes but not the kind byte. The refusal in admit has 60
    // bytes of fields, so it says 64 and the whole message takes 65.
    qToBigEndian<qint32>(static_cast<qint32>(fields.size() + 4), length);
    return QByteArray(1, kind) + QByteArray(length, 4) + fields;
}

// A server's last words to a session: a fatal error of this state and message.
QByteArray fatal(const char* state, const char* message) { return serverMessage('E', "FATAL", state, message); }

// Empty when it opened, else why not.
QString reopenMainConnection(const QString& host)
{
    // Only the host changes; database name, user and options stay as the connection has them. It
    // is closed first because a new host takes effect at the next open.
    QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
    db.close();
    db.setHostName(host);
    // The added space keeps the result from being empty when the driver has no error text, since
    // empty means success.
    if (!db.open())
        return db.lastError().text() + " ";
    PrepareConnection(db);
    return {};
}


}  // namespace

StoppableServer::StoppableServer()
{
    // Listening begins before the thread starts, so a client may connect as soon as the
    // constructor returns; it waits in the queue until serve accepts it.
    m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = socketAddress(m_folder.path());
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0)
        throw std::runtime_error("cannot listen for the relay");
    m_thread = std::thread([this] { serve(); });
}

StoppableServer::~StoppableServer()
{
    // serve sees the flag within a poll's timeout or so. The listener is closed only after the
    // join, because the thread polls it until then.
    m_quit = true;
    m_thread.join();
    ::close(m_listener);
    if (m_tookOver)
        reopenMainConnection(qEnvironmentVariable("TENEMO_TEST_PGHOST"));
}


void StoppableServer::takeOverMainConnection()
{
    if (const QString failure = reopenMainConnection(m_folder.path()); !failure.isEmpty())
        throw std::runtime_error(("cannot open the main connection through the relay: " + failure).toStdString());
    // Set only after the reopening succeeded, so the destructor leaves a connection alone that was
    // never moved.
    m_tookOver = true;
}

void StoppableServer::stop(ServerStop how)
{
    // The enum travels as its number, Fast as 0 and Immediate as 1, which leaves -1 for no
    // request. m_stopped is never cleared: a relay once stopped stays so.
    m_stop = static_cast<int>(how);
    while (!m_stopped)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void StoppableServer::refuseDatabases(const QString& prefix)
{
    // The relay's thread reads m_refused in admit, and a QString cannot be shared without the
    // lock.
    const std::lock_guard<std::mutex> hold(m_lock);
    m_refused = prefix;
}

// Returns the socket to the server, which the caller then owns. The client's socket stays the
// caller's in either case, so serve closes it on -1.
int StoppableServer::admit(int client)
{
    const QByteArray startup = ReadStartPacket(client);
    if (startup.isEmpty())
        return -1;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // The test for an empty prefix matters: every name starts with the empty string, so
        // without it each session would be refused.
        if (!m_refused.isEmpty() && databaseOf(startup).startsWith(m_refused)) {
            const QByteArray refusal = fatal("57P03", "the database system is shutting down");
            WriteAllBytes(client, refusal.constData(), static_cast<size_t>(refusal.size()));
            return -1;
        }
    }
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = socketAddress(qEnvironmentVariable("TENEMO_TEST_PGHOST"));
    // The start packet was read off the client to learn the database, so it must be sent on;
    // whatever follows it, the login included, passes through serve as plain bytes.
    if (server >= 0 && ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        WriteAllBytes(server, startup.constData(), static_cast<size_t>(startup.size())))
        return server;
    if (server >= 0)
        ::close(server);
    return -1;
}

void StoppableServer::serve()
{
    std::vector<std::pair<int, int>> sessions;  // client, server
    const auto end = [&sessions](int how) {
        for (const auto& [client, server] : sessions) {
            // What each backend sends as it ends the session: a fast shutdown's fatal error, an
            // immediate one's warning (which libpq hands to the notice receiver alone).
            const QByteArray last =
                how == static_cast<int>(ServerStop::Fast)
                    ? fatal("57P01", "terminating connection due to administrator command")
                : how == static_cast<int>(ServerStop::Immediate)
                    ? serverMessage('N', "WARNING", "57P01", "terminating connection due to immediate shutdown command")
                    : QByteArray();
            if (!last.isEmpty())
                WriteAllBytes(client, last.constData(), static_cast<size_t>(last.size()));
            ::close(client);
            ::close(server);
        }
        sessions.clear();
    };
    while (!m_quit) {
        // The exchange takes the request and clears it in one step. m_stopped follows the closing
        // of the sockets, so stop() returns only when the sessions are gone.
        if (const int how = m_stop.exchange(-1); how >= 0) {
            end(how);
            m_stopped = true;
        }
        // Rebuilt each round: the listener is at 0, session i's client at 1 + 2i and its server at
        // 2 + 2i, so session 1 has 3 and 4.
        std::vector<pollfd> fds{{m_listener, POLLIN, 0}};
        for (const auto& [client, server] : sessions) {
            fds.push_back({client, POLLIN, 0});
            fds.push_back({server, POLLIN, 0});
        }
        // The 10 ms timeout bounds how long a quit or stop request waits when no bytes move.
        if (::poll(fds.data(), fds.size(), 10) <= 0)
            continue;
        // A session accepted below has no entry in fds yet, so the copying loop must know where
        // the polled ones end.
        const size_t polled = sessions.size();
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client >= 0 && m_stopped) {
                ::close(client);  // a stopped server takes no one
            } else if (client >= 0) {
                if (const int server = admit(client); server >= 0)
                    sessions.emplace_back(client, server);
                else
                    ::close(client);
            }
        }
        // Bytes both ways; a session either side ends is ended on the other.
        std::vector<std::pair<int, int>> open;
        for (size_t i = 0; i < sessions.size(); ++i) {
            if (i >= polled) {  // taken on just now
                open.push_back(sessions[i]);
                continue;
            }
            bool alive = true;
            for (int side = 0; side < 2 && alive; ++side) {
                const pollfd& fd = fds[1 + 2 * i + static_cast<size_t>(side)];
                // A hang-up is read too: bytes still waiting are passed on first, and the session
                // ends when read returns 0.
                if (!(fd.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char buffer[16384];
                const ssize_t got = ::read(fd.fd, buffer, sizeof(buffer));
                const int other = side == 0 ? sessions[i].second : sessions[i].first;
                alive = got > 0 && WriteAllBytes(other, buffer, static_cast<size_t>(got));
            }
            if (alive) {
                open.push_back(sessions[i]);
            } else {
                ::close(sessions[i].first);
                ::close(sessions[i].second);
            }
        }
        sessions = std::move(open);
    }
    // On quitting, -1 matches neither kind of stop, so the sessions are closed without a last
    // message.
    end(-1);
}
