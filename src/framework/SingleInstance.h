#pragma once
// Keeps one copy of the program per user and desktop login: the first copy holds a lock file and
// listens on a local socket; a later copy finds the lock taken, asks the first one to come to the
// front and ends. Both live in the user's private runtime folder, so only the same user can reach
// them.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // `name` tells programs apart; it becomes the lock file's and the socket's base name.
    explicit TSingleInstance(const QString& name, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when this is the only copy (it then keeps the lock and listens until destroyed);
    // false when another copy runs, after asking that copy to come to the front.
    bool Claim();
    bool IsFirst() const { return m_server != nullptr; }

    // The folder and paths used: PrivateRuntimeFolder() unless set before Claim.
    void SetFolder(const QString& folder) { m_folder = folder; }
    QString Folder() const;
    QString LockPath() const;
    QString ServerPath() const;

signals:
    // Another copy asked this one to come to the front.
    void activationRequested();

private:
    void ReadRequest();
    bool SendActivation() const;

    QString m_name;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

// The user's private runtime folder: XDG_RUNTIME_DIR when it is a folder of this user that nobody
// else may enter; else a folder of this user under the system's temporary folder, created with
// mode 0700. Empty when neither can be had (the folder is then another user's or not a folder).
QString PrivateRuntimeFolder();

// The name of the program's one copy: "KX" + the title, and the display of this desktop login, so
// that the same user logged on at two desktops runs one copy on each.
QString ProgramInstanceName(const QString& title);

// Claims the instance; when another copy holds it, that copy is asked to come to the front, this
// one says "程序已经运行", and the result is false.
bool ClaimOrSayRunning(TSingleInstance& instance);

// The program's own claim, made by the program entry before any window or question: false when
// another copy runs (it was asked to come forward and the user told). Until a main window takes
// the claim over, an activation request brings forward whatever window this copy shows.
bool ClaimProgramInstance(const QString& title);
// The claim held; null before ClaimProgramInstance, after a failed one and after the release.
TSingleInstance* ProgramInstance();
void ReleaseProgramInstance();
