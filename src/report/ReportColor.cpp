#include "report/ReportColor.h"

#include <array>

namespace {

// The classic desktop's system colours, by index.
constexpr std::array<QRgb, 31> kSystemColours = {
    0xC8C8C8,  // scroll bar
    0x000000,  // desktop
    0x99B4D1,  // active caption
    0xBFCDDB,  // inactive caption
    0xF0F0F0,  // menu
    0xFFFFFF,  // window
    0x646464,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0x000000,  // caption text
    0xB4B4B4,  // active border
    0xF4F7FC,  // inactive border
    0xABABAB,  // application workspace
    0x0078D7,  // highlight
    0xFFFFFF,  // highlighted text
    0xF0F0F0,  // button face
    0xA0A0A0,  // button shadow
    0x6D6D6D,  // grey text
    0x000000,  // button text
    0x434E54,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x696969,  // 3D dark shadow
    0xE3E3E3,  // 3D light
    0x000000,  // info text
    0xFFFFE1,  // info background
    0x000000,  // (unused)
    0x0066CC,  // hot light
    0xB9D1EA,  // gradient active caption
    0xD7E4F2,  // gradient inactive caption
    0x3399FF,  // menu highlight
    0xF0F0F0,  // menu bar
};

}  // namespace

bool IsSystemColour(std::int32_t stored) { return (static_cast<std::uint32_t>(stored) >> 24) == 0xFF; }

QColor PaintColour(std::int32_t stored)
{
    const auto value = static_cast<std::uint32_t>(stored);
    if (IsSystemColour(stored)) {
        const std::uint32_t index = value & 0xFF;
        return index < kSystemColours.size() ? QColor(kSystemColours[index]) : QColor(Qt::black);
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t StoredColour(const QColor& colour)
{
    return static_cast<std::int32_t>(std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
                                     std::uint32_t(colour.blue()) << 16);
}
