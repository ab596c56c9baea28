// The manual quotes the program's own words: every message it marks as the program's (class "msg")
// and every window title it names (class "win") is a text the program's sources hold, so the
// manual cannot drift from the program. A quote may leave out what the program fills in at run
// time with "……"; each part around it must be there.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's texts as the sources hold them: adjacent literals joined, escaped quotes plain.
QString programTexts()
{
    static const QString texts = [] {
        QString all;
        QDirIterator files(TENEMO_PROGRAM_SOURCE_DIR, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            all += readAll(files.next()) + "\n";
        all.replace(QRegularExpression("\"\\s*\\n\\s*\""), QString());
        all.replace("\\\"", "\"");
        return all;
    }();
    return texts;
}

// The plain texts of the page's elements of that class.
QStringList markedTexts(const QString& html, const QString& kind)
{
    const QRegularExpression marked(QString(R"re(<(\w+)[^>]*\bclass="%1"[^>]*>(.*?)</\1>)re").arg(kind),
                                    QRegularExpression::DotMatchesEverythingOption);
    QStringList texts;
    for (const auto& match : marked.globalMatch(html))
        texts << QTextDocumentFragment::fromHtml(match.captured(2)).toPlainText().trimmed();
    return texts;
}

// The quotes of which some part is not among the program's texts.
QStringList absentFrom(const QString& sources, const QStringList& quotes)
{
    QStringList absent;
    for (const QString& quote : quotes) {
        for (const QString& part : quote.split(QRegularExpression("…+|\\.\\.\\.+"), Qt::SkipEmptyParts)) {
            const QString text = part.trimmed();
            if (!text.isEmpty() && !sources.contains(text)) {
                absent << quote;
                break;
            }
        }
    }
    return absent;
}

QStringList manualPages()
{
    return QDir(TENEMO_MANUAL_SOURCE_DIR).entryList({"*.html"}, QDir::Files, QDir::Name);
}

TEST(ManualQuotes, EveryQuotedMessageAndWindowTitleIsTheProgramsOwn)
{
    int quotes = 0;
    for (const QString& page : manualPages()) {
        const QString html = readAll(QDir(TENEMO_MANUAL_SOURCE_DIR).filePath(page));
        for (const char* kind : {"msg", "win"}) {
            const QStringList marked = markedTexts(html, kind);
            quotes += static_cast<int>(marked.size());
            for (const QString& missing : absentFrom(programTexts(), marked))
                ADD_FAILURE() << page.toStdString() << " quotes a " << kind << " the program does not have: "
                              << missing.toStdString();
        }
    }
    EXPECT_GT(quotes, 20) << "the manual marks its quotes";
}

TEST(ManualQuotes, AQuoteThePoolDoesNotHoldIsFound)
{
    const QString sources = "ShowInfoBox(\"必须选择一个物业项目节点\");\n"
                            "ShowInfoBox(QString(\"%1超出范围,整数部分最多%2位\").arg(caption));\n";
    const QString page = "<p>程序说<span class=\"msg\">必须选择一个物业项目节点</span>，"
                         "或<span class=\"msg\">……超出范围,整数部分最多……位</span>，"
                         "或<span class=\"msg\">请按格式YYYY-MM-DD 输入日期</span>。</p>"
                         "<td class=\"msg\">没有输入 单据编号</td>";
    EXPECT_EQ(absentFrom(sources, markedTexts(page, "msg")),
              (QStringList{"请按格式YYYY-MM-DD 输入日期", "没有输入 单据编号"}));
}

}  // namespace
