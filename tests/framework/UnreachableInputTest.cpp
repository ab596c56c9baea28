// The shared test main fails a test whose input lands where no user can reach, and lets the
// program's own events and a press that closes its window pass.
#include "support/DialogScript.h"
#include "support/UnreachableInput.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>

namespace {

// A shown window with a box, a box inside a frame, and a button.
struct InputWindow {
    // Declared first because the members below are built with it as their parent, and members are
    // initialised in order of declaration. The children belong to their parents, which delete them
    // when the window goes.
    QWidget window;
    QLineEdit* box = new QLineEdit(&window);
    QFrame* frame = new QFrame(&window);
    QLineEdit* framed = new QLineEdit(frame);
    QPushButton* button = new QPushButton("确定", &window);

    InputWindow()
    {
        // The names matter to the tests: a reported failure identifies its control by state, class
        // and object name, as in hidden QLineEdit box.
        box->setObjectName("box");
        framed->setObjectName("framed");
        button->setObjectName("button");
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(frame);
        layout->addWidget(button);
        (new QVBoxLayout(frame))->addWidget(framed);
        window.show();
        // Without this wait a control might not be on screen yet, and input to it could be judged
        // for the wrong reason.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

}  // namespace

TEST(UnreachableInput, InputToAControlNoUserCanReachFailsTheTest)
{
    struct Case {
        const char* what;
        std::function<void(InputWindow&)> spoil;
        std::function<void(InputWindow&)> send;
        const char* named;
    };
    const Case cases[] = {
        {"typing into a hidden box", [](InputWindow& w) { w.box->hide(); },
         [](InputWindow& w) { QTest::keyClicks(w.box, "12"); }, "hidden QLineEdit box"},
        {"typing into a box of a hidden frame", [](InputWindow& w) { w.frame->hide(); },
         [](InputWindow& w) { QTest::keyClick(w.framed, Qt::Key_A); }, "hidden QLineEdit framed"},
        {"typing into a box of a disabled frame", [](InputWindow& w) { w.frame->setEnabled(false); },
         [](InputWindow& w) { QTest::keyClick(w.framed, Qt::Key_A); }, "disabled QLineEdit framed"},
        {"clicking a disabled button", [](InputWindow& w) { w.button->setEnabled(false); },
         [](InputWindow& w) { QTest::mouseClick(w.button, Qt::LeftButton); }, "disabled QPushButton button"},
        {"double-clicking a box of a hidden window", [](InputWindow& w) { w.window.hide(); },
         [](InputWindow& w) { QTest::mouseDClick(w.box, Qt::LeftButton); }, "hidden QLineEdit box"},
        {"a lone key release on a hidden box", [](InputWindow& w) { w.box->hide(); },
         [](InputWindow& w) { QTest::keyRelease(w.box, Qt::Key_A); }, "hidden QLineEdit box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputWindow w;
        c.spoil(w);
        // The macro demands exactly one non-fatal failure containing the text. Typing 12 sends
        // several key events, so they must add up to a single report.
        EXPECT_NONFATAL_FAILURE(c.send(w), c.named);
    }
}

TEST(UnreachableInput, ReachableControlsAndTheProgramsOwnEventsPass)
{
    InputWindow w;
    QTest::keyClicks(w.box, "12");
    EXPECT_EQ(w.box->text(), "12");

    // The program may hand a key to a box no user sees.
    w.framed->setText("");
    w.frame->hide();
    // An event sent directly is handled at once and can live on the stack; a posted one is owned
    // by the queue, so it is allocated, and it arrives only in processEvents(). That gives 7
    // before 8.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(w.framed, &press);
    QApplication::postEvent(w.framed, new QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, "8"));
    QApplication::processEvents();
    EXPECT_EQ(w.framed->text(), "78");
}

TEST(UnreachableInput, AKeyThatClosesItsDialogIsReleasedWithoutFault)
{
    QDialog dialog;
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton("确定", &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    (new QVBoxLayout(&dialog))->addWidget(box);
    dialog.layout()->addWidget(ok);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    box->setFocus();
    // The press triggers the default button and closes the dialog, so the release goes to a box
    // that is already hidden. The click must still pass, because the box was reachable when the
    // key went down.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(UnreachableInput, AScopedOptOutLetsATestShowThatAControlIgnoresInput)
{
    InputWindow w;
    w.box->setEnabled(false);
    {
        // The permission lasts as long as this object. After the inner block the same disabled box
        // is reported again.
        const AllowUnreachableInput allow("a disabled box takes no keys");
        QTest::keyClicks(w.box, "12");
    }
    EXPECT_EQ(w.box->text(), "");
    EXPECT_NONFATAL_FAILURE(QTest::keyClick(w.box, Qt::Key_1), "disabled QLineEdit box");
}
