#include "framework/ProgramForward.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window and a module window it owns, both shown, as a running copy has them.
struct RunningCopy {
    RunningCopy()
    {
        TrackWindowOrder();
        main.setWindowTitle("物业管理系统");
        rooms = new QWidget(&main, Qt::Window);
        rooms->setWindowTitle("物业资料");
        main.show();
        rooms->show();
    }
    static bool activate(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    QMainWindow main;
    QWidget* rooms;
};

TEST(ProgramForward, TheWindowUsedLastStaysOnTopOfTheMainWindow)
{
    RunningCopy copy;
    ASSERT_TRUE(RunningCopy::activate(&copy.main));
    ASSERT_TRUE(RunningCopy::activate(copy.rooms));
    QWidget stranger;  // stands for another program's window that took the front
    stranger.show();
    ASSERT_TRUE(RunningCopy::activate(&stranger));
    stranger.hide();

    BringProgramForward(&copy.main);
    EXPECT_TRUE(QTest::qWaitForWindowActive(copy.rooms));
    EXPECT_EQ(QApplication::activeWindow(), copy.rooms);

    // Used the other way round, the main window comes out on top.
    ASSERT_TRUE(RunningCopy::activate(&copy.main));
    stranger.show();
    ASSERT_TRUE(RunningCopy::activate(&stranger));
    stranger.hide();
    BringProgramForward(&copy.main);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&copy.main));
}

TEST(ProgramForward, AMinimisedMainWindowIsRestoredAndAHiddenOneStaysHidden)
{
    RunningCopy copy;
    ASSERT_TRUE(RunningCopy::activate(copy.rooms));
    copy.main.setWindowState(Qt::WindowMinimized);
    BringProgramForward(&copy.main);
    EXPECT_FALSE(copy.main.windowState() & Qt::WindowMinimized);

    copy.rooms->hide();
    copy.main.hide();  // still at its log-on
    QDialog logon;
    logon.setWindowModality(Qt::ApplicationModal);
    logon.show();
    QWidget other;
    other.show();
    ASSERT_TRUE(RunningCopy::activate(&other));
    BringProgramForward(&copy.main);
    EXPECT_FALSE(copy.main.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&logon));  // what the user must answer comes last
}

}  // namespace
