// Building the pages of a report: header lines, one detail row per record, then the footer lines
// on every full page and the tail lines (with the grand totals) on the last one. The sums of the
// footer and tail lines are measured filled; a row taller than a page is cut at the page's end.
#include "foundation/MessageBoxes.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"
#include "report/NumberPicture.h"
#include "report/ReportCellFill.h"
#include "report/ReportErrors.h"
#include "report/ReportFunctions.h"
#include "report/ReportRunTime.h"
#include "report/ReportTextMeasure.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using LinePtr = std::unique_ptr<TReportLine>;

struct Row {
    LinePtr line;
    std::vector<std::pair<int, Decimal>> sums;  // what the row added, to take it off again
};

// The sums of a row could not be kept: the build ends with the sum message.
struct SumFailure {};

// A sum cell of a footer or tail line, with the text that names its sum and its own font.
struct SumCell {
    TReportCell* cell;
    QString text;
    TLogFont font;
};
using SumCells = std::vector<SumCell>;

// A sum is printed whole: one too wide for its cell is printed in a smaller font, measured as
// the page draws it (a figure that does not fit is drawn as "###"). Its label and unit wrap
// around it as they must.
void shrinkToWidth(TReportCell& cell, const TLogFont& font)
{
    cell.SetLogFont(font);
    const QString text = cell.Text();
    const int room = cell.CellWidth - 2 * cell.TextMargin - 2;
    static const TQtTextMeasure measure;
    const std::optional<TReportFigureSpan> figure = cell.FigureSpan(text);
    if (room <= 0 || !figure)
        return;
    const QString value = text.mid(figure->start, figure->length);
    if (measure.TextWidth(font, value) <= room)
        return;
    TLogFont smaller = font;
    const int sign = font.Height() < 0 ? -1 : 1;
    for (int height = std::abs(font.Height() == 0 ? 16 : font.Height()) - 1; height >= 1; --height) {
        smaller.SetHeight(sign * height);
        if (measure.TextWidth(smaller, value) <= room)
            break;
    }
    cell.SetLogFont(smaller);
}

// A cell's text cut where it leaves the height: the longest start that stands within it (a
// figure goes whole to one side), and the rest, without the line break or blanks between them;
// with where the figure stands in each.
struct CutText {
    QString head, tail;
    std::optional<TReportFigureSpan> headFigure, tailFigure;
};
CutText cutText(TReportCell& cell, const QString& text, int height)
{
    const std::optional<TReportFigureSpan> figure = cell.FigureSpan(text);
    if (cell.HeightForText(text) <= height)
        return {text, {}, figure, {}};
    // The heights of the pieces are measured as texts of their own, the figure standing in them.
    const auto heightOf = [&](qsizetype length) {
        const bool holds = figure && figure->start + figure->length <= length;
        cell.FigureAt = holds ? static_cast<int>(figure->start) : -1;
        cell.FigureLength = holds ? static_cast<int>(figure->length) : 0;
        return cell.HeightForText(text.left(length));
    };
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (heightOf(middle) <= height)
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0 && text[low - 1].isHighSurrogate())
        --low;
    if (figure && low > figure->start && low < figure->start + figure->length)
        low = figure->start;
    cell.FigureAt = -1;
    cell.FigureLength = 0;
    QString first = text.left(low);
    while (first.endsWith(u'\n') || first.endsWith(u'\r'))
        first.chop(1);
    qsizetype from = low;
    while (from < text.size() && (text[from] == u'\r' || text[from] == u'\n' || text[from] == u' '))
        ++from;
    CutText cut{first, text.mid(from), {}, {}};
    if (figure && figure->start + figure->length <= first.size())
        cut.headFigure = figure;
    else if (figure && figure->start >= from)
        cut.tailFigure = TReportFigureSpan{figure->start - from, figure->length};
    return cut;
}

class PageBuilder {
public:
    PageBuilder(TReportRunTime& report, bool pass, int pageCount)
        : m_report(report), m_pass(pass), m_pageCount(pageCount), m_context{report.Bindings, report.Now}
    {
    }

    int run();

private:
    LinePtr makeLine(const TReportLine& from, bool blank, TDataSet* detail, TReportCellMap& cellMap);
    void makeRow();
    void moveLastRowOn(bool toLastRecord);
    // Cuts the page's only row so that it stands within `height`; the rest, when there is one,
    // begins the next page.
    std::optional<Row> cutLastRow(int height);
    void emitPage(bool last);
    bool fits(int lines) const { return m_top + m_header + m_rowsHeight + lines + m_bottom <= m_pageHeight; }
    int room(int lines) const { return m_pageHeight - m_top - m_header - lines - m_bottom; }
    // The height of the footer or tail lines with their sums as they stand now; `quiet` fills them
    // without the messages of a faulty sum, which the stored page shows.
    int endingHeight(bool tail, bool quiet = true);
    std::vector<TReportLine*> pageOf(const std::vector<LinePtr>& ending) const;

    TReportRunTime& m_report;
    const bool m_pass;
    const int m_pageCount;
    TReportFillContext m_context;

    const TReportLine* m_detailLine = nullptr;
    TDataSet* m_detail = nullptr;
    std::vector<LinePtr> m_headerLines, m_footerLines, m_tailLines;
    SumCells m_footerSums, m_tailSums;
    std::vector<Row> m_rows;
    int m_top = 0, m_bottom = 0, m_pageHeight = 0;
    int m_header = 0, m_rowsHeight = 0;
    bool m_holdCursor = false;
};

LinePtr PageBuilder::makeLine(const TReportLine& from, bool blank, TDataSet* detail, TReportCellMap& cellMap)
{
    auto line = std::make_unique<TReportLine>();
    line->RequiredHeight = from.RequiredHeight;
    line->UserHeight = from.UserHeight;
    for (const auto& cell : from.Cells)
        FillCell(m_context, blank, *line->AppendCell(), detail, *cell, cellMap);
    line->UpdateLineHeight();
    return line;
}

std::vector<TReportLine*> PageBuilder::pageOf(const std::vector<LinePtr>& ending) const
{
    std::vector<TReportLine*> lines;
    for (const auto& line : m_headerLines)
        lines.push_back(line.get());
    for (const Row& row : m_rows)
        lines.push_back(row.line.get());
    m_report.TailLineIndex = static_cast<int>(lines.size());
    for (const auto& line : ending)
        lines.push_back(line.get());
    return lines;
}

void PageBuilder::makeRow()
{
    // A row is a group of its own: a merge does not reach into the lines around it.
    TReportCellMap cellMap;
    Row row;
    row.line = makeLine(*m_detailLine, false, m_detail, cellMap);
    for (int j = 0; j < m_detailLine->CellCount(); ++j) {
        const QString text = m_detailLine->Cell(j)->Text();
        if (text == kSerialNumberFunction)
            SetFilledValue(*row.line->Cell(j), QString::number(m_report.SerialNo), true);
        if (!IsDetailFieldText(text) || j >= kReportSumColumns)
            continue;
        TField field = m_detail->fieldByName(TReportBindings::FieldNameOf(text));
        const FieldKind kind = field.kind();
        if (field.isNull() || (kind != FieldKind::Integer && kind != FieldKind::Float && kind != FieldKind::Money))
            continue;
        try {
            const Decimal value = kind == FieldKind::Integer ? Decimal(field.asInteger()) : field.asDecimal();
            row.sums.emplace_back(j, value);
            m_report.Sums.Add(j, value);
            const QString shown = DisplayText(field.def(), field.value());
            const qsizetype point = shown.indexOf(u'.');
            m_report.Sums.NotePlaces(j, point < 0 ? 0 : static_cast<int>(shown.size() - point - 1));
        } catch (const std::exception&) {
            throw SumFailure{};
        }
    }
    row.line->UpdateLineHeight();
    m_rowsHeight += row.line->LineHeight();
    m_rows.push_back(std::move(row));
    ++m_report.SerialNo;
    if (!m_holdCursor)
        m_detail->next();
}

void PageBuilder::moveLastRowOn(bool toLastRecord)
{
    if (m_rows.empty())
        throw EReportError(QStringLiteral("页眉与页脚超过了页面的高度"));
    for (const auto& [position, value] : m_rows.back().sums)
        m_report.Sums.Subtract(position, value);
    m_rows.pop_back();
    --m_report.SerialNo;
    if (toLastRecord) {
        m_detail->last();
        m_holdCursor = true;
    } else {
        m_detail->prior();
    }
}

int PageBuilder::endingHeight(bool tail, bool quiet)
{
    for (const auto& [cell, text, font] : tail ? m_tailSums : m_footerSums) {
        const QString format = cell->Format();
        const QString sum = quiet ? m_report.Sums.QuietSumText(format, text)
                                  : (IsPageTotalText(text) ? m_report.Sums.EvalSumPage(format, text)
                                                           : m_report.Sums.EvalSum(format, text));
        SetFilledValue(*cell, sum, format != QString::fromUtf8(kCapitalAmountFormat));
        shrinkToWidth(*cell, font);
    }
    int height = 0;
    for (const auto& line : tail ? m_tailLines : m_footerLines) {
        line->UpdateLineHeight();
        height += line->LineHeight();
    }
    return height;
}

std::optional<Row> PageBuilder::cutLastRow(int height)
{
    TReportLine& first = *m_rows.back().line;
    TReportCellMap blankMap;
    Row rest{makeLine(*m_detailLine, true, m_detail, blankMap), {}};
    bool kept = false, left = false;
    for (int j = 0; j < first.CellCount(); ++j) {
        TReportCell& cell = *first.Cell(j);
        const QString whole = cell.Text();
        const std::optional<TReportFigureSpan> figure = cell.FigureSpan(whole);
        const CutText cut = cutText(cell, whole, height);
        cell.SetFigureText(cut.head, cut.headFigure);
        if (cell.HeightForText(cut.head) > height) {
            cell.SetFigureText(whole, figure);
            return std::nullopt;
        }
        kept = kept || !cut.head.isEmpty();
        left = left || !cut.tail.isEmpty();
        rest.line->Cell(j)->TextField = cell.TextField;
        rest.line->Cell(j)->SetFigureText(cut.tail, cut.tailFigure);
    }
    if (!kept || !left)
        return std::nullopt;
    first.UserHeight = std::min(first.UserHeight, height);
    first.UpdateLineHeight();
    rest.line->UserHeight = 0;
    rest.line->UpdateLineHeight();
    return rest;
}

void PageBuilder::emitPage(bool last)
{
    endingHeight(last, !m_pass);
    const std::vector<TReportLine*> lines = pageOf(last ? m_tailLines : m_footerLines);
    LayoutReportLines(lines, m_top);
    if (m_pass)
        m_report.AddPage(m_report.PageNo, m_pageCount, lines);
    m_report.Sums.ClearPage();
    ++m_report.PageNo;
    m_rows.clear();
    m_rowsHeight = 0;
}

int PageBuilder::run()
{
    m_report.ClearPages();
    m_report.Sums.Clear();
    m_report.FirstSumLineIndex = 0;
    m_report.TailLineIndex = 0;
    m_report.PageNo = 1;
    m_report.SerialNo = 1;
    const TReportTemplate& model = m_report.Template;
    m_top = model.TopMargin;
    m_bottom = model.BottomMargin;
    m_pageHeight = m_report.PrintPageHeight;

    // The detail line is the first holding a detail field; it is known before anything is filled,
    // so that no merge of the header is linked to a line that is never kept.
    int detailIndex = -1;
    for (int i = 0; i < model.LineCount() && detailIndex < 0; ++i)
        for (const auto& cell : model.Line(i)->Cells)
            if (IsDetailFieldText(cell->Text())) {
                detailIndex = i;
                break;
            }

    TReportCellMap headerMap;
    const int headerEnd = detailIndex < 0 ? model.LineCount() : detailIndex;
    for (int i = 0; i < headerEnd; ++i) {
        m_headerLines.push_back(makeLine(*model.Line(i), false, nullptr, headerMap));
        m_header += m_headerLines.back()->LineHeight();
    }

    if (detailIndex < 0) {
        std::vector<TReportLine*> lines;
        for (const auto& line : m_headerLines)
            lines.push_back(line.get());
        LayoutReportLines(lines, m_top);
        if (m_pass)
            m_report.AddPage(1, m_pageCount, lines);
        return m_pass ? 0 : 1;
    }

    m_detailLine = model.Line(detailIndex);
    for (const auto& cell : m_detailLine->Cells)
        if (IsDetailFieldText(cell->Text())) {
            m_detail = m_report.Bindings.FindDataSet(cell->Text());
            break;
        }
    if (!m_detail)
        m_detail = m_report.Bindings.DefaultDataSet;
    if (m_detail && !m_detail->isActive())
        m_detail->open();
    const int records = m_detail ? m_detail->recordCount() : 0;
    if (m_detail)
        m_detail->first();

    TReportCellMap footerMap, tailMap;
    const auto noteSums = [](const TReportLine& line, SumCells& sums) {
        for (const auto& cell : line.Cells)
            if (IsGrandTotalText(cell->Text()) || IsPageTotalText(cell->Text()))
                sums.push_back({cell.get(), cell->Text(), cell->LogFont});
    };
    for (int i = detailIndex + 1; i < model.LineCount(); ++i) {
        const TReportLine& from = *model.Line(i);
        bool grandTotal = false;
        for (const auto& cell : from.Cells)
            grandTotal = grandTotal || IsGrandTotalText(cell->Text());
        if (grandTotal) {
            if (m_report.FirstSumLineIndex == 0)
                m_report.FirstSumLineIndex = i;
        } else {
            m_footerLines.push_back(makeLine(from, false, m_detail, footerMap));
            noteSums(*m_footerLines.back(), m_footerSums);
        }
        m_tailLines.push_back(makeLine(from, false, m_detail, tailMap));
        noteSums(*m_tailLines.back(), m_tailSums);
    }

    try {
        int used = 0;
        bool padded = false;
        for (;;) {
            if (m_report.AddSpace && used == records && records > 0 &&
                m_top + m_header + m_rowsHeight + endingHeight(true) + m_bottom < m_pageHeight) {
                const int tail = endingHeight(true);
                for (;;) {
                    TReportCellMap blankMap;
                    Row blank{makeLine(*m_detailLine, true, m_detail, blankMap), {}};
                    const int height = blank.line->LineHeight();
                    m_rowsHeight += height;
                    if (height <= 0 || !fits(tail))
                        break;
                    m_rows.push_back(std::move(blank));
                }
                padded = true;
            }

            const int footer = endingHeight(false);
            if (!fits(footer) || used == records) {
                // A row alone on its page that does not fit is cut at the page's end: with the
                // footer below it, or, when it is the last and only the tail does not fit, so
                // that some of it goes on with the tail.
                const int tail = used == records ? endingHeight(true) : 0;
                if (m_rows.size() == 1 && (!fits(footer) || (!fits(tail) && !padded))) {
                    const int limit = fits(footer) ? std::min(room(footer), m_rowsHeight - 1) : room(footer);
                    if (std::optional<Row> rest = cutLastRow(limit)) {
                        emitPage(false);
                        m_rowsHeight = rest->line->LineHeight();
                        m_rows.push_back(std::move(*rest));
                        continue;
                    }
                }
                if (used < records) {
                    moveLastRowOn(false);
                    --used;
                } else if (!fits(tail) && !padded) {
                    moveLastRowOn(true);
                    --used;
                }
                if (m_rows.empty()) {
                    ShowInfoBox(QString::fromUtf8(kNoDataRecordsMessage));
                    break;
                }
                const bool last = used == records;
                emitPage(last);
                padded = false;
                if (last)
                    break;
            }

            makeRow();
            ++used;
        }
    } catch (const SumFailure&) {
        ShowInfoBox(QString::fromUtf8(kSumErrorMessage));
        return 0;
    }

    --m_report.PageNo;
    return m_pass ? detailIndex : m_report.PageNo;
}

}  // namespace

int TReportRunTime::BuildPages(bool pass, int pageCount)
{
    PageBuilder builder(*this, pass, pageCount);
    return builder.run();
}
