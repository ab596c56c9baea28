/*
 * Drives the password-change window through its boxes, buttons and function keys against a test
 * database in which user B02 is logged on. An attempt is judged by the message shown, the box left
 * with focus and the password then stored for the user. The fixture keeps the stored password as
 * it was before the window opened, so that a refusal can be seen to have written nothing. One test
 * lets a second session change the same row while the window is open.
 */
#include "foundation/SessionUser.h"
#include "foundation/PasswordVerifier.h"
#include "shell/LogonForm.h"
#include "shell/PasswordChangeForm.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/SqlPeer.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PasswordChangeFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertTestUser({"B02", "张三", "pw2"});
        LogOnAs("B02", "张三");
        // Read back from the table, not built from "pw2", so later comparisons are with exactly
        // what was stored.
        m_before = StoredPassword("B02");
        form = new TPasswordChangeForm;
        form->show();
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form);
    }
    void TearDown() override
    {
        // Null when the window has already deleted itself on closing, and deleting null does
        // nothing.
        delete form.data();
        SchemaDatabaseTest::TearDown();
    }
    QLineEdit* box(const char* name) { return form->findChild<QLineEdit*>(name); }
    void type(const QString& oldText, const QString& newText, const QString& confirmation)
    {
        // Old, new, confirmation: the box numbers do not follow that order. The first entry spells
        // out std::pair so that the list's element type can be deduced.
        for (const auto& [name, text] : {std::pair{"KXEdit3", oldText}, {"KXEdit1", newText}, {"KXEdit2", confirmation}}) {
            // Without this a second call on the same window, as in the refusals loop, would add to
            // the text already there.
            box(name)->clear();
            TypeText(box(name), text);
        }
    }
    void click(const char* name) { QTest::mouseClick(form->findChild<QPushButton*>(name), Qt::LeftButton); }
    bool closed()
    {
        // A window that deletes itself on closing only posts the deletion; sending it here lets
        // the QPointer turn null without returning to an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }

    QPointer<TPasswordChangeForm> form;
    QString m_before;
};

TEST_P(PasswordChangeFormTest, StoresAVerifierOfTheTrimmedNewPassword)
{
    EXPECT_TRUE(box("KXEdit3")->hasFocus());
    ScopedPresenter boxes;
    // Blanks around each text are dropped: " new1" and "new1  " agree, and the verifier below
    // matches plain "new1".
    type(" pw2 ", " new1", "new1  ");
    QTest::keyClick(box("KXEdit2"), Qt::Key_F3);
    EXPECT_EQ(boxes->texts(), QStringList{"口令改变成功"});
    EXPECT_EQ(boxes->last().kind, BoxKind::Success);
    EXPECT_TRUE(closed());

    const QString stored = StoredPassword("B02");
    EXPECT_NE(stored, m_before);
    EXPECT_TRUE(IsPasswordVerifier(stored));
    EXPECT_TRUE(CheckPasswordVerifier(stored, "new1"));
    EXPECT_FALSE(CheckPasswordVerifier(stored, "pw2"));

    // The next log-on needs the new password.
    TLogonForm logon;
    logon.show();
    TypeText(logon.findChild<QComboBox*>("UserIDBox")->lineEdit(), "B02");
    TypeText(logon.findChild<QLineEdit*>("PasswordEdit"), "new1");
    QTest::mouseClick(logon.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton);
    EXPECT_EQ(logon.result(), QDialog::Accepted);
}

// An administrator sets the user's password elsewhere and has not committed when this change is
// written: the change is written only over the password the old one was checked against.
TEST_P(PasswordChangeFormTest, APasswordSetElsewhereMeanwhileIsNotOverwritten)
{
    ScopedPresenter boxes;
    const QString elsewhere = MakePasswordVerifier("other");
    type("pw2", "new1", "new1");
    SqlPeer other(database(), {"UPDATE SYS_USER_TABLE SET USE_PASSWORD = '" + elsewhere + "' WHERE USE_ID = 'B02'"},
                  1500);
    // The other update must already be in place before the click, or this window could write first
    // and there would be no conflict to see.
    ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
    click("Button_ok");
    EXPECT_TRUE(other.finish()) << other.output().toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"错误的老口令"});
    EXPECT_EQ(StoredPassword("B02"), elsewhere);
}

TEST_P(PasswordChangeFormTest, RefusalsChangeNothingAndFocusTheBoxToMend)
{
    struct Case {
        QString oldText, newText, confirmation, message;
        const char* focus;
    };
    // Blanks alone count as empty, so "  " as confirmation sends the focus to KXEdit2, and "ab"
    // against "AB" shows that case matters.
    const Case cases[] = {
        {"", "a", "a", "必须输入老口令", "KXEdit3"},
        {"pw", "a", "a", "错误的老口令", "KXEdit3"},
        {"pw2", "", "a", "必须输入新口令", "KXEdit1"},
        {"pw2", "a", "  ", "必须输入新口令", "KXEdit2"},
        {"pw2", "a", "b", "新口令与确认的新口令不一致", "KXEdit1"},
        {"pw2", "ab", "AB", "新口令与确认的新口令不一致", "KXEdit1"},
        // One character past the rule, blanks aside; the old password is held to it as well.
        {"pw2", QString(65, 'n'), QString(65, 'n'), "新口令不能超过64个字符", "KXEdit1"},
        {QString(65, 'o'), "a", "a", "老口令不能超过64个字符", "KXEdit3"},
    };
    // One window serves all the cases, which works because a refusal leaves it open; had it
    // closed, box() would have no form to search.
    for (const Case& c : cases) {
        ScopedPresenter boxes;
        type(c.oldText, c.newText, c.confirmation);
        click("Button_ok");
        EXPECT_EQ(boxes->texts(), QStringList{c.message}) << c.message.toStdString();
        EXPECT_TRUE(box(c.focus)->hasFocus()) << c.message.toStdString();
        EXPECT_FALSE(closed());
        EXPECT_EQ(StoredPassword("B02"), m_before);
    }
}

TEST_P(PasswordChangeFormTest, NoRowForTheCurrentUserIsAWrongOldPassword)
{
    // Changed after the window was opened: the refusal shows that the user is looked up by the id
    // current when OK is pressed.
    GCurrentUserId = "Z99";
    ScopedPresenter boxes;
    type("pw2", "a", "a");
    click("Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"错误的老口令"});
}

TEST_P(PasswordChangeFormTest, BoxesCutNothingAndCloseEmptiesTheNewOnes)
{
    type("pw2", QString(65, 'n'), "abc");
    // All 65 characters arrive, so an overlong password is refused with a message and not silently
    // shortened.
    EXPECT_EQ(box("KXEdit1")->text(), QString(65, 'n'));
    // Keeps the window alive after closing so that its boxes can still be read; TearDown deletes
    // it.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    QTest::keyClick(box("KXEdit1"), Qt::Key_F4);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(box("KXEdit1")->text(), "");
    EXPECT_EQ(box("KXEdit2")->text(), "");
    EXPECT_EQ(StoredPassword("B02"), m_before);
}

TENEMO_ON_EVERY_ENGINE(PasswordChangeFormTest);

}  // namespace
