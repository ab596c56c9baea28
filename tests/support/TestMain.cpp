// Shared test main: a QApplication on the offscreen platform, fresh session globals per test.
#include "foundation/Globals.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class ResetGlobals : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { InitSessionGlobals(); }
};
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobals);
    const int result = RUN_ALL_TESTS();
    ReleaseTestDatabases();
    return result;
}
