#include "report/ReportRunTime.h"

#include "foundation/MessageBoxes.h"
#include "foundation/TaskProgress.h"
#include "foundation/TextHelpers.h"
#include "report/ReportFunctions.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplateFiles.h"
#include "report/ReportTranslate.h"

#include <QScopeGuard>

namespace {

// A page's figures are formatted already, so its cells' display formats carry this mark in place
// of a format where a cell holds a text field's value.
const QByteArray kTextFieldMark = QByteArrayLiteral("@");

}  // namespace

void TReportRunTime::SetReportFile(const QString& fileName)
{
    m_reportFile = fileName;
    if (!fileName.isEmpty())
        LoadReportFile();
}

void TReportRunTime::SetSetData(const QStringList& lines)
{
    m_setData = lines;
    Bindings.ExecScript(m_setData, true);
}

bool TReportRunTime::LoadReportFile()
{
    return readTemplate(ReadTemplateFile(m_reportFile), 0, QString::fromUtf8(kOpenReportMessage));
}

bool TReportRunTime::LoadReportStream(const QByteArray& stream, qsizetype position)
{
    return readTemplate(stream, position, QString::fromUtf8(kStreamFormatMessage));
}

bool TReportRunTime::readTemplate(const QByteArray& stream, qsizetype position, const QString& refusal)
{
    if (ReadReportTemplate(stream, position, Template, false) != TReportReadStatus::Read) {
        ShowInfoBox(refusal);
        return false;
    }
    m_templateSource = stream.mid(position);
    PrintPageWidth = Template.PageWidth;
    PrintPageHeight = Template.PageHeight;
    for (const auto& line : Template.Lines)
        for (const auto& cell : line->Cells)
            cell->CellText = LimitReportText(ToGbk(TranslateCellText(cell->Text(), PrintFields)));
    return true;
}

QByteArray TReportRunTime::SavePage(int pageNo, int pageCount, const std::vector<TReportLine*>& lines) const
{
    TReportPageSettings settings = Template;
    settings.TailLineIndex = TailLineIndex;
    TReportWriteOptions options;
    options.displayFormat = [](const TReportCell& cell) { return cell.TextField ? kTextFieldMark : QByteArray(); };
    options.cellText = [&](const TReportCell& cell) -> QByteArray {
        const QString text = cell.Text();
        if (StartsWithNoCase(text, kPageNumberFunction)) {
            const QString number = PageNumberText(text, pageNo, pageCount);
            return number.isEmpty() ? cell.CellText : ToGbk(number);
        }
        if (IsPageTotalText(text))
            return ToGbk(Sums.EvalSumPage(cell.Format(), text));
        if (IsGrandTotalText(text))
            return ToGbk(Sums.EvalSum(cell.Format(), text));
        return cell.CellText;
    };
    return WriteReportStream(settings, lines, options);
}

void TReportRunTime::AddPage(int pageNo, int pageCount, const std::vector<TReportLine*>& lines)
{
    PageStreams.push_back(SavePage(pageNo, pageCount, lines));
    if (m_pageBuilt)
        m_pageBuilt(pageNo);
}

bool TReportRunTime::LoadPage(int n)
{
    if (n < 1 || n > PageCount())
        return false;
    return LoadPageStream(PageStreams[static_cast<size_t>(n - 1)], 0);
}

bool TReportRunTime::LoadPageStream(const QByteArray& stream, qsizetype position)
{
    if (ReadReportTemplate(stream, position, Page, false) != TReportReadStatus::Read) {
        ShowInfoBox(QString::fromUtf8(kStreamFormatMessage));
        return false;
    }
    for (const auto& line : Page.Lines)
        for (const auto& cell : line->Cells) {
            cell->TextField = cell->DisplayFormat == kTextFieldMark;
            cell->DisplayFormat.clear();
        }
    PrintPageWidth = Page.PageWidth;
    PrintPageHeight = Page.PageHeight;
    TailLineIndex = Page.TailLineIndex;
    return true;
}

int TReportRunTime::BuildReport(bool showProgress)
{
    const int pages = BuildPages(false, 0);
    if (pages > 0 && showProgress) {
        TBusyIndicator progress("提示");
        m_pageBuilt = [&progress](int pageNo) { progress.note(QString("正在处理：第 %1 页").arg(pageNo)); };
        const auto forget = qScopeGuard([this] { m_pageBuilt = {}; });
        BuildPages(true, pages);
    } else if (pages > 0) {
        BuildPages(true, pages);
    }
    return PageCount() > 0 ? pages : 0;
}
