/*
 * Counts GBK bytes instead of asking a font, so a test gets the same heights and widths on each
 * machine.
 */
#include "FixedTextMeasure.h"

#include "foundation/TextHelpers.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdlib>

int TFixedTextMeasure::TextHeight(const TLogFont& font, const QString& text, int width) const
{
    QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A closing line break opens no line of its own: "ab\n" splits into "ab" and an empty part,
    // which goes.
    if (paragraphs.size() > 1 && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    int lines = 0;
    for (const QString& paragraph : paragraphs) {
        const int pixels = GbkByteLength(paragraph) * kByteWidth;
        // Rounds up: 5 bytes are 40 pixels, so a width of 32 gives (40 + 31) / 32 = 2 lines.
        lines += width <= 0 || pixels == 0 ? 1 : (pixels + width - 1) / width;
    }
    return lines * LetterHeight(font);
}

int TFixedTextMeasure::LetterHeight(const TLogFont& font) const
{
    return font.Height() == 0 ? 16 : std::abs(font.Height() % 1000);
}

int TFixedTextMeasure::TextWidth(const TLogFont& font, const QString& text) const
{
    return GbkByteLength(text) * LetterHeight(font) / 2;
}
