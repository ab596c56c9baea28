/*
 * Covers money as text and as number: reading typed amounts, rounding by named modes, writing
 * grouped amounts and spelling them in Chinese capitals. Text that is no number reads as zero.
 * Rounding and formatting are tried with doubles and with Decimal, the latter for values that a
 * double cannot hold exactly. The capital texts are checked from the single digit through the
 * four-digit group up to whole amounts, along with the cases that show a box.
 */
#include "foundation/Money.h"
#include "support/ScriptedPresenter.h"

#include <gtest/gtest.h>
#include <string>

TEST(MoneyTextToFloat, ReadsMoneyTexts)
{
    // Commas are dropped wherever they stand, but a blank between digits makes the whole text 0.
    // Everything up to the first ￥ goes, so 金额￥ 12 leaves 12, while ￥1￥2 leaves 1￥2, which is no
    // number.
    const struct {
        QString text;
        double value;
    } cases[] = {
        {" 1,234,567.89 ", 1234567.89},
        {"￥1,234.50", 1234.5},
        {"金额￥ 12", 12},          // everything up to the sign goes
        {"￥1￥2", 0},              // only the first sign goes
        {"-1,234.5", -1234.5},
        {"+7", 7},
        {"1e3", 1000},
        {",5,", 5},
        {"\t0.30000000000000004\n", 0.30000000000000004},
        {"", 0},
        {"   ", 0},
        {"￥", 0},
        {"abc", 0},
        {"12abc", 0},
        {"1 234", 0},
        {"１２", 0},                // full-width digits are no number
        {"inf", 0},
        {"nan", 0},
        {"1e400", 0},               // beyond a double
        {QString(500, u'9'), 0},    // over-long: beyond a double as well
        {"0." + QString(400, u'0') + "1", 0},  // below every double
        {"0." + QString(200, u'0') + "1", 1e-201},
    };
    // The comparison is exact, with no tolerance, so the reader has to arrive at the very double
    // the literal stands for.
    for (const auto& c : cases)
        EXPECT_EQ(MoneyTextToFloat(c.text), c.value) << c.text.toStdString();
}

TEST(RoundByMode, RoundsAsTheModeNamesRead)
{
    // The named modes fit one pattern: round to one digit more than asked, add an offset in that
    // digit, then round halves away from zero. The offset is -1 for 五舍六入, +1 for 三舍四入, +2 for 二舍三入
    // and +3 for 一舍二入. With two decimals, 五舍六入 turns 1.236 into 1.235 and so 1.24, but 1.235 into
    // 1.234 and so 1.23.
    const struct {
        int decimals;
        const char* mode;
        double value;
        const char* text;
    } cases[] = {
        {2, "", 1.234, "1.23"},
        {2, "四舍五入", 1.236, "1.24"},
        {2, "四舍五入", 2.675, "2.68"},
        {2, "五舍六入", 1.235, "1.23"},
        {2, "五舍六入", 1.236, "1.24"},  // exact half after the offset: away from zero
        {2, "五舍六入", 2.346, "2.35"},
        {2, "五舍六入", 1.237, "1.24"},
        {2, "五舍六入", 1.2355, "1.24"},  // the first step gives 1.236
        {2, "五舍六入", -1.234, "-1.24"},
        {2, "三舍四入", 1.233, "1.23"},
        {2, "三舍四入", 1.234, "1.24"},
        {2, "三舍四入", 1.235, "1.24"},
        {2, "二舍三入", 1.232, "1.23"},
        {2, "二舍三入", 1.233, "1.24"},
        {2, "二舍三入", 1.234, "1.24"},
        {2, "一舍二入", 1.231, "1.23"},
        {2, "一舍二入", 1.232, "1.24"},
        {2, "一舍二入", 1.233, "1.24"},
        {1, "三舍四入", -0.14, "-0.1"},   // the offset is added to the signed value
        {0, "", 2.5, "3"},
        {0, "五舍六入", 2.5, "2"},
        {0, "五舍六入", 2.6, "3"},
        {0, "五舍六入", 2.7, "3"},
        {7, "五舍六入", 0.12345675, "0.1234567"},
        {7, "五舍六入", 0.12345677, "0.1234568"},
        {9, "一舍二入", 0.0000000012, "0.000000002"},
        {12, "", 1.5, "2"},              // decimals outside 1..9 count as 0
        {-3, "", 1234.5, "1235"},
        {10, "五舍六入", 2.5, "2"},
        {2, "五舍五入", 1.236, "1.24"},   // unknown names round plainly
        {2, "五舍六入 ", 1.235, "1.24"},  // names are compared exactly
        {2, "", -0.001, "0.00"},         // no sign on a zero
        {2, "", 0, "0.00"},
        {2, "", 0.30000000000000004, "0.30"},
        {2, "", 999999999999.995, "1000000000000.00"},
    };
    // The double nearest 2.675 lies slightly below it, yet 2.68 is expected, so rounding has to go
    // by the decimal form of the value and not by its binary digits.
    for (const auto& c : cases)
        EXPECT_EQ(RoundByMode(c.decimals, QString::fromUtf8(c.mode), c.value), c.text)
            << c.value << " " << c.mode << " " << c.decimals;

    // The double 1e300 is not exactly a power of ten either; the unbroken zeros again show that
    // the short decimal form is used.
    EXPECT_EQ(RoundByMode(2, "", 1e300), QString("1" + QString(300, u'0') + ".00"));
}

TEST(FormatMoneyText, WritesGroupedMoneyTexts)
{
    // The first argument also picks a style: 1, 2 and 3 pad to that many places, while 10 keeps at
    // most two and drops trailing zeros, so 1234.5 stays 1,234.5. A zero with the sign reads ￥0.00
    // even where the style alone would give 0.
    const struct {
        int decimals;
        bool sign;
        double value;
        const char* text;
    } cases[] = {
        {2, false, 1234.5, "1,234.50"},
        {2, false, 0, "0.00"},
        {2, true, 0, "￥0.00"},
        {2, false, 0.5, "0.50"},
        {2, true, 1234.5, "￥1,234.50"},
        {2, false, 2.675, "2.68"},
        {2, false, 999999.995, "1,000,000.00"},
        {2, false, -0.5, "-0.50"},         // the leading zero stays after the minus sign
        {2, true, -1234.5, "￥-1,234.50"},
        {2, false, -0.001, "0.00"},
        {2, false, 123, "123.00"},
        {1, false, 123, "123.0"},
        {3, false, 1234567, "1,234,567.000"},
        {4, false, 1.23456, "1.2346"},
        {6, false, 1.23456, "1.2346"},     // 5 and above (but 10) work as 4
        {9, true, -0.00005, "￥-0.0001"},
        {0, false, 1234.5, "1,235"},
        {0, false, 0, "0"},
        {0, true, 0, "￥0.00"},
        {0, false, 0.4, "0"},
        {0, true, 12, "￥12"},
        {0, false, -999.5, "-1,000"},
        {10, false, 1234.5, "1,234.5"},
        {10, false, 1234.567, "1,234.57"},
        {10, false, 1234, "1,234"},
        {10, false, 0.001, "0"},
        {10, true, 0, "￥0.00"},
        {10, false, -0.25, "-0.25"},
        {-1, false, 1234.5, "1,235"},      // negative counts as 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMoneyText(c.decimals, c.sign, c.value), QString::fromUtf8(c.text))
            << c.value << " with " << c.decimals;

    const QString huge = FormatMoneyText(2, false, 1e300);
    // There are 301 integer digits, 100 commas between their groups, and three characters for the
    // point and two decimals.
    EXPECT_EQ(huge.size(), 301 + 100 + 3);
    EXPECT_TRUE(huge.startsWith("1,000,000,")) << huge.left(20).toStdString();
}

TEST(FormatMoneyText, ReadsBackThroughMoneyTextToFloat)
{
    // Sign and commas must not change the value: -1234567.891 becomes ￥-1,234,567.89 and reads
    // back as -1234567.89, just like the plain rounded text.
    for (double x : {1234.5, -1234567.891, 0.5, -0.07, 100000000.01, 0.0})
        EXPECT_EQ(MoneyTextToFloat(FormatMoneyText(2, true, x)), MoneyTextToFloat(RoundByMode(2, "", x)))
            << x;
}

TEST(MoneyOnDecimals, ExactValuesStayExact)
{
    // With doubles this sum would not equal 0.3.
    EXPECT_EQ(MoneyTextToDecimal("￥0.1") + MoneyTextToDecimal(" 0.2 "), MoneyTextToDecimal("0.3"));
    EXPECT_EQ(MoneyTextToDecimal("1,234.5678901234567890123"), *Decimal::fromText("1234.5678901234567890123"));
    // A Decimal could be larger, but text beyond a double's range gives zero here too, as it does
    // in MoneyTextToFloat.
    EXPECT_TRUE(MoneyTextToDecimal("1e400").isZero());
    EXPECT_TRUE(MoneyTextToDecimal("x").isZero());

    // 10.33 x 1.5 is 15.495 exactly: plain rounding goes up, "五舍六入" keeps the 5.
    const Decimal product = MoneyTextToDecimal("10.33") * MoneyTextToDecimal("1.5");
    EXPECT_EQ(RoundByMode(2, "", product), "15.50");
    EXPECT_EQ(RoundByMode(2, "五舍六入", product), "15.49");
    EXPECT_EQ(RoundedByMode(2, "五舍六入", product), MoneyTextToDecimal("15.49"));
    EXPECT_EQ(FormatMoneyText(2, true, product * Decimal(1000)), "￥15,495.00");
    EXPECT_EQ(FormatMoneyText(10, false, MoneyTextToDecimal("0.105")), "0.11");
}

TEST(CapitalText, DigitsAndGroups)
{
    EXPECT_EQ(CapitalDigit(0), "零");
    EXPECT_EQ(CapitalDigit(9), "玖");
    EXPECT_EQ(CapitalDigit(10), "");
    EXPECT_EQ(CapitalDigit(-1), "");

    // Zeros before or between other digits shrink to one 零, and trailing zeros vanish: 1005 gives
    // 壹仟零伍 and 0230 gives 零贰佰叁拾. The texts 0 and 0000 give nothing, but 00 and 000 give 零. A fifth
    // character or a non-digit empties the result.
    const struct {
        const char* digits;
        const char* text;
    } groups[] = {
        {"0231", "零贰佰叁拾壹"}, {"0230", "零贰佰叁拾"}, {"1005", "壹仟零伍"}, {"1050", "壹仟零伍拾"},
        {"10", "壹拾"},           {"1234", "壹仟贰佰叁拾肆"}, {"0001", "零壹"}, {"1001", "壹仟零壹"},
        {"9", "玖"},              {"0", ""},                   {"0000", ""},      {"00", "零"},
        {"000", "零"},            {"", ""},                    {"12345", ""},     {"1a", ""},
        {"-1", ""},
    };
    for (const auto& g : groups)
        EXPECT_EQ(CapitalGroupText(g.digits), QString::fromUtf8(g.text)) << g.digits;
}

TEST(CapitalText, IntegerParts)
{
    ScopedPresenter boxes;
    // Digits are grouped in fours from the right: 100230 splits into 10 and 0230, which gives 壹拾,
    // 万 and 零贰佰叁拾.
    const struct {
        const char* digits;
        const char* text;
    } cases[] = {
        {"0", ""},
        {"100000", "壹拾万"},
        {"10005", "壹万零伍"},
        {"100230", "壹拾万零贰佰叁拾"},
        {"10000000", "壹仟万"},
        {"100000000", "壹亿"},              // no "万" for a ten-thousands group of zeros
        {"100000005", "壹亿零伍"},
        {"100050000", "壹亿零伍万"},
        {"123456789012", "壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零壹拾贰"},
        {"", ""},
        {"12a", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitalIntegerText(c.digits), QString::fromUtf8(c.text)) << c.digits;
    EXPECT_TRUE(boxes->boxes.empty());

    // Twelve digits, or three groups, are the limit. A thirteenth shows the box, whereas the
    // malformed texts above give an empty result silently.
    EXPECT_EQ(CapitalIntegerText("1234567890123"), "");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->last().kind, BoxKind::Information);
    EXPECT_EQ(boxes->last().text, "所处理数据超出范围!");
}

TEST(CapitalText, Fractions)
{
    ScopedPresenter boxes;
    // The text starts at the decimal point. A zero before the fen is spoken as 零, and .5 counts as
    // .50.
    EXPECT_EQ(CapitalFractionText(".00"), "");
    EXPECT_EQ(CapitalFractionText(".05"), "零伍分");
    EXPECT_EQ(CapitalFractionText(".50"), "伍角");
    EXPECT_EQ(CapitalFractionText(".55"), "伍角伍分");
    EXPECT_EQ(CapitalFractionText(".5"), "伍角");
    EXPECT_EQ(CapitalFractionText(""), "");
    EXPECT_TRUE(boxes->boxes.empty());

    EXPECT_EQ(CapitalFractionText(".555"), "伍角伍分");  // goes on with the first two digits
    EXPECT_EQ(CapitalFractionText(".x5"), "");
    EXPECT_EQ(boxes->texts(), QStringList({"数据出错", "数据出错"}));
}

TEST(CapitalAmountText, WritesAmounts)
{
    ScopedPresenter boxes;
    // The amount is rounded to two places first, so 0.125 is written as 0.13 and 0.004 as nothing.
    // 整 closes a text that has no fen: 1234.50 ends in 伍角整, 1234.05 in 零伍分.
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"1234.50", "壹仟贰佰叁拾肆元伍角整"},
        {"100230.00", "壹拾万零贰佰叁拾元整"},
        {"1234.05", "壹仟贰佰叁拾肆元零伍分"},
        {"1234.56", "壹仟贰佰叁拾肆元伍角陆分"},
        {"0.5", "伍角整"},
        {"0.05", "零伍分"},
        {"-12.5", "负壹拾贰元伍角整"},
        {"-0.5", "负伍角整"},               // no "元" after "负" below one yuan
        {"-0.05", "负零伍分"},
        {"100000", "壹拾万元整"},
        {"10005", "壹万零伍元整"},
        {"100000000", "壹亿元整"},
        {"￥1,234.50", "壹仟贰佰叁拾肆元伍角整"},
        {"0.125", "壹角叁分"},              // halves away from zero
        {"0.004", ""},
        {" -12.5", "负壹拾贰元伍角整"},     // a minus sign behind blanks still counts
        {"--5", "负伍元整"},
        {"0", ""},
        {"-0", ""},
        {"", ""},
        {"abc", ""},
        {"999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapitalAmountText(QString::fromUtf8(c.amount)), QString::fromUtf8(c.text)) << c.amount;
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST(CapitalAmountText, TooLargeShowsTheBoxAndWritesNothing)
{
    // Writing on with the fraction alone would print 伍角整 for ten trillion yuan.
    ScopedPresenter boxes;
    // Both integer parts have fourteen digits. Each call shows one box, and the negative amount
    // leaves no lone 负 behind.
    EXPECT_EQ(CapitalAmountText("10000000000000.5"), "");
    EXPECT_EQ(CapitalAmountText("-10000000000000"), "");
    EXPECT_EQ(boxes->texts(), QStringList({"所处理数据超出范围!", "所处理数据超出范围!"}));
}
