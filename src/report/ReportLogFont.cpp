/*
 * Reads and writes the font record in place: numbers byte by byte, lowest first, whatever the
 * machine's own order, and the face name converted between QString and GBK.
 */
#include "report/ReportLogFont.h"

#include "foundation/TextHelpers.h"

#include <QByteArray>
#include <cstring>

TLogFont TLogFont::Default()
{
    TLogFont font;
    // Trunc(pixels per inch × 120 / 720 + 0.5): a character height of 12 points.
    font.SetHeight(-static_cast<std::int32_t>(kReportPixelsPerInch * 120 / 720.0 + 0.5));
    font.SetCharSet(1);
    font.SetFaceName(QStringLiteral("宋体"));
    return font;
}

QString TLogFont::FaceName() const
{
    const char* face = reinterpret_cast<const char*>(raw.data() + kFaceOffset);
    // strnlen stops at the field's end, so a name filling all 32 bytes without a zero is still
    // read within the record.
    return FromGbk(QByteArray(face, static_cast<qsizetype>(strnlen(face, kFaceSize))));
}

void TLogFont::SetFaceName(const QString& face)
{
    QByteArray bytes = ToGbk(face);
    qsizetype keep = 0;
    // Whole characters only: a byte of 0x81 or more opens a two-byte character.
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype width = static_cast<unsigned char>(bytes[i]) >= 0x81 ? 2 : 1;
        // One byte stays free for the closing zero: after 15 two-byte characters i is 30, another
        // would reach 32, so keep stays 30.
        if (i + width > kFaceSize - 1)
            break;
        i += width;
        keep = i;
    }
    // operator== compares raw bytes, so leftovers of a longer name would make equal fonts differ.
    std::memset(raw.data() + kFaceOffset, 0, kFaceSize);
    std::memcpy(raw.data() + kFaceOffset, bytes.constData(), static_cast<size_t>(keep));
}

std::int32_t TLogFont::int32At(int offset) const
{
    const auto* p = raw.data() + offset;
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

void TLogFont::setInt32At(int offset, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        raw[static_cast<size_t>(offset + i)] = static_cast<std::uint8_t>(u >> (8 * i));
}
