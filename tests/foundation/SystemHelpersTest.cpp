/*
 * Tests helpers that touch the machine and the main window: screen, host names, folders, menu
 * states and program names. The file tests work on real folders, and the private temp folder is
 * shared by the whole process, so whatever a test puts there it removes again. The menu tests send
 * a sequence of calls through one counter object, where each result depends on the calls before
 * it. Program names are read and written in a small table that the second fixture fills with two
 * rows.
 */
#include "foundation/SystemHelpers.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates an empty file, or empties an existing one. It returns void because ASSERT_TRUE needs
// that, and a failure leaves only this function, so the calling test goes on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(SystemHelpers, ScreenWidthIsReadAndNothingIsShown)
{
    ScopedPresenter boxes;
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(SwitchTo1024x768(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST(SystemHelpers, HostNamesResolveToDottedIpv4)
{
    EXPECT_EQ(HostNameToIp("localhost"), "127.0.0.1");
    // An address that is already dotted comes back unchanged, and a name that cannot be resolved
    // gives an empty text.
    EXPECT_EQ(HostNameToIp("192.168.0.5"), "192.168.0.5");
    EXPECT_EQ(HostNameToIp("no-such-host.invalid"), "");
    EXPECT_EQ(HostNameToIp(""), "");
}

TEST(SystemHelpers, ComputerNamesLongerThanFifteenBytesAreEmpty)
{
    // The first name has exactly 15 bytes and is kept. The next has 16 and gives an empty text
    // instead of a shortened name.
    EXPECT_EQ(ComputerNameFromHostName("office-pc-15chr"), "office-pc-15chr");
    EXPECT_EQ(ComputerNameFromHostName("office-pc-16char"), "");
    EXPECT_EQ(ComputerNameFromHostName(""), "");
}

TEST(SystemHelpers, Folders)
{
    EXPECT_TRUE(GetTempFolder().endsWith('/'));
    EXPECT_TRUE(FolderExists(GetTempFolder()));
    EXPECT_EQ(GetCurrentFolder(), QDir::currentPath());

    QTemporaryDir dir;
    touch(dir.filePath("file.txt"));
    EXPECT_TRUE(FolderExists(dir.path()));
    // The path exists but is a plain file, so existence alone is not enough.
    EXPECT_FALSE(FolderExists(dir.filePath("file.txt")));
    EXPECT_FALSE(FolderExists(dir.filePath("missing")));
    EXPECT_FALSE(FolderExists(""));
}

TEST(SystemHelpers, PrivateTempFolderIsTheProcessOwnersOnly)
{
    const QString folder = PrivateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    // Asking again must return the same folder, since callers build paths in it at different
    // times.
    EXPECT_EQ(PrivateTempFolder(), folder);
    EXPECT_TRUE(folder.startsWith(QDir::tempPath() + '/'));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask keeps the permission bits along with setuid, setgid and sticky, so 0700 means full
    // access for the owner and no other bit set.
    EXPECT_EQ(info.st_mode & 07777u, 0700u);
}

// A run that was killed leaves its private folder (and what a restore copied into it); a later
// run removes it. The folders of runs still going, and this run's own, stay.
TEST(SystemHelpers, PrivateFoldersOfKilledRunsAreRemovedLater)
{
    const QString own = PrivateTempFolder();
    QProcess ended;
    ended.start("true");
    // The id has to be read now, because QProcess reports 0 once the process has finished.
    const qint64 endedPid = ended.processId();
    // Waiting also collects the ended process, so its id no longer belongs to a running one when
    // the cleanup looks.
    ASSERT_TRUE(ended.waitForFinished());
    // Builds a folder named after the given process id, with a file one level down, so that
    // removal has to work on a folder that is not empty.
    const auto folderOf = [](qint64 pid) {
        const QString folder = QDir::tempPath() + "/tenemo-private-" + QString::number(pid) + "-test";
        EXPECT_TRUE(QDir().mkpath(folder + "/inner"));
        touch(folder + "/inner/restore.dump");
        return folder;
    };
    const QString killed = folderOf(endedPid);
    // The parent process is alive while this test runs, so its id stands for another run still
    // going.
    const QString running = folderOf(::getppid());
    RemovePrivateFoldersOfEndedRuns();
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_TRUE(QFileInfo::exists(running + "/inner/restore.dump"));
    EXPECT_TRUE(QFileInfo::exists(own));
    // The cleanup rightly left this folder alone, so the test removes it itself.
    QDir(running).removeRecursively();
}

TEST(SystemHelpers, LocalTableFilesAreDeletedOnlyInThePrivateFolder)
{
    const QString privateFolder = PrivateTempFolder();
    QDir(privateFolder).mkdir("sub");
    const QString sub = privateFolder + "/sub";
    // Of these six only a.db and B.MB are to go. The others pin the exceptions: a table file kept
    // by its name, an extension that merely begins with db, and a name with .db in the middle.
    const QStringList names = {"a.db", "B.MB", "sys_back_table.db", "keep.txt", "c.DBX", "d.db.txt"};
    for (const QString& name : names)
        touch(sub + '/' + name);
    QTemporaryDir outside;
    touch(outside.filePath("a.db"));
    // A link inside the private folder that leads out of it is not followed.
    ASSERT_TRUE(QFile::link(outside.path(), privateFolder + "/link"));

    // The same outside folder is named three ways: directly, through the link, and through the
    // link behind a dot-dot step. The file must survive each of them, so the real target counts
    // and not how the path begins.
    DeleteLocalTableFiles(outside.path());
    DeleteLocalTableFiles(privateFolder + "/link");
    DeleteLocalTableFiles(privateFolder + "/sub/../link");
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("a.db")));

    DeleteLocalTableFiles(sub);
    QStringList left = QDir(sub).entryList(QDir::Files);
    // Sorted so that the comparison does not depend on the order in which the folder is listed.
    left.sort();
    EXPECT_EQ(left, QStringList({"c.DBX", "d.db.txt", "keep.txt", "sys_back_table.db"}));

    QDir(sub).removeRecursively();
    // QFile::remove deletes the link itself and leaves the folder it points to.
    QFile::remove(privateFolder + "/link");
}

TEST(SystemHelpers, MenuItemsFollowTheNestingCounter)
{
    QMenuBar menuBar;
    QMenu* file = menuBar.addMenu("file");
    QAction* plain = file->addAction("plain");
    // The Tag decides which calls reach an item: 100 follows the plain calls, 200 the group calls,
    // 300 both kinds, and 10 the calls of SetMenuStateByTag10. An item without a Tag is left
    // alone.
    plain->setProperty("Tag", 100);
    QAction* group = file->addAction("group");
    group->setProperty("Tag", 200);
    QAction* both = file->addAction("both");
    both->setProperty("Tag", 300);
    QAction* untagged = file->addAction("untagged");
    QAction* other = file->addAction("other");
    other->setProperty("Tag", 10);
    QToolBar toolBar;
    QAction* tool = toolBar.addAction("tool");
    tool->setProperty("Tag", 100);
    // The button is only a child of the tool bar and not one of its actions, so both kinds of tool
    // bar item are covered. The tool bar owns and deletes it.
    auto* button = new QToolButton(&toolBar);
    button->setProperty("Tag", 300);

    MenuTagCounters counters;
    SetMenuStateByTag(&toolBar, &menuBar, false, false, counters);
    SetMenuStateByTag(&toolBar, &menuBar, false, false, counters);
    // Two switch-offs and one switch-on leave the counter at 1, so the items stay disabled. Each
    // switch-off needs its own switch-on before they come back.
    SetMenuStateByTag(&toolBar, &menuBar, true, false, counters);
    EXPECT_FALSE(plain->isEnabled());
    EXPECT_FALSE(both->isEnabled());
    EXPECT_FALSE(tool->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(untagged->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    EXPECT_EQ(counters.plain, 1);

    SetMenuStateByTag(&toolBar, &menuBar, true, false, counters);
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_TRUE(both->isEnabled());
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(counters.plain, 0);

    // The group calls have their own counter and tags.
    SetMenuStateByTag(&toolBar, &menuBar, false, true, counters);
    EXPECT_FALSE(group->isEnabled());
    EXPECT_FALSE(both->isEnabled());
    EXPECT_TRUE(plain->isEnabled());
    EXPECT_EQ(counters.group, 1);
    EXPECT_EQ(counters.plain, 0);
    SetMenuStateByTag(&toolBar, &menuBar, true, true, counters);
    EXPECT_TRUE(group->isEnabled());

    // A fresh counter object, so that the nesting of these calls starts at 0 apart from the one
    // used above.
    MenuTagCounters counters10;
    SetMenuStateByTag10(&toolBar, &menuBar, false, false, counters10);
    EXPECT_FALSE(other->isEnabled());
    EXPECT_FALSE(both->isEnabled());
    EXPECT_TRUE(plain->isEnabled());
    SetMenuStateByTag10(&toolBar, &menuBar, true, false, counters10);
    EXPECT_TRUE(other->isEnabled());

    // Without a menu bar nothing happens, not even counting.
    SetMenuStateByTag(&toolBar, nullptr, false, false, counters);
    // The switch-off would have raised the counter to 1, and a later switch-on would then have
    // been used up on it.
    EXPECT_EQ(counters.plain, 0);
    EXPECT_TRUE(tool->isEnabled());
}

// Gives each test two programs under compose id 3. The second name both begins and ends with the
// marker used in the tests, which tells the first occurrence from the last.
class ProgramNameTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE SYS_PROGRAM_TABLE (COMPOSE_ID INT NOT NULL, PROGRAM_ID INT NOT NULL, "
             "PROGRAM_NAME VARCHAR(30), PRIMARY KEY (COMPOSE_ID, PROGRAM_ID))");
        exec("INSERT INTO SYS_PROGRAM_TABLE VALUES (3, 0, ?), (3, 1, ?)",
             {QString::fromUtf8("家庭成员查询"), QString::fromUtf8("查询家庭查询")});
    }
    QString storedName(int programId)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = ?",
                                {programId})
            .toString();
    }
};

TEST_P(ProgramNameTest, NamesAreCutBeforeTheMarker)
{
    EXPECT_EQ(GetProgramName(3, 0, QString::fromUtf8("查询")), QString::fromUtf8("家庭成员"));
    EXPECT_EQ(GetProgramName(3, 1, QString::fromUtf8("查询")), "");  // the marker's first occurrence
    // A marker that is not in the name, or an empty one, leaves the name whole. A program that
    // does not exist gives an empty text.
    EXPECT_EQ(GetProgramName(3, 0, QString::fromUtf8("管理")), QString::fromUtf8("家庭成员查询"));
    EXPECT_EQ(GetProgramName(3, 0, ""), QString::fromUtf8("家庭成员查询"));
    EXPECT_EQ(GetProgramName(9, 0, QString::fromUtf8("查询")), "");
}

TEST_P(ProgramNameTest, RenamesOnlyExistingProgramsWithinTheWidth)
{
    const QString query = QString::fromUtf8("查询");
    // Renaming is the reverse of reading: the caller passes the name without the marker, and the
    // marker is added before storing.
    EXPECT_TRUE(SetProgramName(QString::fromUtf8("住户成员"), 3, 0, query));
    EXPECT_EQ(storedName(0), QString::fromUtf8("住户成员查询"));

    const QString quoted = "x'); DELETE FROM SYS_PROGRAM_TABLE; --";  // 38 bytes: too wide
    EXPECT_FALSE(SetProgramName(quoted, 3, 0, ""));
    // The quote must arrive in the column as an ordinary character.
    EXPECT_TRUE(SetProgramName("a'b", 3, 0, query));
    EXPECT_EQ(storedName(0), QString::fromUtf8("a'b查询"));

    // Thirty GBK bytes fit; one more character does not, on every engine.
    EXPECT_TRUE(SetProgramName(QString::fromUtf8("物").repeated(13), 3, 0, query));
    EXPECT_FALSE(SetProgramName(QString::fromUtf8("物").repeated(13) + "a", 3, 0, query));
    // Thirteen characters of two bytes plus the marker's four make 30. The extra letter made 31,
    // and that refused call left the earlier name in place.
    EXPECT_EQ(storedName(0), QString::fromUtf8("物").repeated(13) + query);

    // No row has compose id 9, so the call fails, and the count below shows that none was added
    // for it.
    EXPECT_FALSE(SetProgramName("new", 9, 0, query));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PROGRAM_TABLE").toInt(), 2);
}

TENEMO_ON_EVERY_ENGINE(ProgramNameTest);

}  // namespace
