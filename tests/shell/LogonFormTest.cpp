/*
 * Drives the log-on dialog by typing, clicking and pressing keys, then checks its result, the
 * messages, the count of failed tries and the session globals. The fixture inserts three users
 * before a test: a system user, an ordinary one and a stopped one. LogonDriver owns a dialog that
 * is already shown, and tests that expect messages create their ScopedPresenter before it. A wrong
 * user or password uses up a try and the fourth ends the dialog, while an overlong password or a
 * stopped user costs none.
 */
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "shell/LogonForm.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"
#include "support/UserFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The same answer for an unknown user, a wrong password and empty fields, so it does not tell
// which part was wrong.
constexpr const char* kWrong = "错误的用户编号或错误的口令";
constexpr const char* kIllegal = "您可能是非法的用户,不能登陆系统";
constexpr const char* kStopped = "该用户的使用权限已被取消";

// A shown log-on dialog driven through its named fields and buttons.
class LogonDriver {
public:
    // The tests ask for hasFocus, which needs an active window. The result of the wait is dropped,
    // so a window that stays inactive shows up in those focus checks and not here.
    LogonDriver()
    {
        form.show();
        form.activateWindow();
        (void)QTest::qWaitForWindowActive(&form);
    }
    QComboBox* user() { return form.findChild<QComboBox*>("UserIDBox"); }
    QLineEdit* password() { return form.findChild<QLineEdit*>("PasswordEdit"); }
    // Replaces both texts exactly as given, blanks included. The user box must be editable,
    // because typing goes to its line edit.
    void type(const QString& userText, const QString& passwordText)
    {
        user()->lineEdit()->clear();
        TypeText(user()->lineEdit(), userText);
        password()->clear();
        TypeText(password(), passwordText);
    }
    void ok() { QTest::mouseClick(form.findChild<QPushButton*>("ButtonOK"), Qt::LeftButton); }

    TLogonForm form;
};

// Supplies the three users and a settings folder that belongs to one test.
class LogonFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Set before a dialog or a setting is used, so settings go to a temporary folder and not
        // to those of the person running the tests.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // The fourth value marks a system user and the fifth a stopped one, as the tests below
        // show for A01 and C03.
        InsertTestUser({"A01", "管理员", "pw1", true});
        InsertTestUser({"B02", "张三", "pw2"});
        InsertTestUser({"C03", "李四", "pw3", false, true});
    }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        SchemaDatabaseTest::TearDown();
    }
    QTemporaryDir m_config;
};

TEST_P(LogonFormTest, LogsOnByIdOrNameWithBlanksTrimmed)
{
    WriteRegString(kImeValue, "拼音");
    struct Case {
        QString user, password, id, name;
        bool system;
    };
    // The same user is reached by id and by name, and blanks around either text or the password
    // must not matter: " pw2  " logs on as pw2.
    const Case cases[] = {
        {"A01", "pw1", "A01", "管理员", true},
        {"管理员", "pw1", "A01", "管理员", true},
        {"  张三 ", " pw2  ", "B02", "张三", false},
        {" B02 ", "pw2", "B02", "张三", false},
    };
    for (const Case& c : cases) {
        // The globals outlive a dialog. Two cases in a row expect A01 and then two expect B02, so
        // without this reset a log-on that changed nothing could pass on the values of the one
        // before.
        InitSessionGlobals();
        ScopedPresenter boxes;
        LogonDriver logon;
        logon.type(c.user, c.password);
        logon.ok();
        EXPECT_EQ(logon.form.result(), QDialog::Accepted) << c.user.toStdString();
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
        EXPECT_EQ(GCurrentUserId, c.id);
        EXPECT_EQ(GCurrentUserName, c.name);
        EXPECT_EQ(GIsSystemUser, c.system);
        EXPECT_EQ(GImeName, "拼音");
    }
}

TEST_P(LogonFormTest, ListsValidUserNamesAndStartsEmpty)
{
    LogonDriver logon;
    QStringList items;
    for (int i = 0; i < logon.user()->count(); ++i)
        items.append(logon.user()->itemText(i));
    // 李四 is missing because that user is stopped. Both lists are sorted, so the order in the box
    // is left open.
    QStringList valid{"张三", "管理员"};
    items.sort();
    valid.sort();
    EXPECT_EQ(items, valid);
    EXPECT_EQ(logon.user()->currentText(), "");
    EXPECT_TRUE(logon.user()->hasFocus());
}

TEST_P(LogonFormTest, ThreeWrongTriesAreAnsweredAndTheFourthCancels)
{
    ScopedPresenter boxes;
    LogonDriver logon;
    // Unknown user, wrong password, empty user, and a text that would change an unbound statement.
    const std::pair<QString, QString> tries[] = {{"X99", "pw1"}, {"A01", "pw2"}, {"", ""}, {"' OR '1'='1", "pw1"}};
    // Three tries keep the dialog open with the texts in place. The fourth, after the loop, is
    // answered by another message and closes the dialog as rejected.
    for (int i = 0; i < 3; ++i) {
        logon.type(tries[i].first, tries[i].second);
        logon.ok();
        EXPECT_TRUE(logon.form.isVisible());
        EXPECT_EQ(logon.form.failedTries(), i + 1);
        EXPECT_TRUE(logon.user()->hasFocus());
        // Neither field is cleared.
        EXPECT_EQ(logon.user()->currentText(), tries[i].first);
        EXPECT_EQ(logon.password()->text(), tries[i].second);
    }
    EXPECT_EQ(boxes->texts(), QStringList(3, kWrong));

    logon.type(tries[3].first, tries[3].second);
    logon.ok();
    EXPECT_EQ(boxes->texts().size(), 4);
    EXPECT_EQ(boxes->last().text, kIllegal);
    EXPECT_FALSE(logon.form.isVisible());
    EXPECT_EQ(logon.form.result(), QDialog::Rejected);
    EXPECT_EQ(GCurrentUserName, kPlaceholderUserName);  // nobody logged on
}

// No password can be set past the rule, so a text past it is said as such and spends no try.
TEST_P(LogonFormTest, APasswordPastTheRuleIsRefusedWithoutCountingATry)
{
    ScopedPresenter boxes;
    LogonDriver logon;
    // The blanks do not count: 65 characters remain after trimming, one over the limit, while the
    // field keeps all 67. Four rounds would have ended the dialog had they been counted, yet the
    // correct password afterwards still logs on.
    for (int i = 0; i < 4; ++i) {
        logon.type("A01", " " + QString(65, 'p') + " ");
        logon.ok();
    }
    EXPECT_EQ(boxes->texts(), QStringList(4, "用户口令不能超过64个字符"));
    EXPECT_EQ(logon.form.failedTries(), 0);
    EXPECT_TRUE(logon.password()->hasFocus());
    EXPECT_EQ(logon.password()->text().size(), 67) << "nothing cut";
    logon.type("A01", "pw1");
    logon.ok();
    EXPECT_EQ(logon.form.result(), QDialog::Accepted);
}

TEST_P(LogonFormTest, StoppedUserIsRefusedWithoutCountingATry)
{
    ScopedPresenter boxes;
    LogonDriver logon;
    // The right password brings the message about the stopped user, whether he is named by name or
    // by id.
    logon.type("李四", "pw3");
    logon.ok();
    logon.type("C03", "pw3");
    logon.ok();
    EXPECT_EQ(boxes->texts(), QStringList(2, kStopped));
    EXPECT_EQ(logon.form.failedTries(), 0);
    EXPECT_TRUE(logon.form.isVisible());

    // With a wrong password the stopped user gets the ordinary answer and a try is counted, so the
    // stop is told only to someone who knows the password.
    logon.type("C03", "wrong");
    logon.ok();
    EXPECT_EQ(boxes->last().text, kWrong);
    EXPECT_EQ(logon.form.failedTries(), 1);
    EXPECT_EQ(GCurrentUserName, kPlaceholderUserName);  // nobody logged on
}

TEST_P(LogonFormTest, IdOfOneUserEqualToAnotherUsersName)
{
    // Now the text A01 is the id of one user and the name of another. Both have to be considered,
    // and the password decides: pw1 gives A01, other gives D04.
    InsertTestUser({"D04", "A01", "other"});
    for (const auto& [password, id] : {std::pair{"pw1", "A01"}, std::pair{"other", "D04"}}) {
        LogonDriver logon;
        logon.type("A01", password);
        logon.ok();
        EXPECT_EQ(logon.form.result(), QDialog::Accepted);
        EXPECT_EQ(GCurrentUserId, id);
    }
}

TEST_P(LogonFormTest, StoredValueThatIsNoVerifierIsNeverAccepted)
{
    // Stores the password as plain text. Typing the same text must still fail, and the refused
    // log-on must leave the stored value as it was.
    exec("INSERT INTO SYS_USER_TABLE (USE_ID, USE_NAME, USE_PASSWORD) VALUES ('E05', '王五', 'plain')");
    ScopedPresenter boxes;
    LogonDriver logon;
    logon.type("E05", "plain");
    logon.ok();
    EXPECT_EQ(boxes->texts(), QStringList{kWrong});
    EXPECT_EQ(StoredPassword("E05"), "plain");
}

TEST_P(LogonFormTest, KeysMoveOnConfirmAndCancel)
{
    {
        // Return in the user field moves on to the password, and Return there confirms. The braces
        // end this dialog before the next one is shown.
        LogonDriver logon;
        TypeText(logon.user()->lineEdit(), "B02");
        QTest::keyClick(logon.user()->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(logon.password()->hasFocus());
        TypeText(logon.password(), "pw2");
        QTest::keyClick(logon.password(), Qt::Key_Return);
        EXPECT_EQ(logon.form.result(), QDialog::Accepted);
    }
    {
        LogonDriver logon;
        logon.type("B02", "pw2");
        logon.form.findChild<QPushButton*>("ButtonOK")->setFocus();
        // The key goes to whatever holds the focus, so this also relies on the button having taken
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(logon.form.result(), QDialog::Accepted);
    }
    {
        LogonDriver logon;
        logon.type("B02", "pw2");
        QTest::keyClick(logon.password(), Qt::Key_F3);
        EXPECT_EQ(logon.form.result(), QDialog::Accepted);
    }
    // Both keys cancel even though a valid user and password are typed in.
    for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Escape}) {
        LogonDriver logon;
        logon.type("B02", "pw2");
        QTest::keyClick(logon.password(), key);
        EXPECT_FALSE(logon.form.isVisible());
        EXPECT_EQ(logon.form.result(), QDialog::Rejected);
    }
}

TENEMO_ON_EVERY_ENGINE(LogonFormTest);

}  // namespace
