/*
 * Turns a font record and a cell text into placed lines, and those lines into pixel heights and
 * widths. LayOutReportText builds the block that is drawn; TQtTextMeasure runs the same layout and
 * counts its lines, so both break a text at the same places. Texts with a figure go through
 * ComposeFigureText, which decides what shares the figure's line. Metrics and layouts use one
 * 96-dpi image as their device, and the installed measure is a shared static that
 * ReportTextMeasure reads and SetReportTextMeasure replaces.
 */
#include "report/ReportTextMeasure.h"

#include "component/edit/FittedFigure.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>

namespace {

// Holds null until a measure is installed; ReportTextMeasure then falls back to its own
// TQtTextMeasure.
std::shared_ptr<const TReportTextMeasure>& installed()
{
    static std::shared_ptr<const TReportTextMeasure> measure;
    return measure;
}

// QImage reports its dots per metre as dots per inch rounded: 3780 gives 96.
QPaintDevice* referenceDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

// Appends one paragraph below what the block already holds: block.height is the top of the next
// line and grows by the font's line height. The total is thus a whole number of line heights,
// which TQtTextMeasure relies on when it divides it back into a line count.
void layOutParagraph(TReportTextBlock& block, const QFont& font, const QString& paragraph, int width)
{
    const double lineHeight = QFontMetricsF(font, referenceDevice()).height();
    // An empty paragraph adds height but no run; without a positive width the paragraph stays on
    // one unbroken line.
    if (paragraph.isEmpty() || width <= 0) {
        if (!paragraph.isEmpty())
            block.runs.push_back({paragraph, 0, block.height, QFontMetricsF(font, referenceDevice()).ascent(), 0});
        block.height += lineHeight;
        return;
    }
    QTextLayout layout(paragraph, font, referenceDevice());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        block.runs.push_back({paragraph.mid(line.textStart(), line.textLength()), 0, block.height, line.ascent(),
                              line.naturalTextWidth()});
        block.height += lineHeight;
    }
    layout.endLayout();
}

}  // namespace

// A height of 0 becomes 16 pixels and other heights lose their sign, so -12 and 12 both give 12. A
// weight of 0 or less keeps Qt's default.
QFont ReportFont(const TLogFont& record)
{
    QFont font(record.FaceName());
    // A negative height is the character height, a positive one the cell height; both are pixels.
    const int pixels = record.Height() == 0 ? 16 : qBound(1, std::abs(record.Height()), 4096);
    font.setPixelSize(pixels);
    if (record.Weight() > 0)
        font.setWeight(static_cast<QFont::Weight>(qBound(1, static_cast<int>(record.Weight()), 1000)));
    font.setItalic(record.Italic());
    font.setUnderline(record.Underline());
    font.setStrikeOut(record.StrikeOut());
    return font;
}

bool IsReportFigure(const QString& text) { return IsFigureText(text); }

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool clingsBefore(QChar c)
{
    return c == u'-' || c == u'+' || c == u'￥' || c == u'¥' || c == u'$' || c == u'(' || c == u'（';
}
bool clingsAfter(QChar c) { return c == u')' || c == u'）' || c == u'%'; }

QStringList paragraphsOf(const QString& text)
{
    // CR LF stands first in the pattern so that it counts as one break, not two.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return text.split(breaks);
}

}  // namespace

// Finds the first ASCII digit, extends the span over digits, commas and points, then over the
// clinging signs. In "-￥1.00元" the first digit is at 2 and the digits end at 6; the two signs pull
// the start to 0, which gives start 0 and length 6.
std::optional<TReportFigureSpan> FigureInValue(const QString& value)
{
    qsizetype first = 0;
    while (first < value.size() && !isDigit(value[first]))
        ++first;
    if (first == value.size())
        return std::nullopt;
    qsizetype start = first;
    if (start > 0 && value[start - 1] == u'.')
        --start;
    qsizetype end = first;
    while (end < value.size() && (isDigit(value[end]) || value[end] == u',' || value[end] == u'.'))
        ++end;
    // Gives back trailing commas and points, as in "5,"; the digit at `first` stops the loop at
    // the latest.
    while (!isDigit(value[end - 1]))
        --end;
    while (start > 0 && clingsBefore(value[start - 1]))
        --start;
    while (end < value.size() && clingsAfter(value[end]))
        ++end;
    return TReportFigureSpan{start, end - start};
}

// With a width of 100, a label of 40, a figure of 50 and a unit of 15, all three need 105 but
// label and figure 90, so those two share a line and the unit wraps below. With a label of 60
// those two need 110, so the label goes above, and figure and unit share a line of 65.
std::vector<TReportTextPiece> ComposeFigureText(const QString& text, TReportFigureSpan figure, const QString& shown,
                                                int width, const std::function<double(const QString&)>& widthOf)
{
    QStringList before = paragraphsOf(text.left(figure.start));
    QStringList after = paragraphsOf(text.mid(figure.start + figure.length));
    // An empty last line after a final break is not counted, as in any text.
    if (after.size() > 1 && after.last().isEmpty())
        after.removeLast();
    // A split returns at least one part, even for an empty text, so takeLast and takeFirst have
    // something to take.
    const QString label = before.takeLast();
    QString unit = after.takeFirst();
    const auto fits = [&](const QString& line) { return widthOf(line) <= width; };

    std::vector<TReportTextPiece> pieces;
    for (const QString& paragraph : before)
        pieces.push_back({paragraph, true});
    if (fits(label + shown + unit)) {
        pieces.push_back({label + shown + unit, false});
        // An emptied unit counts as placed; otherwise it would be added again below the figure.
        unit.clear();
    } else if (fits(label + shown)) {
        pieces.push_back({label + shown, false});
    } else {
        if (!label.isEmpty())
            pieces.push_back({label, true});
        if (!unit.isEmpty() && fits(shown + unit)) {
            pieces.push_back({shown + unit, false});
            unit.clear();
        } else {
            pieces.push_back({shown, false});
        }
    }
    if (!unit.isEmpty())
        pieces.push_back({unit, true});
    for (const QString& paragraph : after)
        pieces.push_back({paragraph, true});
    return pieces;
}

TReportTextBlock LayOutReportText(const QFont& font, const QString& text, int width,
                                  std::optional<TReportFigureSpan> figure)
{
    TReportTextBlock block;
    // Without a positive width the figure is ignored and the text takes the plain path below.
    if (width > 0 && figure) {
        const QFontMetricsF metrics(font, referenceDevice());
        const QString shown = FittedFigure(text.mid(figure->start, figure->length), metrics, width);
        const auto widthOf = [&](const QString& line) { return metrics.horizontalAdvance(line); };
        for (const TReportTextPiece& piece : ComposeFigureText(text, *figure, shown, width, widthOf)) {
            if (piece.wraps) {
                layOutParagraph(block, font, piece.text, width);
                continue;
            }
            block.runs.push_back({piece.text, 0, block.height, metrics.ascent(), metrics.horizontalAdvance(piece.text)});
            block.height += metrics.height();
        }
        return block;
    }
    QStringList paragraphs = paragraphsOf(text);
    // The size test keeps an empty text as one blank line with the height of a line.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    for (const QString& paragraph : paragraphs)
        layOutParagraph(block, font, paragraph, width);
    return block;
}

int TReportTextMeasure::FigureTextHeight(const TLogFont& font, const QString& text, TReportFigureSpan figure,
                                         int width) const
{
    if (width <= 0)
        return TextHeight(font, text, 0);
    const QString value = text.mid(figure.start, figure.length);
    const QString shown = TextWidth(font, value) <= width ? value : QString::fromLatin1(kCutFigureMarks);
    const auto widthOf = [&](const QString& line) { return static_cast<double>(TextWidth(font, line)); };
    int height = 0;
    for (const TReportTextPiece& piece : ComposeFigureText(text, figure, shown, width, widthOf))
        height += TextHeight(font, piece.text, piece.wraps ? width : 0);
    return height;
}

// The reference is to the installed object itself, so it lasts only while that measure stays
// installed or someone else holds its shared_ptr.
const TReportTextMeasure& ReportTextMeasure()
{
    static const TQtTextMeasure screen;
    const auto& measure = installed();
    return measure ? *measure : screen;
}

std::shared_ptr<const TReportTextMeasure> SetReportTextMeasure(std::shared_ptr<const TReportTextMeasure> measure)
{
    // After the swap the parameter holds the former measure; passing the returned pointer back in
    // restores it.
    std::swap(installed(), measure);
    return measure;
}

int TQtTextMeasure::TextHeight(const TLogFont& record, const QString& text, int width) const
{
    const QFont font = ReportFont(record);
    const int lineHeight = QFontMetrics(font, referenceDevice()).height();
    const TReportTextBlock block = LayOutReportText(font, text, width, std::nullopt);
    // Counts the lines first, then multiplies by the whole-pixel line height: three lines of 18.6
    // make 55.8, which is 3 lines, and 3 × 19 gives 57 where rounding the sum would give 56.
    return qRound(block.height / QFontMetricsF(font, referenceDevice()).height()) * lineHeight;
}

int TQtTextMeasure::FigureTextHeight(const TLogFont& record, const QString& text, TReportFigureSpan figure,
                                     int width) const
{
    const QFont font = ReportFont(record);
    const TReportTextBlock block = LayOutReportText(font, text, width, figure);
    return qRound(block.height / QFontMetricsF(font, referenceDevice()).height()) *
           QFontMetrics(font, referenceDevice()).height();
}

int TQtTextMeasure::TextWidth(const TLogFont& record, const QString& text) const
{
    // Rounds up, so a text of 40.2 pixels reports 41 and does not pass as fitting into 40.
    return static_cast<int>(std::ceil(QFontMetricsF(ReportFont(record), referenceDevice()).horizontalAdvance(text)));
}

int TQtTextMeasure::LetterHeight(const TLogFont& record) const
{
    return QFontMetrics(ReportFont(record), referenceDevice()).height();
}
