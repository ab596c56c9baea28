#pragma once
// How high a cell's text stands when it is wrapped into the cell's width. Cells ask the installed
// measure; the program's default lays the text out with Qt in the cell's font at 96 dpi, and tests
// or tools without a screen install a fixed one.

#include "report/ReportLogFont.h"

#include <QFont>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Where a figure stands in a cell's text: it is never broken, and is drawn as "###" where it does
// not fit the cell's width; the text around it (a label, a unit) wraps as any text does.
struct TReportFigureSpan {
    qsizetype start = 0;
    qsizetype length = 0;
};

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
    // Pixels that a text holding a figure needs in lines of `width`, laid out as ComposeFigureText
    // says; by default from the two measures above.
    virtual int FigureTextHeight(const TLogFont& font, const QString& text, TReportFigureSpan figure, int width) const;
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
    int FigureTextHeight(const TLogFont& font, const QString& text, TReportFigureSpan figure, int width) const override;
};

// Whether a cell text is one figure ("1,234.50"): it stands on one line, whole or as "###", and is
// never broken into lines.
bool IsReportFigure(const QString& text);
// The figure a formatted value holds ("1,234.50" of "1,234.50元", "-￥1.00", "(1,234.50)"): its
// digits with their grouping and point, and the signs and brackets that cling to them.
std::optional<TReportFigureSpan> FigureInValue(const QString& value);

// One piece of a text that holds a figure: it stands on one line, or is a paragraph broken into
// lines of the width.
struct TReportTextPiece {
    QString text;
    bool wraps = false;
};
// The pieces of a text holding a figure, shown as `shown` (itself, or "###" where it does not
// fit): the figure shares its line with the end of the label before it and the start of the unit
// after it as far as they fit, and the rest of each wraps on lines of its own.
std::vector<TReportTextPiece> ComposeFigureText(const QString& text, TReportFigureSpan figure, const QString& shown,
                                                int width, const std::function<double(const QString&)>& widthOf);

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
// With a figure the figure stands whole on one line, as "###" when it is wider than `width`, and
// the text around it as ComposeFigureText says; otherwise the text is broken into lines of `width`.
TReportTextBlock LayOutReportText(const QFont& font, const QString& text, int width,
                                  std::optional<TReportFigureSpan> figure);
