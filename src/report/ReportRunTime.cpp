/*
 * Reads a template into Template, builds pages from it and keeps each page as a byte stream in
 * PageStreams, from which LoadPage reads one at a time back into Page. Texts are final in a stored
 * page: SavePage fills in page numbers and sums and writes a mark in place of a display format,
 * and readMark turns the mark back into cell fields. The two must agree on the form of the marks.
 */
#include "report/ReportRunTime.h"

#include "foundation/MessageBoxes.h"
#include "foundation/TaskProgress.h"
#include "foundation/TextHelpers.h"
#include "report/ReportCellFill.h"
#include "report/NumberPicture.h"
#include "report/ReportFunctions.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplateFiles.h"
#include "report/ReportTranslate.h"

#include <QScopeGuard>
#include <map>
#include <optional>

namespace {

// A page's figures are formatted already, so its cells' display formats carry a mark in place of
// a format: where a cell holds a text field's value, or where the figure stands in its text.
const QByteArray kTextFieldMark = QByteArrayLiteral("@");
constexpr char kFigureMark = '#';

// A figure of 5 characters that starts at index 3 is written as "#3,5".
QByteArray figureMark(int at, int length) { return kFigureMark + QByteArray::number(at) + ',' + QByteArray::number(length); }

void readMark(TReportCell& cell)
{
    cell.TextField = cell.DisplayFormat == kTextFieldMark;
    // "#3,5" sets FigureAt to 3 and FigureLength to 5. A mark with a missing part, such as "#3", a
    // negative start or a length of 0 leaves both fields as they were.
    if (cell.DisplayFormat.startsWith(kFigureMark)) {
        const QList<QByteArray> parts = cell.DisplayFormat.mid(1).split(',');
        bool atRead = false, lengthRead = false;
        const int at = parts.size() == 2 ? parts[0].toInt(&atRead) : -1;
        const int length = parts.size() == 2 ? parts[1].toInt(&lengthRead) : 0;
        if (atRead && lengthRead && at >= 0 && length > 0) {
            cell.FigureAt = at;
            cell.FigureLength = length;
        }
    }
    // Cleared in every case, so that a mark is not taken for a format later.
    cell.DisplayFormat.clear();
}

// A cell the page writer resolves: its text and where its figure stands, if any.
struct Resolved {
    QString text;
    int figureAt = -1;
    int figureLength = 0;
};

}  // namespace

void TReportRunTime::SetReportFile(const QString& fileName)
{
    m_reportFile = fileName;
    // An empty name is only stored, and the template already read stays. The same name given again
    // reads the file anew.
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
        for (const auto& cell : line->Cells) {
            // The text is split into the reference, kept as GBK bytes, and the label text before
            // and after it.
            const TTranslatedCellText translated = TranslateCellTextParts(cell->Text(), PrintFields);
            cell->CellText = LimitReportText(ToGbk(translated.reference));
            cell->TextBefore = translated.before;
            cell->TextAfter = translated.after;
        }
    return true;
}

QByteArray TReportRunTime::SavePage(int pageNo, int pageCount, const std::vector<TReportLine*>& lines) const
{
    // The copy takes this page's tail line index, while Template keeps its own.
    TReportPageSettings settings = Template;
    settings.TailLineIndex = TailLineIndex;
    // Page numbers and sums are resolved as the page is stored, with the label around them.
    const auto resolve = [&](const TReportCell& cell) -> std::optional<Resolved> {
        const QString text = cell.Text();
        QString value;
        bool figure = false;
        if (StartsWithNoCase(text, kPageNumberFunction)) {
            value = PageNumberText(text, pageNo, pageCount);
            if (value.isEmpty())
                return std::nullopt;
        } else if (IsPageTotalText(text) || IsGrandTotalText(text)) {
            // EvalSumPage is given no page number, so the page total rests on the state of Sums
            // when the page is stored.
            value = IsPageTotalText(text) ? Sums.EvalSumPage(cell.Format(), text) : Sums.EvalSum(cell.Format(), text);
            // A sum in the capital amount format is stored without a figure position.
            figure = cell.Format() != QString::fromUtf8(kCapitalAmountFormat);
        } else {
            return std::nullopt;
        }
        TReportCell filled;
        filled.TextBefore = cell.TextBefore;
        filled.TextAfter = cell.TextAfter;
        SetFilledValue(filled, value, figure);
        return Resolved{filled.Text(), filled.FigureAt, filled.FigureLength};
    };
    // Keyed by cell address, so the lines and their cells must stay in place until the stream is
    // written.
    std::map<const TReportCell*, Resolved> resolved;
    for (const TReportLine* line : lines)
        for (const auto& cell : line->Cells)
            if (auto r = resolve(*cell))
                resolved.emplace(cell.get(), std::move(*r));
    TReportWriteOptions options;
    // A resolved cell takes its figure position from the resolved text, other cells keep their
    // own, and a cell without a figure gets an empty format.
    options.displayFormat = [&](const TReportCell& cell) {
        if (cell.TextField)
            return kTextFieldMark;
        const auto found = resolved.find(&cell);
        const int at = found != resolved.end() ? found->second.figureAt : cell.FigureAt;
        const int length = found != resolved.end() ? found->second.figureLength : cell.FigureLength;
        return at >= 0 ? figureMark(at, length) : QByteArray();
    };
    options.cellText = [&](const TReportCell& cell) -> QByteArray {
        const auto found = resolved.find(&cell);
        return found != resolved.end() ? ToGbk(found->second.text) : cell.CellText;
    };
    return WriteReportStream(settings, lines, options);
}

void TReportRunTime::AddPage(int pageNo, int pageCount, const std::vector<TReportLine*>& lines)
{
    PageStreams.push_back(SavePage(pageNo, pageCount, lines));
    // Set only while BuildReport shows progress.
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
        for (const auto& cell : line->Cells)
            readMark(*cell);
    // printPage scales by these sizes, so they follow the page loaded last.
    PrintPageWidth = Page.PageWidth;
    PrintPageHeight = Page.PageHeight;
    TailLineIndex = Page.TailLineIndex;
    return true;
}

int TReportRunTime::BuildReport(bool showProgress)
{
    // The first pass finds the number of pages, say 12, and the second is handed that number, so
    // that a page can name the total.
    const int pages = BuildPages(false, 0);
    if (pages > 0 && showProgress) {
        TBusyIndicator progress("提示");
        m_pageBuilt = [&progress](int pageNo) { progress.note(QString("正在处理：第 %1 页").arg(pageNo)); };
        // The callback refers to the local `progress`. The guard is declared after it and so runs
        // first, also when the build throws, and no callback is left pointing at a destroyed
        // object.
        const auto forget = qScopeGuard([this] { m_pageBuilt = {}; });
        BuildPages(true, pages);
    } else if (pages > 0) {
        BuildPages(true, pages);
    }
    // The count from the first pass is returned only when stored pages exist after the second.
    return PageCount() > 0 ? pages : 0;
}
