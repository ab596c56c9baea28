/*
 * Prints and previews a small list report and checks the outcome by the text of the PDF pages and
 * by what the preview window shows. The tests fill the bill lines, load a template and call
 * PrintReport or PreviewReport, which return a number of pages. Dialogs wait for no user: a modal
 * handler set by the test plays that part and returns the dialog's result. Handlers, factories and
 * the file opener stay set after the call that uses them, so a test has to put them back while the
 * locals their lambdas refer to still live.
 */
#include "support/PdfPrinter.h"
#include "ReportEngineFixture.h"
#include "foundation/ModalRunner.h"
#include "component/export/ExportFiles.h"
#include "foundation/TaskProgress.h"
#include "report/ReportPreviewForm.h"
#include "support/SaveDialogs.h"
#include "support/DialogScript.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A heading with the company and the page number, the detail line and a grand total; a page of
// 200 pixels holds the heading and 8 rows, the last page the total too.
const TemplateRows kList = {
    {"<单位名称>", "`PAGENUM/"},
    {"`序号", "[名称]", "[金额]"},
    {"合计", "", "`SUM(3)"},
};
constexpr int kPage = 200;

class ReportPrint : public ReportEngineTest {
protected:
    // A member, so that it stands for the whole test body: what is printed there is read back
    // through pages().
    ScopedPdfPrinter pdf;
};

TEST_P(ReportPrint, PdfHoldsTheFilledValuesAndPageNumbers)
{
    // At 8 rows a page, 20 lines make pages of 8, 8 and 4 rows, the last with the total.
    addLines(20);
    load(kList, kPage);
    ASSERT_EQ(PrintReport(report, true), 3);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 3);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(pages[n - 1].contains("物业公司")) << n;
        EXPECT_TRUE(pages[n - 1].contains(QString("第 %1/3 页").arg(n))) << pages[n - 1].toStdString();
    }
    // The space after the digit ends the number; without it 物品1 would match 物品10 to 物品19 as well.
    EXPECT_TRUE(pages[0].contains("物品1 "));
    EXPECT_TRUE(pages[0].contains("物品8 "));
    EXPECT_FALSE(pages[0].contains("物品9 "));
    EXPECT_TRUE(pages[2].contains("物品20"));
    EXPECT_FALSE(pages[0].contains("物品20"));
    EXPECT_TRUE(pages[2].contains("210")) << "the grand total 1 + ... + 20";
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(ReportPrint, PreviewShowsAsManyPagesAsPrintPrints)
{
    addLines(20);
    load(kList, kPage);
    QStringList texts;
    int previewPages = 0;
    // The handler runs inside PreviewReport, while the window and its pages still exist, so
    // whatever the test wants to know of the preview has to be noted here.
    const ModalHandler previous = SetModalHandler([&](QDialog& dialog) {
        auto* preview = qobject_cast<TReportPreviewForm*>(&dialog);
        if (!preview)
            return int(QDialog::Rejected);
        ShowToUser(*preview);
        previewPages = preview->PageCount();
        texts << preview->PageText();
        EXPECT_FALSE(preview->PrevPageBtn->isEnabled());
        Click(preview->NextPageBtn);
        texts << preview->PageText();
        Click(preview->But2);
        texts << preview->PageText();
        EXPECT_FALSE(preview->NextPageBtn->isEnabled());
        EXPECT_FALSE(preview->But2->isEnabled());
        return int(QDialog::Rejected);
    });
    const int shown = PreviewReport(report, true);
    // Put back before the first ASSERT: a failed one returns from the test at once and would leave
    // a handler that refers to dead locals.
    SetModalHandler(previous);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(previewPages, 3);
    EXPECT_EQ(texts, (QStringList{"第1／3页", "第2／3页", "第3／3页"}));
    EXPECT_EQ(report.PageCount(), 0) << "the preview's pages are freed when it closes";
    // The preview's pages are gone by now, so the print has to make its own and must come to the
    // same count.
    ASSERT_EQ(PrintReport(report, true), previewPages);
    EXPECT_EQ(pdf.pages().size(), previewPages);
}

TEST_P(ReportPrint, PreviewZoomStaysWithinBoundsAndWhilePaging)
{
    addLines(20);
    load(kList, kPage);
    // The form is made directly here and not by PreviewReport, so the pages have to be built
    // first.
    report.BuildReport();
    TReportPreviewForm preview(report);
    ShowToUser(preview);
    preview.ShowPage(1);
    preview.SetZoom(90);
    Click(preview.NextPageBtn);
    EXPECT_EQ(preview.ZoomPercent(), 90);
    // Pressed as long as it can be: it goes off at the bound.
    for (int i = 0; i < 60 && preview.SpeedButton4->isEnabled(); ++i)
        Click(preview.SpeedButton4);
    // The limit of 60 presses keeps a button that never goes off from hanging the test; the checks
    // after the loop fail instead.
    EXPECT_EQ(preview.ZoomPercent(), kPreviewZoomMax);
    EXPECT_FALSE(preview.SpeedButton4->isEnabled());
    for (int i = 0; i < 60 && preview.SpeedButton5->isEnabled(); ++i)
        Click(preview.SpeedButton5);
    EXPECT_EQ(preview.ZoomPercent(), kPreviewZoomMin);
    preview.FitZoom();
    EXPECT_LE(preview.ZoomPercent(), 100);
    // A page number past the end is brought back to the last page, here 99 to 3.
    preview.ShowPage(99);
    EXPECT_EQ(preview.CurrentPage(), 3);
}

TEST_P(ReportPrint, PrinterDialogPrintsTheChosenRange)
{
    // 36 lines fill four pages of 8 rows and leave 4 for a fifth, so the dialog must offer pages 1
    // to 5.
    addLines(36);
    load(kList, kPage);
    const ModalHandler previous = SetModalHandler([](QDialog& dialog) {
        auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
        if (!printDialog)
            return int(QDialog::Rejected);
        EXPECT_EQ(printDialog->minPage(), 1);
        EXPECT_EQ(printDialog->maxPage(), 5);
        // The range is set on the dialog's own printer, where PrintReport has to find it once the
        // dialog is accepted.
        printDialog->printer()->setPrintRange(QPrinter::PageRange);
        printDialog->printer()->setFromTo(2, 3);
        return int(QDialog::Accepted);
    });
    const int printed = PrintReport(report, false);
    SetModalHandler(previous);
    // The result counts the pages printed, not those of the report, while the page texts keep
    // their place in the whole report: 2/5 and 3/5.
    EXPECT_EQ(printed, 2);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains("第 2/5 页"));
    EXPECT_TRUE(pages[1].contains("第 3/5 页"));
}

TEST_P(ReportPrint, CancelledPrinterDialogPrintsNothing)
{
    addLines(3);
    load(kList, kPage);
    const ModalHandler previous = SetModalHandler([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(PrintReport(report, false), 0);
    SetModalHandler(previous);
    EXPECT_TRUE(pdf.pages().isEmpty());
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(ReportPrint, TextsOutsideGbkPrintWithoutACrash)
{
    // The two characters in the middle lie beyond U+FFFF and take two UTF-16 units each. Only the
    // text around them is checked, so how they are drawn is left open.
    exec("INSERT INTO BILL_LINE VALUES (?, 1, 1, 0, NULL)", {QString::fromUtf8("备注𠀀😀完")});
    load(kList, kPage);
    ASSERT_EQ(PrintReport(report, true), 1);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("备注")) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains("完"));
}

TEST_P(ReportPrint, AFigureTooWideForItsCellPrintsAsMarksAndASumPrintsWhole)
{
    // In cells of 100 pixels: the amount as "###", never broken into lines or cut to its first
    // digits; the grand total whole, in a smaller font. A cell wide enough shows the amount whole.
    exec("INSERT INTO BILL_LINE VALUES ('甲', 854999999914.50, 1, 0, NULL)");
    // The second line adds 1, so that the total, 854999999915.50, differs from the amount,
    // 854999999914.50, and each can be looked for by itself.
    exec("INSERT INTO BILL_LINE VALUES ('乙', 1, 2, 0, NULL)");
    for (const int width : {100, 300}) {
        SCOPED_TRACE(width);
        load(kList, kPage, [width](TReportTemplate& model) {
            model.Line(1)->Cell(2)->SetCellWidth(width);
            model.Line(1)->Cell(2)->SetDisplayFormat("0.00");
        });
        ASSERT_EQ(PrintReport(report, true), 1);
        const QStringList pages = pdf.pages();
        ASSERT_EQ(pages.size(), 1);
        // Spaces go first, so that one between two digits can't hide a figure from the search.
        const QString page = QString(pages[0]).remove(u' ');
        ASSERT_TRUE(report.LoadPage(1));
        // At the places of the amounts it sums.
        EXPECT_EQ(report.Page.Lines.back()->Cell(2)->Text(), "854999999915.50");
        EXPECT_TRUE(page.contains("854999999915.50")) << page.toStdString();
        if (width == 100) {
            EXPECT_TRUE(page.contains("###")) << page.toStdString();
            // 914.5 occurs in the amount alone, since the total ends in 915.50; finding it would
            // mean that part of the amount was printed.
            EXPECT_FALSE(page.contains("914.5")) << "no part of the amount: " << page.toStdString();
        } else {
            EXPECT_TRUE(page.contains("854999999914.50")) << page.toStdString();
        }
    }
}

TEST_P(ReportPrint, AFieldsKindNotItsDigitsSaysWhetherACellHoldsAFigure)
{
    // The same twelve digits in cells too narrow for them: a number field's value and a figure
    // written in the template print as marks; a text field's record number wraps and reads whole
    // (the last cell, so that its second line follows its first in the page's text).
    exec("INSERT INTO BILL_LINE VALUES ('202609000001', 202609000001, 1, 0, NULL)");
    load({{"`序号", "[金额]", "202609000001", "[名称]"}}, kPage, [](TReportTemplate& model) {
        for (int i = 1; i <= 3; ++i)
            model.Line(0)->Cell(i)->SetCellWidth(70);
    });
    ASSERT_EQ(PrintReport(report, true), 1);
    const QStringList pages = pdf.pages();
    ASSERT_EQ(pages.size(), 1);
    // All white space is dropped, line breaks too, so that the two parts of the wrapped record
    // number join up for the count below.
    const QString page = QString(pages[0]).remove(QRegularExpression("\\s"));
    // Each figure that doesn't fit prints as three marks, so two of them give 6.
    EXPECT_EQ(page.count(u'#'), 6) << "two figures as marks: " << page.toStdString();
    EXPECT_EQ(page.count("202609000001"), 1) << "the record number, whole: " << page.toStdString();

    // The stored page keeps which cell holds a text: the record number takes two lines.
    ASSERT_TRUE(report.LoadPage(1));
    const TReportLine& row = *report.Page.Line(0);
    const TReportCell& number = *row.Cell(3);
    EXPECT_TRUE(number.TextField);
    EXPECT_FALSE(row.Cell(1)->TextField);
    EXPECT_FALSE(row.Cell(2)->TextField);
    EXPECT_EQ(number.HeightForText(number.Text()), row.Cell(1)->HeightForText(row.Cell(1)->Text()) + 16)
        << "one more line than the figure beside it";
    EXPECT_GE(row.LineHeight(), number.HeightForText(number.Text()));
}

TEST_P(ReportPrint, UserPaperSizeComesFromThePagePixels)
{
    addLines(1);
    load(kList, 1037, [](TReportTemplate& model) {
        // With a user-defined size no known format gives the measures, so ApplyReportPaper has to
        // work them out: 758 by 1037 pixels become 2100 by 2970 tenths of a millimetre.
        model.PaperSize = 256;
        model.SetPageSize(758, 1037);
    });
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    ApplyReportPaper(report, printer);
    EXPECT_EQ(report.Template.PaperWidth, 2100);
    EXPECT_EQ(report.Template.PaperLength, 2970);
    EXPECT_EQ(report.Template.PaperOrientation, 1);
    const QSizeF mm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // 2100 tenths are 210 mm; the half millimetre of leeway takes up rounding between units.
    EXPECT_NEAR(mm.width(), 210, 0.5);
    EXPECT_NEAR(mm.height(), 297, 0.5);
}

TEST_P(ReportPrint, WithoutAPrinterThePreviewShowsAndPrintWritesAPdfFile)
{
    addLines(20);
    load(kList, kPage);
    // An empty pointer from the factory stands for a machine without a printer.
    const ReportPrinterFactory previous = SetReportPrinterFactory([] { return std::unique_ptr<QPrinter>(); });
    int previewPages = 0;
    const ModalHandler before = SetModalHandler([&](QDialog& dialog) {
        if (auto* preview = qobject_cast<TReportPreviewForm*>(&dialog))
            previewPages = preview->PageCount();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(PreviewReport(report, true), 3);
    EXPECT_EQ(previewPages, 3);
    SetModalHandler(before);

    // Printing offers the exports' save dialog and shows the written file.
    QTemporaryDir folder;
    QStringList opened;
    const FileOpener opener = SetFileOpener([&](const QString& file) {
        opened << file;
        return true;
    });
    {
        ScopedSaveDialogs saves(folder.path());
        // The title gives the file its name, so the dialog's choice below is 收费单据.pdf.
        report.ReportTitle = "收费单据";
        EXPECT_EQ(PrintReport(report, false), 3);
        EXPECT_EQ(saves.chosen, QStringList{folder.filePath("收费单据.pdf")});
    }
    SetFileOpener(opener);
    SetReportPrinterFactory(previous);
    EXPECT_EQ(opened, QStringList{folder.filePath("收费单据.pdf")});
    // Declared after the temporary folder, so it is closed before the folder is deleted with its
    // contents.
    QFile written(folder.filePath("收费单据.pdf"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_TRUE(boxes->boxes.empty());
}

// Notes what the progress window says while it lives.
class RecordedProgress : public TaskProgress {
public:
    // Keeps a reference because the factory gives the object away, and it may be gone before the
    // test reads the notes; the list must outlive it.
    explicit RecordedProgress(QStringList& notes) : m_notes(notes) {}
    void step(int, int) override {}
    void note(const QString& text) override { m_notes << text; }

private:
    QStringList& m_notes;
};

TEST_P(ReportPrint, ThePreviewNamesEachPageOfTheSecondPassButThePrintDoesNot)
{
    addLines(20);
    load(kList, kPage);
    QStringList notes;
    QStringList captions;
    SetTaskProgressFactory([&](const QString& caption, bool) {
        captions << caption;
        return std::make_unique<RecordedProgress>(notes);
    });
    const ModalHandler previous = SetModalHandler([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(PreviewReport(report, true), 3);
    SetModalHandler(previous);
    // One caption for three pages: the factory is asked for a single progress object in the whole
    // preview.
    EXPECT_EQ(captions, QStringList{"提示"});
    EXPECT_EQ(notes, (QStringList{"正在处理：第 1 页", "正在处理：第 2 页", "正在处理：第 3 页"}));

    // The same factory stays in place for the print, so the list is emptied to show that the print
    // adds nothing.
    notes.clear();
    ASSERT_EQ(PrintReport(report, true), 3);
    EXPECT_TRUE(notes.isEmpty());
    // The factory's lambda refers to this test's lists, so it is taken away before they go.
    SetTaskProgressFactory({});
}

}  // namespace

// TEST_P cases run only once their suite has been given parameters, so this line has to stay with
// them.
TENEMO_ON_EVERY_ENGINE(ReportPrint);
