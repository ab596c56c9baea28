/*
 * Converts between Qt fonts or typed sizes in points and font records that keep their height in
 * pixels.
 */
#include "report/design/FontRecords.h"

#include <QRegularExpression>
#include <cstdlib>

TLogFont LogFontOf(const QString& face, int points, bool bold, bool italic, bool underline)
{
    TLogFont font = TLogFont::Default();
    font.SetFaceName(face);
    // Negative, as a LOGFONT height counts the character and not the cell: 10 points give 13.33
    // pixels, stored as -13.
    font.SetHeight(-static_cast<std::int32_t>(points * kReportPixelsPerInch / 72.0 + 0.5));
    font.SetWeight(bold ? 700 : 400);
    font.SetItalic(italic);
    font.SetUnderline(underline);
    return font;
}

TLogFont LogFontOf(const QFont& font)
{
    // A QFont sized in pixels reports -1 points, so 16 pixels become 12 points here.
    const int points = font.pointSize() > 0 ? font.pointSize()
                                            : static_cast<int>(font.pixelSize() * 72.0 / kReportPixelsPerInch + 0.5);
    TLogFont record = LogFontOf(font.family(), points, font.bold(), font.italic(), font.underline());
    record.SetStrikeOut(font.strikeOut());
    return record;
}

// Rounded, so that a size chosen in points comes back as the same number.
int PointSizeOf(const TLogFont& font)
{
    return static_cast<int>(std::abs(font.Height()) * 72.0 / kReportPixelsPerInch + 0.5);
}

int LeadingPointSize(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d{1,4})"));
    const QRegularExpressionMatch match = digits.match(text);
    // "12pt" gives 12 and "10.5" gives 10; "0" or no leading digits ends at 9.
    const int size = match.hasMatch() ? match.captured(1).toInt() : 0;
    return size < 1 ? 9 : size;
}
