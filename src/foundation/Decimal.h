#pragma once
// Exact decimal number for every money computation: coefficient x 10^exponent with a 128-bit
// coefficient of at most 36 significant digits. Amounts, prices and their products stay exact;
// only values beyond 36 significant digits are rounded (half away from zero) to fit.

#include <compare>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class Decimal {
public:
    static constexpr int kPrecision = 36;   // significant digits kept
    static constexpr int kMaxExponent = 9999;  // texts with larger exponents are refused

    constexpr Decimal() = default;
    template <std::integral T>
    constexpr explicit Decimal(T value) : m_coefficient(value) {}
    template <std::floating_point T>
    Decimal(T) = delete;  // doubles go through fromDouble and their shortest text

    // The value that the double's shortest round-trip text names; NaN and infinities give 0.
    static Decimal fromDouble(double value);
    // [+|-]digits[.digits][e[+|-]digits], also ".5" and "5."; nothing else, no blanks.
    static std::optional<Decimal> fromText(std::string_view text);
    // coefficient x 10^exponent, e.g. fromParts(-1, -3) is -0.001.
    static Decimal fromParts(long long coefficient, int exponent);

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // The same coefficient and exponent, so the same text too (1.5 and 1.50 are equal, not identical).
    bool isIdenticalTo(const Decimal& other) const
    {
        return m_coefficient == other.m_coefficient && m_exponent == other.m_exponent;
    }
    bool isZero() const { return m_coefficient == 0; }
    bool isNegative() const { return m_coefficient < 0; }
    Decimal abs() const { return isNegative() ? -*this : *this; }

    // Rounded half away from zero to `places` decimals (negative places count as 0).
    Decimal rounded(int places) const;
    // Fixed notation with exactly `places` decimals after rounding as above: "-1234.50".
    // A value that rounds to zero is written without a sign.
    std::string toFixed(int places) const;
    // The same into `out`; returns the length needed and writes only when it fits `capacity`.
    std::size_t writeFixed(char* out, std::size_t capacity, int places) const;
    // Shortest plain text without exponent or trailing zeros: "1.5", "-0.003", "1200".
    std::string toString() const;
    // The same into `out`; returns the length needed and writes only when it fits `capacity`.
    std::size_t writeText(char* out, std::size_t capacity) const;
    // The nearest double.
    double toDouble() const;
    // Digits of the plain text of the absolute value, counted without making it: those before
    // the point (0 below 1) and the significant ones (0 for zero).
    struct Digits {
        int integer = 0;
        int significant = 0;
    };
    Digits digits() const;

private:
    using Int = __int128;
    constexpr Decimal(Int coefficient, int exponent) : m_coefficient(coefficient), m_exponent(exponent) {}
    static Decimal fitted(Int coefficient, int exponent);
    Decimal atExponent(int exponent) const;  // rounds when the exponent grows

    Int m_coefficient = 0;
    int m_exponent = 0;
};
