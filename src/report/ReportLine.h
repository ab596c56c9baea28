#pragma once
// One line of a report template: its cells side by side, its place and height. A line's height
// is the larger of the height its cells need and the height a user dragged it to.

#include "report/ReportCell.h"
#include "report/ReportRect.h"

#include <memory>
#include <vector>

struct TReportPageSettings;

class TReportLine {
public:
    TReportLine() = default;
    explicit TReportLine(const TReportPageSettings* control) : OwnerControl(control) {}
    TReportLine(const TReportLine&) = delete;
    TReportLine& operator=(const TReportLine&) = delete;
    ~TReportLine();

    // The page that lays the line out; without one the first cell keeps its own left edge.
    const TReportPageSettings* OwnerControl = nullptr;
    std::vector<std::unique_ptr<TReportCell>> Cells;
    int LineIndex = 0;
    int RequiredHeight = 0;
    int UserHeight = 0;
    int LineTop = 0;
    TReportRect LineRect;

    TReportCell* AppendCell();
    TReportCell* Cell(int index) const { return Cells.at(static_cast<size_t>(index)).get(); }
    int CellCount() const { return static_cast<int>(Cells.size()); }

    // `count` new cells of equal width from `startX`, together `totalWidth` wide.
    void CreateLine(int startX, int count, int totalWidth);
    // One cell per source cell with the source's format (CopyCell), height 20, no user height.
    void CopyLine(const TReportLine& source, bool insert);

    void UpdateLineHeight();
    void CalcLineRect();
    void SetLineTop(int top);
    void SetUserHeight(int height) { UserHeight = height; }
    int LineHeight() const { return UserHeight > RequiredHeight ? UserHeight : RequiredHeight; }
};

// The layout of lines from the top margin: merged heights, line heights, then each line's index,
// top and rectangles.
void LayoutReportLines(const std::vector<TReportLine*>& lines, int topMargin);
