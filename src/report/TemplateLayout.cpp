#include "report/TemplateLayout.h"

#include "foundation/TextHelpers.h"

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

// What each column needs at least at a size: its whole head, and with `withValues` a date's or a
// month's width too.
std::vector<int> leastWidths(const QList<TDefaultColumn>& layout, int points, bool withValues)
{
    std::vector<int> minimum;
    for (const TDefaultColumn& column : layout) {
        int bytes = static_cast<int>(ToGbk(column.caption).size());
        if (withValues)
            bytes = std::max(bytes, kValueBytes);
        minimum.push_back(bytePixels(points, bytes) + kCellPadding);
    }
    return minimum;
}

}  // namespace

void SetLinePoints(TReportLine& line, int points)
{
    TLogFont font = TLogFont::Default();
    font.SetHeight(-static_cast<std::int32_t>(kReportPixelsPerInch * points * 10 / 720.0 + 0.5));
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
    for (bool withValues : {true, false})
        for (int points : sizes) {
            const std::vector<int> minimum = leastWidths(layout, points, withValues);
            if (std::accumulate(minimum.begin(), minimum.end(), 0) <= width)
                return {points, shareOut(layout, width, minimum)};
        }
    return {sizes[std::size(sizes) - 1], shareOut(layout, width, std::vector<int>(layout.size(), 0))};
}
