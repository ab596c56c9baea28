/*
 * Picks by measured width between a text and its marks.
 */
#include "component/edit/FittedFigure.h"

#include "foundation/DecimalText.h"

bool FigureFits(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    return metrics.horizontalAdvance(text) <= width;
}

QString FittedFigure(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    if (FigureFits(text, metrics, width))
        return text;
    QString marks = kCutFigureMarks;
    // One mark always stays, so the result can still be wider than the place, as with a width of
    // 0.
    while (marks.size() > 1 && !FigureFits(marks, metrics, width))
        marks.chop(1);
    return marks;
}

bool IsFigureText(const QString& text) { return ReadDecimalText(text).has_value(); }
