/*
 * Runs a table of pictures and values through FormatNumberPicture and compares the text.
 */
#include "report/NumberPicture.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberPicture, FormatsAsTheDesignerOffersThem)
{
    struct Case {
        const char* picture;
        const char* value;
        const char* expected;
    };
    // Halves round away from zero (2.5 to 3, -2.5 to -3), a value rounded to zero loses its sign,
    // the sign stands before a currency mark, and an empty picture drops trailing zeros, so
    // 1234.50 gives 1234.5.
    const Case cases[] = {
        {"0,.00", "1234.5", "1,234.50"},
        {"0", "1234.5", "1235"},
        {"0", "2.5", "3"},
        {"0", "-2.5", "-3"},
        {"0.0", "1.25", "1.3"},
        {"0.00", "3.456", "3.46"},
        {"0.00", "-0.004", "0.00"},
        {"0,.000", "-1234567.0005", "-1,234,567.001"},
        {"0,.0000", "12.5", "12.5000"},
        {"0,.00", "999.995", "1,000.00"},
        {"0.########", "3.5", "3.5"},
        {"0.########", "7", "7"},
        {"#.##", "0.5", ".5"},
        {"#,##0", "1234567", "1,234,567"},
        {"0.00元", "2", "2.00元"},
        {"￥0.00", "-3", "-￥3.00"},
        {"'No.'0", "12", "No.12"},
        {"", "1234.50", "1234.5"},
        {"", "-0.1", "-0.1"},
    };
    for (const Case& c : cases) {
        // The dereference needs text that parses, so a new row must hold a valid number.
        const Decimal value = *Decimal::fromText(c.value);
        EXPECT_EQ(FormatNumberPicture(QString::fromUtf8(c.picture), value), QString::fromUtf8(c.expected))
            << c.picture << " " << c.value;
    }
}

}  // namespace
