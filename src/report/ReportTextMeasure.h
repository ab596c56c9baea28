#pragma once
// How high a cell's text stands when it is wrapped into the cell's width. Cells ask the installed
// measure; the program's default lays the text out with Qt in the cell's font at 96 dpi, and tests
// or tools without a screen install a fixed one.

#include "report/ReportLogFont.h"

#include <QFont>
#include <QString>
#include <memory>
#include <vector>

class TReportTextMeasure {
public:
    virtual ~TReportTextMeasure() = default;
    // Pixels that the text needs when broken at blanks (and inside words wider than the line) into
    // lines of `width` pixels, a figure too (a cell asks with no width for one that must not break); CR LF, CR and LF break lines, and an empty last line after a final
    // break is not counted. 0 or less when it cannot be measured.
    virtual int TextHeight(const TLogFont& font, const QString& text, int width) const = 0;
    // The height of one line of the letter "A" in the font.
    virtual int LetterHeight(const TLogFont& font) const = 0;
    // Pixels that the text needs on one line.
    virtual int TextWidth(const TLogFont& font, const QString& text) const = 0;
};

const TReportTextMeasure& ReportTextMeasure();
// Installs a measure and returns the previous one; null restores the default.
std::shared_ptr<const TReportTextMeasure> SetReportTextMeasure(std::shared_ptr<const TReportTextMeasure> measure);

// The text measure of the screen: Qt's text layout in the font that the record names.
class TQtTextMeasure : public TReportTextMeasure {
public:
    int TextHeight(const TLogFont& font, const QString& text, int width) const override;
    int LetterHeight(const TLogFont& font) const override;
    int TextWidth(const TLogFont& font, const QString& text) const override;
};

// Whether a cell text is one figure ("1,234.50"): it stands on one line, whole or as "###", and is
// never broken into lines.
bool IsReportFigure(const QString& text);

// The font a record names, in pixels of the 96-dpi page.
QFont ReportFont(const TLogFont& record);

// One laid-out line of a cell text: its characters and its place from the text's top-left corner.
struct TReportTextRun {
    QString text;
    double x = 0;
    double y = 0;
    double ascent = 0;
    double width = 0;
};
// Screen, printer and PDF all draw these runs, laid out once on a 96-dpi reference device, so a
// printed page breaks its lines where the preview does.
struct TReportTextBlock {
    std::vector<TReportTextRun> runs;
    double height = 0;
};
// With `figure` the text stands on one line, as "###" when it is wider than `width`; otherwise it
// is broken into lines of `width`.
TReportTextBlock LayOutReportText(const QFont& font, const QString& text, int width, bool figure);
