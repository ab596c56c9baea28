/*
 * Checks the rules for numbers, dates and texts before they reach the database, and the sentences
 * shown when one is refused. Typed text is first read as a number and then measured against its
 * column. The same faults are expected from the reading with a sentence, the check without one and
 * the throwing form. The last test maps error codes from the database engine to those sentences,
 * so a refusal reads the same wherever it arises.
 */
#include "foundation/ValueCheck.h"

#include <gtest/gtest.h>

namespace {

// A typed number is the whole text or no number; the lenient reader of drawn figures finds one in
// most of these, which is why it must never read what a user typed.
TEST(ValueCheck, ATypedNumberIsReadWholeOrNotAtAll)
{
    // The rows pin the grammar. A sign may stand before or after the currency sign but not on both
    // sides, and no blank may stand between the parts. Each group after a comma needs exactly
    // three digits, so 12,5 and 1,2345 are refused. Full-width digits and the half-width yen sign
    // are refused as well.
    const struct {
        const char* text;
        const char* value;  // null when refused
    } cases[] = {
        {"125", "125"},          {" 125 ", "125"},         {"￥125", "125"},       {"-￥125", "-125"},
        {"￥-125", "-125"},      {"+￥1.5", "1.5"},        {"1,250.00", "1250"},   {"-1,234,567.5", "-1234567.5"},
        {".5", "0.5"},           {"0.003", "0.003"},       {"1234567", "1234567"}, {"\u3000125\t", "125"},
        {"12￥5", nullptr},      {"abc￥5", nullptr},      {"1 25", nullptr},      {"- 125", nullptr},
        {"￥ 125", nullptr},     {"12,5", nullptr},        {"1,2345", nullptr},    {",125", nullptr},
        {"1,250,00", nullptr},   {"1.250,00", nullptr},    {"-￥-125", nullptr},   {"--125", nullptr},
        {"￥￥125", nullptr},    {"125￥", nullptr},       {"1e2", nullptr},       {"nan", nullptr},
        {"inf", nullptr},        {"1.2.3", nullptr},       {"１２５", nullptr},    {"12元", nullptr},
        {"", nullptr},           {" ", nullptr},           {"-", nullptr},         {"￥", nullptr},
        {".", nullptr},          {"¥125", nullptr},
        // A grouped number's first group holds one to three digits, the first of them not 0.
        {"0,125", nullptr},      {"00,300", nullptr},      {"-0,125", nullptr},    {"￥0,125.5", nullptr},
        {"012,345", nullptr},    {"0,000", nullptr},       {"100,000", "100000"},  {"0", "0"},
        {"007", "7"},            {"0.125", "0.125"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        const std::optional<Decimal> read = ReadTypedNumber(text);
        // Asserted, not just expected, because the next step reads the value and must not do so on
        // an empty result.
        ASSERT_EQ(read.has_value(), c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(read->toString(), c.value);
        }
        // The value check takes the same reading, and refuses by the field's caption.
        EXPECT_EQ(ReadNumber(text, {}, "实交金额").refusal, c.value ? "" : "实交金额是错误的数据");
    }
    // Figures the program drew still read leniently.
    EXPECT_EQ(ReadDecimalText("abc￥5").value_or(Decimal()).toString(), "5");
}

TEST(ValueCheck, NumbersAreReadAsAnEditShowsThemAndCheckedForTheirColumn)
{
    struct Case {
        const char* text;
        ValueColumn column;
        const char* value;  // null when refused
        ValueFault fault;
    };
    // Twenty digits with two after the point leave 18 before it, which is the limit named in the
    // refusal below. An empty ValueColumn sets no such limit, so a number of 21 digits passes
    // there.
    const ValueColumn money{20, 2, 0};
    // Rounding to the column comes before the size check and goes away from zero at the half:
    // 12.345 becomes 12.35 and -0.005 becomes -0.01. Apart from size, 15 significant digits are
    // accepted and 16 refused, while the trailing zeros of a large round number do not count.
    const Case cases[] = {
        {" 12.345 ", money, "12.35", {}},
        {"￥1,234.50", money, "1234.5", {}},
        {"-0.005", money, "-0.01", {}},
        {"0.000", money, "0", {}},
        {"999999999999999", {}, "999999999999999", {}},
        {"100000000000000000000", {}, "100000000000000000000", {}},  // one significant digit
        {"1234567890123456", {}, nullptr, ValueFault::TooManyDigits},
        {"0.1234567890123456", {0, 16, 0}, nullptr, ValueFault::TooManyDigits},
        {"1000000000000000000", money, nullptr, ValueFault::TooLarge},
        {"10000000000000000000000000", money, nullptr, ValueFault::TooLarge},
        {"999999999999999999.995", money, nullptr, ValueFault::TooLarge},  // carried into a 19th digit
        {"", money, nullptr, ValueFault::NotANumber},
        {"nan", money, nullptr, ValueFault::NotANumber},
        {"-inf", money, nullptr, ValueFault::NotANumber},
        {"１２", money, nullptr, ValueFault::NotANumber},
        {"12元", money, nullptr, ValueFault::NotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberReading reading = ReadNumber(QString::fromUtf8(c.text), c.column, "金额");
        if (c.value) {
            EXPECT_EQ(reading.refusal, "");
            EXPECT_EQ(reading.value.toString(), c.value);
        } else {
            // Only the sentence for a number that is too large names a limit, so the other faults
            // pass 0.
            EXPECT_EQ(reading.refusal, ValueFaultText(c.fault, "金额", c.fault == ValueFault::TooLarge ? 18 : 0));
        }
        // The batches' check without a sentence finds the same fault and limit.
        if (const std::optional<Decimal> number = ReadTypedNumber(QString::fromUtf8(c.text))) {
            // Takes a number already read, so texts that are no number at all do not get here.
            const std::optional<NumberFault> fault = NumberFaultOf(*number, c.column);
            ASSERT_EQ(fault.has_value(), c.value == nullptr);
            if (fault) {
                EXPECT_EQ(ValueFaultText(fault->fault, "金额", fault->limit), reading.refusal);
            }
        }
    }
    // The throwing form refuses the same number with an exception in place of a sentence.
    EXPECT_THROW(CheckedNumber("10000000000000000000000000", money, "金额"), EValueRefused);
}

TEST(ValueCheck, DatesMustBeRealCalendarDates)
{
    // Accepted are dashes, slashes or points as separators, single-digit months and days, and an
    // optional time after a blank or a T.
    for (const char* good : {"2024-02-29", "9999-12-31", "2024-2-9", "2024-02-29 23:59:59", "2024-02-29T08:00",
                             "2024/2/29", "2024.02.29 08:00:05"})
        EXPECT_EQ(DateRefusal(good, "日期"), "") << good;
    // Refused are days missing from the calendar, such as February 29 in 2023, hour 24, mixed
    // separators, full-width digits and an empty text.
    for (const char* bad : {"2023-02-29", "2024-02-30", "0000-00-00", "2024-13-45", "2024-02-29 24:00", "yesterday", "",
                            "2024/02-29", "2024.2/9", "２０２４-02-29", "2024/2/30"})
        EXPECT_EQ(DateRefusal(bad, "日期"), "日期是错误的数据") << bad;
    EXPECT_EQ(CheckedDate("2024-02-29", "日期").date(), QDate(2024, 2, 29));
}

TEST(ValueCheck, TextsMustBeValidUnicodeWithinTheirWidth)
{
    // The last character lies outside the basic plane and is stored as a surrogate pair, which is
    // valid as long as both halves are there. The next two texts each hold a single half.
    EXPECT_EQ(TextRefusal(QString::fromUtf8("中文\xF0\x9F\x98\x80"), 8, "名称"), "");
    EXPECT_EQ(TextRefusal(QString(QChar(0xDC00)) + "a", 0, "名称"), "名称含有无效的字符");
    EXPECT_EQ(TextRefusal("a" + QString(QChar(0xD800)), 0, "名称"), "名称含有无效的字符");
    EXPECT_EQ(TextRefusal(QString("a") + QChar(0) + "b", 0, "名称"), "名称里不能有空字符(NUL)");
    // Three characters of two bytes and one letter make 7 bytes, one more than allowed.
    EXPECT_EQ(TextRefusal("中文字x", 6, "名称"), "名称太长,最多6个字节");
}

TEST(ValueCheck, EngineRefusalsOfValuesAreSaidLikeTheCheck)
{
    EXPECT_EQ(ValueErrorText("22003", "numeric field overflow"), ValueFaultText(ValueFault::TooLarge, {}));
    // Both date codes give the same sentence, whether the value was out of range or could not be
    // parsed.
    EXPECT_EQ(ValueErrorText("22008", "date/time field value out of range"), ValueFaultText(ValueFault::NotADate, {}));
    EXPECT_EQ(ValueErrorText("22007", "invalid input syntax"), ValueFaultText(ValueFault::NotADate, {}));
    // Under this code the message is already a finished sentence and is passed on unchanged.
    EXPECT_EQ(ValueErrorText(kValueRefusedCode, "面积是错误的数据"), "面积是错误的数据");
    // An empty text means the error is not about a refused value, as with a duplicate key.
    EXPECT_EQ(ValueErrorText("23505", "duplicate key"), "");
    EXPECT_EQ(ValueErrorText("22001", "value too long"), "");  // the width refusal keeps its own sentence
}

}  // namespace
