/*
 * Prints a dataset, or cells supplied by a callback, as a ruled table over numbered pages, and
 * opens a preview of it. PreviewListReport copies the report into an object owned by the preview
 * window and hands over a paint routine that calls PaintPages. That works out the page count and
 * rows per page from the printer's current layout, then lets TListReportPainter draw one page at a
 * time. ApplyPageLayout therefore has to come before counting or painting. Sizes are kept in
 * millimetres and turned into device dots only when drawing.
 */
#include "component/print/ListReport.h"

#include "component/edit/FittedFigure.h"
#include "component/print/PrevForm.h"
#include "foundation/SessionAppearance.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

#include <QDate>
#include <QPainter>
#include <QPrinter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kMmPerInch = 25.4;
// Line widths in screen pixels, scaled to the printer: one printer dot is too faint.
constexpr double kRulePixels = 1;
constexpr double kFramePixels = 2;
constexpr double kScreenDpi = 96;
constexpr double kCellPaddingMm = 0.8;  // keeps cell text off the rules
constexpr double kFooterIndentMm = 3;

QString reportFontFamily() { return GLanguage == "BIG5" ? "新細明體" : "宋体"; }

// The previewed copy of a report, kept as long as its preview window.
class THeldListReport : public QObject {
public:
    THeldListReport(const TListReport& report, QObject* parent) : QObject(parent), report(report) {}
    TListReport report;
};

// Millimetres of the page body to device pixels, origin at the body's top left.
class TPageScale {
public:
    // At 600 dots per inch this is about 23.62 dots per millimetre, so 10 mm becomes about 236
    // dots.
    explicit TPageScale(const QPrinter& printer) : m_dotsPerMm(printer.resolution() / kMmPerInch) {}
    double operator()(double mm) const { return mm * m_dotsPerMm; }
    QRectF rect(double x, double y, double width, double height) const
    {
        return QRectF((*this)(x), (*this)(y), (*this)(width), (*this)(height));
    }

private:
    double m_dotsPerMm;
};

// The paint rectangle leaves out the margins: an upright A4 page, 210 by 297 mm, with 10 mm on
// each side gives 190 by 277.
QSizeF bodySizeMm(const QPrinter& printer) { return printer.pageLayout().paintRect(QPageLayout::Millimeter).size(); }

class TListReportPainter {
public:
    TListReportPainter(const TListReport& report, QPrinter& printer, QPainter& painter)
        : m_report(report), m_painter(painter), m_mm(printer), m_body(bodySizeMm(printer))
    {
        // Field positions are looked up once, in column order, so that m_fields.at(i) belongs to
        // columns.at(i); -1 marks a column without a field, or a report without a dataset.
        for (const TListReportColumn& column : report.columns)
            m_fields.append(report.dataSet && !column.fieldName.isEmpty() ? report.dataSet->fieldIndex(column.fieldName)
                                                                          : -1);
    }

    // `fillRows`: the rows the page is ruled for, empty ones after the data.
    void paintPage(int page, int pages, int firstRow, int rowCount, int fillRows)
    {
        m_painter.setPen(QPen(Qt::black, screenPixels(kRulePixels)));
        paintTitle();
        double y = m_report.HeaderHeightMm();
        paintRow(y, m_report.headHeightMm, [](const TListReportColumn& c, int) { return c.caption; },
                 Qt::AlignCenter);
        // paintRow draws no rule above its band, so the first one needs it here; later bands use
        // the bottom rule of the band before.
        m_painter.drawLine(QLineF(0, m_mm(y), m_mm(tableWidthMm()), m_mm(y)));
        y += m_report.headHeightMm;
        // `row` counts through the whole dataset rather than the page, so row numbers run on from
        // page to page.
        for (int row = firstRow; row < firstRow + rowCount; ++row, y += m_report.detailHeightMm)
            paintRow(y, m_report.detailHeightMm, [&](const TListReportColumn&, int i) { return cellText(row, i); },
                     Qt::Alignment(), true);
        // Blank bands carry the rules down to fillRows; when that equals rowCount, none is drawn.
        for (int row = rowCount; row < fillRows; ++row, y += m_report.detailHeightMm)
            paintRow(y, m_report.detailHeightMm, [](const TListReportColumn&, int) { return QString(); },
                     Qt::Alignment());
        // The summary follows the last band, blank ones included, in the space RowsOnPage keeps
        // free. A column without a summary value gets an empty cell.
        if (page == pages && !m_report.summary.isEmpty())
            paintRow(y, m_report.detailHeightMm, [&](const TListReportColumn&, int i) { return m_report.summary.value(i); },
                     Qt::Alignment());
        paintFooter(page, pages);
        paintFrame();
    }

private:
    // One screen pixel is 25.4 / 96, about 0.26 mm, which comes to 6.25 dots on a 600 dpi printer.
    double screenPixels(double pixels) const { return m_mm(pixels * kMmPerInch / kScreenDpi); }

    double tableWidthMm() const
    {
        double width = 0;
        for (const TListReportColumn& column : m_report.columns)
            width += column.widthMm;
        return width;
    }

    // Tells paintRow which cells must not be treated as figures even when they consist of digits.
    // Row numbers and columns without a field are not covered; IsFigureText judges those by their
    // characters.
    bool textField(int column) const
    {
        const int field = m_fields.at(column);
        if (field < 0 || m_report.columns.at(column).rowNumber)
            return false;
        const FieldKind kind = m_report.dataSet->fieldDef(field).kind;
        return kind == FieldKind::Text || kind == FieldKind::Date || kind == FieldKind::Boolean;
    }

    // Sources are tried in order: the row number, counted from 1, then the report's callback, then
    // the dataset field. A callback that returns nullopt leaves the cell to the field, while an
    // empty string from it prints an empty cell.
    QString cellText(int row, int column) const
    {
        const TListReportColumn& described = m_report.columns.at(column);
        if (described.rowNumber)
            return QString::number(row + 1);
        if (m_report.cellText)
            if (const std::optional<QString> text = m_report.cellText(row, column))
                return *text;
        const int field = m_fields.at(column);
        if (field < 0)
            return {};
        const TDataSet& data = *m_report.dataSet;
        return DisplayText(data.fieldDef(field), data.cellValue(row, field));
    }

    void paintTitle()
    {
        m_painter.setFont(m_report.titleFont);
        m_painter.drawText(m_mm.rect(0, 0, m_body.width(), m_report.titleHeightMm), Qt::AlignCenter, m_report.title);
        if (m_report.subtitle.isEmpty())
            return;
        m_painter.setFont(m_report.bodyFont);
        m_painter.drawText(m_mm.rect(kFooterIndentMm, m_report.titleHeightMm, m_body.width() - 2 * kFooterIndentMm,
                                     m_report.subtitleHeightMm),
                           Qt::AlignLeft | Qt::AlignVCenter, m_report.subtitle);
    }

    // One band of cells with a rule left of each column, after the last, and below the band.
    // `alignment` replaces the columns' own when it is given. In a band of records a field that is
    // not a number is text, whatever its characters (a record number of twelve digits).
    template <typename CellText>
    void paintRow(double top, double height, CellText text, Qt::Alignment alignment, bool records = false)
    {
        m_painter.setFont(m_report.bodyFont);
        double x = 0;
        for (int i = 0; i < m_report.columns.size(); ++i) {
            const TListReportColumn& column = m_report.columns[i];
            m_painter.drawLine(QLineF(m_mm(x), m_mm(top), m_mm(x), m_mm(top + height)));
            const QRectF cell = m_mm.rect(x + kCellPaddingMm, top, column.widthMm - 2 * kCellPaddingMm, height);
            // An empty Qt::Alignment() stands for "use the column's own"; the heading passes
            // AlignCenter to override it.
            const Qt::Alignment cellAlignment = alignment == Qt::Alignment() ? column.alignment : alignment;
            const QString shown = text(column, i);
            drawCellText(cell, cellAlignment, shown, records && textField(i) ? false : IsFigureText(shown));
            x += column.widthMm;
        }
        m_painter.drawLine(QLineF(m_mm(x), m_mm(top), m_mm(x), m_mm(top + height)));
        m_painter.drawLine(QLineF(0, m_mm(top + height), m_mm(x), m_mm(top + height)));
    }

    // A text that wraps past the cell's height starts at its top, so its first line is whole;
    // the rest is cut at the cell's edge. A figure is never wrapped or cut: too wide, it is "###".
    void drawCellText(const QRectF& cell, Qt::Alignment alignment, const QString& text, bool figure)
    {
        if (figure) {
            m_painter.drawText(cell, alignment.toInt() | Qt::TextSingleLine,
                               FittedFigure(text, QFontMetricsF(m_painter.font(), m_painter.device()), cell.width()));
            return;
        }
        int flags = alignment.toInt() | Qt::TextWordWrap;
        if (m_painter.boundingRect(cell, flags, text).height() > cell.height())
            flags = (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
        m_painter.drawText(cell, flags, text);
    }

    void paintFooter(int page, int pages)
    {
        m_painter.setFont(m_report.bodyFont);
        // The footer is placed from the bottom of the body, not after the last row, so it keeps
        // its place on a short page.
        const QRectF band = m_mm.rect(kFooterIndentMm, m_body.height() - m_report.footerHeightMm,
                                      m_body.width() - 2 * kFooterIndentMm, m_report.footerHeightMm);
        m_painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QString("共:%1页  第:%2页").arg(pages).arg(page));
        m_painter.drawText(band, Qt::AlignRight | Qt::AlignVCenter, "打印日期:" + m_report.printDate);
    }

    void paintFrame()
    {
        const double width = screenPixels(kFramePixels);
        m_painter.save();
        m_painter.setPen(QPen(Qt::black, width));
        m_painter.setBrush(Qt::NoBrush);
        // Inset by half the pen so that the whole line stays on the page body.
        m_painter.drawRect(m_mm.rect(0, 0, m_body.width(), m_body.height()).adjusted(width / 2, width / 2, -width / 2,
                                                                                     -width / 2));
        m_painter.restore();
    }

    // Held by reference: the report and the painter must outlive this object, as they do within
    // PaintPages.
    const TListReport& m_report;
    QPainter& m_painter;
    TPageScale m_mm;
    QSizeF m_body;
    QList<int> m_fields;
};

// A report without a dataset counts as empty, so it still prints one page with its title and
// heading.
int rowCount(const TListReport& report) { return report.dataSet ? report.dataSet->recordCount() : 0; }

}  // namespace

// The base gets an empty name, four margins of 10 mm and no paint routine. The print date is fixed
// here, so a report printed again later still carries the day it was made.
TListReport::TListReport()
    : TFixedReport{QString(), 10, 10, 10, 10, {}},
      titleFont(reportFontFamily(), 16, QFont::Bold),
      bodyFont(reportFontFamily(), 10),
      printDate(QDate::currentDate().toString("yyyy-MM-dd"))
{
}

void TListReport::ApplyPageLayout(QPrinter& printer) const
{
    // Without full-page mode the painter's origin lies at the corner inside the margins, which the
    // painting code takes as (0, 0) of the body.
    printer.setFullPage(false);
    printer.setPageLayout(QPageLayout(pageSize, orientation,
                                      QMarginsF(leftMargin, topMargin, rightMargin, bottomMargin),
                                      QPageLayout::Millimeter));
}

// Divides the height left for rows by the row height. A 277 mm body less 20 for the header, 8 for
// the heading and 8 for the footer leaves 241; rows of 6 mm give 40. A summary takes one more row
// height on every page, not just the last, leaving 235 and 39 rows.
int TListReport::RowsOnPage(const QPrinter& printer) const
{
    const double detailSpace = bodySizeMm(printer).height() - HeaderHeightMm() - headHeightMm - footerHeightMm -
                               (summary.isEmpty() ? 0 : detailHeightMm);
    // The small addition keeps a row that fits exactly when the division comes out a hair below
    // the whole number. A row height of zero or less skips the division.
    int rows = detailHeightMm > 0 ? static_cast<int>(std::floor(detailSpace / detailHeightMm + 1e-9)) : 0;
    if (rowsPerPage > 0)
        rows = std::min(rows, rowsPerPage);
    return std::max(rows, 1);  // a row that does not fit is still printed, or the list never ends
}

int TListReport::PageCount(const QPrinter& printer) const
{
    const int perPage = RowsOnPage(printer);
    // Rounds up: 81 rows at 40 a page give (81 + 39) / 40 = 3 pages. An empty list would give 0,
    // which is raised to 1.
    return std::max(1, (rowCount(*this) + perPage - 1) / perPage);
}

void TListReport::PaintPages(QPrinter& printer) const
{
    QPainter painter;
    // A printer that cannot be started leaves nothing painted, and the caller is not told.
    if (!painter.begin(&printer))
        return;
    const int pages = PageCount(printer);
    const int perPage = RowsOnPage(printer);
    const int rows = rowCount(*this);
    TListReportPainter pagePainter(*this, printer, painter);
    for (int page = 1; page <= pages; ++page) {
        // The printer already stands on its first page when painting begins; asking for one there
        // would put out a blank sheet.
        if (page > 1)
            printer.newPage();
        const int firstRow = (page - 1) * perPage;
        // With 81 rows at 40 a page, page 3 starts at row 80 and holds 1; fillPages then rules it
        // for all 40.
        const int onPage = std::min(perPage, rows - firstRow);
        pagePainter.paintPage(page, pages, firstRow, onPage, fillPages ? perPage : onPage);
    }
}

TPrevForm* PreviewListReport(const TListReport& report, const TExcelFieldArray& excelColumns, QWidget* owner)
{
    auto* form = new TPrevForm(owner);
    PrevForm = form;
    // The preview is still open after this function returns, so it needs its own copy of the
    // report, deleted together with the form. Only the description is copied: the rows are read
    // from the caller's dataset at each painting.
    TListReport& held = (new THeldListReport(report, form))->report;
    // Set on the copy, as the lambda must refer to an object that lives as long as the form, not
    // to the caller's report.
    held.paint = [&held](QPrinter& printer) { held.PaintPages(printer); };
    held.ApplyPageLayout(form->printer());
    form->MarginReport = &held;
    // The sums are rounded to whole millimetres only after adding: 10.3 and 10.3 give 21, not 20.
    form->VertMarginSum = static_cast<int>(std::lround(held.topMargin + held.bottomMargin));
    form->HorzMarginSum = static_cast<int>(std::lround(held.leftMargin + held.rightMargin));
    form->ExcelFields = excelColumns;
    form->KXExcel->DataSet = held.dataSet;
    form->KXExcel->ReportName = held.title;
    form->ReportTitle = held.title;
    form->Button_Excel->show();
    form->connectPrintJob(held.paint);
    form->show();
    return form;
}
