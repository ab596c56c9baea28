#pragma once
// A cell's font kept as the 60-byte record templates store: height, width, escapement, orientation
// and weight as 32-bit integers, eight flag bytes, then a zero-terminated 32-byte face name in GBK.
// The record travels unchanged; the accessors read what painting and measuring need.

#include <QString>
#include <array>
#include <cstdint>

struct TLogFont {
    static constexpr int kSize = 60;
    static constexpr int kFaceOffset = 28;
    static constexpr int kFaceSize = 32;

    std::array<std::uint8_t, kSize> raw{};

    // "宋体", 12 points at 96 dpi (height -16), default weight, character set 1.
    static TLogFont Default();

    std::int32_t Height() const { return int32At(0); }
    std::int32_t Weight() const { return int32At(16); }
    bool Italic() const { return raw[20] != 0; }
    bool Underline() const { return raw[21] != 0; }
    bool StrikeOut() const { return raw[22] != 0; }
    std::uint8_t CharSet() const { return raw[23]; }
    QString FaceName() const;

    void SetHeight(std::int32_t height) { setInt32At(0, height); }
    void SetWeight(std::int32_t weight) { setInt32At(16, weight); }
    void SetItalic(bool on) { raw[20] = on ? 1 : 0; }
    void SetUnderline(bool on) { raw[21] = on ? 1 : 0; }
    void SetStrikeOut(bool on) { raw[22] = on ? 1 : 0; }
    void SetCharSet(std::uint8_t set) { raw[23] = set; }
    // Cut to 31 bytes, never inside a two-byte character, and zero-filled.
    void SetFaceName(const QString& face);

    friend bool operator==(const TLogFont&, const TLogFont&) = default;

private:
    std::int32_t int32At(int offset) const;
    void setInt32At(int offset, std::int32_t value);
};

// Screen pixels per inch of the template's geometry, whatever the screen in use.
inline constexpr int kReportPixelsPerInch = 96;
