/*
 * Checks the operating manual from both sides: how the program opens it, and whether its pages
 * agree with the program. The database tests log a user on and open the manual by F1, by menu or
 * by OpenManual, with a ManualPlace object giving the index path and recording what was opened.
 * The index tests compare the page source with the main menu as built. The reader tests load pages
 * into the built-in window or browser and measure pictures, captions and quote marks in the
 * finished layout.
 */
#include "component/export/ExportFiles.h"
#include "foundation/SessionCaptions.h"
#include "shell/HelpManual.h"
#include "shell/MainForm.h"
#include "shell/MainMenu.h"
#include "shell/ManualWindow.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/RightsFixture.h"
#include "support/UserFixture.h"
#include "ManualPages.h"
#include "ManualPlace.h"
#include "shell/ManualBrowser.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QImage>
#include <QMap>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Returns the first visible reader among the top-level windows, or null if none is on screen. The
// pointer is borrowed; the window stays with its owner.
TManualWindow* shownManualWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* manual = qobject_cast<TManualWindow*>(window); manual && manual->isVisible())
            return manual;
    return nullptr;
}

// Gives the tests a logged-on user, and catches message boxes so that a test can read them.
class HelpManualTest : public SchemaDatabaseTest {
protected:
    // The base class goes first because the user is inserted into the database it prepares, and
    // the log-on then needs that user.
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InsertRightsUser("U1");
        LogOnAs("U1", "U1");
    }
    ScopedPresenter boxes;
};

TEST_P(HelpManualTest, F1OnTheMainWindowOpensTheManualThroughTheFileOpener)
{
    ManualPlace manual;
    TMainForm form;
    form.show();
    // F1 is sent as a key press, and Qt delivers shortcuts to the active window, so the form is
    // activated and pending events are handled first.
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();
    QTest::keyClick(&form, Qt::Key_F1);
    EXPECT_EQ(manual.opened, QStringList{manual.index});
    // "F11" is the name of a menu item here, not a key. It must reach the same opener, so the list
    // of opened files grows to two.
    form.Menu().item("F11")->trigger();
    EXPECT_EQ(manual.opened.size(), 2);
    EXPECT_TRUE(boxes->texts().isEmpty());
    // The opener took the file, so the built-in reader must stay closed.
    EXPECT_EQ(shownManualWindow(), nullptr);
}

TEST_P(HelpManualTest, WithoutADesktopProgramTheProgramShowsTheManualItself)
{
    // With false the manual is not opened by a desktop program, and OpenManual has to fall back to
    // the built-in window.
    ManualPlace manual(false);
    OpenManual();
    TManualWindow* window = shownManualWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser()->source(), QUrl::fromLocalFile(manual.index));
    EXPECT_TRUE(window->Browser()->toPlainText().contains("操作说明"));
    OpenManual();  // the one reader is brought back, not a second one
    // This count includes hidden windows, unlike shownManualWindow, so a second reader that was
    // created but not shown would also be noticed.
    int readers = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        readers += qobject_cast<TManualWindow*>(top) != nullptr;
    EXPECT_EQ(readers, 1);
}

TEST_P(HelpManualTest, AMissingManualSaysWhereItWasLookedFor)
{
    ManualPlace manual;
    // The opener itself would still work. It must not be called for a file that is gone; one
    // message lists the places searched instead, with native separators.
    QFile::remove(manual.index);
    OpenManual();
    EXPECT_TRUE(manual.opened.isEmpty());
    ASSERT_EQ(boxes->texts().size(), 1);
    const QString text = boxes->texts().front();
    EXPECT_TRUE(text.startsWith("找不到操作说明")) << text.toStdString();
    for (const QString& place : ManualLocations())
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(place))) << text.toStdString();
}

TEST_P(HelpManualTest, TheProgramLooksBesideItsInstalledDataAndInTheBuildFolder)
{
    const QString bin = QCoreApplication::applicationDirPath();
    // SetManualLocations hands back the list it replaced. With an empty list ManualLocations gives
    // the program's own places, and the former list is put back as soon as they are read.
    const QStringList replaced = SetManualLocations({});
    const QStringList places = ManualLocations();
    SetManualLocations(replaced);
    // The order of the first two places is fixed, while the third path may stand anywhere in the
    // list. cleanPath resolves the "..": a program in /usr/bin gives
    // /usr/share/doc/tenemo/manual/index.html.
    EXPECT_EQ(places.value(0), QDir::cleanPath(bin + "/../share/doc/tenemo/manual/index.html"));
    EXPECT_EQ(places.value(1), QDir::cleanPath(bin + "/../manual/index.html"));
    EXPECT_TRUE(places.contains("/usr/share/doc/tenemo/manual/index.html"));
}

TENEMO_ON_EVERY_ENGINE(HelpManualTest);

TEST(ManualIndex, NamesEveryItemOfTheMainMenu)
{
    const QString index = ManualPage("index.html");
    ASSERT_FALSE(index.isEmpty());
    QMenuBar bar;
    const MainMenu menu = BuildMainMenu(&bar);
    QStringList named;
    for (QAction* top : bar.actions()) {
        // Skips hidden menus, entries without a menu and the list of windows; the rest must be
        // named in the manual.
        if (!top->isVisible() || !top->menu() || top->menu() == menu.windowList)
            continue;
        named << top->text();
        // Goes one level deep: an item that opens a submenu is collected by its own caption, and
        // the entries below it are not.
        for (QAction* item : top->menu()->actions())
            if (!item->isSeparator())
                named << item->text();
    }
    // Guards against an empty pass, since a menu that yielded no captions would satisfy the loop
    // below.
    ASSERT_GT(named.size(), 40);
    // The index is compared as HTML source, so a caption holding & has to be looked for as &amp;.
    for (const QString& caption : named)
        EXPECT_TRUE(index.contains(caption.toHtmlEscaped())) << "not in the index: " << caption.toStdString();
}

TEST(ManualIndex, EveryPageItLinksExistsAndEveryPictureComesFromThePictureMaker)
{
    const QString index = ManualPage("index.html");
    // The pattern has no closing quote, so a link with an anchor, such as catalogue.html#top,
    // counts as catalogue.html. A full web address does not match, because a colon or slash is not
    // in the character set.
    const QRegularExpression link("href=\"([a-z0-9-]+\\.html)");
    QStringList pages;
    for (const auto& match : link.globalMatch(index))
        pages << match.captured(1);
    // Several links may lead to one page; it is read once.
    pages.removeDuplicates();
    ASSERT_GT(pages.size(), 8);
    const QRegularExpression picture("src=\"([^\"]+)\"");
    for (const QString& page : pages) {
        const QString text = ManualPage(page);
        EXPECT_FALSE(text.isEmpty()) << page.toStdString();
        for (const auto& match : picture.globalMatch(text))
            EXPECT_TRUE(match.captured(1).startsWith("pictures/")) << page.toStdString() << ": " << match.captured(1).toStdString();
    }
}

// The page and its style sheet copied into the folder, with a plain picture of that size for every
// picture the page shows.
QString pageWithPictures(const QTemporaryDir& folder, const QString& name, QSize size)
{
    // An empty return value means that a copy or a write could not be started, and the callers
    // stop on it. The folder has to be made before the pictures, because saving an image does not
    // create folders.
    QDir(folder.path()).mkpath("pictures");
    if (!QFile::copy(QString(TENEMO_MANUAL_SOURCE_DIR) + "/manual.css", folder.filePath("manual.css")))
        return {};
    const QString html = ManualPage(name);
    QFile copy(folder.filePath(name));
    if (!copy.open(QIODevice::WriteOnly))
        return {};
    copy.write(html.toUtf8());
    QImage shot(size, QImage::Format_RGB32);
    shot.fill(Qt::gray);
    // Each picture is saved under the relative path its img tag names, so the page finds it beside
    // itself. A picture used twice is simply written again.
    for (const auto& match : QRegularExpression(R"re(<img[^>]*\bsrc="([^"]+)")re").globalMatch(html))
        shot.save(folder.filePath(match.captured(1)));
    // The file is closed when the function returns, so its content is complete before a caller
    // loads the page.
    return copy.fileName();
}

// The reader lays the rooms page out as a clerk reads it: the picture below its own paragraph, in a
// block of its own with its caption, scaled into the visible width.
TEST(ManualReader, APictureStandsBelowItsParagraphWithinTheVisibleWidth)
{
    QTemporaryDir folder;
    // The picture is wider than the reader at 700, so it cannot be shown unscaled.
    const QString page = pageWithPictures(folder, "catalogue.html", QSize(1280, 1024));
    ASSERT_FALSE(page.isEmpty());

    TManualWindow reader(page);
    reader.resize(700, 600);
    reader.show();
    QApplication::processEvents();
    QTextBrowser* browser = reader.Browser();
    QTextDocument* document = browser->document();
    bool found = false;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // In a QTextDocument a picture is a replacement character whose format carries the image
        // name and size, so pictures are found by going through the fragments of the blocks.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat() || !format.toImageFormat().name().endsWith("rooms.png"))
                continue;
            found = true;
            // Only the picture and its caption: the paragraph before stands in a block of its own.
            EXPECT_TRUE(block.text().startsWith(QChar::ObjectReplacementCharacter)) << block.text().toStdString();
            EXPECT_TRUE(block.text().contains("【物业资料录入编辑】：项目树和房间列表")) << block.text().toStdString();
            // The block is measured after layout. Together with the checks on the format this
            // bounds the picture from both sides: more than 300 wide, at most the viewport, with
            // height to width kept at 1024 / 1280 = 0.8.
            const QRectF place = document->documentLayout()->blockBoundingRect(block);
            EXPECT_LE(place.right(), browser->viewport()->width());
            EXPECT_LE(format.toImageFormat().width(), browser->viewport()->width());
            EXPECT_GT(format.toImageFormat().width(), 300) << "scaled far below the page";
            EXPECT_NEAR(format.toImageFormat().height() / format.toImageFormat().width(), 1024.0 / 1280.0, 0.01);
        }
    }
    // Without this the test would pass on a page that lacks the picture, as the checks above would
    // be skipped.
    EXPECT_TRUE(found) << "the rooms picture is not on the page";
}

// However wide the reader is made, a shrunk picture is followed at once by its caption and the page
// needs no sideways scrolling: the picture's line is not stretched by the page's line height, and
// the picture fits inside the margins of its paragraph.
TEST(ManualReader, APictureIsFollowedByItsCaptionAndFitsTheWidthAtEverySize)
{
    QTemporaryDir folder;
    const QString page = pageWithPictures(folder, "backup.html", QSize(1600, 1200));
    ASSERT_FALSE(page.isEmpty());
    TManualWindow reader(page);
    reader.show();
    QApplication::processEvents();
    QTextBrowser* browser = reader.Browser();
    QTextDocument* document = browser->document();
    // Keyed by the requested width, where 0 stands for the size the reader opens with.
    QMap<int, qreal> pictureWidths;
    // The order takes the reader narrower, then much wider, then narrower again, so a size left
    // over from an earlier step would show.
    for (const int width : {0, 500, 1250, 700}) {
        if (width > 0)
            reader.resize(width, 600);
        // Lets the resize reach the browser and its layout; measuring before that could read the
        // old picture size.
        QApplication::processEvents();
        const std::string size = "reader " + std::to_string(reader.width()) + " wide";
        int pictures = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (!fragment.charFormat().isImageFormat())
                    continue;
                ++pictures;
                const QTextImageFormat picture = fragment.charFormat().toImageFormat();
                pictureWidths[width] = picture.width();
                EXPECT_NEAR(picture.height() / picture.width(), 1200.0 / 1600.0, 0.01) << size;
                // A fragment's position counts from the start of the document, while a layout
                // counts from the start of its block, hence the subtraction.
                const QTextLayout* lines = block.layout();
                const int line = lines->lineForTextPosition(fragment.position() - block.position()).lineNumber();
                // Stops the test here if there is no further line, since the caption line is read
                // right below.
                ASSERT_LT(line + 1, lines->lineCount()) << size << ": no caption below the picture";
                const QTextLine pictureLine = lines->lineAt(line);
                const QTextLine captionLine = lines->lineAt(line + 1);
                EXPECT_EQ(block.text().mid(captionLine.textStart()).trimmed(), "“系统管理”菜单") << size;
                // Both lines are measured from the top of the block, so the difference is the
                // space between the picture's lower edge and the caption; it must stay under 5.
                EXPECT_LT(captionLine.y() - (pictureLine.y() + picture.height()), 5) << size << ": a gap above the caption";
                // Adds up what the picture's line really takes: the block's left edge, both
                // margins and the line's natural width. The block rectangle alone could span the
                // page whatever the picture's size.
                const QRectF place = document->documentLayout()->blockBoundingRect(block);
                EXPECT_LE(place.left() + block.blockFormat().leftMargin() + pictureLine.naturalTextWidth()
                              + block.blockFormat().rightMargin(),
                          browser->viewport()->width())
                    << size;
            }
        }
        // Exactly one picture per round, so the width kept in the map belongs to that picture.
        EXPECT_EQ(pictures, 1) << size;
        EXPECT_LE(document->size().width(), browser->viewport()->width()) << size;
        EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << size << ": the page scrolls sideways";
    }
    // Made narrower the picture shrinks, made wider it grows again.
    EXPECT_LT(pictureWidths[500], pictureWidths[700]);
    EXPECT_LT(pictureWidths[700], pictureWidths[1250]);
}

// A message or a window title the manual quotes reads apart from the sentence around it: the
// reader writes the marks around it that the style sheet gives a browser, and shows it in the
// colour of its class.
TEST(ManualReader, EveryQuotedMessageAndWindowTitleShowsItsMarks)
{
    const QString css = ManualPage("manual.css");
    QTemporaryDir folder;
    // Pages and style sheets are copied, pictures are not: this test looks at text and colours.
    for (const QString& name : QDir(TENEMO_MANUAL_SOURCE_DIR).entryList({"*.html", "*.css"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QString(TENEMO_MANUAL_SOURCE_DIR) + "/" + name, folder.filePath(name)));
    const QStringList pages = QDir(folder.path()).entryList({"*.html"}, QDir::Files);
    ASSERT_GT(pages.size(), 8);
    int marked = 0;
    for (const TManualBrowser::QuoteMarks& marks : TManualBrowser::QuoteMarksOfClasses()) {
        // Escaping makes the dot literal. In the patterns below, [^}]* keeps a search inside one
        // rule, so the marks of another class cannot satisfy it.
        const QString kind = QRegularExpression::escape("." + marks.kind);
        // A browser draws the same marks from the style sheet.
        EXPECT_TRUE(css.contains(QRegularExpression(kind + R"(::before\s*\{[^}]*content:\s*")" + marks.open + "\""))) << marks.kind.toStdString();
        EXPECT_TRUE(css.contains(QRegularExpression(kind + R"(::after\s*\{[^}]*content:\s*")" + marks.close + "\""))) << marks.kind.toStdString();
        // Needs the brace straight after the class name, apart from blanks, so the ::before and
        // ::after rules of the class are passed over.
        const QRegularExpressionMatch colour = QRegularExpression(kind + R"(\s*\{[^}]*\bcolor:\s*(#[0-9a-fA-F]{6}))").match(css);
        ASSERT_TRUE(colour.hasMatch()) << marks.kind.toStdString();
        for (const QString& page : pages) {
            TManualBrowser reader;
            reader.setSource(QUrl::fromLocalFile(folder.filePath(page)));
            // Line breaks and runs of blanks become single spaces here and in the expected text,
            // so the wrapping of the source does not matter.
            const QString shown = reader.toPlainText().simplified();
            // The marks are drawn once: the reader knows no generated content of its own.
            EXPECT_FALSE(shown.contains(marks.open + marks.open)) << page.toStdString();
            // The expected texts are taken from the page source and not from the reader, so a
            // quote the reader loses is still looked for.
            for (const QString& text : MarkedTexts(ManualPage(page), marks.kind)) {
                ++marked;
                const QString quote = marks.open + text.simplified() + marks.close;
                EXPECT_TRUE(shown.contains(quote)) << page.toStdString() << " shows without its marks: " << text.toStdString();
                // The opening mark and up to four characters are enough to find the place. The
                // cursor ends behind the match, and its format is that of the last matched
                // character. If a beginning is repeated on a page, its first place is the one
                // examined.
                const QTextCursor found = reader.document()->find(marks.open + text.simplified().left(4));
                ASSERT_FALSE(found.isNull()) << page.toStdString() << ": " << text.toStdString();
                EXPECT_EQ(found.charFormat().foreground().color(), QColor(colour.captured(1)))
                    << page.toStdString() << ": " << text.toStdString();
            }
        }
    }
    // Guards against an empty pass: if no marked texts were extracted, the loops would check
    // nothing.
    EXPECT_GT(marked, 150);
}

// The marks go around each marked element's text, whatever its tag, and nowhere else.
TEST(ManualReader, TheMarksGoAroundTheMarkedElementsOnly)
{
    // msg takes 「」 and win takes 【】, placed inside the tags so that they belong to the element.
    // The eg span is no marked class here and comes back unchanged, as does the plain text between
    // them.
    EXPECT_EQ(TManualBrowser::WithQuoteMarks("<p>提示<span class=\"msg\">必须输入付款方式</span>，在"
                                             "<span class=\"win\">设置窗口</span>中<span class=\"eg\">现金</span></p>"
                                             "<td class=\"msg\">口令确认错误</td>"),
              "<p>提示<span class=\"msg\">「必须输入付款方式」</span>，在<span class=\"win\">【设置窗口】</span>中"
              "<span class=\"eg\">现金</span></p><td class=\"msg\">「口令确认错误」</td>");
}

}  // namespace
