#pragma once
// Keeps one copy of the program per user: the first copy holds a lock file and listens on a local
// socket; a later copy finds the lock taken, asks the first one to come to the front and ends.
// Both live in the user's runtime folder, so only the same user can reach them.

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

    // The folder and paths used: the user's runtime folder unless set before Claim.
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
