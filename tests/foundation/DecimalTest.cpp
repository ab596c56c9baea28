/*
 * Pins down the behaviour of Decimal: reading text and doubles, exact arithmetic, ordering,
 * rounding and writing back. Most tests build their values from text through D and compare either
 * the value or its printed form. The two differ: equality ignores trailing zeros, so 1.10 equals
 * 1.1, while toString gives the shortest text and toFixed a set number of places. Results are
 * exact up to 36 significant digits, and beyond that the tests fix how the excess is rounded.
 */
#include "foundation/Decimal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// An unreadable text is recorded as a failure, and the test then goes on with a default Decimal
// instead of reading an empty optional.
Decimal D(const char* text)
{
    const std::optional<Decimal> value = Decimal::fromText(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

} // namespace

TEST(Decimal, ReadsTextsExactly)
{
    const struct {
        const char* text;
        const char* shortest;
    } cases[] = {
        {"0", "0"},
        {"-0.000", "0"},
        {"+12", "12"},
        {"1.50", "1.5"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0.003", "-0.003"},
        {"1.2e3", "1200"},
        {"125E-2", "1.25"},
        {"0012.3400", "12.34"},
        {"1e-7", "0.0000001"},
        // 37 significant digits: the 37th is rounded half away from zero.
        {"1234567890123456789012345678901234565", "1234567890123456789012345678901234570"},
        {"-0.1234567890123456789012345678901234565", "-0.123456789012345678901234567890123457"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.text).toString(), c.shortest) << c.text;
}

TEST(Decimal, RefusesWhatIsNoNumber)
{
    // The last two texts are well formed but refused for the size of their exponents, while an
    // exponent of 400 is still accepted in other tests.
    for (const char* text : {"", "-", "+", ".", "-.", "1e", "1e+", "1.2.3", " 1", "1 ", "abc", "1,5",
                             "0x10", "inf", "nan", "--1", "1e10000", "1e-10000"})
        EXPECT_FALSE(Decimal::fromText(text).has_value()) << text;
}

TEST(Decimal, TakesDoublesAtTheirShortestText)
{
    EXPECT_EQ(Decimal::fromDouble(0.1).toString(), "0.1");
    EXPECT_EQ(Decimal::fromDouble(0.30000000000000004).toString(), "0.30000000000000004");
    EXPECT_EQ(Decimal::fromDouble(2.675).toFixed(2), "2.68");  // the binary value lies below 2.675
    EXPECT_EQ(Decimal::fromDouble(-1.5e-7).toString(), "-0.00000015");
    EXPECT_EQ(Decimal::fromDouble(1e300).toString(), "1" + std::string(300, '0'));
    // Large integral doubles too: not the 20 digits of their binary value.
    EXPECT_EQ(Decimal::fromDouble(7.911507892829834e19).toString(), "79115078928298340000");
    EXPECT_TRUE(Decimal::fromDouble(-0.0).isZero());
    // Values that are not finite become zero; the caller gets no error.
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::quiet_NaN()).isZero());
    EXPECT_TRUE(Decimal::fromDouble(-std::numeric_limits<double>::infinity()).isZero());

    // Converting to Decimal and back must return the identical double, even at the extremes:
    // 5e-324 is the smallest positive double and 1.7976931348623157e308 the largest finite one.
    for (double x : {0.1, 2.675, -1234567.89, 1e-300, 5e-324, 1.7976931348623157e308, 123456789.125,
                     9007199254740993.0, 0.000123})
        EXPECT_EQ(Decimal::fromDouble(x).toDouble(), x) << x;
    EXPECT_EQ(D("1e400").toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(D("-1e-400").toDouble(), 0.0);
}

TEST(Decimal, ArithmeticIsExact)
{
    EXPECT_EQ(Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2), D("0.3"));
    EXPECT_EQ(D("125") - D("125.3"), D("-0.3"));
    EXPECT_EQ(D("10.333") * D("1.5"), D("15.4995"));
    EXPECT_EQ(D("123.456") * D("0.05"), D("6.1728"));
    EXPECT_EQ(D("-2.5") * D("-4"), Decimal(10));
    EXPECT_EQ(-D("1.25"), D("-1.25"));
    EXPECT_EQ(D("-7.5").abs(), D("7.5"));
    EXPECT_EQ(Decimal(5), D("5.000"));
    // A zero result carries no leftover decimals from its operands: it prints as 0, not 0.0000.
    EXPECT_EQ((D("0.000") * D("12.5")).toString(), "0");
    EXPECT_EQ((D("1.25") - D("1.250")).toString(), "0");

    // Adding the binary double 0.01 a thousand times would drift. Here each term is converted to
    // exactly 0.01 first, so the sum is exactly 10.
    Decimal sum;
    for (int i = 0; i < 1000; ++i)
        sum += Decimal::fromDouble(0.01);
    EXPECT_EQ(sum, Decimal(10));
}

TEST(Decimal, KeepsThirtySixDigitsWhenMagnitudesAreFarApart)
{
    // 1e30 + 0.000006 needs 37 digits: the small part rounds to the 36th digit.
    EXPECT_EQ((D("1e30") + D("0.000006")).toString(), "1" + std::string(29, '0') + "0.00001");
    // 1e30 takes 31 digits, which leaves five decimals: 0.000004 rounds down to nothing, where
    // 0.000006 above became 0.00001.
    EXPECT_EQ((D("1e30") + D("0.000004")).toString(), "1" + std::string(30, '0'));
    EXPECT_EQ(D("1e-30") + D("1e30"), D("1e30"));

    // Products beyond 38 digits round their operands instead of overflowing.
    const Decimal big = D("123456789012345678901234567890.123456");
    // The full product has more digits than are kept, so only the ratio to the expected value is
    // checked, within a tolerance.
    EXPECT_NEAR((big * big).toDouble() / 1.524157875323883e58, 1.0, 1e-12);
    EXPECT_EQ(D("1000000000000000000000000000000") * D("1000000000000000000000000000000"), D("1e60"));
}

TEST(Decimal, OrdersByValue)
{
    // Must stay strictly ascending without equal values, because the comparison of the indexes
    // supplies the expected result for every pair, in both directions and against itself.
    const char* ascending[] = {"-1e20", "-12.5", "-12.49", "-0.001", "0", "0.0001", "0.1", "0.10001",
                               "9.99", "10", "1e20"};
    for (std::size_t i = 0; i < std::size(ascending); ++i) {
        for (std::size_t j = 0; j < std::size(ascending); ++j)
            EXPECT_EQ(D(ascending[i]) <=> D(ascending[j]), i <=> j) << ascending[i] << " " << ascending[j];
    }
    EXPECT_EQ(D("1.10"), D("1.1"));
    EXPECT_EQ(D("0e5"), D("-0.00"));
}

TEST(Decimal, RoundsHalvesAwayFromZero)
{
    // Among the edge cases, a negative number of places acts like zero places (1.5 at -3 gives 2),
    // a negative value that rounds to zero loses its sign, and a carry may lengthen the integer
    // part, as 999.995 becomes 1000.00.
    const struct {
        const char* value;
        int places;
        const char* fixed;
    } cases[] = {
        {"2.5", 0, "3"},           {"-2.5", 0, "-3"},        {"2.4999", 0, "2"},
        {"1.005", 2, "1.01"},      {"-1.005", 2, "-1.01"},   {"0.125", 2, "0.13"},
        {"-0.001", 2, "0.00"},     {"-0.4", 0, "0"},         {"999.995", 2, "1000.00"},
        {"1.5", -3, "2"},          {"12", 3, "12.000"},      {"1e3", 1, "1000.0"},
        {"0.00000123", 8, "0.00000123"}, {"5e-40", 2, "0.00"}, {"1.23456789012345678901", 20,
                                                                 "1.23456789012345678901"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.value).toFixed(c.places), c.fixed) << c.value << " at " << c.places;
        EXPECT_EQ(D(c.value).rounded(c.places), D(c.fixed)) << c.value << " at " << c.places;
    }
    // One digit, the point and 400 zeros: the padding is not limited to the 36 digits of
    // precision.
    EXPECT_EQ(D("7").toFixed(400).size(), 402u);
}

TEST(Decimal, CountsTheDigitsOfItsPlainText)
{
    // A lone zero before the point does not count as an integer digit, so 0.003 has 0. Trailing
    // zeros are not significant but inner ones are: 1200 has 2 significant digits, 100.5 has 4.
    const struct {
        const char* text;
        int integer;
        int significant;
    } cases[] = {
        {"0", 0, 0},       {"-0.00", 0, 0},     {"7", 1, 1},         {"-12.50", 2, 3},
        {"0.003", 0, 1},   {"1200", 4, 2},      {"1.2e20", 21, 2},   {"100.5", 3, 4},
        {"123456789012345678901234567890123456", 36, 36},
    };
    for (const auto& c : cases) {
        const Decimal::Digits digits = D(c.text).digits();
        EXPECT_EQ(digits.integer, c.integer) << c.text;
        EXPECT_EQ(digits.significant, c.significant) << c.text;
    }
}

TEST(Decimal, WritesItsTextIntoABufferOnlyWhenItFits)
{
    for (const char* text : {"0", "-0.003", "1200", "-123456789012345678901234567890.123456"}) {
        const std::string shortest = D(text).toString();
        char buffer[64];
        // ASSERT stops the test here on a wrong length, since the next line reads that many
        // characters from the buffer.
        ASSERT_EQ(D(text).writeText(buffer, sizeof buffer), shortest.size()) << text;
        EXPECT_EQ(std::string(buffer, shortest.size()), shortest);
        char small[2] = {'x', 'x'};
        if (shortest.size() > sizeof small) {
            // The full length comes back even when the buffer is too small, so a caller must
            // compare it with the buffer size before using the contents.
            EXPECT_EQ(D(text).writeText(small, sizeof small), shortest.size()) << text;
            EXPECT_EQ(std::string(small, 2), "xx") << "nothing written when it does not fit";
        }
    }
}
