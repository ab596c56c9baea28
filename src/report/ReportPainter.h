#pragma once
// Paints a template or a filled page with QPainter in page pixels. The caller maps page pixels to
// its device (the screen at a zoom, a printer's page, a PDF); the text layout is the 96-dpi one of
// ReportTextMeasure, so every device shows the same lines.

#include <QRect>

class QPainter;
class TReportCell;
class TReportTemplate;

struct TReportPaintOptions {
    bool printLook = true;    // without guide lines for hidden borders, page outline or margins
    QRect area;               // page pixels to paint; empty: the whole page
    bool pagePaper = false;   // the white sheet with its outline and margin corners (the screen's)
};

void PaintReportCell(QPainter& painter, const TReportCell& cell, bool printLook);
void PaintReportPage(QPainter& painter, const TReportTemplate& page, const TReportPaintOptions& options);
