#include "framework/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    // A name of its own per test, so that runs in parallel never meet.
    QString uniqueName() const
    {
        return "KXtest-" + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + QString::number(QCoreApplication::applicationPid());
    }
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
    QFile socketLeftOver(instance->ServerPath());
    ASSERT_TRUE(socketLeftOver.open(QIODevice::WriteOnly));
    socketLeftOver.close();

    EXPECT_TRUE(instance->Claim());
    QSignalSpy activated(instance.get(), &TSingleInstance::activationRequested);
    EXPECT_FALSE(make()->Claim());
    EXPECT_TRUE(activated.wait(2000));
}

}  // namespace
