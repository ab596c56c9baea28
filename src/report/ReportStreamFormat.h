#pragma once
// The template stream: little-endian integers, one-byte Booleans, texts as an int32 byte count and
// that many GBK bytes, rectangles as four int32. A header with the page settings and each line's
// cell count, then each line record followed by its cell records, then the paper trailer.

#include <cstdint>

inline constexpr std::uint16_t kTemplateVersion55 = 0xAA55;  // no display formats, no pictures
inline constexpr std::uint16_t kTemplateVersion56 = 0xAA56;  // display formats, no pictures
inline constexpr std::uint16_t kTemplateVersion57 = 0xAA57;  // display formats and pictures; written

inline bool IsTemplateVersion(std::uint16_t version)
{
    return version == kTemplateVersion55 || version == kTemplateVersion56 || version == kTemplateVersion57;
}

// Bytes of the header before the cell counts, of a line record without its cells, of the trailer,
// and of the smallest cell record of each version (empty texts, no picture, no owned cells).
inline constexpr int kTemplateHeaderSize = 59;
inline constexpr int kTemplateLineRecordSize = 32;
inline constexpr int kTemplateTrailerSize = 20;
inline constexpr int kTemplateCellRecordMinimum55 = 176;

inline int TemplateCellRecordMinimum(std::uint16_t version)
{
    return kTemplateCellRecordMinimum55 + (version == kTemplateVersion55 ? 0 : 4) + (version == kTemplateVersion57 ? 1 : 0);
}
