/*
 * Builds whole reports from database rows and checks how they are split into pages, what the sums
 * and page numbers read, and that the printed cells fit. A test inserts rows, loads a template,
 * which also registers the data sets, and calls BuildReport, which returns the number of pages.
 * LoadPage then puts one stored page into report.Page, counted from 1. Most expected values follow
 * from the page of 200: margins, header and footer leave 140 pixels, or 7 rows, and the grand
 * total takes one of these on the last page. The second group adds checks of geometry and of rows
 * taller than a page.
 */
#include "ReportEngineFixture.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "report/ReportErrors.h"
#include "report/ReportTextMeasure.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const TemplateRows& kBill = kBillRows;
constexpr int kPage = kBillPage;

// An amount reads at its column's two places, and so do its sums.
QStringList row(int serial, int amount)
{
    // The item is named by the amount and not by the serial, as addLines stores them; the two are
    // equal for rows in table order.
    return {QString::number(serial), QString("物品%1").arg(amount), QString("%1.00").arg(amount)};
}

class ReportPaging : public ReportEngineTest {};

TEST_P(ReportPaging, RowsAndTailOnOnePage)
{
    addLines(3);
    load(kBill, kPage);
    ASSERT_EQ(report.BuildReport(), 1);
    EXPECT_EQ(pageTexts(1), (TemplateRows{{"物业公司", "第 1/1 页"}, row(1, 1), row(2, 2), row(3, 3), {"小计", "", "6.00"}, {"合计", "", "6.00"}}));
    // Lines count from 0 on the page: the header is 0 and the rows are 1 to 3, so the tail starts
    // at 4.
    EXPECT_EQ(report.TailLineIndex, 4);
    EXPECT_EQ(report.FirstSumLineIndex, 3);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(ReportPaging, FullPagesEndWithTheFooterAndTheLastWithTheTail)
{
    // 15 rows split into 7, 7 and 1. The footers add up each page's own rows, 1 to 7 = 28, 8 to 14
    // = 77 and 15, and the grand total is 28 + 77 + 15 = 120. Records count from 0, so the last
    // one is number 14.
    addLines(15);
    load(kBill, kPage);
    ASSERT_EQ(report.BuildReport(), 3);
    TemplateRows first{{"物业公司", "第 1/3 页"}};
    for (int i = 1; i <= 7; ++i)
        first.push_back(row(i, i));
    first.push_back({"小计", "", "28.00"});
    EXPECT_EQ(pageTexts(1), first);
    TemplateRows second{{"物业公司", "第 2/3 页"}};
    for (int i = 8; i <= 14; ++i)
        second.push_back(row(i, i));
    second.push_back({"小计", "", "77.00"});
    EXPECT_EQ(pageTexts(2), second);
    EXPECT_EQ(pageTexts(3), (TemplateRows{{"物业公司", "第 3/3 页"}, row(15, 15), {"小计", "", "15.00"}, {"合计", "", "120.00"}}));
    // Row 15 moved on with the tail: the data set was put on its last record and stays there.
    EXPECT_EQ(detail.recNo(), 14);
}

TEST_P(ReportPaging, LastRowMovesOnWhenTheGrandTotalDoesNotFit)
{
    // Seven rows fit above the footer but leave no 20 pixels for the grand total. Row 7 therefore
    // goes to a second page with the tail, and the first footer must no longer count it: 1 + ... +
    // 6 = 21, not 28.
    addLines(7);
    load(kBill, kPage);
    ASSERT_EQ(report.BuildReport(), 2);
    const TemplateRows first = pageTexts(1);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_EQ(first[6], row(6, 6));
    EXPECT_EQ(first.back(), (QStringList{"小计", "", "21.00"}));
    EXPECT_EQ(pageTexts(2), (TemplateRows{{"物业公司", "第 2/2 页"}, row(7, 7), {"小计", "", "7.00"}, {"合计", "", "28.00"}}));
}

TEST_P(ReportPaging, PageNumberForms)
{
    addLines(15);
    const std::pair<QString, QStringList> forms[] = {
        {"`PAGENUM", {"第 1 页", "第 2 页", "第 3 页"}},
        {"`pagenum-", {"第 3-1 页", "第 3-2 页", "第 3-3 页"}},
        {"`PageNum/", {"第 1/3 页", "第 2/3 页", "第 3/3 页"}},
        {"`PAGENUMX", {"`PAGENUMX", "`PAGENUMX", "`PAGENUMX"}},
    };
    // The keyword is matched without regard to case. A final "-" puts the page total first, a
    // final "/" puts it last, and any other ending makes the cell plain text that is printed as it
    // stands.
    for (const auto& [text, expected] : forms) {
        TemplateRows rows = kBill;
        rows[0][1] = text;
        load(rows, kPage);
        ASSERT_EQ(report.BuildReport(), 3) << text.toStdString();
        for (int n = 1; n <= 3; ++n)
            EXPECT_EQ(pageTexts(n).front()[1], expected[n - 1]) << text.toStdString();
    }
}

TEST_P(ReportPaging, AddSpaceFillsTheLastPageWithBlankRows)
{
    addLines(3);
    // Blank rows may fill the page only as far as the tail still fits: 200 - 20 for margins - 20
    // for the header - 40 for footer and grand total leaves 120, which is 6 rows.
    report.AddSpace = true;
    load(kBill, kPage);
    ASSERT_EQ(report.BuildReport(), 1);
    const TemplateRows page = pageTexts(1);
    // 3 rows and 3 blank rows: a fourth would take the tail past the page.
    ASSERT_EQ(page.size(), 1u + 6u + 2u);
    EXPECT_EQ(page[3], row(3, 3));
    for (int i = 4; i <= 6; ++i)
        EXPECT_EQ(page[i], (QStringList{"", "", ""})) << i;
    EXPECT_EQ(page.back(), (QStringList{"合计", "", "6.00"}));

    // No load follows, so the flag is read at each build. The second build must also replace the
    // earlier page and not add to it.
    report.AddSpace = false;
    ASSERT_EQ(report.BuildReport(), 1);
    EXPECT_EQ(pageTexts(1).size(), 1u + 3u + 2u);
}

TEST_P(ReportPaging, NoRecordsGiveNoPageAndOneMessage)
{
    // Blank rows are no substitute for records: with AddSpace on there is still no page. The boxes
    // are cleared each round because the presenter collects them.
    for (const bool addSpace : {false, true}) {
        boxes->boxes.clear();
        report.AddSpace = addSpace;
        load(kBill, kPage);
        EXPECT_EQ(report.BuildReport(), 0);
        EXPECT_EQ(report.PageCount(), 0);
        EXPECT_EQ(boxes->texts(), QStringList{"没有数据记录"});
    }
    // Each pass on its own reports it.
    boxes->boxes.clear();
    // BuildReport shows the message once although either pass shows it when run alone, so one
    // build must not let both passes report.
    EXPECT_EQ(report.BuildPages(false, 0), 0);
    EXPECT_EQ(report.BuildPages(true, 1), 1);
    EXPECT_EQ(boxes->texts(), (QStringList{"没有数据记录", "没有数据记录"}));
}

TEST_P(ReportPaging, TemplateWithoutDetailLineIsOnePage)
{
    load({{"<单位名称>", "`PAGENUM/"}, {"{户名}", "{应交}", "`SUM(1)"}}, kPage);
    // The first call is given 0 as the page total and returns the count, which the second call
    // takes in, so the page reads 1/1. The second call's result is not a page count: it is 0 here
    // although page 1 exists.
    EXPECT_EQ(report.BuildPages(false, 0), 1);
    EXPECT_EQ(report.BuildPages(true, 1), 0);
    EXPECT_EQ(pageTexts(1), (TemplateRows{{"物业公司", "第 1/1 页"}, {"张三", "1234.50", "0"}}));
}

TEST_P(ReportPaging, PageTooSmallForOneRow)
{
    addLines(2);
    // Header and footer fit, one row does not: no page.
    const TemplateRows noGrandTotal(kBill.begin(), kBill.end() - 1);
    // The height comes to 79: margins, header and footer take 60, and the 19 left are one pixel
    // short of a row. Records exist, yet the result is the same as for an empty table, 0 pages and
    // the message.
    load(noGrandTotal, 10 + 20 + 20 + 10 + 19);
    EXPECT_EQ(report.BuildReport(), 0);
    EXPECT_EQ(boxes->texts(), QStringList{"没有数据记录"});
    // Header and footer alone exceed the page: the build stops with an error.
    load(kBill, 10 + 20 + 20 + 10 - 1);
    // At 59 pixels not even the 60 for margins, header and footer are there, and this case throws
    // instead of returning 0.
    EXPECT_THROW(report.BuildPages(false, 0), EReportError);
}

TEST_P(ReportPaging, DetailFieldMissingFromTheDataSetEndsTheBuild)
{
    addLines(2);
    load({{"[名称]", "#D.NO_SUCH_FIELD"}}, kPage);
    // The load stands outside the check, so a wrong field name must pass there and fail only when
    // the rows are built.
    EXPECT_THROW(report.BuildPages(false, 0), EDatabaseError);
}

TEST_P(ReportPaging, PageStreamsReadBackWithEmptyFormats)
{
    addLines(2);
    load(kBill, kPage, [](TReportTemplate& model) {
        model.Line(2)->Cell(2)->DisplayFormat = "0.00";
        model.Line(3)->Cell(2)->DisplayFormat = "0.00";
        // A cell's own format goes before the two places of its column, so the rows read 1.0 and
        // 2.0. The stored pages hold finished texts; their formats are empty, so nothing is left
        // to format a second time.
        model.Line(1)->Cell(2)->DisplayFormat = "0.0";
    });
    ASSERT_EQ(report.BuildReport(), 1);
    const TemplateRows page = pageTexts(1);
    EXPECT_EQ(page, (TemplateRows{{"物业公司", "第 1/1 页"}, {"1", "物品1", "1.0"}, {"2", "物品2", "2.0"},
                                  {"小计", "", "3.00"}, {"合计", "", "3.00"}}));
    for (const auto& line : report.Page.Lines)
        for (const auto& cell : line->Cells)
            EXPECT_TRUE(cell->DisplayFormat.isEmpty());
    EXPECT_EQ(report.PrintPageHeight, kPage);
    EXPECT_FALSE(report.LoadPage(2));
    EXPECT_FALSE(report.LoadPage(0));
}

TEST_P(ReportPaging, MergesStayWithinTheirGroupOfLines)
{
    addLines(2);
    // The header's first cell owns the cell below it; the footer's first cell owns the one below.
    load({{"甲", "`PAGENUM"}, {"乙", "标题"}, {"`序号", "[金额]"}, {"丙", "`SUMPAGE(2)"}, {"丁", "`SUM(2)"}}, kPage,
         [](TReportTemplate& model) {
             model.Line(0)->Cell(0)->AddOwnedCell(model.Line(1)->Cell(0));
             model.Line(3)->Cell(0)->AddOwnedCell(model.Line(4)->Cell(0));
         });
    ASSERT_EQ(report.BuildReport(), 1);
    ASSERT_TRUE(report.LoadPage(1));
    const TReportTemplate& page = report.Page;
    ASSERT_EQ(page.LineCount(), 6);
    EXPECT_EQ(page.Line(0)->Cell(0)->Text(), "甲乙");
    EXPECT_EQ(page.Line(1)->Cell(0)->OwnerCell, page.Line(0)->Cell(0));
    EXPECT_EQ(page.Line(4)->Cell(0)->Text(), "丙丁");
    EXPECT_EQ(page.Line(5)->Cell(0)->OwnerCell, page.Line(4)->Cell(0));
    EXPECT_EQ(page.Line(5)->Cell(1)->Text(), "3.00");
}

// Pages whose every line lies within the page's margins and every cell is as high as its text
// needs: nothing is painted outside its cell or below the page. Also collects the serial numbers
// and the texts of the second column.
class PagesOnTheirPaper : public ReportPaging {
protected:
    // Both lists are emptied first, so a test may call this after each build. A failed assertion
    // leaves only this function, and the test goes on with what was collected so far.
    void checkGeometry()
    {
        serials.clear();
        items.clear();
        for (int n = 1; n <= report.PageCount(); ++n) {
            ASSERT_TRUE(report.LoadPage(n));
            const TReportTemplate& page = report.Page;
            const TReportLine& last = *page.Lines.back();
            EXPECT_LE(last.LineTop + last.LineHeight(), page.PageHeight - page.BottomMargin) << "page " << n;
            for (int i = 0; i < page.LineCount(); ++i) {
                const TReportLine& line = *page.Line(i);
                for (const auto& cell : line.Cells)
                    EXPECT_LE(cell->HeightForText(cell->Text()), line.LineHeight())
                        << "page " << n << " line " << i << ": " << cell->Text().toStdString();
                // Takes the lines between the one header line and the tail, so it suits templates
                // with a single header line. The later pieces of a cut row have no serial number:
                // serials gets one entry for a row, items one for each piece.
                if (i >= 1 && i < page.TailLineIndex) {
                    if (!line.Cell(0)->Text().isEmpty())
                        serials << line.Cell(0)->Text().toInt();
                    items << line.Cell(1)->Text();
                }
            }
        }
    }

    void addLine(const QString& item, const QString& amount, int qty)
    {
        // The amount is passed as text, so that large values keep their cents exactly. The picture
        // is a null of the byte array type.
        exec("INSERT INTO BILL_LINE VALUES (?, ?, ?, ?, ?)", {item, amount, qty, 1.0, QVariant(QMetaType(QMetaType::QByteArray))});
    }

    // The details become the table LONG_LINE, and the item returned is a row taller than a page:
    // 300 letters wrap into 28 lines of 16 pixels, more than a page of 200 holds.
    QString longLines()
    {
        exec("CREATE TABLE LONG_LINE (ITEM VARCHAR(400), AMOUNT NUMERIC(20,2), QTY INTEGER)");
        // The serial numbers follow the order of the records, so the query must sort; QTY holds
        // the row's number.
        detail.setSql("SELECT ITEM, AMOUNT, QTY FROM LONG_LINE ORDER BY QTY");
        return QString("abcdefghij").repeated(30);
    }

    QList<int> serials;
    QStringList items;
};

QList<int> oneTo(int n)
{
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers << i;
    return numbers;
}

TEST_P(PagesOnTheirPaper, SumsWiderThanTheirCellsPrintWholeInASmallerFont)
{
    // One-line rows of 99,999,999.99 in a wide cell; the page totals and the grand total below
    // them, in cells of 100 pixels, are too wide for their cells in the template's font.
    for (int i = 1; i <= 20; ++i)
        addLine(QString("物品%1").arg(i), "99999999.99", i);
    // The wide detail cell keeps the rows on one line, so only the sums are tight.
    // 1,999,999,999.80 has 16 characters, 128 pixels at the fixed measure's 8 each, while a cell
    // of 100 has 100 - 2 × 5 - 2 = 88 to give.
    load(kBill, kPage, [](TReportTemplate& model) {
        model.Line(1)->Cell(2)->SetCellWidth(200);
        for (int line : {1, 2, 3})
            model.Line(line)->Cell(2)->SetDisplayFormat("0,.00");
    });
    const int pages = report.BuildReport();
    ASSERT_GT(pages, 1);
    checkGeometry();
    EXPECT_EQ(serials, oneTo(20));
    // The widths are checked with the screen's measure and not the fixed one, because it is the
    // drawn text that must stay inside the cell. The line must keep its 20 pixels, so the sum may
    // not wrap instead of shrinking.
    const TQtTextMeasure drawn;
    for (int n = 1; n <= pages; ++n) {
        ASSERT_TRUE(report.LoadPage(n));
        for (int i = report.Page.TailLineIndex; i < report.Page.LineCount(); ++i) {
            const TReportCell& sum = *report.Page.Line(i)->Cell(2);
            EXPECT_LE(drawn.TextWidth(sum.LogFont, sum.Text()), sum.CellWidth - 2 * sum.TextMargin - 2)
                << "page " << n << ": " << sum.Text().toStdString();
            EXPECT_EQ(report.Page.Line(i)->LineHeight(), 20) << "one line";
        }
    }
    const TReportCell& total = *report.Page.Lines.back()->Cell(2);
    EXPECT_EQ(total.Text(), "1,999,999,999.80");
    // Font heights can be negative, as the default of -16 is, so sizes are compared without their
    // sign.
    EXPECT_LT(std::abs(total.LogFont.Height()), std::abs(report.Page.Line(1)->Cell(2)->LogFont.Height()));
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(PagesOnTheirPaper, ARowTallerThanAPageIsCutAtThePageAndTheReportGoesOn)
{
    const QString longText = longLines();
    // One long row stands among short ones and one is the last record, where the tail has to
    // follow the end of a cut row.
    for (int i = 1; i <= 40; ++i)
        exec("INSERT INTO LONG_LINE VALUES (?, ?, ?)", {i == 3 || i == 40 ? longText : QString("物品%1").arg(i), i, i});
    load(kBill, kPage);
    const int pages = report.BuildReport();
    ASSERT_GT(pages, 6);
    checkGeometry();
    EXPECT_EQ(serials, oneTo(40)) << "each row once, numbered where it starts";
    // The cut rows read whole across their pages, in order.
    QStringList rows;
    // A piece starting with 物 is a new row, and so is the first piece after such a row; any other
    // piece continues the row before it. This works only while no two long rows stand side by
    // side.
    for (const QString& item : items)
        if (item.startsWith(u'物') || rows.isEmpty() || rows.last().startsWith(u'物'))
            rows << item;
        else
            rows.last() += item;
    ASSERT_EQ(rows.size(), 40) << rows.join("|").toStdString();
    EXPECT_EQ(rows[2], longText);
    EXPECT_EQ(rows[39], longText);
    EXPECT_EQ(rows[38], "物品39");
    ASSERT_TRUE(report.LoadPage(pages));
    EXPECT_EQ(report.Page.Lines.back()->Cell(2)->Text(), "820.00") << "the grand total 1 + ... + 40";
    EXPECT_EQ(report.Page.Lines.back()->Cell(0)->Text(), "合计");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(PagesOnTheirPaper, PageSumsAddUpToTheGrandTotalWhereverARowTallerThanAPageStands)
{
    const QString longText = longLines();
    // Row 7 is the last that fits on a full first page, so 6, 7 and 8 put the tall row around the
    // page's end; 1 and 20 are the first and last records.
    for (const int tall : {1, 2, 6, 7, 8, 13, 20}) {
        SCOPED_TRACE(tall);
        exec("DELETE FROM LONG_LINE");
        for (int i = 1; i <= 20; ++i)
            exec("INSERT INTO LONG_LINE VALUES (?, ?, ?)",
                 {i == tall ? longText : QString("物品%1").arg(i), QString("%1.25").arg(i * 1000), i});
        load(kBill, kPage);
        const int pages = report.BuildReport();
        ASSERT_GT(pages, 3);
        checkGeometry();
        EXPECT_EQ(serials, oneTo(20)) << "each row once";
        // Each row counts on the page it starts on.
        Decimal pageSums;
        QStringList sums;
        for (int n = 1; n <= pages; ++n) {
            ASSERT_TRUE(report.LoadPage(n));
            const QString sum = report.Page.Line(report.Page.TailLineIndex)->Cell(2)->Text();
            sums << sum;
            pageSums += MoneyTextToDecimal(sum);
        }
        // 1000 × (1 + ... + 20) = 210000, and 20 × 0.25 adds 5. A tall row counted again on each
        // page it runs over would make the page sums larger than the grand total.
        EXPECT_EQ(pageSums.toString(), "210005") << sums.join(" + ").toStdString();
        EXPECT_EQ(report.Page.Lines.back()->Cell(2)->Text(), "210005.00") << "the grand total of 1000.25 + ... + 20000.25";
        EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
    }
}

TEST_P(PagesOnTheirPaper, ACapitalGrandTotalBeyondTwelveDigitsIsLeftEmpty)
{
    const struct {
        const char* amount;
        QString capital;
        QStringList boxes;
    } cases[] = {
        {"499999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角捌分", {}},
        {"500000000000", "", {"所处理数据超出范围!"}},
    };
    // Two rows of 499999999999.99 add up to 999999999999.98, which still has twelve digits before
    // the point. Two of 500000000000 make thirteen, and the cell stays empty.
    for (const auto& c : cases) {
        exec("DELETE FROM BILL_LINE");
        addLine("甲", c.amount, 1);
        addLine("乙", c.amount, 2);
        boxes->boxes.clear();
        load(kBill, 400, [](TReportTemplate& model) {
            model.Line(3)->Cell(2)->SetDisplayFormat("大写金额");
            model.Line(3)->Cell(2)->SetCellWidth(400);
        });
        ASSERT_EQ(report.BuildReport(), 1) << c.amount;
        ASSERT_TRUE(report.LoadPage(1));
        EXPECT_EQ(report.Page.Lines.back()->Cell(2)->Text(), c.capital) << c.amount;
        EXPECT_EQ(boxes->texts(), c.boxes) << c.amount << ": the box once, when the page is stored";
    }
}

// A TEST_P suite does not run until it is instantiated, and a derived fixture does not take this
// over from its base, so each of the two classes needs its own line.
TENEMO_ON_EVERY_ENGINE(ReportPaging);
TENEMO_ON_EVERY_ENGINE(PagesOnTheirPaper);

}  // namespace
