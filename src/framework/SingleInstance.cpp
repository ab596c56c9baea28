#include "framework/SingleInstance.h"

#include "foundation/MessageBoxes.h"
#include "framework/ProgramForward.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kActivateRequest[] = "activate\n";
constexpr char kAlreadyRunning[] = "程序已经运行";
constexpr int kTalkTimeoutMs = 2000;

// A real folder (not a link to one) of this user that nobody else may enter.
bool isPrivateFolder(const QString& path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// The folder under the temporary folder, made private when it is ours but too open.
QString ownRuntimeFolder()
{
    const QString path = QDir::tempPath() + "/tenemo-runtime-" + QString::number(::getuid());
    const QByteArray native = QFile::encodeName(path);
    ::mkdir(native.constData(), 0700);
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return {};
    if ((info.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return path;
}

std::unique_ptr<TSingleInstance>& programInstance()
{
    static std::unique_ptr<TSingleInstance> instance;
    return instance;
}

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

QString TSingleInstance::Folder() const { return m_folder.isEmpty() ? PrivateRuntimeFolder() : m_folder; }

QString TSingleInstance::LockPath() const { return QDir(Folder()).filePath(m_name + ".lock"); }

QString TSingleInstance::ServerPath() const { return QDir(Folder()).filePath(m_name + ".socket"); }

bool TSingleInstance::Claim()
{
    if (m_server)
        return true;
    if (Folder().isEmpty()) {
        // Without a private folder no other copy can be found; a folder others may enter would let
        // them keep this user out, so the program runs unchecked rather than not at all.
        qWarning("single instance: no private runtime folder, the check is skipped");
        return true;
    }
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

QString PrivateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return runtime;
    return ownRuntimeFolder();
}

QString ProgramInstanceName(const QString& title)
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    return "KX" + title + (display.isEmpty() ? QString() : "@" + display);
}

bool ClaimOrSayRunning(TSingleInstance& instance)
{
    if (instance.Claim())
        return true;
    ShowInfoBoxOwned(nullptr, QString::fromUtf8(kAlreadyRunning));
    return false;
}

bool ClaimProgramInstance(const QString& title)
{
    ReleaseProgramInstance();
    TrackWindowOrder();
    auto instance = std::make_unique<TSingleInstance>(ProgramInstanceName(title));
    if (!ClaimOrSayRunning(*instance))
        return false;
    QObject::connect(instance.get(), &TSingleInstance::activationRequested, instance.get(),
                     [] { BringProgramForward(nullptr); });
    programInstance() = std::move(instance);
    return true;
}

TSingleInstance* ProgramInstance() { return programInstance().get(); }

void ReleaseProgramInstance() { programInstance().reset(); }
