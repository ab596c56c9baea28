#include "report/ReportTextMeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace {

std::shared_ptr<const TReportTextMeasure>& installed()
{
    static std::shared_ptr<const TReportTextMeasure> measure;
    return measure;
}

QFont fontOf(const TLogFont& record)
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

int paragraphLines(const QFont& font, const QString& paragraph, int width)
{
    if (paragraph.isEmpty() || width <= 0)
        return 1;
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return qMax(lines, 1);
}

}  // namespace

const TReportTextMeasure& ReportTextMeasure()
{
    static const TQtTextMeasure screen;
    const auto& measure = installed();
    return measure ? *measure : screen;
}

std::shared_ptr<const TReportTextMeasure> SetReportTextMeasure(std::shared_ptr<const TReportTextMeasure> measure)
{
    std::swap(installed(), measure);
    return measure;
}

int TQtTextMeasure::TextHeight(const TLogFont& record, const QString& text, int width) const
{
    const QFont font = fontOf(record);
    QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    int lines = 0;
    for (const QString& paragraph : paragraphs)
        lines += paragraphLines(font, paragraph, width);
    return lines * QFontMetrics(font).height();
}

int TQtTextMeasure::LetterHeight(const TLogFont& record) const { return QFontMetrics(fontOf(record)).height(); }
