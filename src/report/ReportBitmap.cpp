/*
 * Works out the length of a BMP file from its headers, so that a picture can be cut out of a
 * longer run of bytes. BmpFileLength reads the fields through the little-endian helpers, refuses
 * headers it does not know, then adds up the parts. The pixels themselves are not looked at.
 */
#include "report/ReportBitmap.h"

#include <cstdint>

namespace {

std::uint32_t u16(const unsigned char* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8; }
std::uint32_t u32(const unsigned char* p) { return u16(p) | u16(p + 2) << 16; }
// Keeps the sign, then widens, so that a negative height can be negated in 64 bits.
std::int64_t i32(const unsigned char* p) { return static_cast<std::int32_t>(u32(p)); }

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr qsizetype kFileHeader = 14;

bool knownDepth(std::uint32_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

}  // namespace

qsizetype BmpFileLength(const char* data, qsizetype available)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    if (available < kFileHeader + 12 || p[0] != 'B' || p[1] != 'M')
        return -1;
    const std::uint32_t headerSize = u32(p + 14);
    std::int64_t width = 0, height = 0, tableEntries = 0, entrySize = 4, masks = 0, imageSize = 0;
    std::uint32_t planes = 0, bits = 0, compression = kRgb;
    if (headerSize == 12) {
        width = u16(p + 18);
        height = u16(p + 20);
        planes = u16(p + 22);
        bits = u16(p + 24);
        entrySize = 3;
        tableEntries = bits <= 8 ? std::int64_t(1) << bits : 0;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
        if (available < kFileHeader + headerSize)
            return -1;
        width = i32(p + 18);
        height = i32(p + 22);
        planes = u16(p + 26);
        bits = u16(p + 28);
        compression = u32(p + 30);
        imageSize = u32(p + 34);
        const std::uint32_t used = u32(p + 46);
        // A count of 0 stands for the full table, 256 entries at 8 bits.
        tableEntries = used != 0 ? used : (bits <= 8 ? std::int64_t(1) << bits : 0);
        // The larger headers hold the masks themselves; after a 40-byte one they follow as three
        // 4-byte values.
        if (compression == kBitFields && headerSize == 40 && (bits == 16 || bits == 32))
            masks = 12;
    } else {
        return -1;
    }
    if (planes != 1 || !knownDepth(bits) || width < 0)
        return -1;
    if (bits <= 8 && tableEntries > (std::int64_t(1) << bits))
        return -1;
    if (imageSize == 0) {
        // Only uncompressed rows may leave the size to be worked out.
        if (compression != kRgb && compression != kBitFields)
            return -1;
        // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, so 271 / 32 * 4 = 32
        // bytes.
        const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
        // A negative height marks rows stored top down; their number is its magnitude.
        imageSize = rowBytes * (height < 0 ? -height : height);
    }
    const std::int64_t total = kFileHeader + headerSize + masks + tableEntries * entrySize + imageSize;
    if (total > available)
        return -1;
    return static_cast<qsizetype>(total);
}
