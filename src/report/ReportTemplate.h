#pragma once
// A report template, or one filled page of a report: the page and its margins, the printer's paper
// settings and the stack of lines. Geometry is in page pixels (screen pixels at 100 % and 96 dpi,
// from the page's top-left corner); margins are also kept in whole millimetres.

#include "report/ReportLine.h"

#include <memory>
#include <vector>

// Page size of a page without a printer: 210 × 297 mm.
inline constexpr int kDefaultPageWidth = 758;
inline constexpr int kDefaultPageHeight = 1037;

struct TReportPageSettings {
    TReportPageSettings();  // the default margins in millimetres and their pixels

    int Zoom = 100;
    int PageWidth = kDefaultPageWidth;
    int PageHeight = kDefaultPageHeight;
    int LeftMargin = 0;
    int TopMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    int LeftMarginMm = 20;
    int TopMarginMm = 20;
    int RightMarginMm = 10;
    int BottomMarginMm = 15;
    bool ReservedFlag = true;   // carried through streams; nothing reads it
    int ReservedValue1 = 2000;  // carried
    int ReservedValue2 = 1;     // carried
    int PaperSize = 0;          // printer paper code, 256 for a user-defined size
    int PaperOrientation = 0;   // 1 portrait, 2 landscape
    int PaperLength = 0;        // 0.1 mm
    int PaperWidth = 0;         // 0.1 mm
    int TailLineIndex = 0;      // on a filled page: its first line after the detail rows
    int PageSizeCacheWidth = 0;
    int PageSizeCacheHeight = 0;

    friend bool operator==(const TReportPageSettings&, const TReportPageSettings&) = default;
};

class TReportTemplate : public TReportPageSettings {
public:
    TReportTemplate() = default;
    TReportTemplate(const TReportTemplate&) = delete;
    TReportTemplate& operator=(const TReportTemplate&) = delete;
    TReportTemplate(TReportTemplate&&) = delete;
    ~TReportTemplate();

    std::vector<std::unique_ptr<TReportLine>> Lines;

    TReportLine* AppendLine();
    TReportLine* Line(int index) const { return Lines.at(static_cast<size_t>(index)).get(); }
    int LineCount() const { return static_cast<int>(Lines.size()); }
    std::vector<TReportLine*> LineList() const;

    // Takes the other template's lines and settings; the other is left empty.
    void TakeFrom(TReportTemplate& other);

    void UpdateLines();
    void ClearTable();
    void SetPageSize(int width, int height);
    // With the printable page of the current printer (in its pixels and resolution) the page takes
    // that size at 96 dpi unless one is cached; without a printer it keeps the cache, or takes
    // 758 × 1037 when there is none.
    struct PrinterPage {
        int width = 0;
        int height = 0;
        int dotsPerInchX = 0;
        int dotsPerInchY = 0;
    };
    void UpdatePageSize(const PrinterPage* printer);
    // Millimetres left, top, right, bottom; false when all four are as stored.
    bool SetMargin(int left, int top, int right, int bottom);
    void GetMargin(int& left, int& top, int& right, int& bottom) const;
};
