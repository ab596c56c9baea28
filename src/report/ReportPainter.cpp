/*
 * Paints a laid-out page with a QPainter, in page pixels; zoom comes from the painter's own
 * transform. PaintReportPage draws the paper and margin marks if asked, then goes through the
 * lines and paints the cells that meet the wanted area, each picture before its cell.
 * PaintReportCell layers background, borders, diagonals and text in that order. Cell and text
 * rectangles are taken as they stand, so the layout must be done before.
 */
#include "report/ReportPainter.h"

#include "report/ReportColor.h"
#include "report/ReportTemplate.h"
#include "report/ReportTextMeasure.h"

#include <QImage>
#include <QPainter>
#include <tuple>

namespace {

// QColor ignores the alpha of a QRgb, so these values without one still paint opaque.
constexpr QRgb kHiddenBorder = 0xC0C0C0;
constexpr QRgb kMarginMark = 0x808080;

void line(QPainter& painter, const QColor& colour, int width, int x1, int y1, int x2, int y2)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
}

// A border that is not shown is drawn as a light guide only on screen, and only once per edge:
// the left edge by the first cell of a line, the top edge by the first line.
void border(QPainter& painter, bool shown, int width, bool guide, int x1, int y1, int x2, int y2)
{
    // A shown border of width 0 is raised to 1, since a pen of width 0 would stay one device pixel
    // wide at any scale.
    if (shown)
        line(painter, Qt::black, qMax(width, 1), x1, y1, x2, y2);
    else if (guide)
        line(painter, QColor(kHiddenBorder), 1, x1, y1, x2, y2);
}

void diagonals(QPainter& painter, const TReportCell& cell)
{
    const TReportRect& r = cell.CellRect;
    // Midpoints round half up: edges at 10 and 15 meet at 13.
    const int mx = static_cast<int>((r.left + r.right) / 2.0 + 0.5);
    const int my = static_cast<int>((r.top + r.bottom) / 2.0 + 0.5);
    const struct {
        int bit, x1, y1, x2, y2;
    } strokes[] = {
        {kDiagonalTopLeftToBottomRight, r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
        {kDiagonalTopLeftToRightMiddle, r.left + 1, r.top + 1, r.right - 1, my},
        {kDiagonalTopLeftToBottomMiddle, r.left + 1, r.top + 1, mx, r.bottom - 1},
        {kDiagonalTopRightToBottomLeft, r.right - 1, r.top + 1, r.left + 1, r.bottom - 1},
        {kDiagonalTopRightToLeftMiddle, r.right - 1, r.top + 1, r.left + 1, my},
        {kDiagonalTopRightToBottomMiddle, r.right - 1, r.top + 1, mx, r.bottom - 1},
    };
    // Diagonal is a set of bits, so one cell can carry several strokes; their ends on the cell's
    // edges are drawn one pixel inside, off the borders.
    for (const auto& s : strokes)
        if (cell.Diagonal & s.bit)
            line(painter, Qt::black, 1, s.x1, s.y1, s.x2, s.y2);
}

void text(QPainter& painter, const TReportCell& cell)
{
    const QString content = cell.Text();
    if (content.isEmpty())
        return;
    const TReportRect& r = cell.TextRect;
    const int width = r.right - r.left;
    const QFont font = ReportFont(cell.LogFont);
    const TReportTextBlock block = LayOutReportText(font, content, width, cell.FigureSpan(content));
    // A text is measured before it is painted; what would still run over stays inside the cell.
    const TReportRect& box = cell.CellRect;
    // The clip only narrows the one already set, and lasts until PaintReportCell restores the
    // painter. A QRect made from two points includes both, so the right and bottom edges are still
    // inside.
    painter.setClipRect(QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom)), Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(PaintColour(cell.TextColor));
    for (const TReportTextRun& run : block.runs) {
        // Each run is aligned by itself: with a width of 100 and a run of 40, HorzAlign 1 shifts
        // it by 30, 2 by 60, and other values leave it at the left.
        double x = r.left;
        if (cell.HorzAlign == 1)
            x += (width - run.width) / 2;
        else if (cell.HorzAlign == 2)
            x += width - run.width;
        // drawText takes the baseline, not the top, hence the added ascent.
        painter.drawText(QPointF(x, r.top + run.y + run.ascent), run.text);
    }
}

void picture(QPainter& painter, const TReportCell& cell)
{
    if (!cell.HasPicture || cell.Picture.isEmpty())
        return;
    QImage image;
    if (!image.loadFromData(cell.Picture, "BMP"))
        return;
    const TReportRect& r = cell.CellRect;
    // The image is stretched to this rectangle without keeping its proportions. Both corners
    // count: a cell from 0 to 100 gives 3 to 96, or 94 pixels.
    painter.drawImage(QRect(QPoint(r.left + 3, r.top + 3), QPoint(r.right - 4, r.bottom - 4)), image);
}

bool meets(const TReportRect& r, const QRect& area)
{
    // QRect::right() is one less than left plus width, and bottom() likewise. The + 1 lets a cell
    // that starts exactly on the area's far edge count, so its border there is painted.
    return r.right >= area.left() && r.left <= area.right() + 1 && r.bottom >= area.top() && r.top <= area.bottom() + 1;
}

}  // namespace

void PaintReportCell(QPainter& painter, const TReportCell& cell, bool printLook)
{
    // A cell with an OwnerCell draws no background, border or text of its own.
    if (cell.OwnerCell)
        return;
    painter.save();
    const TReportRect& r = cell.CellRect;
    // White is left unfilled, so a picture painted just before stays visible. The fill keeps off
    // the top and bottom edge rows, where borders run.
    if (cell.BackColor != 0xFFFFFF)
        painter.fillRect(QRect(QPoint(r.left, r.top + 1), QPoint(r.right, r.bottom - 1)), PaintColour(cell.BackColor));
    const bool guide = !printLook;
    const bool firstInLine = cell.CellIndex == 0;
    const bool firstLine = cell.OwnerLine && cell.OwnerLine->LineIndex == 0;
    border(painter, cell.LeftLine, cell.LeftLineWidth, guide && firstInLine, r.left, r.top, r.left, r.bottom);
    border(painter, cell.TopLine, cell.TopLineWidth, guide && firstLine, r.left, r.top, r.right, r.top);
    border(painter, cell.RightLine, cell.RightLineWidth, guide, r.right, r.top, r.right, r.bottom);
    border(painter, cell.BottomLine, cell.BottomLineWidth, guide, r.left, r.bottom, r.right, r.bottom);
    diagonals(painter, cell);
    text(painter, cell);
    painter.restore();
}

void PaintReportPage(QPainter& painter, const TReportTemplate& page, const TReportPaintOptions& options)
{
    const QRect area = options.area.isEmpty() ? QRect(0, 0, page.PageWidth, page.PageHeight) : options.area;
    painter.save();
    if (options.pagePaper) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(0, 0, page.PageWidth, page.PageHeight);
        const int left = page.LeftMargin, top = page.TopMargin;
        const int right = page.PageWidth - page.RightMargin, bottom = page.PageHeight - page.BottomMargin;
        const QColor grey(kMarginMark);
        // Each mark starts at a corner of the margins and points outwards: with left 50 and top
        // 60, the strokes run to (25, 60) and (50, 35).
        for (const auto& [x, y, dx, dy] : {std::tuple{left, top, -25, -25}, {right, top, 25, -25},
                                           {left, bottom, -25, 25}, {right, bottom, 25, 25}}) {
            line(painter, grey, 1, x, y, x + dx, y);
            line(painter, grey, 1, x, y, x, y + dy);
        }
    }
    for (const auto& reportLine : page.Lines) {
        for (const auto& cell : reportLine->Cells) {
            // Ends this line only. Cells stand side by side from left to right, so once one begins
            // beyond the area the rest do too; a line below the area stops at its first cell.
            if (cell->CellRect.left > area.right() + 1 || cell->CellRect.top > area.bottom() + 1)
                break;
            if (!meets(cell->CellRect, area))
                continue;
            picture(painter, *cell);
            PaintReportCell(painter, *cell, options.printLook);
        }
    }
    painter.restore();
}
