#include "report/TemplateLayout.h"

#include "foundation/TextHelpers.h"
#include "report/ReportTextMeasure.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// Pixels of one GBK byte (half a character) at the size, and of a cell's margins and borders.
int bytePixels(int points, int bytes) { return (bytes * points * kReportPixelsPerInch + 143) / 144; }
constexpr int kCellPadding = 14;
// A date, a month ("2024年04月") or a ten-digit number.
constexpr int kValueBytes = 12;

// The width shared out: each column what it needs at least and its share of the rest, the last
// one taking what the rounding left, so that the columns fill the width exactly.
std::vector<int> shareOut(const QList<TDefaultColumn>& layout, int width, const std::vector<int>& minimum)
{
    int shares = 0;
    for (const TDefaultColumn& column : layout)
        shares += std::max(column.weight, 1);
    const int spare = width - std::accumulate(minimum.begin(), minimum.end(), 0);
    std::vector<int> widths;
    int left = width;
    for (qsizetype i = 0; i < layout.size(); ++i) {
        const int w = i + 1 < layout.size()
                          ? minimum[static_cast<size_t>(i)] + spare * std::max(layout[i].weight, 1) / shares
                          : left;
        widths.push_back(w);
        left -= w;
    }
    return widths;
}

TLogFont fontAt(int points)
{
    TLogFont font = TLogFont::Default();
    font.SetHeight(-static_cast<std::int32_t>(kReportPixelsPerInch * points * 10 / 720.0 + 0.5));
    return font;
}

// A widest value as the page draws it, with a sixteenth more for a workstation whose font runs
// wider, and the cell's margins, which a head's width counts in its padding.
int valuePixels(int points, const QString& value)
{
    static const TQtTextMeasure measure;
    constexpr int kTextMargins = 12;
    return value.isEmpty() ? 0 : measure.TextWidth(fontAt(points), value) * 17 / 16 + kTextMargins;
}

enum class Least { Everything, HeadsAndValues, Values };

// What each column needs at least at a size: its widest value whole, with its head, and with
// everything a date's or a month's width too.
std::vector<int> leastWidths(const QList<TDefaultColumn>& layout, int points, Least least)
{
    std::vector<int> minimum;
    for (const TDefaultColumn& column : layout) {
        int bytes = least == Least::Values ? 0 : static_cast<int>(ToGbk(column.caption).size());
        if (least == Least::Everything)
            bytes = std::max(bytes, kValueBytes);
        minimum.push_back(std::max(bytePixels(points, bytes) + kCellPadding, valuePixels(points, column.widest)));
    }
    return minimum;
}

}  // namespace

QString WidestColumnValue(const QString& caption, bool money)
{
    if (money)
        return QStringLiteral("-9999999999999.99");
    if (caption.endsWith(u"编号"))
        return QStringLiteral("202609000001");
    if (caption.endsWith(u"日期"))
        return QStringLiteral("2026-08-26");
    if (caption.endsWith(u"年月"))
        return QStringLiteral("2026年09月");
    if (caption == u"状态")
        return QStringLiteral("未审核");
    return {};
}

void SetLinePoints(TReportLine& line, int points)
{
    const TLogFont font = fontAt(points);
    for (int i = 0; i < line.CellCount(); ++i) {
        line.Cell(i)->SetLogFont(font);
        line.Cell(i)->CalcMinHeight();
    }
}

TReportLine* AppendTemplateLine(TReportTemplate& model, const QStringList& texts, const std::vector<int>& widths,
                                bool borders)
{
    TReportLine* line = model.AppendLine();
    line->CreateLine(model.LeftMargin, static_cast<int>(texts.size()), 100 * static_cast<int>(texts.size()));
    int left = model.LeftMargin;
    for (int i = 0; i < texts.size(); ++i) {
        TReportCell* cell = line->Cell(i);
        cell->SetCellLeft(left);
        cell->SetCellWidth(widths[static_cast<size_t>(i)]);
        left += widths[static_cast<size_t>(i)];
        cell->SetLeftLine(borders);
        cell->SetTopLine(borders);
        cell->SetRightLine(borders);
        cell->SetBottomLine(borders);
        cell->SetCellText(texts[i]);
        cell->HorzAlign = borders ? 1 : 0;
        cell->CalcMinHeight();
    }
    return line;
}

ListLayout ChooseListLayout(const QList<TDefaultColumn>& layout, int width)
{
    static const int sizes[] = {12, 10, 9, 8};
    const int smallest = sizes[std::size(sizes) - 1];
    for (Least least : {Least::Everything, Least::HeadsAndValues})
        for (int points : sizes) {
            const std::vector<int> minimum = leastWidths(layout, points, least);
            if (std::accumulate(minimum.begin(), minimum.end(), 0) <= width)
                return {points, shareOut(layout, width, minimum), true, least == Least::Everything};
        }
    // Heads that break rather than values.
    const std::vector<int> values = leastWidths(layout, smallest, Least::Values);
    if (std::accumulate(values.begin(), values.end(), 0) <= width)
        return {smallest, shareOut(layout, width, values), true, false};
    return {smallest, shareOut(layout, width, std::vector<int>(layout.size(), 0)), false, false};
}

std::optional<std::vector<int>> WholeColumnWidths(const QList<TDefaultColumn>& layout, int points, int width)
{
    const std::vector<int> minimum = leastWidths(layout, points, Least::HeadsAndValues);
    if (std::accumulate(minimum.begin(), minimum.end(), 0) > width)
        return std::nullopt;
    return shareOut(layout, width, minimum);
}
