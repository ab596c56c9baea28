#pragma once
// A figure is drawn whole or not at all: a number too wide for its place is drawn as "###", as
// spreadsheets do, never with its leading digits cut off; the place's tooltip gives it whole.

#include <QFontMetricsF>
#include <QString>

inline constexpr const char* kCutFigureMarks = "###";

// Whether the text fits `width` pixels in the font.
bool FigureFits(const QString& text, const QFontMetricsF& metrics, qreal width);
// The text when it fits, else "###" (fewer marks when even those do not fit).
QString FittedFigure(const QString& text, const QFontMetricsF& metrics, qreal width);
// Whether a text is a figure: a number, thousands commas and a leading "￥" allowed ("1,234.50").
bool IsFigureText(const QString& text);
