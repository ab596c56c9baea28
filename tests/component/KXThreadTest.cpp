/*
 * Drives a progress window through its owner: settings are stored on the TKXThread, Start turns
 * them into a window, and Stop takes that window away. Pointers from window() are therefore used
 * between Start and Stop. Calling Stop without a running window must do no harm.
 */
#include "component/dialog/KXThread.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(KXThread, NeverStartedAnswersQuietly)
{
    TKXThread thread;
    EXPECT_FALSE(thread.Cancelled());
    EXPECT_EQ(thread.GetBar1Position(), 0);
    EXPECT_FALSE(thread.ProgressBar2());
    thread.Stop();  // harmless
    EXPECT_FALSE(thread.Active());
}

TEST(KXThread, StartShowsOneWindowWithStoredBars)
{
    TKXThread thread;
    thread.Caption = "正在建立数据库.....";
    // Set before Start; the values are kept and show up in the window it creates.
    thread.SetProgressBar1(true);
    thread.SetBar1Max(180);
    thread.Start();
    TThreadForm* window = thread.window();
    ASSERT_NE(window, nullptr);
    thread.Start();  // a second start shows no second window
    EXPECT_EQ(thread.window(), window);
    EXPECT_TRUE(thread.Active());
    EXPECT_EQ(window->windowTitle(), "正在建立数据库.....");
    EXPECT_EQ(window->bar(1)->maximum(), 180);
    EXPECT_TRUE(thread.ProgressBar1());
    EXPECT_FALSE(thread.ProgressBar2());
    thread.SetProgressBar2(true);
    EXPECT_TRUE(thread.ProgressBar2());

    thread.SetBar1Position(5);
    EXPECT_EQ(thread.GetBar1Position(), 5);
    thread.SetBar1Max(50);  // while running: new maximum, position back to 0
    EXPECT_EQ(window->bar(1)->maximum(), 50);
    EXPECT_EQ(thread.GetBar1Position(), 0);

    thread.Stop();
    EXPECT_FALSE(thread.Active());
    EXPECT_EQ(thread.window(), nullptr);
    thread.Stop();
}

TEST(KXThread, StopButtonOnlyWithAllowStop)
{
    TKXThread quiet;
    quiet.Start();
    // Read before Stop, because the window is gone afterwards.
    const int quietHeight = quiet.window()->height();
    EXPECT_FALSE(quiet.window()->stopButton()->isEnabled());
    EXPECT_FALSE(quiet.window()->stopButton()->isVisible());
    quiet.Stop();

    TKXThread stoppable;
    stoppable.AllowStop = true;
    stoppable.Start();
    // The stop button takes extra room, so the window with it is taller than the one without.
    EXPECT_GT(stoppable.window()->height(), quietHeight);
    EXPECT_TRUE(stoppable.window()->stopButton()->isVisible());
    EXPECT_FALSE(stoppable.Cancelled());
    // The click raises the flag that Cancelled reports; the test still ends the run itself with
    // Stop.
    QTest::mouseClick(stoppable.window()->stopButton(), Qt::LeftButton);
    EXPECT_TRUE(stoppable.Cancelled());
    stoppable.Stop();

    stoppable.Start();  // a new window clears the flag
    EXPECT_FALSE(stoppable.Cancelled());
    stoppable.Stop();
}
