/*
 * Keeps the page settings of a report and owns its lines. Margins are held in millimetres and in
 * pixels, and SetMargin changes both and lays the lines out again. The page size has a cached copy
 * that, once set, takes precedence over measuring a printer. TakeFrom moves a whole template into
 * another, which is how a freshly read one replaces the old.
 */
#include "report/ReportTemplate.h"

#include <cmath>

namespace {

// Adding 0.5 before the cut rounds to the nearest pixel for margins that are not negative; 25 mm
// give kReportPixelsPerInch.
int pixelsOfMillimetres(int mm) { return static_cast<int>(mm * kReportPixelsPerInch / 25.0 + 0.5); }

// Nearest integer with halves to the even one.
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

TReportPageSettings::TReportPageSettings()
{
    // The pixel margins are declared before the millimetres they come from.
    LeftMargin = pixelsOfMillimetres(LeftMarginMm);
    TopMargin = pixelsOfMillimetres(TopMarginMm);
    RightMargin = pixelsOfMillimetres(RightMarginMm);
    BottomMargin = pixelsOfMillimetres(BottomMarginMm);
}

TReportTemplate::~TReportTemplate() { ClearTable(); }

// The template owns the line. The pointer stays good while Lines grows, since only the unique_ptr
// moves.
TReportLine* TReportTemplate::AppendLine()
{
    Lines.push_back(std::make_unique<TReportLine>(this));
    return Lines.back().get();
}

// A snapshot of borrowed pointers: take a new one after lines are added or removed.
std::vector<TReportLine*> TReportTemplate::LineList() const
{
    std::vector<TReportLine*> lines;
    lines.reserve(Lines.size());
    for (const auto& line : Lines)
        lines.push_back(line.get());
    return lines;
}

// `other` must be a different template, as the lines held here are destroyed first. It keeps its
// settings but ends without lines.
void TReportTemplate::TakeFrom(TReportTemplate& other)
{
    ClearTable();
    static_cast<TReportPageSettings&>(*this) = other;
    Lines = std::move(other.Lines);
    other.Lines.clear();
    // The lines would otherwise still point at `other`, which may be a local about to go. Detached
    // lines stay detached.
    for (const auto& line : Lines)
        if (line->OwnerControl == &other)
            line->OwnerControl = this;
}

void TReportTemplate::UpdateLines() { LayoutReportLines(LineList(), TopMargin); }

void TReportTemplate::ClearTable()
{
    // Removes from the last line to the first, an order that vector::clear does not promise.
    while (!Lines.empty())
        Lines.pop_back();
}

void TReportTemplate::SetPageSize(int width, int height)
{
    PageWidth = PageSizeCacheWidth = width;
    PageHeight = PageSizeCacheHeight = height;
}

void TReportTemplate::UpdatePageSize(const PrinterPage* printer)
{
    // One side that is not 0 is enough to count as cached. With a printer the current size then
    // stays as it is; without one it is restored from the cache.
    const bool cached = PageSizeCacheWidth != 0 || PageSizeCacheHeight != 0;
    if (cached) {
        if (!printer) {
            PageWidth = PageSizeCacheWidth;
            PageHeight = PageSizeCacheHeight;
        }
        return;
    }
    if (printer && printer->dotsPerInchX > 0 && printer->dotsPerInchY > 0) {
        // Dots become pixels by way of inches: 1800 dots at 600 per inch are 3 *
        // kReportPixelsPerInch.
        PageWidth = static_cast<int>(double(kReportPixelsPerInch) * printer->width / printer->dotsPerInchX + 0.5);
        PageHeight = static_cast<int>(double(kReportPixelsPerInch) * printer->height / printer->dotsPerInchY + 0.5);
    } else {
        PageWidth = kDefaultPageWidth;
        PageHeight = kDefaultPageHeight;
    }
    PageSizeCacheWidth = PageWidth;
    PageSizeCacheHeight = PageHeight;
}

// Returns false for unchanged millimetres, without touching the pixel margins or the layout.
// Across and down have their own factors: 20 mm give 72 pixels at the left and 70 at the top.
bool TReportTemplate::SetMargin(int left, int top, int right, int bottom)
{
    if (left == LeftMarginMm && top == TopMarginMm && right == RightMarginMm && bottom == BottomMarginMm)
        return false;
    LeftMarginMm = left;
    TopMarginMm = top;
    RightMarginMm = right;
    BottomMarginMm = bottom;
    // Pixels per millimetre of a 758 × 1037 page of 210 × 297 mm.
    LeftMargin = roundHalfEven(left * 3.6095238);
    RightMargin = roundHalfEven(right * 3.6095238);
    TopMargin = roundHalfEven(top * 3.49158249158);
    BottomMargin = roundHalfEven(bottom * 3.49158249158);
    // Comes after the assignments because the layout starts at the new TopMargin.
    UpdateLines();
    return true;
}

void TReportTemplate::GetMargin(int& left, int& top, int& right, int& bottom) const
{
    left = LeftMarginMm;
    top = TopMarginMm;
    right = RightMarginMm;
    bottom = BottomMarginMm;
}
