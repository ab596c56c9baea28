#pragma once
// Printing and previewing a report engine's pages: the printer it prints on, the template's paper
// on that printer, the page range, and the preview window. Both build the pages first; the pages a
// print makes are the pages the preview shows.

#include "report/ColumnWidthWriteBack.h"
#include "report/ReportTemplate.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPageSize;
class QPrinter;
class QWidget;
class TReportRunTime;

inline constexpr const char* kNoPrinterMessage = "未安装打印机";
inline constexpr const char* kBuildErrorMessage = "形成报表时发生错误，请检查各项参数与模板设置等是否正确";
inline constexpr const char* kUntitledReport = "未命名报表";
inline constexpr const char* kNoReportSettingsMessage = "ReportFile或SetData属性未填列，不能预览";

// A preview's "修改模板": opens the template behind the pages in the designer, owned by the
// preview; the preview builds its pages again from the engine's template afterwards.
using TTemplateEdit = std::function<void(QWidget* owner)>;

// Where reports print: the default makes a printer for the system's default printer and none when
// no printer is installed. Tests and PDF output install their own.
using ReportPrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
ReportPrinterFactory SetReportPrinterFactory(ReportPrinterFactory factory);
std::unique_ptr<QPrinter> MakeReportPrinter();
bool PrinterInstalled();

// The printer a job prints on: the installed one, or without one a PDF file the user names in the
// exports' save dialog (proposed under the job's title); no printer when that dialog is cancelled.
struct ReportOutput {
    std::unique_ptr<QPrinter> printer;
    bool toFile = false;
};
ReportOutput ChooseReportOutput(const QString& title, QWidget* owner);
// After the job: a PDF file written is shown as an export is.
void FinishReportOutput(const ReportOutput& output);

// The printable page of the current printer, in its pixels and resolution; none without a printer.
std::optional<TReportTemplate::PrinterPage> CurrentPrinterPage();
std::optional<TReportTemplate::PrinterPage> PrinterPageOf(const QPrinter& printer);

// The templates' paper code of a paper size: the printer codes of the standard papers, 256 for any
// other size.
int PaperCodeOf(const QPageSize& size);
// The printer's paper, orientation and printable page become the template's.
void TakePrinterPaper(TReportTemplate& model, const QPrinter& printer);

// The paper of the engine's template on the printer: its size (a user size from the page's pixels,
// stored back into the template) and orientation; the page counts from the paper's corner.
void ApplyReportPaper(TReportRunTime& report, QPrinter& printer);
void ApplyTemplatePaper(TReportTemplate& model, QPrinter& printer);

// Asked between pages while a job prints; true aborts the job there.
using ReportPrintAbort = std::function<bool()>;

// Prints the built pages `from` to `to` (from 1, clamped) as one job titled with the report's title;
// false when the printer cannot start the job. Returns the pages printed in `printed`, and stops
// when `aborted` says so.
bool PrintReportPages(TReportRunTime& report, QPrinter& printer, int from, int to, const ReportPrintAbort& aborted = {},
                      int* printed = nullptr);

// Builds and prints. With `skipDialog` every page prints at once; otherwise the printer dialog
// offers the page range first. Without a printer every page prints into a PDF file chosen in the
// exports' save dialog, which is then shown as an export is. Returns the pages printed, 0 when nothing was (no printer, no page,
// cancelled) and -1 after an error, which it has reported.
// An aborted job counts the pages printed before it stopped.
int PrintReport(TReportRunTime& report, bool skipDialog, QWidget* owner = nullptr, const ReportPrintAbort& aborted = {});

// Builds the pages again from the engine's template, after its page settings changed. Returns the
// page count, 0 when there is no page and -1 after an error, which it has reported.
int RebuildReport(TReportRunTime& report);

// Builds the pages and shows them in the preview window, modally. With `writeBack` column edges
// dragged on a page are stored through it. When the engine allows editing its template (EditEpt)
// the preview offers "修改模板" through `templateEdit`, or, without one, the designer on the
// engine's template file or stream. Returns the page count shown, 0 when nothing was built and -1
// after an error, which it has reported.
int PreviewReport(TReportRunTime& report, bool printLook, QWidget* owner = nullptr, TWidthWriteBack writeBack = {},
                  TTemplateEdit templateEdit = {});

// The engine's own preview, from its template file and binding script alone: the data sets handed
// in before are dropped and the script registers them again. Refuses with its message when the
// engine names neither a file nor a script line. The preview neither prints nor changes the page
// settings. Returns as PreviewReport does.
int StandAlonePreview(TReportRunTime& report, QWidget* owner = nullptr);
