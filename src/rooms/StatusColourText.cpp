/*
 * Converts status colours between their stored text, the numeric TColor and QColor. ColorToString
 * writes a name where the table has one and hexadecimal otherwise, and StringToColor reads these
 * back. StatusColourOf builds on StringToColor, passing "no colour" through to its caller.
 */
#include "rooms/StatusColourText.h"

#include "framework/FormControls.h"

#include <array>

namespace {

// The value has blue in the high of its three bytes and red in the low one, so clRed is 0x0000FF
// and clBlue 0xFF0000.
struct NamedColour {
    const char* name;
    TColor value;
};

// The named colours a colour dialog can give. Where two names share a value the first is written.
constexpr std::array kNamedColours{
    NamedColour{"clBlack", 0x000000},  NamedColour{"clMaroon", 0x000080},     NamedColour{"clGreen", 0x008000},
    NamedColour{"clOlive", 0x008080},  NamedColour{"clNavy", 0x800000},       NamedColour{"clPurple", 0x800080},
    NamedColour{"clTeal", 0x808000},   NamedColour{"clGray", 0x808080},       NamedColour{"clSilver", 0xC0C0C0},
    NamedColour{"clRed", 0x0000FF},    NamedColour{"clLime", 0x00FF00},       NamedColour{"clYellow", 0x00FFFF},
    NamedColour{"clBlue", 0xFF0000},   NamedColour{"clFuchsia", 0xFF00FF},    NamedColour{"clAqua", 0xFFFF00},
    NamedColour{"clLtGray", 0xC0C0C0}, NamedColour{"clDkGray", 0x808080},     NamedColour{"clWhite", 0xFFFFFF},
    NamedColour{"clMoneyGreen", 0xC0DCC0}, NamedColour{"clSkyBlue", 0xF0CAA6}, NamedColour{"clCream", 0xF0FBFF},
    NamedColour{"clMedGray", 0xA4A0A0},
};

// Values with a high byte stand for system or palette colours, which no stored text may name here.
constexpr TColor kRgbMask = 0x00FFFFFF;

}  // namespace

// The first match wins, so table order matters: 0xC0C0C0 is written as clSilver, never clLtGray,
// though both names can be read.
QString ColorToString(TColor colour)
{
    for (const NamedColour& named : kNamedColours)
        if (named.value == colour)
            return QString::fromLatin1(named.name);
    // Zero padding keeps eight digits: 0x563412 becomes "$00563412".
    return QStringLiteral("$%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Names are tried before numbers, and case is ignored, so "CLRED" reads as clRed.
    for (const NamedColour& named : kNamedColours)
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    bool ok = false;
    qulonglong value = 0;
    if (trimmed.startsWith(u'$')) {
        const QString digits = trimmed.mid(1);
        // With more than eight digits the conversion is skipped; ok stays false and the text is
        // rejected below.
        if (digits.size() <= 8)
            value = digits.toULongLong(&ok, 16);
    } else {
        value = trimmed.toULongLong(&ok, 10);
    }
    // Both number forms pass the same range test. "255" gives 0x0000FF, red, while "$FF000000"
    // parses but has a high byte and yields no colour.
    if (!ok || (value & ~qulonglong(kRgbMask)) != 0)
        return std::nullopt;
    return static_cast<TColor>(value);
}

TColor TColorFromColour(const QColor& colour)
{
    // A colour held in another model, such as HSV, is converted first. Alpha is dropped: red 0x12,
    // green 0x34, blue 0x56 give 0x563412.
    const QColor rgb = colour.toRgb();
    return static_cast<TColor>(rgb.red()) | static_cast<TColor>(rgb.green()) << 8 | static_cast<TColor>(rgb.blue()) << 16;
}

std::optional<QColor> StatusColourOf(const QString& text)
{
    const std::optional<TColor> value = StringToColor(text);
    if (!value)
        return std::nullopt;
    return ColourFromTColor(*value);
}
