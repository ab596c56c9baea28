#pragma once
// The columnar list report shared by the module windows: a centred title and a row of column
// heads on every page, one ruled detail row per dataset row, the page count and print date in the
// footer, and a frame round the page body. A report is data: its columns, fonts and heights.

#include "component/print/FixedReport.h"
#include "component/export/KXExcel.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;
class TDataSet;
class TPrevForm;

struct TListReportColumn {
    QString fieldName;  // empty: a column with a head and no data
    QString caption;
    double widthMm = 20;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool rowNumber = false;  // shows the row's running number (1, 2, ...) instead of a field
};

// The name of its stored margins and the margins themselves come from TFixedReport, so that the
// report can be handed to the preview's margin dialog as it is.
struct TListReport : TFixedReport {
    TListReport();  // A4 portrait, 10 mm margins, the fonts of GLanguage, today's date

    QString title;
    QString subtitle;  // a line under the title on every page, left aligned; empty: none
    QList<TListReportColumn> columns;
    TDataSet* dataSet = nullptr;  // read by row number, its cursor is left alone
    QPageSize pageSize{QPageSize::A4};
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double titleHeightMm = 12;
    double subtitleHeightMm = 6;  // only when there is a subtitle
    double headHeightMm = 7;
    double detailHeightMm = 6.35;
    double footerHeightMm = 8;
    int rowsPerPage = 38;  // fewer when the page body holds fewer; 0: as many as it holds
    bool fillPages = false;  // a page the data leaves short is ruled with empty rows to its full count
    // A totals band under the last row, one text per column, with the columns' alignments; empty:
    // none. Every page keeps room for it.
    QStringList summary;
    // Computes the texts of the columns it gives a text for, in place of their fields.
    std::function<std::optional<QString>(int row, int column)> cellText;
    QFont titleFont;
    QFont bodyFont;
    QString printDate;  // "yyyy-MM-dd"

    // Gives the printer this report's paper, orientation and margins.
    void ApplyPageLayout(QPrinter& printer) const;
    // Both lay the pages out in the printer's paint rectangle, so they agree for any layout.
    int RowsOnPage(const QPrinter& printer) const;
    int PageCount(const QPrinter& printer) const;  // at least 1: an empty list still has its heads
    void PaintPages(QPrinter& printer) const;
    // The height above the column heads.
    double HeaderHeightMm() const { return titleHeightMm + (subtitle.isEmpty() ? 0 : subtitleHeightMm); }
};

// Opens the preview of a copy of the report, owned by `owner` like the other previews: the page
// layout applied, the print job and margin dialog connected, the Excel button shown and set up to
// export the dataset's rows in `excelColumns` under the report's title. Not modal.
TPrevForm* PreviewListReport(const TListReport& report, const TExcelFieldArray& excelColumns,
                             QWidget* owner = nullptr);
