// Shared test main: a QApplication on the offscreen platform, fresh session globals per test,
// every window a test shows checked for cut captions and controls outside their place, and input
// a test sends refused where no user could reach.
#include "foundation/SessionStart.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/ProgramTermination.h"
#include "support/TestDatabase.h"
#include "support/UnreachableInput.h"
#include "support/WindowGeometry.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

// A box or dialog that a test did not script would wait for a user forever: fail the test instead.
class UnexpectedBoxes : public MessagePresenter {
    bool present(BoxKind, const QString&, const QString& text, QWidget*) override
    {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
        return false;
    }
};

int unexpectedDialog(QDialog& dialog)
{
    ADD_FAILURE() << "unexpected modal dialog: " << dialog.metaObject()->className() << " "
                  << dialog.windowTitle().toStdString();
    return QDialog::Rejected;
}

class ResetGlobals : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        InitSessionGlobals();
        // A program that was told to end asks nothing more; each test starts a running one.
        ClearTerminationRequest();
        // Module windows take the main window's client area of the smallest screen.
        SetClientAreaOfScreen(kSmallestScreen);
        SetMessagePresenter(std::make_shared<UnexpectedBoxes>());
        SetModalHandler(unexpectedDialog);
        ResetUnreachableInput();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", TENEMO_TEST_PLATFORM);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetGlobals);
    CheckEveryShownWindow();
    WatchUnreachableInput();
    const int result = RUN_ALL_TESTS();
    ReleaseTestDatabases();
    return result;
}
