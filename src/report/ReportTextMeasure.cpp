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

void layOutParagraph(TReportTextBlock& block, const QFont& font, const QString& paragraph, int width)
{
    const double lineHeight = QFontMetricsF(font, referenceDevice()).height();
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

TReportTextBlock LayOutReportText(const QFont& font, const QString& text, int width, bool figure)
{
    TReportTextBlock block;
    if (width > 0 && figure) {
        const QFontMetricsF metrics(font, referenceDevice());
        const QString shown = FittedFigure(text, metrics, width);
        block.runs.push_back({shown, 0, 0, metrics.ascent(), metrics.horizontalAdvance(shown)});
        block.height = metrics.height();
        return block;
    }
    QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    for (const QString& paragraph : paragraphs)
        layOutParagraph(block, font, paragraph, width);
    return block;
}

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
    const QFont font = ReportFont(record);
    const int lineHeight = QFontMetrics(font, referenceDevice()).height();
    const TReportTextBlock block = LayOutReportText(font, text, width, false);
    return qRound(block.height / QFontMetricsF(font, referenceDevice()).height()) * lineHeight;
}

int TQtTextMeasure::TextWidth(const TLogFont& record, const QString& text) const
{
    return static_cast<int>(std::ceil(QFontMetricsF(ReportFont(record), referenceDevice()).horizontalAdvance(text)));
}

int TQtTextMeasure::LetterHeight(const TLogFont& record) const
{
    return QFontMetrics(ReportFont(record), referenceDevice()).height();
}
