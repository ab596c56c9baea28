// The manual quotes the program's own words: every text it puts in “…”, every message it marks as
// the program's (class "msg") and every window title it names (class "win") is a string literal of
// the program's sources (comments do not count), and every menu path “菜单 → 菜单项” is an item of
// that menu of the main window. A quote may leave out what the program fills in at run time with
// "……"; each part around it must be there. The names of the archives, which an office may rename,
// are filled in at run time too: a window's caption built on one is checked around the name. What
// the clerk types or an example value is marked class "eg" and is not a quote of the program.
#include "foundation/SessionCaptions.h"
#include "shell/EnrolForm.h"
#include "shell/LogonForm.h"
#include "shell/MainMenu.h"
#include "shell/PasswordChangeForm.h"
#include "shell/UserForm.h"
#include "support/SchemaDatabase.h"
#include "ManualPages.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The value of the escape at `source[at]` (just after the backslash); `at` moves past it.
QString unescaped(const QString& source, qsizetype& at)
{
    const QChar c = source[at++];
    switch (c.unicode()) {
    case 'n':
        return "\n";
    case 'r':
        return "\r";
    case 't':
        return "\t";
    default:
        return QString(c);
    }
}

// The string literals of a C++ source, one entry per run of adjacent literals (joined as the
// compiler joins them); comments and character literals are skipped.
QStringList stringLiterals(const QString& source)
{
    QStringList literals;
    QString current;
    bool open = false;  // `current` may still be continued by an adjacent literal
    auto close = [&] {
        if (open)
            literals << current;
        current.clear();
        open = false;
    };
    const qsizetype n = source.size();
    qsizetype at = 0;
    while (at < n) {
        const QChar c = source[at];
        if (c == '/' && at + 1 < n && source[at + 1] == '/') {
            at = source.indexOf('\n', at);
            if (at < 0)
                break;
        } else if (c == '/' && at + 1 < n && source[at + 1] == '*') {
            at = source.indexOf("*/", at + 2);
            if (at < 0)
                break;
            at += 2;
        } else if (c == '\'') {
            for (++at; at < n && source[at] != '\''; ++at)
                if (source[at] == '\\')
                    ++at;
            ++at;
            close();
        } else if (c == 'R' && at + 1 < n && source[at + 1] == '"') {
            const qsizetype paren = source.indexOf('(', at + 2);
            const QString end = ")" + source.mid(at + 2, paren - at - 2) + "\"";
            const qsizetype stop = source.indexOf(end, paren);
            current += source.mid(paren + 1, stop - paren - 1);
            open = true;
            at = stop + end.size();
        } else if (c == '"') {
            for (++at; at < n && source[at] != '"';) {
                if (source[at] == '\\') {
                    ++at;
                    current += unescaped(source, at);
                } else {
                    current += source[at++];
                }
            }
            ++at;
            open = true;
        } else if (c.isSpace()) {
            ++at;
        } else {
            // An identifier's letters, e.g. the u8 of u8"…", keep an open literal open only when a
            // quote follows at once; anything else ends it.
            if (!(c.isLetterOrNumber() && at + 1 < n && (source[at + 1] == '"' || source[at + 1].isLetterOrNumber())))
                close();
            ++at;
        }
    }
    close();
    return literals;
}

// Every literal of the program's sources, each on a line of its own, so that no quote matches
// across two literals.
QString programTexts()
{
    static const QString texts = [] {
        QStringList all;
        QDirIterator files(TENEMO_PROGRAM_SOURCE_DIR, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            all << stringLiterals(readAll(files.next()));
        return all.join(QChar(0x1));
    }();
    return texts;
}

// The texts the page puts in “…”, outside the examples marked "eg".
QStringList quotedTexts(QString html)
{
    html.remove(MarkedElement("eg"));
    static const QRegularExpression quoted("“([^“”]*)”");
    QStringList texts;
    for (const auto& match : quoted.globalMatch(PlainText(html)))
        texts << match.captured(1).trimmed();
    return texts;
}

// The archives' names as a new database has them, which the windows' captions are built on.
const QStringList kArchiveNames{"家庭成员", "物业报修", "物业投诉", "小区保安事件", "小区停车位", "维修工程", "物业"};

// The session's names as the program sets them at its start, so the menu is built as it shows.
void useTheNewDatabasesNames()
{
    GFamilyTitle = "家庭成员";
    GDemandTitle = "物业报修";
    GTruckTitle = "物业投诉";
    GSecurityTitle = "小区保安事件";
    GParkingSpaceTitle = "小区停车位";
    GProjectTitle = "维修工程";
    GEdificeWord = GRoomWord = "物业";
    DeriveModuleTitleNames();
}

bool partsAreIn(const QString& texts, const QString& quote, const QRegularExpression& gap)
{
    for (const QString& part : quote.split(gap, Qt::SkipEmptyParts)) {
        const QString text = part.trimmed();
        if (!text.isEmpty() && !texts.contains(text))
            return false;
    }
    return true;
}

// The quotes of which some part is not among the program's texts. A menu path is checked part by
// part; a quote that is not there whole may be a caption built on an archive's name.
QStringList absentFrom(const QString& texts, const QStringList& quotes)
{
    static const QRegularExpression gap("…+|\\.\\.\\.+| → ");
    static const QRegularExpression gapOrName("…+|\\.\\.\\.+| → |" + kArchiveNames.join('|'));
    QStringList absent;
    for (const QString& quote : quotes)
        if (!partsAreIn(texts, quote, gap) && !partsAreIn(texts, quote, gapOrName))
            absent << quote;
    return absent;
}

// The menu paths among the quotes that the main menu does not have: “菜单 → 菜单项”.
QStringList absentMenuPaths(const QStringList& quotes)
{
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    QSet<QString> paths;
    for (QAction* top : bar.actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                paths.insert(top->text() + " → " + item->text());
    QStringList absent;
    for (const QString& quote : quotes)
        if (quote.count(" → ") == 1 && !paths.contains(quote))
            absent << quote;
    return absent;
}

QStringList manualPages()
{
    return QDir(TENEMO_MANUAL_SOURCE_DIR).entryList({"*.html"}, QDir::Files, QDir::Name);
}

TEST(ManualQuotes, EveryQuoteMessageWindowTitleAndMenuPathIsTheProgramsOwn)
{
    const QStringList pages = manualPages();
    ASSERT_FALSE(pages.isEmpty());
    useTheNewDatabasesNames();
    for (const QString& name : kArchiveNames)
        EXPECT_TRUE(programTexts().contains(name)) << "not a name the program gives: " << name.toStdString();
    for (const QString& page : pages) {
        const QString html = readAll(QDir(TENEMO_MANUAL_SOURCE_DIR).filePath(page));
        const QStringList quoted = quotedTexts(html);
        for (const QString& missing : absentFrom(programTexts(), quoted + MarkedTexts(html, "msg") + MarkedTexts(html, "win")))
            ADD_FAILURE() << page.toStdString() << " quotes a text the program does not have: " << missing.toStdString();
        for (const QString& missing : absentMenuPaths(quoted))
            ADD_FAILURE() << page.toStdString() << " names a menu item the main menu does not have: "
                          << missing.toStdString();
    }
}

// A planted page: one true and one wrong text in each form of quote, and a text the sources hold
// only in a comment.
TEST(ManualQuotes, AWrongQuoteInAnyFormIsFound)
{
    const QString sources = "// 单价 × 数量\n"
                            "/* 删除某一日期以前的单据 */\n"
                            "ShowInfoBox(\"必须选择一个物业项目节点\");\n"
                            "ShowInfoBox(QString(\"%1超出范围,\"\n    \"整数部分最多%2位\").arg(caption));\n"
                            "const char* quote = R\"(他说\"好\")\"; char c = '\"';\n"
                            "menu->addAction(\"物业资料录入编辑\");\n";
    QString texts;
    for (const QString& literal : stringLiterals(sources))
        texts += literal + QChar(0x1);
    const QString page = "<p>程序说<span class=\"msg\">必须选择一个物业项目节点</span>，"
                         "或<span class=\"msg\">……超出范围,整数部分最多……位</span>，"
                         "或<span class=\"msg\">请按格式YYYY-MM-DD 输入日期</span>。"
                         "公式是“单价 × 数量”，按“物业资料录入编辑”，或“删除某一日期以前的单据”；"
                         "输入<span class=\"eg\">“现金”</span>，他说“好”。</p>";
    EXPECT_EQ(absentFrom(texts, quotedTexts(page)), (QStringList{"单价 × 数量", "删除某一日期以前的单据"}));
    EXPECT_EQ(absentFrom(texts, MarkedTexts(page, "msg")), (QStringList{"请按格式YYYY-MM-DD 输入日期"}));
    // Two literals never make one quote, but a caption may be built on an archive's name.
    EXPECT_EQ(absentFrom(texts, {"物业项目节点超出范围", "维修工程超出范围,整数部分最多"}),
              (QStringList{"物业项目节点超出范围"}));
}

TEST(ManualQuotes, AMenuPathIsAnItemOfThatMenu)
{
    useTheNewDatabasesNames();
    EXPECT_EQ(absentMenuPaths({"物业收费管理 → 物业资料录入编辑", "系统管理 → 物业资料录入编辑",
                               "物业日常管理 → 家庭成员查询", "单价 × 数量"}),
              (QStringList{"系统管理 → 物业资料录入编辑"}));
}

// The quotes of a page that name a button by its key, as “确定[F3]” or “增加F5” do.
QStringList keyButtonQuotes(const QString& html)
{
    static const QRegularExpression keyed(R"((\[F\d+\]|F\d+)$)");
    QStringList named;
    for (const QString& quote : quotedTexts(html))
        if (keyed.match(quote).hasMatch() && !quote.contains(" → "))
            named << quote;
    return named;
}

// The texts of the window's buttons and actions.
QSet<QString> buttonTexts(QWidget& window)
{
    QSet<QString> texts;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts.insert(button->text().trimmed());
    for (QAction* action : window.findChildren<QAction*>())
        texts.insert(action->text().trimmed());
    return texts;
}

// A page that tells the clerk which button to press names one the windows it describes have,
// key and brackets as they are written on it.
class ManualButtonsTest : public SchemaDatabaseTest {};

TEST_P(ManualButtonsTest, AKeyedButtonAPageNamesIsOnTheWindowsItDescribes)
{
    TEnrolForm enrol;
    TLogonForm logon;
    TUserForm users;
    TPasswordChangeForm password;
    const struct {
        const char* page;
        QList<QWidget*> windows;
    } pages[] = {
        {"first-run.html", {&enrol, &logon}},
        {"users.html", {&users, &password}},
    };
    for (const auto& page : pages) {
        QSet<QString> texts;
        for (QWidget* window : page.windows)
            texts += buttonTexts(*window);
        const QStringList named = keyButtonQuotes(readAll(QDir(TENEMO_MANUAL_SOURCE_DIR).filePath(page.page)));
        EXPECT_FALSE(named.isEmpty()) << page.page;
        for (const QString& button : named)
            EXPECT_TRUE(texts.contains(button)) << page.page << " names a button its windows do not have: "
                                                << button.toStdString();
    }
}

TEST(ManualQuotes, AButtonNamedByItsKeyIsFoundAmongTheQuotes)
{
    EXPECT_EQ(keyButtonQuotes("<p>按“确认[F3]”，“增加F5”，“帮助[F1] → 关于”，“F3”之外的“房号”。</p>"),
              (QStringList{"确认[F3]", "增加F5", "F3"}));
}

TENEMO_ON_EVERY_ENGINE(ManualButtonsTest);

}  // namespace
