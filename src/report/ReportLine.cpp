/*
 * Holds the cells of one report line and places them from left to right, while LayoutReportLines
 * stacks the lines from top to bottom. Cells report the height they need, the line takes the
 * largest, and the cells then read the line's top and height back for their rectangles.
 */
#include "report/ReportLine.h"

#include "report/ReportTemplate.h"

TReportLine::~TReportLine()
{
    while (!Cells.empty())
        Cells.pop_back();
}

TReportCell* TReportLine::AppendCell()
{
    Cells.push_back(std::make_unique<TReportCell>(this));
    return Cells.back().get();
}

void TReportLine::CreateLine(int startX, int count, int totalWidth)
{
    if (count <= 0)
        return;
    // Rounded to the nearest whole: 200 over 3 cells gives 67 each, 201 in all.
    const int width = static_cast<int>(static_cast<double>(totalWidth) / count + 0.5);
    for (int i = 0; i < count; ++i) {
        TReportCell* cell = AppendCell();
        cell->CellIndex = i;
        cell->CellLeft = startX + i * width;
        cell->CellWidth = width < 10 ? 10 : width;
    }
}

void TReportLine::CopyLine(const TReportLine& source, bool insert)
{
    UserHeight = 0;
    RequiredHeight = 20;
    OwnerControl = source.OwnerControl;
    for (const auto& from : source.Cells)
        AppendCell()->CopyCell(*from, insert);
}

void TReportLine::UpdateLineHeight()
{
    RequiredHeight = 0;
    for (size_t i = 0; i < Cells.size(); ++i) {
        TReportCell& cell = *Cells[i];
        RequiredHeight = std::max(RequiredHeight, cell.RequiredCellHeight());
        cell.CellIndex = static_cast<int>(i);
        if (i == 0) {
            if (OwnerControl)
                cell.SetCellLeft(OwnerControl->LeftMargin);
        } else {
            // Reads the left just given to the cell before, so the cells must be handled in order.
            const TReportCell& before = *Cells[i - 1];
            cell.SetCellLeft(before.CellLeft + before.CellWidth);
        }
    }
}

void TReportLine::CalcLineRect()
{
    int width = 0;
    for (size_t i = 0; i < Cells.size(); ++i) {
        Cells[i]->CellIndex = static_cast<int>(i);
        Cells[i]->CalcCellRect();
        width += Cells[i]->CellWidth;
    }
    const int left = Cells.empty() ? 0 : Cells.front()->CellLeft;
    LineRect = {left, LineTop, left + width, LineTop + LineHeight()};
}

void TReportLine::SetLineTop(int top)
{
    if (top == LineTop)
        return;
    LineTop = top;
    for (const auto& cell : Cells)
        cell->CalcCellRect();
}

void LayoutReportLines(const std::vector<TReportLine*>& lines, int topMargin)
{
    // Merges come first, since they can raise what an owned cell asks of its line. The line
    // heights are then settled before the rectangles, because an owner's rectangle adds up the
    // lines it covers. With a top margin of 20 and heights of 20 and 30, the second line starts at
    // 40 and a third at 70.
    for (TReportLine* line : lines)
        for (const auto& cell : line->Cells)
            if (cell->IsOwner())
                cell->CalcMinHeight();
    for (TReportLine* line : lines)
        line->UpdateLineHeight();
    for (size_t i = 0; i < lines.size(); ++i) {
        TReportLine& line = *lines[i];
        line.LineIndex = static_cast<int>(i);
        line.LineTop = i == 0 ? topMargin : lines[i - 1]->LineTop + lines[i - 1]->LineHeight();
        line.CalcLineRect();
    }
}
