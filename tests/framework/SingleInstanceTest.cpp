/*
 * Checks that one copy of the program runs per desktop login and that a later start hands over to
 * it. The claim rests on a lock file and a local socket in a folder private to the user, so the
 * tests also cover how that folder is chosen and what happens when there is none. Tests redirect
 * the folder, through SetFolder() or environment variables, into temporary directories. The last
 * tests cover the instance name and the program-wide claim with its release.
 */
#include "framework/SingleInstance.h"
#include "support/ScopedEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // A name of its own per test, so that runs in parallel never meet.
    QString uniqueName() const
    {
        return "KXtest-" + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + QString::number(QCoreApplication::applicationPid());
    }
    // Instances made within one test share name and folder, so they compete for the same claim.
    // The test's locals are destroyed before the fixture, so they are gone before the folder is
    // removed.
    std::unique_ptr<TSingleInstance> make()
    {
        auto instance = std::make_unique<TSingleInstance>(uniqueName());
        instance->SetFolder(folder.path());
        return instance;
    }
    QTemporaryDir folder;
};

TEST_F(SingleInstanceTest, SecondCopyHandsOverToTheFirstAndEnds)
{
    auto first = make();
    ASSERT_TRUE(first->Claim());
    QSignalSpy activated(first.get(), &TSingleInstance::activationRequested);

    auto second = make();
    EXPECT_FALSE(second->Claim());
    EXPECT_FALSE(second->IsFirst());
    // wait() runs the event loop and counts only signals emitted after it starts, so the request
    // has to reach the first copy through the loop, not during the second's Claim().
    EXPECT_TRUE(activated.wait(2000));
    EXPECT_EQ(activated.count(), 1);

    // Once the first copy ends, the next start runs as the first again.
    first.reset();
    auto third = make();
    EXPECT_TRUE(third->Claim());
}

TEST_F(SingleInstanceTest, OnlyTheActivationRequestBringsTheFirstForward)
{
    auto first = make();
    ASSERT_TRUE(first->Claim());
    QSignalSpy activated(first.get(), &TSingleInstance::activationRequested);
    QLocalSocket stranger;
    stranger.connectToServer(first->ServerPath());
    ASSERT_TRUE(stranger.waitForConnected(2000));
    stranger.write("show me your data\n");
    ASSERT_TRUE(stranger.waitForBytesWritten(2000));
    // Success here means the full 300 ms pass without a signal; the connection itself and the
    // unknown text must both leave the first copy quiet.
    EXPECT_FALSE(activated.wait(300));
}

TEST_F(SingleInstanceTest, LockOfACopyThatDiedDoesNotKeepTheProgramOut)
{
    QProcess gone;
    gone.start("true", {});
    ASSERT_TRUE(gone.waitForFinished(5000));
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    auto instance = make();
    QFile lock(instance->LockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
               QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    // A file left at the socket's path makes a new bind to that path fail, so Claim() has to clear
    // it as well as the stale lock. The second copy's request below shows that the server really
    // listens again.
    QFile socketLeftOver(instance->ServerPath());
    ASSERT_TRUE(socketLeftOver.open(QIODevice::WriteOnly));
    socketLeftOver.close();

    EXPECT_TRUE(instance->Claim());
    QSignalSpy activated(instance.get(), &TSingleInstance::activationRequested);
    EXPECT_FALSE(make()->Claim());
    EXPECT_TRUE(activated.wait(2000));
}

// Permission bits of the path itself, or -1 if it can't be read. lstat() doesn't follow a link, so
// a link is never mistaken for the folder it points to.
int modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

TEST(PrivateRuntimeFolder, TheSessionFolderWhenPrivateElseAnOwnFolderOfMode0700)
{
    QTemporaryDir temp;
    // QDir::tempPath() reads TMPDIR, so this must be set before own is worked out; the fallback
    // folder then lies inside temp.
    const ScopedEnv tmpdir("TMPDIR", temp.path().toUtf8());
    const QString own = QDir::tempPath() + "/tenemo-runtime-" + QString::number(::getuid());
    QTemporaryDir session;  // created 0700

    {
        const ScopedEnv runtime("XDG_RUNTIME_DIR", session.path().toUtf8());
        EXPECT_EQ(PrivateRuntimeFolder(), session.path());
        // The mode becomes 0705: still the user's own folder, but open to others for reading and
        // entering.
        QFile::setPermissions(session.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther);
        EXPECT_EQ(PrivateRuntimeFolder(), own);  // others may enter it: not used
    }
    const struct {
        const char* what;
        QByteArray value;
    } fallbacks[] = {{"unset", QByteArray()}, {"relative", "run/user"}, {"missing", (temp.path() + "/none").toUtf8()}};
    for (const auto& c : fallbacks) {
        const ScopedEnv runtime("XDG_RUNTIME_DIR", c.value);
        EXPECT_EQ(PrivateRuntimeFolder(), own) << c.what;
        EXPECT_EQ(modeOf(own), 0700) << c.what;
    }

    // An own folder that was left too open is closed again; a link in its place is refused.
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
    ::chmod(QFile::encodeName(own).constData(), 0755);
    EXPECT_EQ(PrivateRuntimeFolder(), own);
    EXPECT_EQ(modeOf(own), 0700);
    // The name must be free before a link can take it. The link is refused with an empty path, not
    // replaced by a folder.
    ASSERT_TRUE(QDir(own).removeRecursively());
    ASSERT_TRUE(QFile::link(session.path(), own));
    EXPECT_EQ(PrivateRuntimeFolder(), "");
}

TEST(PrivateRuntimeFolder, WithoutAFolderTheCheckLetsTheProgramRun)
{
    QTemporaryDir temp;
    const ScopedEnv tmpdir("TMPDIR", temp.path().toUtf8());
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QByteArray());
    // The link points back to temp, so a lock or socket written through it would show up in the
    // listing below.
    ASSERT_TRUE(QFile::link(temp.path(), QDir::tempPath() + "/tenemo-runtime-" + QString::number(::getuid())));
    TSingleInstance instance("KXtest-no-folder");
    EXPECT_TRUE(instance.Claim());
    EXPECT_TRUE(QDir(temp.path()).entryList({"KXtest*"}).isEmpty());  // nothing written through the link
}

// The Wayland display takes precedence over the X11 one, and without either the name has no @
// part. Both variables are set in each round, so the desktop the tests run on has no influence.
TEST(ProgramInstanceName, OneCopyPerDesktopLogin)
{
    const struct {
        QByteArray wayland;
        QByteArray x11;
        const char* name;
    } cases[] = {
        {QByteArray(), ":0", "KX物业管理系统@:0"},
        {QByteArray(), ":1", "KX物业管理系统@:1"},
        {"wayland-0", ":0", "KX物业管理系统@wayland-0"},
        {QByteArray(), QByteArray(), "KX物业管理系统"},
    };
    for (const auto& c : cases) {
        const ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland);
        const ScopedEnv x11("DISPLAY", c.x11);
        EXPECT_EQ(ProgramInstanceName("物业管理系统"), QString::fromUtf8(c.name));
    }
}

TEST(ProgramInstance, ClaimedOnceAndGivenUpOnRelease)
{
    QTemporaryDir session;
    const ScopedEnv runtime("XDG_RUNTIME_DIR", session.path().toUtf8());
    const QString title = "物业管理系统-claim-" + QString::number(QCoreApplication::applicationPid());
    ASSERT_TRUE(ClaimProgramInstance(title));
    ASSERT_NE(ProgramInstance(), nullptr);
    EXPECT_EQ(ProgramInstance()->Folder(), session.path());
    // Finds the same folder through XDG_RUNTIME_DIR, without SetFolder(). After its refusal the
    // same object can claim again once the program's instance is released.
    TSingleInstance other(ProgramInstanceName(title));
    EXPECT_FALSE(other.Claim());
    ReleaseProgramInstance();
    EXPECT_EQ(ProgramInstance(), nullptr);
    EXPECT_TRUE(other.Claim());
}

}  // namespace
