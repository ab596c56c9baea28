/*
 * Decimal arithmetic on a signed 128-bit coefficient times a power of ten, so an amount such as
 * 0.1 is held exactly. Text and doubles are parsed into that pair; sums and products are computed
 * on the raw integers and then brought back within the precision. Every step that drops digits
 * rounds half away from zero. Values are not kept in one normal form: 1.5 and 1.50 may have
 * different coefficients, so comparison and output align or strip them first.
 */
#include "foundation/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

using UInt = unsigned __int128;
using Int = __int128;

// Holds 10^0 to 10^38, and 10^38 is the largest power of ten that fits a signed 128-bit integer.
// Indexes into the table must stay within 0 to 38.
constexpr std::array<UInt, 39> makePowers()
{
    std::array<UInt, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}
constexpr std::array<UInt, 39> kPow10 = makePowers();
constexpr UInt kLimit = kPow10[Decimal::kPrecision];  // coefficients stay below this

// Negating in the unsigned type avoids signed overflow for the most negative value.
UInt magnitude(Int v) { return v < 0 ? UInt(0) - UInt(v) : UInt(v); }

// Zero has no digits here: 0 gives 0, 999 gives 3 and 1000 gives 4. The bound on n keeps the
// look-up inside the table.
int digitCount(UInt v)
{
    int n = 0;
    while (n < 39 && v >= kPow10[n])
        ++n;
    return n;
}

// v / 10^d, rounded half away from zero. Coefficients are far below 10^38, so d > 38 gives 0.
Int roundDivide(Int v, int d)
{
    if (d <= 0)
        return v;
    if (d > 38)
        return 0;
    // Dividing the magnitude and restoring the sign at the end makes rounding symmetric: 25 and
    // -25 divided by 10 leave remainder 5 and give 3 and -3.
    const UInt m = magnitude(v);
    UInt q;
    UInt r;
    // 10^19 is the largest power of ten that fits 64 unsigned bits.
    if (d <= 19 && m <= UINT64_MAX) {  // 64-bit division is many times cheaper
        const std::uint64_t p = std::uint64_t(kPow10[d]);
        q = std::uint64_t(m) / p;
        r = std::uint64_t(m) % p;
    } else {
        q = m / kPow10[d];
        r = m % kPow10[d];
    }
    if (r >= kPow10[d] / 2)
        ++q;
    return v < 0 ? -Int(q) : Int(q);
}

// Writes the decimal digits of v (at least one) and returns their count.
int writeDigits(UInt v, char* out)
{
    char tmp[40];
    int n = 0;
    if (v <= UINT64_MAX) {
        std::uint64_t w = std::uint64_t(v);
        do {
            tmp[n++] = char('0' + w % 10);
            w /= 10;
        } while (w != 0);
    } else {
        // Split off the low 19 digits so that both loops run on 64-bit numbers; the high part
        // stays below 2^64 because coefficients stay below 10^38.
        const UInt split = kPow10[19];
        std::uint64_t low = std::uint64_t(v % split);
        std::uint64_t high = std::uint64_t(v / split);
        // Runs exactly 19 times so that zeros inside the number survive. For 2 x 10^19 + 5 the low
        // part is 5, written as 5 and eighteen zeros, before the high part adds the 2.
        for (int i = 0; i < 19; ++i) {
            tmp[n++] = char('0' + low % 10);
            low /= 10;
        }
        do {
            tmp[n++] = char('0' + high % 10);
            high /= 10;
        } while (high != 0);
    }
    for (int i = 0; i < n; ++i)
        out[i] = tmp[n - 1 - i];
    return n;
}

} // namespace

Decimal Decimal::fitted(Int coefficient, int exponent)
{
    // A loop, because rounding can carry into a new digit. If the precision were three digits,
    // 9996 would round to 1000, still too long, and a second pass would make it 100 with the
    // exponent raised by 2 in all.
    while (magnitude(coefficient) >= kLimit) {
        const int excess = digitCount(magnitude(coefficient)) - kPrecision;
        coefficient = roundDivide(coefficient, excess);
        exponent += excess;
    }
    return Decimal(coefficient, coefficient == 0 ? 0 : exponent);
}

Decimal Decimal::fromParts(long long coefficient, int exponent)
{
    return fitted(coefficient, exponent);
}

Decimal Decimal::fromDouble(double value)
{
    // Infinities and NaN have no decimal form and become zero.
    if (!std::isfinite(value))
        return Decimal();
    // Scientific form: the plain form may spell out all digits of a large integral double.
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (ec != std::errc())
        return Decimal();
    // Without a given precision to_chars writes the shortest digits that read back as the same
    // double, so 0.1 arrives as "1e-01" and becomes coefficient 1, exponent -1, not the long
    // binary expansion.
    return fromText(std::string_view(buf, std::size_t(end - buf))).value_or(Decimal());
}

// Accepts an optional sign, digits with at most one point, and an optional exponent; spaces or
// trailing characters give nullopt. "-12.50e1" collects coefficient 1250 with shift -2, adds the
// exponent 1 and ends as -1250 x 10^-1. Both ".5" and "5." are valid, but at least one digit is
// needed.
std::optional<Decimal> Decimal::fromText(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    UInt coefficient = 0;
    int significant = 0;
    long long shift = 0;  // exponent that the kept digits imply
    bool seenDigit = false;
    bool seenPoint = false;
    bool dropped = false;
    bool roundUp = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9')
            break;
        seenDigit = true;
        const int digit = c - '0';
        if (significant < kPrecision) {
            coefficient = coefficient * 10 + UInt(digit);
            // Leading zeros use up no precision, though those after the point still lower the
            // shift: "0.005" gives coefficient 5 and shift -3.
            if (coefficient != 0)
                ++significant;
            if (seenPoint)
                --shift;
        } else {
            // Half away from zero needs only the first dropped digit.
            if (!dropped)
                roundUp = digit >= 5;
            dropped = true;
            // A dropped digit before the point still carries a place value, so the exponent grows;
            // one after the point changes nothing.
            if (!seenPoint)
                ++shift;
        }
    }
    if (!seenDigit)
        return std::nullopt;

    long long exponentPart = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t digitsStart = i;
        for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Accumulation stops once the limit is passed, so a long exponent cannot overflow. Its
            // remaining digits are still consumed, and the check below rejects it.
            if (exponentPart <= kMaxExponent)
                exponentPart = exponentPart * 10 + (text[i] - '0');
        }
        if (i == digitsStart || exponentPart > kMaxExponent)
            return std::nullopt;
        if (negativeExponent)
            exponentPart = -exponentPart;
    }
    if (i != n)
        return std::nullopt;

    // Rounding up a coefficient made all of nines gives exactly the limit, a power of ten, so
    // dividing by 10 loses nothing.
    if (roundUp && ++coefficient == kLimit) {
        coefficient /= 10;
        ++shift;
    }
    // Zero drops its sign and exponent, so "-0.00" equals a default value.
    if (coefficient == 0)
        return Decimal();
    const long long exponent = shift + exponentPart;
    if (exponent > 2 * kMaxExponent || exponent < -2 * kMaxExponent)
        return std::nullopt;
    const Int signedCoefficient = negative ? -Int(coefficient) : Int(coefficient);
    return Decimal(signedCoefficient, int(exponent));
}

Decimal Decimal::operator-() const
{
    return Decimal(-m_coefficient, m_exponent);
}

// Raising the exponent rounds, lowering it multiplies exactly: 125 x 10^-2 becomes 13 at exponent
// -1 and 1250 at -3. When lowering, the caller must make sure that the difference stays within the
// power table and the product fits 128 bits.
Decimal Decimal::atExponent(int exponent) const
{
    if (exponent >= m_exponent)
        return Decimal(roundDivide(m_coefficient, exponent - m_exponent), exponent);
    return Decimal(m_coefficient * Int(kPow10[m_exponent - exponent]), exponent);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    // A zero may carry an exponent left by rounding; returning early keeps it from influencing the
    // alignment of the other operand.
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    const Decimal& high = a.m_exponent >= b.m_exponent ? a : b;
    const Decimal& low = a.m_exponent >= b.m_exponent ? b : a;
    // Align on the smaller exponent as far as the larger operand keeps within the precision;
    // beyond that the smaller operand is rounded to the common exponent.
    const int room = Decimal::kPrecision - digitCount(magnitude(high.m_coefficient));
    const int shift = high.m_exponent - low.m_exponent;
    // For 1.5 + 0.25 the shift is 1 and there is room, so both go to exponent -2 and 150 + 25
    // gives 175. With too little room, the larger operand is scaled up to the full precision and
    // the smaller one loses its last digits.
    const int exponent = shift <= room ? low.m_exponent : high.m_exponent - room;
    const Decimal::Int sum =
        high.atExponent(exponent).m_coefficient + low.atExponent(exponent).m_coefficient;
    return Decimal::fitted(sum, exponent);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Decimal x = a;
    Decimal y = b;
    int dx = digitCount(magnitude(x.m_coefficient));
    int dy = digitCount(magnitude(y.m_coefficient));
    // A product has at most as many digits as its factors together, so 38 between them keeps it
    // below 10^38.
    if (dx + dy > 38) {
        // The product would not fit 128 bits: drop trailing zeros, then round the operands to
        // 38 digits between them (only for values far beyond money).
        for (Decimal* v : {&x, &y}) {
            while (v->m_coefficient != 0 && v->m_coefficient % 10 == 0) {
                v->m_coefficient /= 10;
                ++v->m_exponent;
            }
        }
        dx = digitCount(magnitude(x.m_coefficient));
        dy = digitCount(magnitude(y.m_coefficient));
        if (dx + dy > 38) {
            if (dx > 19) {
                // With 30 digits in each, x is cut to 19 and y then loses 19 + 30 - 38 = 11,
                // leaving 19. If y is short, x keeps more: 25 and 15 digits leave x with 23.
                const int keep = std::max(19, 38 - dy);
                x = x.atExponent(x.m_exponent + dx - keep);
                // Counted again because rounding may have carried into an extra digit, which y
                // then has to give up.
                dx = digitCount(magnitude(x.m_coefficient));
            }
            if (dx + dy > 38)
                y = y.atExponent(y.m_exponent + dx + dy - 38);
        }
    }
    return Decimal::fitted(x.m_coefficient * y.m_coefficient, x.m_exponent + y.m_exponent);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    const int sa = (a.m_coefficient > 0) - (a.m_coefficient < 0);
    const int sb = (b.m_coefficient > 0) - (b.m_coefficient < 0);
    if (sa != sb || sa == 0)
        return sa <=> sb;
    // Digit count plus exponent places the leading digit: 95 scores 2 + 0 and 1 x 10^2 scores 1 +
    // 2, so the second is larger without any scaling.
    const int da = digitCount(magnitude(a.m_coefficient));
    const int db = digitCount(magnitude(b.m_coefficient));
    // Same sign: the order of magnitudes decides first.
    std::strong_ordering order = (da + a.m_exponent) <=> (db + b.m_exponent);
    if (order == 0) {
        // With equal scores, scaling to the smaller exponent makes neither coefficient longer than
        // the longer of the two, so it cannot overflow. 15 x 10^-1 and 150 x 10^-2 both become 150
        // and compare equal.
        const int exponent = std::min(a.m_exponent, b.m_exponent);
        order = magnitude(a.atExponent(exponent).m_coefficient)
            <=> magnitude(b.atExponent(exponent).m_coefficient);
    }
    // For two negative numbers the larger magnitude is the smaller value, so the order is
    // reversed.
    if (sa < 0)
        return 0 <=> order;
    return order;
}

Decimal Decimal::rounded(int places) const
{
    if (places < 0)
        places = 0;
    // A value with no more decimals than asked is returned unchanged, without padding zeros.
    if (m_exponent >= -places)
        return *this;
    return atExponent(-places);
}

// Returns the length the text needs and writes nothing when that exceeds the capacity, so a caller
// can retry with a larger buffer. No terminating null is added.
std::size_t Decimal::writeFixed(char* out, std::size_t capacity, int places) const
{
    if (places < 0)
        places = 0;
    // Rounding comes before the sign is taken, so -0.004 at two places prints "0.00" without a
    // minus.
    Decimal r = rounded(places);
    if (r.m_coefficient == 0)
        r.m_exponent = 0;
    char digits[40];
    const int count = writeDigits(magnitude(r.m_coefficient), digits);
    const bool negative = r.m_coefficient < 0;

    // The digits stand for digits x 10^exponent; lay them out around the decimal point.
    const int exponent = r.m_exponent;
    const int fractionDigits = exponent < 0 ? -exponent : 0;  // taken from `digits`
    // For 5 x 10^-3 at four places there is one digit but three fraction digits, so none is left
    // for the integer part: "0.", two zeros, the 5 and one padding zero give "0.0050".
    const int integerFromDigits = count > fractionDigits ? count - fractionDigits : 0;
    const std::size_t integerLength =
        integerFromDigits == 0 ? 1 : std::size_t(integerFromDigits) + (exponent > 0 ? exponent : 0);
    const std::size_t needed = (negative ? 1 : 0) + integerLength + (places > 0 ? 1 + places : 0);
    if (needed > capacity)
        return needed;

    char* p = out;
    if (negative)
        *p++ = '-';
    if (integerFromDigits == 0) {
        *p++ = '0';
    } else {
        for (int i = 0; i < integerFromDigits; ++i)
            *p++ = digits[i];
        for (int i = 0; i < exponent; ++i)
            *p++ = '0';
    }
    if (places > 0) {
        *p++ = '.';
        for (int i = count; i < fractionDigits; ++i)  // zeros between the point and the digits
            *p++ = '0';
        for (int i = integerFromDigits; i < count; ++i)
            *p++ = digits[i];
        for (int i = fractionDigits; i < places; ++i)
            *p++ = '0';
    }
    return needed;
}

std::string Decimal::toFixed(int places) const
{
    char buf[96];
    const std::size_t needed = writeFixed(buf, sizeof buf, places);
    // A result longer than the stack buffer was only measured, so it is written again into a
    // string of the exact size.
    if (needed <= sizeof buf)
        return std::string(buf, needed);
    std::string text(needed, '\0');
    writeFixed(text.data(), needed, places);
    return text;
}

std::size_t Decimal::writeText(char* out, std::size_t capacity) const
{
    // Zero must leave here: the loops below strip trailing zeros and would never end on a
    // coefficient of 0.
    if (isZero()) {
        if (capacity >= 1)
            *out = '0';
        return 1;
    }
    Decimal v = *this;
    const UInt m = magnitude(v.m_coefficient);
    if (m <= UINT64_MAX) {
        // The usual amounts: 64-bit steps instead of 128-bit divisions.
        std::uint64_t w = std::uint64_t(m);
        while (w % 10 == 0) {
            w /= 10;
            ++v.m_exponent;
        }
        v.m_coefficient = v.m_coefficient < 0 ? -Int(w) : Int(w);
    } else {
        while (v.m_coefficient % 10 == 0) {
            v.m_coefficient /= 10;
            ++v.m_exponent;
        }
    }
    // The places asked for equal the decimals left after stripping, so nothing is rounded: 1.50
    // prints "1.5", and 12 x 10^2 prints "1200".
    return v.writeFixed(out, capacity, v.m_exponent < 0 ? -v.m_exponent : 0);
}

std::string Decimal::toString() const
{
    char buf[96];
    const std::size_t needed = writeText(buf, sizeof buf);
    if (needed <= sizeof buf)
        return std::string(buf, needed);
    std::string text(needed, '\0');
    writeText(text.data(), needed);
    return text;
}

Decimal::Digits Decimal::digits() const
{
    if (isZero())
        return {};
    UInt m = magnitude(m_coefficient);
    int exponent = m_exponent;
    if (m <= UINT64_MAX) {
        std::uint64_t w = std::uint64_t(m);
        while (w % 10 == 0) {
            w /= 10;
            ++exponent;
        }
        m = w;
    } else {
        while (m % 10 == 0) {
            m /= 10;
            ++exponent;
        }
    }
    const int significant = digitCount(m);
    // The first number counts digits before the point, the second the significant digits without
    // trailing zeros: 1200 gives 4 and 2, 12.5 gives 2 and 3, 0.05 gives 0 and 1.
    return {std::max(0, significant + exponent), significant};
}

double Decimal::toDouble() const
{
    if (m_coefficient == 0)
        return 0.0;
    // Both operands exact in binary: one multiplication or division rounds correctly.
    static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const UInt m = magnitude(m_coefficient);
    // Integers below 2^53 and powers of ten up to 10^22 are exact doubles, so 125 x 10^-2 is 125 /
    // 100 with a single rounding. Other values go through text such as "-123e45", which from_chars
    // rounds correctly.
    if (m < (UInt(1) << 53) && m_exponent >= -22 && m_exponent <= 22) {
        const double c = double(std::uint64_t(m));
        const double v = m_exponent >= 0 ? c * kExact[m_exponent] : c / kExact[-m_exponent];
        return m_coefficient < 0 ? -v : v;
    }
    char buf[64];
    char* p = buf;
    if (m_coefficient < 0)
        *p++ = '-';
    p += writeDigits(m, p);
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, m_exponent).ptr;
    double v = 0.0;
    const auto [end, ec] = std::from_chars(buf, p, v);
    if (ec == std::errc::result_out_of_range) {
        // Overflow gives an infinity, underflow zero, as the nearest values do.
        const bool huge = m_exponent > 0;
        // from_chars leaves its result untouched when out of range, so the value is set here. The
        // sign of the exponent is enough to decide, because a coefficient below 10^38 cannot
        // overflow a double by itself.
        v = huge ? HUGE_VAL : 0.0;
        return m_coefficient < 0 ? -v : v;
    }
    return v;
}
