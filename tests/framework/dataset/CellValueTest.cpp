#include "framework/dataset/CellValue.h"

#include <QDateTime>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

FieldDef money(int scale)
{
    FieldDef def;
    def.name = "M";
    def.kind = FieldKind::Money;
    def.scale = scale;
    return def;
}

CellView cellOf(const char* text) { return {text, static_cast<int>(std::strlen(text)), false}; }

TEST(CellValue, StoredMoneyIsRoundedDecimallyToItsScale)
{
    struct Case {
        const char* stored;
        int scale;
        double expected;
    };
    const Case cases[] = {
        {"1.005", 2, 1.01},       {"-1.005", 2, -1.01},        {"2.675", 2, 2.68},  // binary 2.67499...
        {"12.3450", 4, 12.345},   {"12.34549", 4, 12.3455},    {" 3.5 ", 2, 3.5},
        {"1e3", 2, 1000},         {"0.0049", 2, 0},            {"-0.5", 0, -1},
        {"99999999999999.995", 2, 100000000000000.0},          {"7", 2, 7},
        {"+3.25", 2, 3.25},       {"-0.125", 2, -0.13},         {"5.", 2, 5},
        {".5", 0, 1},             {"123456789012.3456", 4, 123456789012.3456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QVariant value = DecodeCell(money(c.scale), cellOf(c.stored));
        ASSERT_EQ(value.typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(value.toDouble(), c.expected);
    }
}

TEST(CellValue, UnreadableMoneyIsKeptAsItsText)
{
    for (const char* stored : {"abc", "", "1.2.3", "12元"}) {
        SCOPED_TRACE(stored);
        const QVariant value = DecodeCell(money(2), {stored, static_cast<int>(std::strlen(stored)), false});
        EXPECT_EQ(value.typeId(), QMetaType::QString);
        EXPECT_EQ(value.toString(), QString::fromUtf8(stored));
    }
    EXPECT_TRUE(DecodeCell(money(2), CellView{}).isNull());
}

TEST(CellValue, MoneyTextDropsTrailingZeros)
{
    struct Case {
        double value;
        int scale;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 2, "2.5"},
        {3.0, 2, "3"},
        {100.0, 2, "100"},
        {0.0, 2, "0"},
        {-0.001, 2, "0"},  // rounds to zero: no sign
        {-0.005, 2, "-0.01"},
        {1.005, 2, "1.01"},  // the double's shortest text is rounded, not its binary value
        {1234567.891, 2, "1234567.89"},
        {12.345, 4, "12.345"},
        {0.1 + 0.2, 2, "0.3"},
        {1e20, 2, "100000000000000000000"},
        {-1234.5, 1, "-1234.5"},
        {-0.0, 2, "0"},
        {123456789012.3456, 4, "123456789012.3456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ValueText(money(c.scale), c.value), c.expected);
    }
    EXPECT_EQ(ValueText(money(2), std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(ValueText(money(2), 1e300), "1" + QString(300, u'0'));
}

TEST(CellValue, CellTextOfStoredMoney)
{
    // The text a grid cell shows, from the bytes either engine stores.
    struct Case {
        const char* stored;
        int scale;
        const char* expected;
    };
    const Case cases[] = {
        {"12345.6789", 4, "12345.6789"}, {"12345.6700", 4, "12345.67"}, {"2.50", 2, "2.5"},
        {"0.1", 2, "0.1"},               {"-0.004", 2, "0"},            {"1.005", 2, "1.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ValueText(money(c.scale), DecodeCell(money(c.scale), cellOf(c.stored))), c.expected);
    }
}

TEST(CellValue, TypedMoneyIsRoundedTheSameWay)
{
    struct Case {
        QVariant value;
        int scale;
        double expected;
    };
    const Case cases[] = {
        {QVariant(1.005), 2, 1.01},      {QVariant(0.1 + 0.2), 2, 0.3}, {QVariant(5), 2, 5},
        {QVariant("2.675"), 2, 2.68},    {QVariant(" -7.125 "), 2, -7.13},
        {QVariant(qlonglong(123456789)), 2, 123456789},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const QVariant value = NormalizeFieldValue(money(c.scale), c.value);
        ASSERT_EQ(value.typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(value.toDouble(), c.expected);
    }
    EXPECT_EQ(NormalizeFieldValue(money(2), QVariant("x1")).toString(), "x1");
    EXPECT_TRUE(std::isinf(NormalizeFieldValue(money(2), QVariant("inf")).toDouble()));
}

TEST(CellValue, RoundedMoneyTextOfAnyText)
{
    struct Case {
        const char* text;
        int scale;
        double expected;
    };
    const Case cases[] = {
        {"1.005", 2, 1.01}, {"1.004", 2, 1.0}, {"-2.5", 0, -3}, {"1e-3", 2, 0}, {"", 2, 0}, {"abc", 2, 0},
        {"2007-05-03", 2, 0}, {"１２", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(RoundedMoneyText(QString::fromUtf8(c.text), c.scale), c.expected);
    }
}

}  // namespace
