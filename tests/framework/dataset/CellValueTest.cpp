/*
 * Checks how a cell's stored bytes or a typed value become a field value, and how that value turns
 * into text for the grid, for an edit and for the database. DecodeCell and NormalizeFieldValue
 * both lead to an exact Decimal rounded to the field's scale; ValueText, DisplayText, EditText and
 * BindableValue then read it. Text that cannot be taken as a number is carried along unchanged at
 * every stage. The tables hold decimal text, so expectations do not depend on binary fractions.
 */
#include "framework/dataset/CellValue.h"

#include "foundation/DecimalVariant.h"

#include <QDateTime>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The name M is not one of the amount columns, so results for this field follow from its kind and
// scale alone.
FieldDef money(int scale)
{
    FieldDef def;
    def.name = "M";
    def.kind = FieldKind::Money;
    def.scale = scale;
    return def;
}

// The length counts bytes, not characters, which matters for UTF-8 text outside ASCII.
CellView cellOf(const char* text) { return {text, static_cast<int>(std::strlen(text)), false}; }

// A value of a field known by its name, kind and scale, and the text expected of it.
struct NamedCase {
    const char* name;
    FieldKind kind;
    int scale;
    QVariant value;
    const char* shown;
};
// Builds the value from text so that it is exact; the text must be readable, since the result is
// dereferenced unchecked.
QVariant number(const char* text) { return DecimalVariant(*Decimal::fromText(text)); }

// The table's size is deduced from the array, and the text function is a parameter, so the edit
// and grid tests go through the same loop and differ only in their expectations.
template <std::size_t N>
void ExpectTexts(const NamedCase (&cases)[N], QString (*text)(const FieldDef&, const QVariant&))
{
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(c.name);
        FieldDef def;
        def.name = c.name;
        def.kind = c.kind;
        def.scale = c.scale;
        EXPECT_EQ(text(def, c.value), c.shown);
    }
}

TEST(CellValue, StoredMoneyIsAnExactDecimalRoundedToItsScale)
{
    struct Case {
        const char* stored;
        int scale;
        const char* expected;
    };
    // Halves round away from zero on the decimal digits: -0.125 at two places gives -0.13 and -0.5
    // at none gives -1. Rounding happens once, from the full text: 12.34549 at four places gives
    // 12.3455.
    const Case cases[] = {
        {"1.005", 2, "1.01"},     {"-1.005", 2, "-1.01"},       {"2.675", 2, "2.68"},  // binary 2.67499...
        {"12.3450", 4, "12.345"}, {"12.34549", 4, "12.3455"},   {" 3.5 ", 2, "3.5"},
        {"1e3", 2, "1000"},       {"0.0049", 2, "0"},           {"-0.5", 0, "-1"},
        {"99999999999999.995", 2, "100000000000000"},           {"7", 2, "7"},
        {"+3.25", 2, "3.25"},     {"-0.125", 2, "-0.13"},       {"5.", 2, "5"},
        {".5", 0, "1"},           {"123456789012.3456", 4, "123456789012.3456"},
        {"9999999999999999.99", 2, "9999999999999999.99"},      // beyond a double's digits
        {"1000000000000000.01", 4, "1000000000000000.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QVariant value = DecodeCell(money(c.scale), cellOf(c.stored));
        // Asserted before the value is read, as a cell that stayed text would otherwise show up as
        // a default Decimal.
        ASSERT_TRUE(HoldsDecimal(value));
        EXPECT_EQ(value.value<Decimal>().toString(), c.expected);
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
    // A default cell view gives a null value, whereas the empty text in the loop above stays a
    // string: the two must not be merged.
    EXPECT_TRUE(DecodeCell(money(2), CellView{}).isNull());
}

TEST(CellValue, MoneyTextDropsTrailingZerosAndTheGridShowsMoneyPlaces)
{
    struct Case {
        const char* value;
        int scale;
        const char* text;
        const char* shown;
    };
    // The grid pads to two places but not beyond the scale, so 2.5 at scale 6 shows 2.50 while
    // -1234.5 at scale 1 keeps one place. Places past the second are shown when they hold digits,
    // as in 12.345. A value that rounds to zero loses its minus sign: -0.001 becomes 0.
    const Case cases[] = {
        {"2.5", 2, "2.5", "2.50"},       {"3", 2, "3", "3.00"},          {"0", 2, "0", "0.00"},
        {"-0.001", 2, "0", "0.00"},      {"-0.005", 2, "-0.01", "-0.01"}, {"223.5", 2, "223.5", "223.50"},
        {"12.345", 4, "12.345", "12.345"}, {"2.5", 6, "2.5", "2.50"},     {"-1234.5", 1, "-1234.5", "-1234.5"},
        {"9999999999999999.99", 2, "9999999999999999.99", "9999999999999999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QVariant value = DecimalVariant(*Decimal::fromText(c.value));
        EXPECT_EQ(ValueText(money(c.scale), value), c.text);
        EXPECT_EQ(DisplayText(money(c.scale), value), c.shown);
    }
}

TEST(CellValue, AnEditShowsMoneyColumnsAtTwoPlacesAndOtherNumbersShortest)
{
    // In an edit the column's name decides, not the declared scale: CHARGE_START_DATA with scale 2
    // stays 120.5 here, though the grid pads it to 120.50. The kind still counts for text: a
    // CHARGE_MONEY of kind Text keeps 12 without places.
    const NamedCase cases[] = {
        {"CLIENT_PAY_MONEY", FieldKind::Money, 2, number("100.1"), "100.10"},
        {"CLIENT_PRIOR_SURPLUS", FieldKind::Money, 2, number("0"), "0.00"},
        {"CHARGE_REAL_MONEY", FieldKind::Money, 2, number("223.5"), "223.50"},
        {"CLIENT_CURRENTLY_SURPLUS", FieldKind::Money, 2, number("-0.3"), "-0.30"},
        {"CHARGE_MONEY", FieldKind::Money, 2, number("1.005"), "1.01"},  // rounded to its scale
        // Sums the engine types itself (no declared scale) are money by their names too.
        {"CHARGE_MONEY", FieldKind::Float, 0, number("12.5"), "12.50"},
        {"CHARGE_MONEY", FieldKind::Integer, 0, QVariant(qlonglong(7)), "7.00"},
        // Numbers that are not money stay in their shortest form.
        {"ROOM_BUILD_AREA", FieldKind::Money, 4, number("88.5"), "88.5"},
        {"CHARGE_START_DATA", FieldKind::Money, 2, number("120.5"), "120.5"},
        {"CHARGE_ITEM_ORDER", FieldKind::Money, 2, number("3"), "3"},
        {"START_DATA", FieldKind::Money, 6, number("10"), "10"},
        {"M", FieldKind::Money, 2, number("2.5"), "2.5"},
        // What is no number is shown as it is.
        {"CHARGE_MONEY", FieldKind::Money, 2, QVariant(QString("1.2.3")), "1.2.3"},
        {"CHARGE_MONEY", FieldKind::Money, 2, QVariant(), ""},
        {"CHARGE_MONEY", FieldKind::Text, 0, QVariant(QString("12")), "12"},
    };
    ExpectTexts(cases, EditText);
}

TEST(CellValue, AGridShowsAmountsAtTheirTwoPlacesHoweverTheEngineTypedThem)
{
    // Here an amount's name outweighs even the kind: the text 6.5 in CHARGE_REAL_MONEY is read as
    // a number and shown as 6.50, while the same kind of text under NAME is left alone.
    const NamedCase cases[] = {
        // A statistics sum: PostgreSQL gives a numeric without scale, SQLite a REAL, an integer or,
        // beyond a double's digits, a text.
        {"CLIENT_PAY_MONEY", FieldKind::Float, 0, number("223.5"), "223.50"},
        {"CLIENT_PRIOR_SURPLUS", FieldKind::Integer, 0, QVariant(qlonglong(0)), "0.00"},
        {"CHARGE_REAL_MONEY", FieldKind::Text, 0, QVariant(QString("6.5")), "6.50"},
        {"CHARGE_MONEY", FieldKind::Float, 0, number("0.125"), "0.13"},
        {"CHARGE_MONEY", FieldKind::Float, 0, number("854999999914.5"), "854999999914.50"},
        {"CLIENT_CURRENTLY_SURPLUS", FieldKind::Money, 2, number("-0.3"), "-0.30"},
        // A text in an amount's column that is no number stays as it is.
        {"CHARGE_MONEY", FieldKind::Text, 0, QVariant(QString("未知")), "未知"},
        {"CHARGE_MONEY", FieldKind::Float, 0, QVariant(), ""},
        // Other numbers: a declared scale shows at least two places, the rest as they are.
        {"CHARGE_START_DATA", FieldKind::Money, 2, number("120.5"), "120.50"},
        {"CHARGE_PRICE", FieldKind::Money, 6, number("1.234567"), "1.234567"},
        {"RATE", FieldKind::Float, 0, number("0.3"), "0.3"},
        {"ROOM_ORDER", FieldKind::Integer, 0, QVariant(qlonglong(12)), "12"},
        {"NAME", FieldKind::Text, 0, QVariant(QString("12.5")), "12.5"},
    };
    ExpectTexts(cases, DisplayText);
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
        // Decoding and text are chained with the same field, so rounding comes first and trimming
        // second: 1.005 becomes 1.01, and 12345.6700 becomes 12345.67.
        EXPECT_EQ(ValueText(money(c.scale), DecodeCell(money(c.scale), cellOf(c.stored))), c.expected);
    }
}

TEST(CellValue, TypedMoneyIsRoundedTheSameWayAndBoundAsItsDecimalText)
{
    struct Case {
        QVariant value;
        int scale;
        const char* expected;
    };
    // The double nearest to 1.005 lies slightly below it, yet 1.01 is expected, so a double has to
    // be rounded by its short decimal form and not by its binary value. A leading ￥ and a
    // well-placed thousands comma are dropped.
    const Case cases[] = {
        {QVariant(1.005), 2, "1.01"},      {QVariant(0.1 + 0.2), 2, "0.3"}, {QVariant(5), 2, "5"},
        {QVariant("2.675"), 2, "2.68"},    {QVariant(" -7.125 "), 2, "-7.13"},
        {QVariant(qlonglong(123456789)), 2, "123456789"},
        {QVariant("￥12.30"), 2, "12.3"},  {QVariant("1,250.5"), 2, "1250.5"},
        {QVariant("9999999999999999.99"), 2, "9999999999999999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        const QVariant value = NormalizeFieldValue(money(c.scale), c.value);
        ASSERT_TRUE(HoldsDecimal(value));
        EXPECT_EQ(value.value<Decimal>().toString(), c.expected);
        // The value is bound as text so that no double comes between it and the database;
        // 9999999999999999.99 would not survive one. The comparison is made between Decimals
        // because only the number has to match, not its spelling.
        const QVariant bound = BindableValue(money(c.scale), value);
        EXPECT_EQ(bound.typeId(), QMetaType::QString);
        EXPECT_EQ(*Decimal::fromText(bound.toString().toStdString()), value.value<Decimal>());
    }
    // What is no finite decimal stays as typed, for the save to refuse by name.
    for (const char* text : {"x1", "inf", "nan", "1,5,0", "12￥5", "-1 25", "1e2"})
        EXPECT_EQ(NormalizeFieldValue(money(2), QVariant(text)).toString(), text);
    // A double without a finite value also turns into text, so it takes the same path as
    // unreadable typing. Among the typed texts above, 1e2 stays text although a stored 1e3 is read
    // as 1000: typed input is held to a narrower form.
    EXPECT_EQ(NormalizeFieldValue(money(2), QVariant(std::numeric_limits<double>::infinity())).typeId(), QMetaType::QString);
}

}  // namespace
