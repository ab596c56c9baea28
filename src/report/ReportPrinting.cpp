/*
 * Builds an engine's pages and sends them to a printer, a PDF file or the preview window.
 * PrintReport and the two preview functions drop the old pages and build new ones inside guarded,
 * which turns an exception into one message and the result -1. A print goes through
 * ChooseReportOutput, ApplyReportPaper and PrintReportPages in that order, so the paper is set
 * before the painter starts. Pages are drawn one by one from report.Page, which each LoadPage
 * overwrites.
 */
#include "report/ReportPrinting.h"

#include "component/export/ExportFiles.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "report/ReportErrors.h"
#include "report/ReportPainter.h"
#include "report/ReportPreviewForm.h"
#include "report/ReportRunTime.h"
#include "report/design/EngineDesign.h"

#include <QPainter>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QToolButton>
#include <cmath>

namespace {

ReportPrinterFactory& installed()
{
    static ReportPrinterFactory factory;
    return factory;
}

std::unique_ptr<QPrinter> systemPrinter()
{
    // A null printer here is what sends ChooseReportOutput to its PDF branch.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return nullptr;
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

// Printer paper codes of the templates' page settings.
const std::pair<int, QPageSize::PageSizeId> kPaperCodes[] = {
    {1, QPageSize::Letter}, {5, QPageSize::Legal}, {8, QPageSize::A3},
    {9, QPageSize::A4},     {11, QPageSize::A5},   {13, QPageSize::B5},
};

// Codes outside the table get A4. The user size 256 is outside it too, and ApplyTemplatePaper
// replaces the A4 in that case.
QPageSize paperOf(int code)
{
    for (const auto& [known, id] : kPaperCodes)
        if (known == code)
            return QPageSize(id);
    return QPageSize(QPageSize::A4);
}

void reportBuildError() { ShowInfoBox(QString::fromUtf8(kBuildErrorMessage)); }

// Runs a build step; any error ends it with the one message.
template <typename Step>
bool guarded(Step&& step)
{
    try {
        step();
        return true;
    } catch (const EAbort&) {
        // EAbort goes on to the caller; its handler stands ahead of the general one so that no
        // message is shown.
        throw;
    } catch (const std::exception&) {
        reportBuildError();
        return false;
    }
}

void printPage(const TReportRunTime& report, QPainter& painter, const QPrinter& printer)
{
    const TReportTemplate& page = report.Page;
    // LoadPage sets these sizes from the page; a size of zero or less falls back to the page's
    // own.
    const int width = report.PrintPageWidth > 0 ? report.PrintPageWidth : page.PageWidth;
    const int height = report.PrintPageHeight > 0 ? report.PrintPageHeight : page.PageHeight;
    // One scale both ways: the page keeps its proportions on any printable area.
    const double scale = std::min(double(printer.width()) / width, double(printer.height()) / height);
    painter.save();
    painter.scale(scale, scale);
    PaintReportPage(painter, page, {true, QRect(), false});
    painter.restore();
}

}  // namespace

ReportPrinterFactory SetReportPrinterFactory(ReportPrinterFactory factory)
{
    // After the swap `factory` holds the previous one, which the caller can install again later.
    std::swap(installed(), factory);
    return factory;
}

std::unique_ptr<QPrinter> MakeReportPrinter() { return installed() ? installed()() : systemPrinter(); }

ReportOutput ChooseReportOutput(const QString& title, QWidget* owner)
{
    ReportOutput output{MakeReportPrinter(), false};
    if (output.printer)
        return output;
    // toFile with a null printer means that the user cancelled the dialog, so the printer has to
    // be tested before use.
    output.toFile = true;
    const QString name = title.trimmed().isEmpty() ? QString::fromUtf8(kUntitledReport) : title.trimmed();
    const QString file = ChooseExportFile(DefaultExportFile(name, "pdf"), "PDF 文件", owner);
    if (file.isEmpty())
        return output;
    output.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    output.printer->setOutputFormat(QPrinter::PdfFormat);
    output.printer->setOutputFileName(file);
    return output;
}

void FinishReportOutput(const ReportOutput& output)
{
    if (output.toFile && output.printer)
        ShowExportedFile(output.printer->outputFileName());
}

bool PrinterInstalled() { return MakeReportPrinter() != nullptr; }

int PaperCodeOf(const QPageSize& size)
{
    // The reverse of paperOf. The code 256 makes ApplyTemplatePaper take the size from the page's
    // pixels.
    for (const auto& [code, id] : kPaperCodes)
        if (size.id() == id)
            return code;
    return 256;
}

void TakePrinterPaper(TReportTemplate& model, const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    const bool landscape = layout.orientation() == QPageLayout::Landscape;
    model.PaperSize = PaperCodeOf(layout.pageSize());
    model.PaperOrientation = landscape ? 2 : 1;
    model.PaperLength = static_cast<int>(std::nearbyint(mm.height() * 10));
    model.PaperWidth = static_cast<int>(std::nearbyint(mm.width() * 10));
    // The page is the printer's printable area, taken anew.
    const auto page = PrinterPageOf(printer);
    model.PageSizeCacheWidth = model.PageSizeCacheHeight = 0;
    model.UpdatePageSize(&*page);
}

std::optional<TReportTemplate::PrinterPage> PrinterPageOf(const QPrinter& printer)
{
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    return TReportTemplate::PrinterPage{area.width(), area.height(), printer.resolution(), printer.resolution()};
}

std::optional<TReportTemplate::PrinterPage> CurrentPrinterPage()
{
    const std::unique_ptr<QPrinter> printer = MakeReportPrinter();
    return printer ? PrinterPageOf(*printer) : std::nullopt;
}

void ApplyReportPaper(TReportRunTime& report, QPrinter& printer) { ApplyTemplatePaper(report.Template, printer); }

void ApplyTemplatePaper(TReportTemplate& t, QPrinter& printer)
{
    QPageLayout::Orientation orientation = t.PaperOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    QPageSize size = paperOf(t.PaperSize);
    // Only a user size changes the template. Its sides are taken as the page lies, so the
    // orientation becomes portrait; landscape would make QPageLayout swap them. A page 758 wide
    // and 1000 high gives a PaperWidth of 2100 and a PaperLength of 2864, that is 210.0 x 286.4
    // mm.
    if (t.PaperSize == 256) {
        // Tenths of a millimetre from page pixels, on the page-pixel scale of the templates.
        orientation = QPageLayout::Portrait;
        t.PaperOrientation = 1;
        t.PaperLength = static_cast<int>(std::nearbyint(t.PageHeight / 3.49158249158 * 10));
        t.PaperWidth = static_cast<int>(std::nearbyint(t.PageWidth / 3.6095238 * 10));
        size = QPageSize(QSizeF(t.PaperWidth / 10.0, t.PaperLength / 10.0), QPageSize::Millimeter);
    }
    // Full page mode and zero margins put the painter's origin at the paper's corner and make
    // printer.width() the full paper width, which printPage scales by.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(size, orientation, QMarginsF()));
}

bool PrintReportPages(TReportRunTime& report, QPrinter& printer, int from, int to, const ReportPrintAbort& aborted,
                      int* printed)
{
    if (printed)
        *printed = 0;
    // A range of 0 to 99 on a report of 3 pages becomes 1 to 3. An empty range counts as success,
    // and no job is started.
    from = std::max(from, 1);
    to = std::min(to, report.PageCount());
    if (from > to)
        return true;
    printer.setDocName(report.ReportTitle.isEmpty() ? QString::fromUtf8(kUntitledReport) : report.ReportTitle);
    QPainter painter;
    // A printer that cannot start is reported by an exception; the result false comes only from
    // painter.end().
    if (!painter.begin(&printer))
        throw EReportError(QStringLiteral("打印机不能开始打印"));
    for (int n = from; n <= to; ++n) {
        // The abort question comes before each page but the first, so a job is not stopped before
        // one page is drawn. Calling newPage here, and not after a page, leaves no blank sheet at
        // the end.
        if (n > from) {
            if (aborted && aborted()) {
                printer.abort();
                painter.end();
                // An abort is no failure: the result is true, and *printed holds the pages done so
                // far.
                return true;
            }
            printer.newPage();
        }
        if (!report.LoadPage(n))
            throw EReportError(QString::fromUtf8(kStreamFormatMessage));
        printPage(report, painter, printer);
        if (printed)
            ++*printed;
    }
    return painter.end();
}

int PrintReport(TReportRunTime& report, bool skipDialog, QWidget* owner, const ReportPrintAbort& aborted)
{
    int printed = 0;
    const bool ok = guarded([&] {
        report.ClearPages();
        const int pages = report.BuildReport();
        // Returning from the step here or below leaves printed at 0 and ok true, which is how a
        // cancelled job differs from an error.
        if (pages == 0)
            return;
        const ReportOutput output = ChooseReportOutput(report.ReportTitle, owner);
        QPrinter* printer = output.printer.get();
        if (!printer)
            return;
        ApplyReportPaper(report, *printer);
        int from = 1, to = pages;
        // The range dialog is for a real printer; a PDF file takes every page.
        if (!skipDialog && !output.toFile) {
            QPrintDialog dialog(printer, owner);
            dialog.setMinMax(1, pages);
            dialog.setFromTo(1, pages);
            dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
            if (RunModal(dialog) != QDialog::Accepted)
                return;
            if (printer->printRange() == QPrinter::PageRange) {
                from = printer->fromPage();
                to = printer->toPage();
            }
        }
        if (!PrintReportPages(report, *printer, from, to, aborted, &printed))
            throw EReportError(QStringLiteral("打印失败"));
        FinishReportOutput(output);
    });
    // After an error the result is -1 even when some pages were already printed.
    return ok ? printed : -1;
}

int RebuildReport(TReportRunTime& report)
{
    int pages = 0;
    const bool ok = guarded([&] {
        report.ClearPages();
        pages = report.BuildReport(true);
    });
    return ok ? pages : -1;
}

namespace {

// The edit a preview offers for the engine: the caller's, or the designer on the engine's own
// template; none when the engine does not allow editing.
TTemplateEdit templateEditOf(TReportRunTime& report, TTemplateEdit given)
{
    // EditEpt decides first: without it even an edit from the caller is dropped.
    if (!report.EditEpt)
        return {};
    if (given)
        return given;
    // The function keeps a reference to the engine, so the engine must outlive the preview that
    // holds it.
    return [&report](QWidget* owner) { EditPreviewTemplate(report, owner); };
}

}  // namespace

int PreviewReport(TReportRunTime& report, bool printLook, QWidget* owner, TWidthWriteBack writeBack,
                  TTemplateEdit templateEdit)
{
    int shown = 0;
    const bool ok = guarded([&] {
        // The pages are laid out on the template's paper: a preview needs no printer.
        report.ClearPages();
        shown = report.BuildReport(true);
        if (shown == 0)
            return;
        TReportPreviewForm preview(report, owner);
        preview.SetPrintLook(printLook);
        // writeBack is tested before the next line moves it away, after which it could be empty.
        preview.SetEditEnabled(report.EnableEdit || writeBack);
        preview.SetWidthWriteBack(std::move(writeBack));
        preview.SetTemplateEdit(templateEditOf(report, std::move(templateEdit)));
        // Blocks until the window closes; the pages must stay built until then and are cleared
        // below.
        preview.ShowPages();
    });
    report.ClearPages();
    return ok ? shown : -1;
}

int StandAlonePreview(TReportRunTime& report, QWidget* owner)
{
    report.ClearPages();
    report.Bindings.ClearDataSets();
    if (report.ReportFile().isEmpty() && report.SetData().isEmpty()) {
        ShowInfoBox(QString::fromUtf8(kNoReportSettingsMessage));
        return 0;
    }
    try {
        // An empty name reads nothing, so an engine that has only SetData goes on with the
        // template it holds.
        report.SetReportFile(report.ReportFile());  // read again: the file may have changed since
    } catch (const EReportError& error) {
        ShowInfoBox(error.message());
        return -1;
    }
    int shown = 0;
    const bool ok = guarded([&] {
        report.Bindings.ExecScript(report.SetData(), true);
        shown = report.BuildReport();
        if (shown == 0)
            return;
        TReportPreviewForm preview(report, owner);
        preview.PrintBtn->setEnabled(false);
        preview.SpeedButton1->setEnabled(false);
        preview.SetPrintLook(true);
        preview.SetEditEnabled(report.EnableEdit);
        preview.SetTemplateEdit(templateEditOf(report, {}));
        preview.ShowPages();
    });
    report.ClearPages();
    return ok ? shown : -1;
}
