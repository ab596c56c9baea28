#include "framework/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {
constexpr char kActivateRequest[] = "activate\n";
constexpr int kTalkTimeoutMs = 2000;

QString safeBaseName(const QString& name)
{
    QString base = name;
    for (QChar& c : base)
        if (c == '/' || c == '\\' || c.isSpace())
            c = '_';
    return base;
}
}  // namespace

TSingleInstance::TSingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(safeBaseName(name))
{
}

TSingleInstance::~TSingleInstance()
{
    if (m_server)
        m_server->close();
}

QString TSingleInstance::Folder() const
{
    return m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : m_folder;
}

QString TSingleInstance::LockPath() const { return QDir(Folder()).filePath(m_name + ".lock"); }

QString TSingleInstance::ServerPath() const { return QDir(Folder()).filePath(m_name + ".socket"); }

bool TSingleInstance::Claim()
{
    if (m_server)
        return true;
    QDir().mkpath(Folder());
    m_lock = std::make_unique<QLockFile>(LockPath());
    // Only a dead owner makes the lock stale, never its age: the first copy may run for days.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        SendActivation();
        return false;
    }
    // We hold the lock, so a socket file left here is from a copy that died.
    QLocalServer::removeServer(ServerPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(ServerPath())) {
        // The lock still keeps other copies out; they just cannot bring this one forward.
        qWarning("single instance: cannot listen on %s: %s", qPrintable(ServerPath()),
                 qPrintable(m_server->errorString()));
    }
    connect(m_server, &QLocalServer::newConnection, this, &TSingleInstance::ReadRequest);
    return true;
}

void TSingleInstance::ReadRequest()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto handle = [this, socket] {
            if (!socket->canReadLine())
                return;
            // Anything but the one request is ignored.
            if (socket->readLine(64) == kActivateRequest)
                emit activationRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        handle();
    }
}

bool TSingleInstance::SendActivation() const
{
    QLocalSocket socket;
    socket.connectToServer(ServerPath());
    if (!socket.waitForConnected(kTalkTimeoutMs))
        return false;
    socket.write(kActivateRequest);
    const bool sent = socket.waitForBytesWritten(kTalkTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}
