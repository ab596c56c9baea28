// A cell that holds a figure prints it whole wherever it stands in the cell's text: a picture
// with a unit, a currency sign or brackets, a label before the field or a unit after it. The
// figure is never broken; where it cannot fit the cell prints "###", and the label and unit stay.
// Page totals and grand totals shrink until their figures fit. Printed through the print dialog
// into a PDF and read back.
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"
#include "report/ReportCatalogue.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"
#include "report/ReportTextMeasure.h"
#include "report/SelectPrintTableForm.h"
#include "report/TemplateLayout.h"
#include "support/PdfPrinter.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr const char* kBig = "899999999991.99";
constexpr const char* kSmall = "8.50";  // of -8.5
constexpr const char* kTotal = "899999999983.49";

// The five figure cells of the detail line, and the page and grand totals of each below them.
struct FigureCell {
    const char* detail;
    const char* format;
    const char* pageTotal;
    const char* grandTotal;
};
const FigureCell kCells[] = {
    {"[金额]", "0.00元", "<SUMPAGE(2)>", "<SUM(2)>"},
    {"[金额]", "￥0.00", "<SUMPAGE(3)>", "<SUM(3)>"},
    {"[金额]", "(0.00)", "<SUMPAGE(4)>", "<SUM(4)>"},
    {"金额:[金额]", "", "小计:<SUMPAGE(5)>", "合计:<SUM(5)>"},
    {"[金额]元", "", "<SUMPAGE(6)>元", "<SUM(6)>元"},
};

QByteArray figureTemplate(int width)
{
    TReportTemplate model;
    // A page as wide as the widest columns need; the printer scales it to its paper.
    model.SetPageSize(1800, 1037);
    model.SetMargin(model.LeftMarginMm, model.TopMarginMm, model.RightMarginMm, model.BottomMarginMm);
    std::vector<int> widths{40};
    QStringList details{"`序号"}, pageTotals{"小计"}, grandTotals{"合计"};
    for (const FigureCell& cell : kCells) {
        widths.push_back(width);
        details << cell.detail;
        pageTotals << cell.pageTotal;
        grandTotals << cell.grandTotal;
    }
    AppendTemplateLine(model, details, widths, true);
    AppendTemplateLine(model, pageTotals, widths, true);
    AppendTemplateLine(model, grandTotals, widths, true);
    for (int line = 0; line < 3; ++line)
        for (int i = 0; i < static_cast<int>(std::size(kCells)); ++i)
            model.Line(line)->Cell(i + 1)->SetDisplayFormat(kCells[i].format);
    model.UpdateLines();
    return WriteReportStream(model, model.LineList());
}

int occurrences(const QString& page, const QString& text) { return static_cast<int>(page.count(text)); }

// Whether a text stands on one line of a cell of the width, in the cells' font on the page.
bool fitsOneLine(const QString& text, int width)
{
    QImage page(1, 1, QImage::Format_ARGB32);
    page.setDotsPerMeterX(3780);
    page.setDotsPerMeterY(3780);
    constexpr int kMarginsAndBorders = 12;
    return QFontMetricsF(ReportFont(TLogFont::Default()), &page).horizontalAdvance(text) <= width - kMarginsAndBorders;
}

class FigureCellPrint : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        exec("CREATE TABLE FIGURE_ROWS (ID INTEGER, AMOUNT NUMERIC(20,2))");
        exec("INSERT INTO FIGURE_ROWS VALUES (1, ?), (2, -8.5)", {QString(kBig)});
        rows.setSql("SELECT AMOUNT FROM FIGURE_ROWS ORDER BY ID");
        rows.open();
    }

    // The page the print dialog prints of the template at the column width.
    QString printed(int width)
    {
        const QString id = QString("FIG%1").arg(width);
        const QString title = QString("金额%1").arg(width);
        EXPECT_TRUE(AddPrintTemplate({"SYS_PRINT_ROOM_TABLE", {}}, {"FigureCells", title, "M", id}, figureTemplate(width)));
        TSelectPrintTableForm dialog;
        dialog.GPRINT_INDEX = "FigureCells";
        dialog.Store = {"SYS_PRINT_ROOM_TABLE", {}};
        dialog.GFIELDS_M = {{"AMOUNT", "金额", "D", true, true}};
        dialog.DataSets = {{"D", &rows}};
        dialog.show();
        EXPECT_TRUE(dialog.SelectTemplate(title));
        dialog.Button_Print->click();
        const QStringList pages = pdf.pages();
        return pages.size() == 1 ? pages[0] : QString("%1 pages").arg(pages.size());
    }

    ScopedPresenter boxes;
    ScopedPdfPrinter pdf;
    TDataSet rows;
};

TEST_P(FigureCellPrint, FiguresPrintWholeOrAsMarksAndLabelsStay)
{
    // Too narrow for the large figure; wide enough for it but not with its label; wide enough for all.
    for (const int width : {60, 175, 320}) {
        SCOPED_TRACE(width);
        const QString page = printed(width);
        const std::string shown = page.toStdString();
        // Every run of digits on the page is a whole figure (or a serial number).
        static const QRegularExpression digits(R"(\d[\d,.]*)");
        for (auto m = digits.globalMatch(page); m.hasNext();) {
            const QString run = m.next().captured();
            EXPECT_TRUE(QStringList({kBig, kSmall, kTotal, "1", "2"}).contains(run)) << run.toStdString() << " in\n" << shown;
        }
        // Each row's five figures whole where they fit, else as marks.
        const QString big = kBig;
        const QStringList bigShown{big, "￥" + big, "(" + big + ")", big, big};
        int bigWhole = 0;
        for (const QString& figure : bigShown)
            bigWhole += fitsOneLine(figure, width) ? 1 : 0;
        const int marks = occurrences(page, "###");
        EXPECT_EQ(occurrences(page, kBig), bigWhole) << shown;
        EXPECT_GE(marks, 5 - bigWhole) << shown;
        EXPECT_EQ(occurrences(page, kBig) + occurrences(page, kSmall) + marks, 10) << shown;
        for (const QString& figure : {"￥" + big, "(" + big + ")", QString("-￥8.50"), QString("-(8.50)")})
            EXPECT_EQ(occurrences(page, figure), fitsOneLine(figure, width) ? 1 : 0) << figure.toStdString() << "\n" << shown;
        // The totals shrink until they fit: page and grand total of the five cells.
        EXPECT_EQ(occurrences(page, kTotal), 10) << shown;
        // Labels and units are kept, beside the figure where they fit.
        EXPECT_EQ(occurrences(page, "金额:"), 2) << shown;
        EXPECT_EQ(occurrences(page, "小计:"), 1) << shown;
        EXPECT_EQ(occurrences(page, "合计:"), 1) << shown;
        EXPECT_EQ(occurrences(page, "元"), 8) << shown;
        EXPECT_EQ(occurrences(page, "金额:" + big), fitsOneLine("金额:" + big, width) ? 1 : 0) << shown;
        EXPECT_EQ(occurrences(page, big + "元"), fitsOneLine(big + "元", width) ? 2 : 0) << shown;
    }
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TENEMO_ON_EVERY_ENGINE(FigureCellPrint);

}  // namespace
