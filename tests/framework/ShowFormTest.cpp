/*
 * Checks that the splash form fills in the server date and holds the start until its timer has
 * ticked, but only if it was shown.
 */
#include "foundation/SessionUser.h"
#include "framework/ShowForm.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(ShowForm, StaysUntilItsThreeSecondTimerHasTicked)
{
    GServerDate.clear();
    TShowForm splash;
    EXPECT_EQ(GServerDate, QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(splash.tmMainTimer()->interval(), 3000);
    EXPECT_FALSE(splash.tmMainTimer()->isActive());  // the timer starts with the showing

    QElapsedTimer clock;
    // Started before show(), so the measured time covers the timer's whole interval.
    clock.start();
    splash.show();
    EXPECT_FALSE(splash.MinimumTimeOver());
    splash.WaitForMinimumTime();
    EXPECT_GE(clock.elapsed(), 3000);
    EXPECT_TRUE(splash.MinimumTimeOver());

    // Once ticked, waiting again returns at once.
    clock.restart();
    splash.WaitForMinimumTime();
    EXPECT_LT(clock.elapsed(), 100);
}

// The timer starts with the showing, so here no tick would ever end a wait.
TEST(ShowForm, NeverShownSplashDoesNotHoldTheStart)
{
    TShowForm splash;
    QElapsedTimer clock;
    clock.start();
    splash.WaitForMinimumTime();
    EXPECT_LT(clock.elapsed(), 100);
}

}  // namespace
