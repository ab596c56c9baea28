/*
 * Tests a paged list report by painting it into memory instead of onto paper. RecordingPrinter
 * installs a print engine and a paint engine that share one PaintedPages record: the first keeps
 * the page layout and counts pages, the second notes texts, lines and rectangles with the page
 * they fall on. Tests open rows from a database table, call ApplyPageLayout and then PaintPages or
 * PageCount, and look results up by text and position. The preview test goes through
 * PreviewListReport instead and follows the rows into an exported workbook.
 */
#include "support/XlsxReader.h"
#include "component/print/ListReport.h"
#include "component/print/PrevForm.h"
#include "framework/dataset/DataSet.h"
#include "support/SaveDialogs.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"
#include "support/DialogScript.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <climits>
#include <gtest/gtest.h>

namespace {

// Dots per inch of the recording printer. metric() reports it and pixels() converts with it, so
// expected and painted positions share one scale.
constexpr int kResolution = 300;

// What a report painted, page by page, in device pixels of the page body.
struct PaintedPages {
    struct Text {
        int page;
        QString text;
        QPointF at;  // the start of the baseline
    };
    struct Line {
        int page;
        QLineF line;
    };
    struct Rect {
        int page;
        QRectF rect;
        // Pen width as set on the painter; unlike the rectangle it is not run through the world
        // transform.
        double penWidth;
    };
    // Doubles as the number of the page being painted: begin sets it to 1, newPage adds one, and
    // whatever is drawn is stamped with it.
    int pages = 0;
    // Written by the paint engine and read by the print engine, which is how printerState follows
    // begin and end.
    QPrinter::PrinterState state = QPrinter::Idle;
    QList<Text> texts;
    QList<Line> lines;
    QList<Rect> rects;

    // A page's texts in the order drawn; a text drawn in several font runs reads whole again.
    QString pageText(int page) const
    {
        QString joined;
        for (const Text& t : texts)
            if (t.page == page)
                joined += t.text;
        return joined;
    }
    // The first run of a whole text drawn on the page.
    const Text* find(int page, const QString& text) const
    {
        // Tries each run as a start and joins the runs after it until the wanted length is
        // reached. For 用户编号 drawn as 用户 and 编号 the join stops at four characters and matches. The
        // text has to begin and end at run borders, so a part of a longer run is not found.
        for (qsizetype first = 0; first < texts.size(); ++first) {
            QString joined;
            for (qsizetype i = first; i < texts.size() && texts[i].page == page && joined.size() < text.size(); ++i)
                joined += texts[i].text;
            if (texts[first].page == page && joined == text)
                return &texts[first];
        }
        return nullptr;
    }
};

class RecordingPaintEngine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from applying the transform itself, so coordinates
    // arrive unmapped and the draw methods below map them.
    explicit RecordingPaintEngine(PaintedPages& pages) : QPaintEngine(AllFeatures), m(pages) {}
    bool begin(QPaintDevice*) override
    {
        m.pages = 1;
        m.state = QPrinter::Active;
        return true;
    }
    bool end() override
    {
        m.state = QPrinter::Idle;
        return true;
    }
    // Nothing is tracked, since transform and pen are read from painter() when a primitive
    // arrives. Clipping is ignored too, so text that would be cut off on paper is still recorded.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    using QPaintEngine::drawLines;
    using QPaintEngine::drawRects;
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        // One call brings one run, and a text may need several when its characters come from
        // different fonts. The start of the baseline is mapped to page pixels.
        m.texts.append({m.pages, item.text(), painter()->worldTransform().map(at)});
    }
    // The using declarations above keep the integer overloads visible, which these overrides would
    // hide; the base class turns those into calls with floating-point values.
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m.lines.append({m.pages, painter()->worldTransform().map(lines[i])});
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            m.rects.append({m.pages, painter()->worldTransform().mapRect(rects[i]), painter()->pen().widthF()});
    }
    Type type() const override { return User; }

private:
    PaintedPages& m;
};

// Keeps the page layout it is given and counts the pages it is asked for.
class RecordingPrintEngine : public QPrintEngine {
public:
    explicit RecordingPrintEngine(PaintedPages& pages) : m(pages)
    {
        // Both values must exist before a report sets a layout, because metric() and QPrinter read
        // them from this table.
        m_properties[PPK_Resolution] = kResolution;
        m_properties[PPK_QPageLayout] = QVariant::fromValue(QPageLayout());
    }
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { m_properties[key] = value; }
    QVariant property(PrintEnginePropertyKey key) const override { return m_properties.value(key); }
    bool newPage() override
    {
        ++m.pages;
        return true;
    }
    bool abort() override { return false; }
    QPrinter::PrinterState printerState() const override { return m.state; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        // Sizes come from the paint rectangle, the page less its margins: A4 portrait with 10 mm
        // margins is 190 by 277 mm, about 2244 by 3272 pixels at 300 dots per inch. A change of
        // layout shows at the next call.
        const QPageLayout layout = m_properties.value(PPK_QPageLayout).value<QPageLayout>();
        const QRectF millimetres = layout.paintRect(QPageLayout::Millimeter);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return layout.paintRectPixels(kResolution).width();
        case QPaintDevice::PdmHeight:
            return layout.paintRectPixels(kResolution).height();
        case QPaintDevice::PdmWidthMM:
            return qRound(millimetres.width());
        case QPaintDevice::PdmHeightMM:
            return qRound(millimetres.height());
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:  // the resolutions
            return kResolution;
        }
    }

private:
    PaintedPages& m;
    QHash<PrintEnginePropertyKey, QVariant> m_properties;
};

class RecordingPrinter : public QPrinter {
public:
    // painted is declared before the engines, so it exists when they take a reference to it and
    // outlives them. setEngines replaces the engines QPrinter picked in its own constructor.
    RecordingPrinter() : m_print(painted), m_paint(painted) { setEngines(&m_print, &m_paint); }
    PaintedPages painted;

private:
    RecordingPrintEngine m_print;
    RecordingPaintEngine m_paint;
};

// One inch is 25.4 mm, so pixels(25.4) is 300 and pixels(190) about 2244.
double pixels(double mm) { return mm * kResolution / 25.4; }

class ListReportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE REPORT_USERS (USE_ID VARCHAR(10), USE_NAME VARCHAR(40), USE_STATE VARCHAR(10))");
        report.name = "QuickRepUserList";
        report.title = "用户列表";
        report.columns = {{"USE_ID", "用户编号", 30, Qt::AlignLeft | Qt::AlignVCenter},
                          {"USE_NAME", "用户名称", 60, Qt::AlignLeft | Qt::AlignVCenter},
                          {"USE_STATE", "状态", 20, Qt::AlignCenter}};
        // The report holds a pointer to rows, which stays with the fixture and is declared first
        // so that it outlives the report.
        report.dataSet = &rows;
        // A fixed date makes the footer text predictable.
        report.printDate = "2026-01-05";
    }
    void TearDown() override
    {
        rows.close();
        DatabaseTest::TearDown();
    }
    // Users U001, U002, ... named 用户1, 用户2, ...
    void openUsers(int count)
    {
        // Numbers are padded to three digits, 7 giving U007, so sorting by this text column keeps
        // the order of insertion up to 999. A count of 0 opens an empty list.
        for (int i = 1; i <= count; ++i)
            exec("INSERT INTO REPORT_USERS VALUES (?, ?, ?)",
                 {QString("U%1").arg(i, 3, 10, QChar('0')), QString("用户%1").arg(i), "正常"});
        rows.setSql("SELECT USE_ID, USE_NAME, USE_STATE FROM REPORT_USERS ORDER BY USE_ID");
        rows.open();
    }

    TDataSet rows;
    TListReport report;
};

TEST_P(ListReportTest, PagesHoldTheRowLimitOrWhatFitsTheBody)
{
    // A4 portrait: 277 mm of body less 27 mm of title, heads and footer hold 39 rows of 6.35 mm;
    // landscape: 190 mm less 27 mm hold 25.
    struct Case {
        int rows;
        int rowsPerPage;
        QPageLayout::Orientation orientation;
        int rowsOnPage;
        int pages;
    };
    // A limit of 0 means as many as fit, and a limit above that is cut down to it: 50 becomes 39
    // in portrait. 77 rows at 38 a page make 38, 38 and 1, hence 3 pages; 51 rows in landscape
    // make 25, 25 and 1. No rows still give one page.
    const Case cases[] = {{0, 38, QPageLayout::Portrait, 38, 1},   {38, 38, QPageLayout::Portrait, 38, 1},
                          {39, 38, QPageLayout::Portrait, 38, 2},  {77, 38, QPageLayout::Portrait, 38, 3},
                          {40, 50, QPageLayout::Portrait, 39, 2},  {39, 0, QPageLayout::Portrait, 39, 1},
                          {39, 38, QPageLayout::Landscape, 25, 2}, {51, 38, QPageLayout::Landscape, 25, 3}};
    int inserted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, " << c.rowsPerPage << " per page, orientation "
                                        << c.orientation);
        rows.close();
        exec("DELETE FROM REPORT_USERS");
        openUsers(c.rows);
        inserted = c.rows;
        report.rowsPerPage = c.rowsPerPage;
        report.orientation = c.orientation;
        QPrinter printer;
        // PDF output lets the layout be measured without a printer installed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        // RowsOnPage and PageCount measure the printer's page, so the layout has to be applied
        // first.
        report.ApplyPageLayout(printer);
        EXPECT_EQ(printer.pageLayout().orientation(), c.orientation);
        EXPECT_EQ(report.RowsOnPage(printer), c.rowsOnPage);
        EXPECT_EQ(report.PageCount(printer), c.pages);
    }
    EXPECT_EQ(rows.recordCount(), inserted);

    report.dataSet = nullptr;  // no dataset yet: the heads alone
    QPrinter printer;
    report.ApplyPageLayout(printer);
    EXPECT_EQ(report.PageCount(printer), 1);
}

TEST_P(ListReportTest, EveryPageHasTheHeadsTheFooterAndItsOwnRows)
{
    openUsers(39);
    // Painting goes through the rows, so the cursor starts at neither the first nor the last
    // record to show that it is put back.
    rows.moveTo(5);
    RecordingPrinter printer;
    report.ApplyPageLayout(printer);
    report.PaintPages(printer);
    const PaintedPages& painted = printer.painted;
    ASSERT_EQ(painted.pages, 2);
    EXPECT_EQ(rows.recNo(), 5);  // the user's place in the list stays where it was

    const QRectF body(0, 0, pixels(190), pixels(277));
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        const QString text = painted.pageText(page);
        for (const char* expected : {"用户列表", "用户编号", "用户名称", "状态", "共:2页", "打印日期:2026-01-05"})
            EXPECT_TRUE(text.contains(expected)) << expected;
        EXPECT_TRUE(text.contains(QString("第:%1页").arg(page)));
        // 3 - page is the number of the other page, which must not appear in this footer.
        EXPECT_FALSE(text.contains(QString("第:%1页").arg(3 - page)));

        // Title above the heads, the rows between the heads and the footer.
        const auto* title = painted.find(page, "用户列表");
        const auto* head = painted.find(page, "用户编号");
        const auto* date = painted.find(page, "打印日期:2026-01-05");
        ASSERT_TRUE(title && head && date);
        EXPECT_LT(title->at.y(), pixels(12));
        // Measured against the printer so that the width is in its pixels; the start plus half the
        // width should fall within 1 mm of the body's centre.
        const double titleWidth = QFontMetricsF(report.titleFont, &printer).horizontalAdvance("用户列表");
        EXPECT_NEAR(title->at.x() + titleWidth / 2, body.center().x(), pixels(1));
        EXPECT_GT(head->at.y(), title->at.y());
        EXPECT_GT(date->at.y(), pixels(277 - 8));
        EXPECT_GT(date->at.x(), body.center().x());  // right of the page count
        for (const PaintedPages::Text& t : painted.texts)
            if (t.page == page && t.text.startsWith("U")) {
                EXPECT_GT(t.at.y(), head->at.y());
                EXPECT_LT(t.at.y(), pixels(277 - 8));
            }

        // A 2-pixel frame round the body, once a page.
        int frames = 0;
        for (const PaintedPages::Rect& r : painted.rects)
            if (r.page == page) {
                ++frames;
                // A pen of 2 pixels at 96 per inch is 6.25 at 300. The recorded rectangle runs
                // along the middle of the pen, so its width plus one pen width spans the body from
                // edge to edge.
                EXPECT_NEAR(r.penWidth, 2.0 * kResolution / 96, 0.01);
                EXPECT_NEAR(r.rect.width() + r.penWidth, body.width(), 1);
                EXPECT_NEAR(r.rect.height() + r.penWidth, body.height(), 1);
            }
        EXPECT_EQ(frames, 1);
    }

    const QString first = painted.pageText(1);
    const QString second = painted.pageText(2);
    // Cells are recorded in drawing order without separators, so a whole row reads as one string.
    EXPECT_TRUE(first.contains("U001用户1正常"));
    EXPECT_TRUE(first.contains("U038用户38正常"));
    EXPECT_FALSE(first.contains("U039"));
    EXPECT_TRUE(second.contains("U039用户39正常"));
    EXPECT_FALSE(second.contains("U038"));

    // Page 2: a rule left of each of the three columns and after the last, on the heads and the row.
    int verticalRules = 0;
    for (const PaintedPages::Line& l : painted.lines)
        if (l.page == 2 && qFuzzyCompare(l.line.x1(), l.line.x2()))
            ++verticalRules;
    EXPECT_EQ(verticalRules, 8);
}

TEST_P(ListReportTest, AnEmptyListIsOnePageOfHeads)
{
    openUsers(0);
    RecordingPrinter printer;
    report.ApplyPageLayout(printer);
    report.PaintPages(printer);
    EXPECT_EQ(printer.painted.pages, 1);
    const QString text = printer.painted.pageText(1);
    EXPECT_TRUE(text.startsWith("用户列表用户编号用户名称状态")) << text.toStdString();
    EXPECT_TRUE(text.contains("共:1页") && text.contains("第:1页"));
    EXPECT_FALSE(text.contains("U0"));
}

TEST_P(ListReportTest, ASubtitleRunningNumbersAndFilledPages)
{
    openUsers(39);
    report.subtitle = "阳光物业";
    // A column without a field name and with the last flag set prints the running number. Placed
    // first, it puts the number right before the user id in the page text.
    report.columns.prepend({QString(), "序号", 12, Qt::AlignCenter, true});
    auto horizontalRules = [](const PaintedPages& painted, int page) {
        int rules = 0;
        for (const PaintedPages::Line& l : painted.lines)
            if (l.page == page && qFuzzyCompare(l.line.y1(), l.line.y2()))
                ++rules;
        return rules;
    };
    for (const bool fill : {false, true}) {
        SCOPED_TRACE(fill ? "filled" : "not filled");
        report.fillPages = fill;
        RecordingPrinter printer;
        report.ApplyPageLayout(printer);
        EXPECT_EQ(report.RowsOnPage(printer), 38);
        report.PaintPages(printer);
        const PaintedPages& painted = printer.painted;
        ASSERT_EQ(painted.pages, 2);
        // The subtitle stands between the title and the heads on every page.
        for (int page = 1; page <= 2; ++page) {
            const auto* title = painted.find(page, "用户列表");
            const auto* subtitle = painted.find(page, "阳光物业");
            const auto* head = painted.find(page, "用户编号");
            ASSERT_TRUE(title && subtitle && head);
            EXPECT_GT(subtitle->at.y(), title->at.y());
            EXPECT_LT(subtitle->at.y(), head->at.y());
            EXPECT_GT(head->at.y(), pixels(report.titleHeightMm + report.subtitleHeightMm));
        }
        // Numbers run on over the pages.
        EXPECT_TRUE(painted.pageText(1).contains("38U038用户38正常"));
        EXPECT_TRUE(painted.pageText(2).contains("39U039用户39正常"));
        // The second page's one row, or 38 rows of which 37 are empty: a rule over and under the
        // heads and one under each row.
        EXPECT_EQ(horizontalRules(painted, 2), fill ? 2 + 38 : 2 + 1);
        // The first page is full in both rounds, so filling changes nothing on it: 40 rules.
        EXPECT_EQ(horizontalRules(painted, 1), 2 + 38);
    }
}

TEST_P(ListReportTest, ALongCellTextWrapsFromTheTopOfItsCell)
{
    const QString name = "第一客服中心值班主任";  // two lines in a 25 mm column of 10-point type
    exec("INSERT INTO REPORT_USERS VALUES (?, ?, ?)", {"U001", name, "正常"});
    rows.setSql("SELECT USE_ID, USE_NAME, USE_STATE FROM REPORT_USERS");
    rows.open();
    report.columns[1].widthMm = 25;
    RecordingPrinter printer;
    report.ApplyPageLayout(printer);
    report.PaintPages(printer);

    // The name's column starts after the 30 mm of the first; its row after the title and heads.
    const double rowTop = pixels(report.titleHeightMm + report.headHeightMm);
    QString drawn;
    QList<double> baselines;
    // The window is two rows high, because the second line may fall past the bottom of the row and
    // would otherwise be missed.
    for (const PaintedPages::Text& t : printer.painted.texts)
        if (t.at.x() >= pixels(30) && t.at.x() < pixels(30 + 25) && t.at.y() > rowTop &&
            t.at.y() < rowTop + 2 * pixels(report.detailHeightMm)) {
            drawn += t.text;
            // Runs on one line share the same baseline, so the distinct heights count the lines.
            if (!baselines.contains(t.at.y()))
                baselines.append(t.at.y());
        }
    EXPECT_EQ(drawn, name);
    ASSERT_EQ(baselines.size(), 2);
    // Two lines are taller than the row: the first is whole inside it, the second is cut.
    const double ascent = QFontMetricsF(report.bodyFont, &printer).ascent();
    // Baseline less ascent is the top of the first line; one pixel is allowed for rounding.
    EXPECT_GE(baselines[0] - ascent, rowTop - 1);
    EXPECT_LT(baselines[0], rowTop + pixels(report.detailHeightMm));
    EXPECT_GT(baselines[1], baselines[0]);
}

TEST_P(ListReportTest, PreviewShowsThePagesAndExportsTheRows)
{
    ScopedPresenter boxes;
    openUsers(39);
    const TExcelFieldArray excelColumns{{"USE_ID", "用户编号", 10}, {"USE_NAME", "用户名称", 20}};
    auto owner = std::make_unique<QWidget>();
    TPrevForm* form = nullptr;
    {
        // The local report is destroyed at the end of this block, before the form is examined, so
        // the form cannot depend on it. Both copies still point to the fixture's rows.
        TListReport local = report;  // the preview keeps its own copy
        local.orientation = QPageLayout::Landscape;
        form = PreviewListReport(local, excelColumns, owner.get());
    }
    // Turns null when the form is deleted, which the last check relies on.
    QPointer<TPrevForm> guard(form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(PrevForm.data(), form);
    EXPECT_EQ(form->parentWidget(), owner.get());
    EXPECT_FALSE(form->isModal());
    EXPECT_TRUE(form->Button_Excel->isVisible());
    EXPECT_EQ(form->printer().pageLayout().orientation(), QPageLayout::Landscape);
    // Lays the pages out again now, so the count below does not depend on when the preview would
    // paint by itself.
    form->OwnQRPre->updatePreview();
    EXPECT_EQ(form->OwnQRPre->pageCount(), 2);  // 25 landscape rows on the first page
    EXPECT_EQ(form->sbarPrint->currentMessage(), "总共2页,第1页");

    ASSERT_NE(form->MarginReport, nullptr);
    EXPECT_EQ(form->MarginReport->name, "QuickRepUserList");
    EXPECT_DOUBLE_EQ(form->MarginReport->topMargin, 10);
    EXPECT_EQ(form->VertMarginSum, 20);
    EXPECT_EQ(form->HorzMarginSum, 20);

    EXPECT_EQ(form->KXExcel->DataSet, &rows);
    EXPECT_EQ(form->KXExcel->ReportName, "用户列表");
    QStringList opened;
    // The hook notes the file and reports success. It captures the local list by reference, so the
    // former hook goes back in before that list is gone.
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        opened.append(file);
        return true;
    });
    QTemporaryDir out;
    ScopedSaveDialogs saves(out.path());
    Click(form->Button_Excel);
    EXPECT_EQ(saves.chosen, opened);
    SetOpenWorkbookHook(previous);
    EXPECT_TRUE(boxes->boxes.empty());
    ASSERT_EQ(opened.size(), 1);
    const XlsxSheet sheet = ReadFirstSheet(opened[0]);
    EXPECT_EQ(sheet.text("A1"), "用户编号");
    EXPECT_EQ(sheet.text("B1"), "用户名称");
    // Row 1 holds the heads, so user n is on row n + 1 and U039 on row 40. The export has the two
    // columns of excelColumns, which leaves C empty.
    EXPECT_EQ(sheet.text("A40"), "U039");
    EXPECT_EQ(sheet.text("C2"), "");

    owner.reset();  // the preview goes with its window
    EXPECT_TRUE(guard.isNull());
}

TEST_P(ListReportTest, ComputedCellsAndATotalsBandUnderTheLastRowOnly)
{
    openUsers(39);
    // Portrait holds 39 rows; the totals band takes one, so the last row moves to page 2.
    report.summary = {"合计：", "39人", "完"};
    // nullopt leaves the cell to the dataset, a value replaces it. Row and column count from 0,
    // and the row counts over the whole list: row 38, on page 2, prints 第39行.
    report.cellText = [](int row, int column) -> std::optional<QString> {
        if (column != 2)
            return std::nullopt;
        return QString("第%1行").arg(row + 1);
    };
    RecordingPrinter printer;
    report.ApplyPageLayout(printer);
    EXPECT_EQ(report.RowsOnPage(printer), 38);
    report.PaintPages(printer);
    const PaintedPages& painted = printer.painted;
    ASSERT_EQ(painted.pages, 2);
    EXPECT_TRUE(painted.pageText(1).contains("U001用户1第1行"));
    EXPECT_FALSE(painted.pageText(1).contains("正常"));
    EXPECT_FALSE(painted.pageText(1).contains("合计："));
    EXPECT_TRUE(painted.pageText(2).contains("U039用户39第39行合计：39人完")) << painted.pageText(2).toStdString();
    const auto* last = painted.find(2, "U039");
    const auto* total = painted.find(2, "合计：");
    ASSERT_TRUE(last && total);
    EXPECT_GT(total->at.y(), last->at.y());
}

TEST_P(ListReportTest, AmountsPrintAtTwoPlacesAndAFigureTooWideForItsCellAsMarks)
{
    exec("CREATE TABLE REPORT_AMOUNTS (ROOM_ADD VARCHAR(40), CHARGE_MONEY NUMERIC(20,2))");
    exec("INSERT INTO REPORT_AMOUNTS VALUES ('幸福路1室', 223.5), ('幸福路2室', 854999999914.5)");
    rows.setSql("SELECT ROOM_ADD, CHARGE_MONEY FROM REPORT_AMOUNTS ORDER BY ROOM_ADD");
    rows.open();
    report.columns = {{"ROOM_ADD", "物业位置", 40, Qt::AlignLeft | Qt::AlignVCenter},
                      {"CHARGE_MONEY", "金额", 20, Qt::AlignRight | Qt::AlignVCenter}};
    // The total is handed in as ready text, and one too wide for its column is replaced by marks
    // as well.
    report.summary = {"合计：", "854999999914.50"};
    RecordingPrinter printer;
    report.ApplyPageLayout(printer);
    report.PaintPages(printer);
    // What the amount column shows, top to bottom: its cells, then the totals band.
    QStringList drawn;
    // Texts are picked by where they start. A right-aligned figure wider than its cell would begin
    // left of 40 mm and drop out of this window, whereas the marks fit inside it.
    for (const PaintedPages::Text& t : printer.painted.texts)
        if (t.at.x() >= pixels(40) && t.at.x() < pixels(60) && t.at.y() > pixels(report.HeaderHeightMm() + report.headHeightMm))
            drawn << t.text;
    EXPECT_EQ(drawn, (QStringList{"223.50", "###", "###"}));
}

TEST_P(ListReportTest, ARecordNumberOfDigitsIsTextNotAFigure)
{
    exec("CREATE TABLE REPORT_RECORDS (MONEY_ID VARCHAR(20), MONEY_SUM NUMERIC(20,2))");
    // Twelve digits go into a text column and into a numeric one, so the type of the column is
    // what decides between text and marks.
    exec("INSERT INTO REPORT_RECORDS VALUES ('202609000001', 854999999914.5)");
    rows.setSql("SELECT MONEY_ID, MONEY_SUM FROM REPORT_RECORDS");
    rows.open();
    // Both columns too narrow for their twelve digits.
    report.columns = {{"MONEY_ID", "编号", 15, Qt::AlignLeft | Qt::AlignVCenter},
                      {"MONEY_SUM", "金额", 15, Qt::AlignRight | Qt::AlignVCenter}};
    RecordingPrinter printer;
    report.ApplyPageLayout(printer);
    report.PaintPages(printer);
    QString number, amount;
    for (const PaintedPages::Text& t : printer.painted.texts) {
        const double rowTop = report.HeaderHeightMm() + report.headHeightMm;
        // Keeps the one data row, leaving out the heads above it and the footer below.
        if (t.at.y() <= pixels(rowTop) || t.at.y() > pixels(rowTop + report.detailHeightMm))
            continue;
        (t.at.x() < pixels(15) ? number : amount) += t.text;
    }
    EXPECT_EQ(number, "202609000001") << "a text is never marks";
    EXPECT_EQ(amount, "###");
}

TENEMO_ON_EVERY_ENGINE(ListReportTest);

}  // namespace
