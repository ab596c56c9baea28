/*
 * Opens the template designer on what a report engine has loaded, passing on the engine's fields
 * and title before the template is opened. EditReport() only runs the designer, while
 * EditPreviewTemplate() also loads the result back into the engine and returns whether that
 * worked.
 */
#include "report/design/EngineDesign.h"

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "report/ReportErrors.h"
#include "report/ReportRunTime.h"
#include "report/design/LattixForm.h"

#include <QAction>

namespace {

void takeEngineFields(TLattixForm& designer, const TReportRunTime& report)
{
    designer.GFIELDS = report.PrintFields;
    designer.GPRINT_NAME = report.ReportTitle;
}

}  // namespace

void EditReport(TReportRunTime& report, QWidget* owner)
{
    TLattixForm designer(owner);
    takeEngineFields(designer, report);
    if (!report.ReportFile().isEmpty())
        designer.OpenTemplateFile(report.ReportFile());
    RunModal(designer);
}

bool EditPreviewTemplate(TReportRunTime& report, QWidget* owner)
{
    TLattixForm designer(owner);
    takeEngineFields(designer, report);
    // A preview of the preview would stack a second engine on the pages shown.
    designer.Preview1->setEnabled(false);
    const QString file = report.ReportFile();
    // A local copy for the designer to work on, compared with the engine's own source afterwards.
    QByteArray stream = report.TemplateSource();
    if (!(file.isEmpty() ? designer.OpenTemplateStream(&stream) : designer.OpenTemplateFile(file)))
        return false;
    RunModal(designer);
    // An unchanged stream is not loaded again and counts as success.
    if (file.isEmpty())
        return stream == report.TemplateSource() || report.LoadReportStream(stream);
    try {
        return report.LoadReportFile();
    } catch (const EReportError& error) {
        ShowInfoBox(error.message());
        return false;
    }
}
