/*
 * Checks how the database link is asked for, stored and read back, and how a typed server address
 * is split. The fixture points the settings and the PostgreSQL password file at a temporary
 * folder, scripted actions play the user in the dialog, and a scripted presenter collects the
 * messages. Values go from the dialog fields to global variables and on to two files, of which the
 * password file alone may hold the password.
 */
#include "foundation/ConnectionSettings.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SetServerLinkForm.h"
#include "foundation/Settings.h"
#include "support/DialogScript.h"
#include "support/ScriptedPresenter.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ConnectionSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both paths lead into this fixture's own temporary folder. GoogleTest builds a new
        // fixture for each test, so a test starts with no stored settings and leaves the user's
        // own files alone.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        qputenv("PGPASSFILE", (m_config.path() + "/pgpass").toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("PGPASSFILE");
    }
    static QLineEdit* edit(QDialog& d, const char* name) { return d.findChild<QLineEdit*>(name); }
    static void click(QDialog& d, const char* name) { QTest::mouseClick(d.findChild<QPushButton*>(name), Qt::LeftButton); }

    QTemporaryDir m_config;
};

TEST_F(ConnectionSettingsTest, FirstStartAsksThenStoresWithoutThePassword)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    dialogs.then(Acting<QDialog>([](QDialog& d) {
        EXPECT_EQ(edit(d, "KXEdit1")->text(), DefaultSqliteFolder());  // pre-filled with the data folder
        d.findChild<QComboBox*>("ComboEngine")->setCurrentIndex(1);
        edit(d, "KXEdit1")->setText("db.example:5433");
        click(d, "Button_ok");  // no user yet: refused, dialog stays
        // 0 is the result of a dialog that has not been accepted; accepting it would give 1.
        EXPECT_EQ(d.result(), 0);
        edit(d, "KXEdit3")->setText("office");
        edit(d, "KXEdit2")->setText("s3cr:et");
        click(d, "Button_ok");
    }));
    ASSERT_TRUE(ReadConnectionSettings());
    EXPECT_EQ(boxes->texts(), (QStringList{"必须设置数据库联结参数", "必须输入数据库用户名称"}));
    EXPECT_EQ(GDatabaseEngine, DatabaseEngine::PostgreSQL);
    EXPECT_EQ(GServerName, "db.example:5433");

    QFile settings(SettingsFilePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("s3cr"));
    EXPECT_EQ(settings.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    QFile pgpass(PostgresPasswordFilePath());
    ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
    // A line reads host, port, database, user and password, separated by colons. The colon inside
    // s3cr:et therefore needs a backslash, or it would end the field.
    EXPECT_EQ(pgpass.readAll(), QByteArray("db.example:5433:*:office:s3cr\\:et\n"));
    EXPECT_EQ(pgpass.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // The second start reads what was stored and asks nothing.
    GServerName.clear();
    // With the globals emptied, the values checked below can only have come from the stored
    // settings.
    GDbUserName.clear();
    ASSERT_TRUE(ReadConnectionSettings());
    EXPECT_EQ(GServerName, "db.example:5433");
    EXPECT_EQ(GDbUserName, "office");
    EXPECT_EQ(dialogs.opened(), 1);
}

TEST_F(ConnectionSettingsTest, CancelledFirstStartEndsTheProgram)
{
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    dialogs.then(Acting<QDialog>([](QDialog& d) {
        QTest::keyClick(&d, Qt::Key_Escape);  // Esc cancels, never confirms
    }));
    EXPECT_FALSE(ReadConnectionSettings());
    EXPECT_EQ(boxes->texts(), (QStringList{"必须设置数据库联结参数", "不能打开数据库，程序不能运行"}));
}

TEST_F(ConnectionSettingsTest, ChangeServerLinkKeepsAnUntouchedPasswordAndNeverShowsIt)
{
    ScopedPresenter boxes;
    StorePostgresPassword("pg", "office", "old");
    GDatabaseEngine = DatabaseEngine::PostgreSQL;
    GServerName = "pg";
    GDbUserName = "office";
    GDbPassword = "old";
    ScopedModalScript dialogs;
    dialogs.then(Acting<QDialog>([](QDialog& d) {
        // The field stays empty although a password is set. Confirming it untouched means keep the
        // old one, which is why GDbPassword is still "old" afterwards.
        EXPECT_TRUE(edit(d, "KXEdit2")->text().isEmpty());
        edit(d, "KXEdit1")->setText("pg2");
        click(d, "Button_ok");
    }));
    ChangeServerLink();
    EXPECT_EQ(boxes->texts(), QStringList{"必须重新运行程序，数据库联结参数才能改变"});
    EXPECT_EQ(ReadRegString(kServerNameValue), "pg2");
    EXPECT_EQ(GDbPassword, "old");

    dialogs.then(Acting<QDialog>([](QDialog& d) {
        click(d, "Button_Close");
    }));
    ChangeServerLink();  // cancelled: nothing changes, nothing shown
    // The one box is from the first call, as the presenter collects across both.
    EXPECT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(GServerName, "pg2");
}

TEST_F(ConnectionSettingsTest, PasswordFileReplacesTheSameLogin)
{
    ASSERT_TRUE(StorePostgresPassword("h", "u", "one"));
    ASSERT_TRUE(StorePostgresPassword("other", "u", "keep"));
    ASSERT_TRUE(StorePostgresPassword("h:5432", "u", "two"));
    QFile pgpass(PostgresPasswordFilePath());
    ASSERT_TRUE(pgpass.open(QIODevice::ReadOnly));
    // A host without a port means 5432, so "h" and "h:5432" are one login. Its earlier line is
    // removed and the new one goes to the end, behind the untouched "other".
    EXPECT_EQ(pgpass.readAll(), QByteArray("other:5432:*:u:keep\nh:5432:*:u:two\n"));
}

TEST(ParseServerAddress, SplitsHostAndPort)
{
    struct Case {
        const char* text;
        const char* host;
        int port;
    };
    // A port counts only from 1 to 65535. After a plain host a bad one stays part of the host
    // text, as in "host:0", while after brackets it is dropped, so "[::1]:70000" gives ::1 and
    // 5432. An address with several colons and no brackets is taken whole as the host.
    const Case cases[] = {
        {" host:6000 ", "host", 6000},        {"host", "host", 5432},
        {"10.0.0.5:5433", "10.0.0.5", 5433},  {"[::1]:5432", "::1", 5432},
        {"[fe80::1%eth0]:6543", "fe80::1%eth0", 6543}, {"[::1]", "::1", 5432},
        {"::1", "::1", 5432},                 {"2001:db8::7", "2001:db8::7", 5432},
        {"host:0", "host:0", 5432},           {"host:x", "host:x", 5432},
        {"[::1]:70000", "::1", 5432},         {"/run/postgresql", "/run/postgresql", 5432},
    };
    for (const Case& c : cases) {
        const ServerAddress address = ParseServerAddress(c.text);
        EXPECT_EQ(address.host.toStdString(), c.host) << c.text;
        EXPECT_EQ(address.port, c.port) << c.text;
    }
}

}  // namespace
