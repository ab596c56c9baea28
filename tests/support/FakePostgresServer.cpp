/*
 * Accepts connections on a Unix socket in a temporary folder and answers them one at a time on a
 * thread of its own. For each client, `answer` reads the start packet, declines encryption and
 * looks up the database asked for. It then either relays the session to the real server through
 * `pump` or sends one error message and lets `serve` close the socket. The constructor starts the
 * thread only once the socket listens, and the destructor stops the thread before it closes that
 * socket.
 */
#include "support/FakePostgresServer.h"
#include "support/PostgresWire.h"

#include <QByteArray>
#include <QtEndian>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// PostgreSQL clients given a folder as host look for a socket of this name in it; the digits are
// the port, so a client must use 5432.
constexpr const char* kSocketName = "/.s.PGSQL.5432";
// These codes stand where an ordinary start packet carries its protocol version.
constexpr int kSslRequest = 80877103;
constexpr int kGssRequest = 80877104;


// Skips the length and the version, four bytes each, then reads names and values in turn, each
// ended by a zero byte. "user", "bob", "database", "hr" gives "hr"; without a database the user's
// name counts, as in PostgreSQL itself. The step of two keeps a user called "database" from being
// taken for the name of a setting.
QString databaseOf(const QByteArray& startup)
{
    const QList<QByteArray> parts = startup.mid(8).split('\0');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (parts[i] == "database")
            return QString::fromUtf8(parts[i + 1]);
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (parts[i] == "user")
            return QString::fromUtf8(parts[i + 1]);
    return {};
}

int connectTo(const QString& folder)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = (folder + kSocketName).toLocal8Bit();
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Copies bytes both ways until one side closes.
void pump(int a, int b)
{
    char buffer[8192];
    for (;;) {
        pollfd fds[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        // Ten seconds without a byte from either side, or a failed poll, also end the relay.
        if (::poll(fds, 2, 10000) <= 0)
            return;
        for (int i = 0; i < 2; ++i) {
            // A hang-up is read like data: bytes still waiting are passed on first, and the read
            // that returns 0 then ends the loop.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof(buffer));
            if (got <= 0 || !WriteAllBytes(fds[1 - i].fd, QByteArray(buffer, static_cast<qsizetype>(got))))
                return;
        }
    }
}

}  // namespace

FakePostgresServer::FakePostgresServer(QString sqlState, QString message, QString realFolder)
    : m_state(std::move(sqlState)), m_message(std::move(message)), m_realFolder(std::move(realFolder))
{
    m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = (m_folder.path() + kSocketName).toLocal8Bit();
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 8) != 0) {
        if (m_listener >= 0)
            ::close(m_listener);
        // With -1 `listening` reports false, and the destructor finds neither a thread to join nor
        // a socket to close.
        m_listener = -1;
        return;
    }
    m_thread = std::thread([this] { serve(); });
}

FakePostgresServer::~FakePostgresServer()
{
    // The flag goes first, or the join would never return. An idle thread sees it within about 50
    // ms, while a relay under way has to end before that.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

void FakePostgresServer::serve()
{
    while (!m_stop) {
        pollfd wait{m_listener, POLLIN, 0};
        if (::poll(&wait, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        answer(client);
        ::close(client);
    }
}

void FakePostgresServer::answer(int client)
{
    QByteArray startup = ReadStartPacket(client);
    // Requests for an encrypted session are declined; the client then starts in the clear.
    while (startup.size() == 8 && (qFromBigEndian<qint32>(startup.constData() + 4) == kSslRequest ||
                                   qFromBigEndian<qint32>(startup.constData() + 4) == kGssRequest)) {
        if (!WriteAllBytes(client, "N"))
            return;
        // A client may ask for one kind of encryption and, once declined, for the other, so the
        // next packet is tested again.
        startup = ReadStartPacket(client);
    }
    if (startup.isEmpty())
        return;
    if (databaseOf(startup) == "postgres" && !m_realFolder.isEmpty()) {
        const int server = connectTo(m_realFolder);
        // The start packet has already been taken from the client, so the real server must get it
        // before the relay begins. If that server cannot be reached, the client's socket closes
        // without an error message and `refused` does not count it.
        if (server >= 0 && WriteAllBytes(server, startup))
            pump(client, server);
        if (server >= 0)
            ::close(server);
        return;
    }
    QByteArray fields;
    // Each field is a type byte, a text and a zero byte. S is the severity in the server's
    // language, V the same untranslated, C the SQLSTATE and M the message.
    for (const auto& [type, text] : {std::pair<char, QString>{'S', "致命错误"}, {'V', "FATAL"}, {'C', m_state},
                                     {'M', m_message}}) {
        fields += type;
        fields += text.toUtf8();
        fields += '\0';
    }
    // An empty field type ends the list.
    fields += '\0';
    QByteArray reply(1, 'E');
    char length[4];
    // The length counts its own four bytes but not the leading 'E': 40 bytes of fields give 44,
    // and 45 bytes are sent.
    qToBigEndian<qint32>(static_cast<qint32>(fields.size() + 4), length);
    reply += QByteArray(length, 4) + fields;
    // Counted before the reply is written, so a client that has seen the refusal finds it in
    // `refused`.
    ++m_refused;
    WriteAllBytes(client, reply);
}
