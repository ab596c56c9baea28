/*
 * Writes and reads settings through the routines under test and checks the results against the INI
 * file itself, its permissions and the message boxes shown. The fixture points XDG_CONFIG_HOME at
 * a temporary folder before each test and restores it afterwards, so the user's own settings are
 * not touched. The scrambled pairs are tested from the byte shift up to the fallback for damaged
 * values. The last tests block the file or its folder and look at the status bar text.
 */
#include "foundation/SessionAppearance.h"
#include "foundation/Settings.h"
#include "support/ScriptedPresenter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Returns the permission bits with the set-id and sticky bits, so that one of those being set
// would show as well. A path that cannot be examined gives 0, which equals none of the modes
// expected below.
unsigned modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777u) : 0u;
}

// Each test gets its own settings folder through XDG_CONFIG_HOME.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_previous = qgetenv("XDG_CONFIG_HOME");
        // qgetenv returns an empty array both for an unset variable and for an empty one. The flag
        // keeps them apart, so TearDown can remove the variable or set it back to empty.
        m_hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit());
    }
    void TearDown() override
    {
        if (m_hadPrevious)
            qputenv("XDG_CONFIG_HOME", m_previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString filePath() const { return m_home.path() + "/DERADAZEDO/DERADAZEDO.ini"; }

    // Reads the stored value straight from the file, bypassing the routines under test.
    QString stored(const QString& name) const { return QSettings(filePath(), QSettings::IniFormat).value(name).toString(); }
    // QSettings writes its changes at the latest when it is destroyed, so the value is in the file
    // once this returns. It serves to plant damaged values that the routines would not write
    // themselves.
    void store(const QString& name, const QString& value) const
    {
        QSettings settings(filePath(), QSettings::IniFormat);
        settings.setValue(name, value);
    }

    QTemporaryDir m_home;
    // Records the message boxes raised during a test; an empty list means that none was shown.
    ScopedPresenter boxes;

private:
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

TEST_F(SettingsTest, FileAndFolderAreTheOwnersOnly)
{
    WriteRegString(kServerNameValue, "db.example");
    EXPECT_EQ(SettingsFilePath(), filePath());
    ASSERT_TRUE(QFileInfo::exists(filePath()));
    EXPECT_EQ(modeOf(filePath()), 0600u);
    EXPECT_EQ(modeOf(QFileInfo(filePath()).absolutePath()), 0700u);
    // Rewriting replaces the file; it stays the owner's only.
    WriteRegString(kServerNameValue, QString::fromUtf8("第二台服务器"));
    EXPECT_EQ(modeOf(filePath()), 0600u);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(SettingsTest, PlainValuesRoundTrip)
{
    // The backslash is the escape character of the INI format and has to survive the round trip
    // along with the Chinese text.
    const QString chinese = QString::fromUtf8("物业服务器\\实例，备注");
    WriteRegString(kServerNameValue, chinese);
    EXPECT_EQ(ReadRegString(kServerNameValue), chinese);
    WriteRegString2(kBackupFolderValue, "/srv/备份/");
    EXPECT_EQ(ReadRegString2(kBackupFolderValue), "/srv/备份/");
    WriteRegString(kServerNameValue, "second");
    EXPECT_EQ(ReadRegString(kServerNameValue), "second");
    // A value never written reads as empty and raises no box.
    EXPECT_EQ(ReadRegString(kImeValue), "");
    EXPECT_TRUE(boxes->boxes.empty());
}

// Text that is not wholly an integer reads as empty, with no attempt to use its leading digits:
// "12a" does not become 12.
TEST_F(SettingsTest, IntegerTexts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"}, {"-3", "-3"}, {"0", "0"}, {"", ""}, {"12a", ""}, {"1.5", ""}, {"abc", ""},
    };
    for (const auto& [value, expected] : cases) {
        WriteRegString("RepMoneyAccountListSet", value);
        EXPECT_EQ(ReadRegIntString("RepMoneyAccountListSet"), expected) << value;
    }
    EXPECT_EQ(ReadRegIntString("RepNeverWritten"), "");
}

TEST_F(SettingsTest, ShiftWrapsAroundBothWays)
{
    const QByteArray bytes("\x01\x7f\xfe\xff", 4);
    // Each byte is raised by the key modulo 256: 0x01 + 3 = 0x04 and 0x7f + 3 = 0x82, while 0xfe +
    // 3 wraps to 0x01 and 0xff + 3 to 0x02. Downwards, 0x00 - 3 gives 0xfd and 0x02 - 3 gives
    // 0xff. The explicit length keeps the zero byte, which would otherwise end the literal.
    EXPECT_EQ(ScrambleText(3, bytes), QByteArray("\x04\x82\x01\x02", 4));
    EXPECT_EQ(UnscrambleText(3, QByteArray("\x00\x02", 2)), QByteArray("\xfd\xff", 2));
    // 1 to 8 are the digits a drawn key can consist of.
    for (int key = 1; key <= 8; ++key)
        EXPECT_EQ(UnscrambleText(key, ScrambleText(key, bytes)), bytes);
    EXPECT_TRUE(ScrambleText(5, {}).isEmpty());
}

TEST_F(SettingsTest, ScrambledUserNameRoundTripsWithFreshKeyDigits)
{
    const QString name = QString::fromUtf8("物业管理员admin");
    ASSERT_TRUE(WriteScrambledSetting(name, kUserNameKeyValue, kUserNameScrambledValue));
    const QString firstDigits = stored(kUserNameKeyValue);
    const QString firstStored = stored(kUserNameScrambledValue);
    EXPECT_TRUE(QRegularExpression("^[1-8]{2,11}$").match(firstDigits).hasMatch()) << firstDigits.toStdString();
    EXPECT_NE(firstStored, name);
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), name);

    // New digits are drawn on every write; twenty writes all giving the first key is not chance.
    bool changed = false;
    // Ends at the first write that draws other digits. Each write is also read back, as key and
    // text have to change together.
    for (int i = 0; i < 20 && !changed; ++i) {
        ASSERT_TRUE(WriteScrambledSetting(name, kUserNameKeyValue, kUserNameScrambledValue));
        changed = stored(kUserNameKeyValue) != firstDigits;
        EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), name);
    }
    EXPECT_TRUE(changed);
}

TEST_F(SettingsTest, KeyDigitsAlwaysGiveAKey)
{
    // The digits are drawn at random, so many draws are needed for a stray 0 or 9, or a wrong
    // length, to show.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(QRegularExpression("^[1-8]{2,11}$").match(DrawKeyDigits()).hasMatch());
}

// Damages one half of the pair at a time and expects the default login each time. The good pair in
// the middle shows that the scrambled text was usable and that the key alone caused the earlier
// fallbacks.
TEST_F(SettingsTest, MissingOrDamagedPairsReadAsTheDefaultLogin)
{
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "");  // no default set
    store(kDefaultLoginValue, "tenemo_office");
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "tenemo_office");
    EXPECT_EQ(ReadScrambledSetting(kPasswordKeyValue, kPasswordScrambledValue), "tenemo_office");

    // Shifted by 3, "abc" becomes "def" and is stored as the hex text 646566.
    const QString scrambledAbc = QString::fromLatin1(ScrambleText(3, "abc").toHex());
    store(kUserNameScrambledValue, scrambledAbc);
    store(kUserNameKeyValue, "3");  // one character: not a usable key
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "tenemo_office");
    // Long enough, but it does not begin with a digit.
    store(kUserNameKeyValue, "x3");
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "tenemo_office");
    // The first digit is the shift: 3 turns "def" back into "abc".
    store(kUserNameKeyValue, "35");
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "abc");
    store(kUserNameScrambledValue, "not hex");
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "tenemo_office");
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(SettingsTest, PasswordPairIsNeverWritten)
{
    EXPECT_FALSE(WriteScrambledSetting("secret", kPasswordKeyValue, kPasswordScrambledValue));
    // Either name of the password pair is enough for a refusal, even when joined with another
    // name.
    EXPECT_FALSE(WriteScrambledSetting("secret", kPasswordKeyValue, "Other"));
    EXPECT_FALSE(WriteScrambledSetting("secret", "Other", kPasswordScrambledValue));
    EXPECT_EQ(stored(kPasswordKeyValue), "");
    EXPECT_EQ(stored(kPasswordScrambledValue), "");
    QFile file(filePath());
    // The refused writes may have left no file at all, and then there is nothing to search.
    if (file.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(file.readAll().contains("Tenemo"));
    }
}

TEST_F(SettingsTest, UnreadableFileShowsTheBoxAndReadsEmpty)
{
    // A folder where the file should be cannot be opened, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(filePath()));
    EXPECT_EQ(ReadRegString(kServerNameValue), "");
    // Must hold before last() is used, which needs at least one box.
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QString::fromUtf8("注册表打开错误"));
    EXPECT_EQ(boxes->last().title, QString::fromUtf8("提示信息"));
    EXPECT_EQ(boxes->last().owner, nullptr);

    WriteRegString(kServerNameValue, "x");
    EXPECT_FALSE(WriteScrambledSetting("user", kUserNameKeyValue, kUserNameScrambledValue));
    EXPECT_EQ(ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue), "");
    // The first read, the plain write, the scrambled write and the scrambled read add up to four.
    // The scrambled read shows one box although it needs two values.
    EXPECT_EQ(boxes->boxes.size(), 4u);  // one box for each routine
    EXPECT_TRUE(QFileInfo(filePath()).isDir());
}

TEST_F(SettingsTest, UnwritableFolderShowsTheBox)
{
    // The settings folder's name is taken by a plain file.
    QFile blocker(m_home.path() + "/DERADAZEDO");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    WriteRegString(kServerNameValue, "x");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().text, QString::fromUtf8("注册表打开错误"));
}

TEST_F(SettingsTest, StatusBarTextComesFromTheSettings)
{
    // GStatusBarText is a global that LoadStatusBarText fills, so it is loaded again after the
    // write. The first call finds no stored value and takes the default text.
    LoadStatusBarText();
    EXPECT_EQ(GStatusBarText, QString::fromUtf8(kDefaultStatusBarText));
    WriteRegString(kStatusBarTextValue, QString::fromUtf8("欢迎使用 东区物业"));
    LoadStatusBarText();
    EXPECT_EQ(GStatusBarText, QString::fromUtf8("欢迎使用 东区物业"));
}

}  // namespace
