// Work run in a child process: what it writes comes back, and a child that crashes, throws or
// falls silent is reported as not completed while the caller goes on.
#include "component/import/IsolatedRun.h"

#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace {

TEST(IsolatedRunTest, WhatTheChildWritesComesBackWhole)
{
    // More than one pipe buffer, so the parent must read while the child writes.
    const QByteArray big(1 << 20, 'x');
    const IsolatedResult result = RunIsolated([&](IsolatedOutput& out) {
        out.write("head", 4);
        out.write(big);
    });
    EXPECT_TRUE(result.completed);
    EXPECT_EQ(result.output, "head" + big);
}

TEST(IsolatedRunTest, AChildThatDiesOrThrowsIsNotCompleted)
{
    const struct {
        const char* what;
        std::function<void(IsolatedOutput&)> work;
    } cases[] = {
        {"segfault", [](IsolatedOutput& out) { out.write("a", 1); out.flush(); std::raise(SIGSEGV); }},
        {"abort", [](IsolatedOutput&) { std::abort(); }},
        {"throw", [](IsolatedOutput&) { throw std::runtime_error("bad"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(RunIsolated(c.work).completed);
    }
}

TEST(IsolatedRunTest, ASilentChildIsKilledAfterItsIdleTime)
{
    QElapsedTimer clock;
    clock.start();
    const IsolatedResult result = RunIsolated([](IsolatedOutput&) { sleep(30); }, 1);
    EXPECT_FALSE(result.completed);
    EXPECT_LT(clock.elapsed(), 10000);
}

}  // namespace
