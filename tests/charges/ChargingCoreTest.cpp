// Table tests of the charging core on exact decimals: reading, rounding, formula codes, bands,
// losses, the one pricing rule, the meter roll and the late fee.
#include "charges/ChargeFormulaTexts.h"
#include "charges/ChargePricing.h"
#include "charges/LateFee.h"
#include "charges/MeterRoll.h"
#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaStoredNumber.h"
#include "foundation/Money.h"

#include <gtest/gtest.h>

namespace {

// The tables hold their figures as text, so no binary double slips into an expected value unless a
// row asks for one.
Decimal D(const char* text) { return Decimal::fromText(text).value(); }
// Values print without trailing zeros: 1,234.50 is expected as 1234.5 and 102.60 as 102.6.
std::string S(const Decimal& value) { return value.toString(); }

// Two decimals with an exact half rounded up, as 2.675 to 2.68; the rounding used wherever a row
// does not test another mode.
const MoneyRounding kPlain2{2, "四舍五入"};

TEST(ChargingReading, TextsAndStoredValuesReadAsExactDecimals)
{
    // Grouping commas, the currency sign and outer spaces are dropped, and so is what stands
    // before the sign: abc￥12 reads as 12. Empty text and text without a number read as 0 instead
    // of failing, so callers get a usable figure from an empty box.
    const std::pair<const char*, const char*> texts[] = {
        {"￥1,234.50", "1234.5"}, {"", "0"},  {"abc", "0"},       {" 1,234.5 ", "1234.5"},
        {"abc￥12", "12"},        {"0.1", "0.1"}, {"-0.50", "-0.5"},
    };
    for (const auto& [text, value] : texts)
        EXPECT_EQ(S(MoneyTextToDecimal(QString::fromUtf8(text))), value) << text;

    using chargeformula::StoredNumber;
    // The scale is the number of decimals at which a stored value is read. Rounding to it removes
    // the noise of a binary column, as 0.30000000000000004 at two places gives 0.3, and a half
    // goes up: 0.00005 at four places gives 0.0001.
    struct Stored {
        QVariant value;
        int scale;
        const char* read;
    };
    const Stored stored[] = {
        {QVariant(0.30000000000000004), 2, "0.3"},  // money
        {QVariant(120.005), 2, "120.01"},           // readings, CHARGE_MONTH_NUMBER
        {QVariant(0.1234565), 6, "0.123457"},       // usage, loss, total, prices, band values
        {QVariant(0.00005), 4, "0.0001"},           // coefficient, minimum
        {QVariant(QString("12.5000")), 4, "12.5"},  // PostgreSQL hands numbers as texts
        {QVariant(), 2, "0"},                       // null counts as 0
    };
    for (const Stored& s : stored)
        EXPECT_EQ(S(StoredNumber(s.value, s.scale)), s.read) << s.value.toString().toStdString();
}

TEST(ChargingRounding, RoundByModeOnExactDecimals)
{
    struct Case {
        const char* value;
        int decimals;
        const char* mode;
        const char* rounded;
    };
    // An empty or unknown mode rounds as 四舍五入. Under 五舍六入 a bare half goes down, 1.235 to 1.23,
    // yet 1.2355 goes up to 1.24, so it does not simply cut off after a 5. Twelve decimals are
    // outside the accepted range and count as none, which is why 1.5 becomes 2.
    const Case cases[] = {
        {"1.236", 2, "五舍六入", "1.24"}, {"1.235", 2, "五舍六入", "1.23"}, {"1.2355", 2, "五舍六入", "1.24"},
        {"2.675", 2, "", "2.68"},         {"2.675", 2, "四舍五入", "2.68"}, {"2.5", 0, "五舍六入", "2"},
        {"-0.14", 1, "三舍四入", "-0.1"}, {"-1.234", 2, "五舍六入", "-1.24"}, {"1.5", 12, "", "2"},
        {"15.495", 2, "四舍五入", "15.5"}, {"15.495", 2, "五舍六入", "15.49"}, {"1.06505", 2, "未知", "1.07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.mode);
        EXPECT_EQ(S(RoundMoney(D(c.value), {c.decimals, QString::fromUtf8(c.mode)})), c.rounded);
    }
    // The binary double of 2.675 lies below the half; its shortest text does not.
    EXPECT_EQ(S(RoundMoney(Decimal::fromDouble(2.675), kPlain2)), "2.68");
}

TEST(ChargingFormulaCode, CodesReadAndWritten)
{
    // The charge code is what the text says, and computedAs is the rule that prices it. They part
    // where the stored code has no rule of its own.
    struct Read {
        QVariant stored;
        int charge;
        int loss;
        bool hasFormula;
        int computedAs;
    };
    // The first three digits are the charge code and the rest is the loss code, so 106203 gives
    // 106 and 203, and 1010 gives 101 and 0. Null and 0 mean that no formula was chosen, yet they
    // compute as 101. Code 104 counts as a formula but also computes as 101. A number stored as
    // the double 1070.0 must not bring a decimal point into the text.
    const Read reads[] = {
        {QVariant(1010), 101, 0, true, 101},   {QVariant(106), 106, 0, true, 106},
        {QVariant(106203), 106, 203, true, 106}, {QVariant(0), 0, 0, false, 101},
        {QVariant(), 0, 0, false, 101},        {QVariant(104), 104, 0, true, 101},
        {QVariant(1070.0), 107, 0, true, 107},
    };
    for (const Read& r : reads) {
        const QString text = CalculateExpText(r.stored);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(ChargeCodeOf(text), r.charge);
        EXPECT_EQ(LossCodeOf(text), r.loss);
        EXPECT_EQ(HasChargeFormula(text), r.hasFormula);
        EXPECT_EQ(ComputedChargeCode(text), r.computedAs);
    }

    // A choice without a loss is written with a closing 0, so 101 becomes 1010 and can be read
    // back by the same split.
    const std::tuple<int, int, const char*> written[] = {
        {101, 0, "1010"}, {107, 0, "1070"}, {108, 0, "1080"}, {102, 201, "102201"}, {102, 204, "102204"}};
    for (const auto& [charge, loss, text] : written)
        EXPECT_EQ(FormulaOfChoice(charge, loss), text);
    // The band formula differs: without a loss it is the bare 106, whether the loss part comes in
    // empty or as 0.
    EXPECT_EQ(BandFormula(""), "106");
    EXPECT_EQ(BandFormula("0"), "106");
    EXPECT_EQ(BandFormula("203"), "106203");
    // Cuts off the first three digits. An explicit 0 and an absent part stay distinct here,
    // although LossCodeOf reads both as 0.
    EXPECT_EQ(LossPartOf("102203"), "203");
    EXPECT_EQ(LossPartOf("1010"), "0");
    EXPECT_EQ(LossPartOf("106"), "");

    // One line for the charge and a second one where there is a loss code; a loss of 0 adds none,
    // and without a formula the list is empty.
    EXPECT_EQ(FormulaDisplayLines("1010"), QStringList{"用户收费 = 用量 × 单价"});
    EXPECT_EQ(FormulaDisplayLines("106203"), (QStringList{"按用量分段定价", "分摊耗损 = 用量 × 分摊系数"}));
    EXPECT_TRUE(FormulaDisplayLines("0").isEmpty());
    EXPECT_TRUE(FormulaDisplayLines("").isEmpty());
    // An unassigned code says that it is computed by usage.
    ASSERT_EQ(FormulaDisplayLines("1040").size(), 1);
    EXPECT_TRUE(FormulaDisplayLines("1040")[0].contains("104")) << FormulaDisplayLines("1040")[0].toStdString();
    EXPECT_TRUE(FormulaDisplayLines("1040")[0].endsWith("用户收费 = 用量 × 单价"));
}

TEST(ChargingLoss, LossCodesFromTheMeasuredUsage)
{
    struct Case {
        int code;
        const char* usage;
        const char* coefficient;
        const char* typed;
        const char* loss;
    };
    // Codes 201 and 203 multiply usage by coefficient, 123.456 × 0.05 = 6.1728, and keep four
    // places, so 0.06173 becomes 0.0617. Code 204 takes the coefficient itself as the loss, even
    // on no usage. Codes 202 and 0 keep the typed loss. The 9 typed in the computed rows is a
    // decoy that would show up if it were used. A negative coefficient gives a negative loss: 1000
    // × -0.6667 = -666.7.
    const Case cases[] = {
        {203, "123.456", "0.05", "9", "6.1728"}, {203, "0.12346", "0.5", "9", "0.0617"},
        {203, "3", "0.5", "9", "1.5"},           {204, "0", "12.5000", "9", "12.5"},
        {201, "400", "0.1", "9", "40"},          {201, "1000", "-0.6667", "0", "-666.7"},
        {201, "2000", "-0.6667", "0", "-1333.4"}, {202, "30", "0.5", "2.25", "2.25"},
        {0, "30", "0.5", "1.5", "1.5"},          {203, "30", "0.0123", "0", "0.369"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.usage);
        const Decimal loss =
            ChargeLoss({.lossCode = c.code, .usage = D(c.usage), .coefficient = D(c.coefficient), .typedLoss = D(c.typed)});
        EXPECT_EQ(S(loss), c.loss);
    }
}

TEST(ChargingBands, BandAmountsThroughThePricingRule)
{
    // A band is lower bound, upper bound and price; an upper bound of 0 leaves the band open.
    // Usage 25 gives 10 × 1.5 + 10 × 2 + 5 × 3 = 50, and the loss of 2 is added at the plain price
    // of 1, making 52.
    const ChargeBands three = {{D("0"), D("10"), D("1.5")}, {D("10"), D("20"), D("2")}, {D("20"), D("0"), D("3")}};
    // Usage below the first band is charged at the record's own price, and usage past the last
    // band keeps that band's price: 12 gives 5 × 1 + 7 × 2 = 19.
    const ChargeBands single = {{D("5"), D("10"), D("2")}};
    const ChargeBands two = {{D("0"), D("100"), D("1")}, {D("100"), D("0"), D("2")}};
    // Usage 5 does not reach this band, so the record's price of 0.5 applies and gives 2.5.
    const ChargeBands openFirst = {{D("10"), D("0"), D("0.5")}};
    const ChargeBands none;
    struct Case {
        const ChargeBands* bands;
        const char* price;
        const char* usage;
        const char* minimum;
        const char* loss;
        const char* count;
        const char* amount;
    };
    // The count multiplies the usage before it is banded: 12.5 over two periods is banded as 25,
    // giving 50, plus the loss 1 × 2, so 52 and not twice the amount for 12.5. Without bands the
    // plain rule holds: (10 + 2) × 3 × 1.5 = 54. In the last row the minimum of 120 replaces the
    // usage of 90 before banding: 100 × 1 + 20 × 2 = 140.
    const Case cases[] = {
        {&three, "1", "25", "0", "2", "1", "52"},   {&three, "1", "0", "0", "2", "1", "2"},
        {&three, "1", "10", "0", "2", "1", "17"},   {&three, "1", "20", "0", "2", "1", "37"},
        {&three, "1", "12.5", "0", "1", "2", "52"}, {&none, "1.5", "10", "0", "2", "3", "54"},
        {&single, "1", "3", "0", "0", "1", "3"},    {&single, "1", "5", "0", "0", "1", "5"},
        {&single, "1", "7", "0", "0", "1", "9"},    {&single, "1", "12", "0", "0", "1", "19"},
        {&two, "0.5", "0", "0", "0", "1", "0"},     {&two, "0.5", "100", "0", "0", "1", "100"},
        {&two, "0.5", "150", "0", "0", "1", "200"}, {&openFirst, "0.5", "5", "0", "0", "1", "2.5"},
        // The minimum is banded, not the smaller usage.
        {&two, "0.5", "90", "120", "0", "1", "140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.usage) + " at " + c.price);
        // 202: the loss stands as given, so the table's loss is the band rule's.
        const ChargeFigures figures = PriceCharge({.formula = "106202",
                                                   .usage = D(c.usage),
                                                   .minimum = D(c.minimum),
                                                   .loss = D(c.loss),
                                                   .count = D(c.count),
                                                   .price = D(c.price),
                                                   .bands = c.bands},
                                                  kPlain2);
        EXPECT_EQ(S(figures.amount), c.amount);
        EXPECT_EQ(S(figures.usage), c.usage);  // the measured usage is kept
    }
}

TEST(ChargingPricing, TheOnePricingRule)
{
    struct Case {
        const char* name;
        const char* formula;
        const char* usage;
        const char* minimum;
        const char* coefficient;
        const char* loss;
        const char* count;
        const char* price;
        const char* area;  // building area for 107, inside area for 108; "" none
        MoneyRounding rounding;
        // usage, loss, count, total, amount as stored
        const char* storedUsage;
        const char* storedLoss;
        const char* storedCount;
        const char* total;
        const char* amount;
    };
    // The total is the larger of usage and minimum, plus the loss, times the count; the amount is
    // the total times the price, rounded. The first row runs 30 × 0.05 = 1.5, (30 + 1.5) × 2 = 63
    // and 63 × 0.8 = 50.4. The loss is worked out from the measured usage even where the minimum
    // is charged: 3 × 0.5 = 1.5, then 10 + 1.5 = 11.5. A count of 0 is charged and stored as 1.
    const Case cases[] = {
        {"meter item with 203", "102203", "30", "0", "0.05", "0", "2", "0.8", "", kPlain2, "30", "1.5", "2", "63", "50.4"},
        {"minimum charged, usage kept", "1010", "3", "5", "0", "0", "1", "2", "", kPlain2, "3", "0", "1", "5", "10"},
        {"price 0 gives 0", "1010", "8", "0", "0", "0", "1", "0", "", kPlain2, "8", "0", "1", "8", "0"},
        {"typed price on no usage gives 0", "1010", "0", "0", "0", "0", "1", "12", "", kPlain2, "0", "0", "1", "0", "0"},
        {"count 0 stored as 1", "1010", "12", "10", "0", "1", "0", "1", "", kPlain2, "12", "1", "1", "13", "13"},
        {"building area", "1070", "0", "0", "0", "0", "1", "1.2", "85.5", kPlain2, "85.5", "0", "1", "85.5", "102.6"},
        {"inside area", "1080", "0", "0", "0", "0", "1", "2", "88.5", kPlain2, "88.5", "0", "1", "88.5", "177"},
        {"area over three periods", "1070", "0", "0", "0", "0", "3", "2", "88.5", kPlain2, "88.5", "0", "3", "265.5", "531"},
        {"area code without an area keeps the usage", "1070", "7", "0", "0", "0", "1", "2", "", kPlain2, "7", "0", "1", "7", "14"},
        {"204 with the catalogue coefficient", "102204", "0", "0", "5", "0", "1", "3", "", kPlain2, "0", "5", "1", "5", "15"},
        {"binary trap", "1010", "5.35", "0", "0", "0", "1", "0.5", "", kPlain2, "5.35", "0", "1", "5.35", "2.68"},
        {"batch: minimum over two periods", "1010", "8", "10", "0", "0", "2", "1.5", "", kPlain2, "8", "0", "2", "20", "30"},
        {"receivable U8 M10 L1 N3", "102202", "8", "10", "0", "1", "3", "1", "", kPlain2, "8", "1", "3", "33", "33"},
        {"receivable U12", "102202", "12", "10", "0", "1", "3", "1", "", kPlain2, "12", "1", "3", "39", "39"},
        {"receivable U12 N0", "102202", "12", "10", "0", "1", "0", "1", "", kPlain2, "12", "1", "1", "13", "13"},
        {"10.333 x 1.5 plain", "1010", "10.333", "0", "0", "0", "1", "1.5", "", kPlain2, "10.333", "0", "1", "10.333", "15.5"},
        {"10.33 x 1.5 plain", "1010", "10.33", "0", "0", "0", "1", "1.5", "", kPlain2, "10.33", "0", "1", "10.33", "15.5"},
        {"10.33 x 1.5 by 五舍六入", "1010", "10.33", "0", "0", "0", "1", "1.5", "", {2, "五舍六入"}, "10.33", "0", "1",
         "10.33", "15.49"},
        {"the loss is not rounded into the total", "102203", "30", "0", "0.0123", "0", "1", "10", "", kPlain2, "30", "0.369",
         "1", "30.369", "303.69"},
        {"bill line U5 M8 L1 N2", "102202", "5", "8", "0", "1", "2", "1", "", kPlain2, "5", "1", "2", "18", "18"},
        {"bill line N0", "102202", "5", "8", "0", "1", "0", "1", "", kPlain2, "5", "1", "1", "9", "9"},
        {"loss from the usage, not the minimum", "102203", "3", "10", "0.5", "0", "1", "1", "", kPlain2, "3", "1.5", "1",
         "11.5", "11.5"},
        {"total at six places", "1010", "0.1234567", "0", "0", "0", "1", "1", "", {4, ""}, "0.1234567", "0", "1",
         "0.123457", "0.1235"},
        {"unknown code as 101", "1040", "4", "0", "0", "0", "1", "2.5", "", kPlain2, "4", "0", "1", "4", "10"},
        {"one decimal", "1010", "3", "0", "0", "0", "1", "0.35", "", {1, "四舍五入"}, "3", "0", "1", "3", "1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loss goes in as typed. Under 201, 203 and 204 the rule replaces it, so the loss that
        // comes out can differ from this one.
        ChargeRecord record{.formula = c.formula,
                            .usage = D(c.usage),
                            .minimum = D(c.minimum),
                            .coefficient = D(c.coefficient),
                            .loss = D(c.loss),
                            .count = D(c.count),
                            .price = D(c.price)};
        // Rows without an area leave both areas at their defaults, which is what lets an area code
        // fall back to the usage.
        if (*c.area) {
            // The area that the code should not read is set to 999, so a mix-up of building and
            // inside area shows at once in the usage, total and amount.
            record.buildArea = ChargeCodeOf(c.formula) == kChargeByBuildArea ? D(c.area) : D("999");
            record.insideArea = ChargeCodeOf(c.formula) == kChargeByInsideArea ? D(c.area) : D("999");
        }
        // The binary-trap row comes in as the double an old reader would have held.
        if (std::string(c.name) == "binary trap")
            record.usage = Decimal::fromDouble(5.35);
        const ChargeFigures figures = PriceCharge(record, c.rounding);
        // The stored usage is the measured one, or the area for an area code. Where the minimum is
        // charged it shows in the total alone.
        EXPECT_EQ(S(figures.usage), c.storedUsage);
        EXPECT_EQ(S(figures.loss), c.storedLoss);
        EXPECT_EQ(S(figures.count), c.storedCount);
        EXPECT_EQ(S(figures.total), c.total);
        EXPECT_EQ(S(figures.amount), c.amount);
    }
}

TEST(ChargingMeterRoll, NextPeriodStartsWhereTheOldEnded)
{
    // A January period of 20 units, so the roll has both an end date and an end reading to start
    // from.
    const MeterPeriod old{QDate(2009, 1, 1), QDate(2009, 1, 31), D("100"), D("120")};
    // An invalid date means that no end date is carried into the new period, so its end stays
    // open.
    MeterPeriod next = RollMeterPeriod(old, QDate());
    EXPECT_EQ(next.startDate, QDate(2009, 2, 1));
    EXPECT_FALSE(next.endDate.isValid());
    EXPECT_EQ(S(next.startReading), "120");
    // Until an end reading is typed the new period has no usage; the old reading must not turn
    // into a usage of -120.
    EXPECT_EQ(S(MeterUsage(next)), "0");
    next.endReading = D("150");
    EXPECT_EQ(S(MeterUsage(next)), "30");
    // The rolled period goes straight into the pricing rule: 150 - 120 = 30 units, then the same
    // figures as the first row of the pricing table.
    const ChargeFigures figures =
        PriceCharge({.formula = "102203", .usage = MeterUsage(next), .coefficient = D("0.05"), .count = D("2"), .price = D("0.8")},
                    kPlain2);
    EXPECT_EQ(S(figures.loss), "1.5");
    EXPECT_EQ(S(figures.total), "63");
    EXPECT_EQ(S(figures.amount), "50.4");

    EXPECT_EQ(RollMeterPeriod(old, QDate(2009, 2, 28)).endDate, QDate(2009, 2, 28));
    // Without an old end date there is no day to follow, so the start stays invalid and no date is
    // made up.
    EXPECT_FALSE(RollMeterPeriod({QDate(), QDate(), D("5"), D("7")}, QDate()).startDate.isValid());
}

TEST(ChargingLateFee, DaysBetweenTheDates)
{
    struct Case {
        const char* start;
        const char* end;
        LateDaysKind kind;
        qint64 days;
    };
    // The days are the end minus the start, so the same day gives 0 and 1 to 31 March gives 30.
    // From 28 February to 1 March 2024 is 2, because of the leap day. Single-digit months and
    // outer spaces are accepted. Blank text is told apart from text that is no full date, such as
    // 30 February or a bare month.
    const Case cases[] = {
        {"2005-03-01", "2005-03-31", LateDaysKind::Counted, 30},
        {"2005-03-01", "2005-03-01", LateDaysKind::Counted, 0},
        {"2024-02-28", "2024-03-01", LateDaysKind::Counted, 2},
        {"2005-3-1", " 2005-03-18 ", LateDaysKind::Counted, 17},
        {"2005-03-31", "2005-03-01", LateDaysKind::EndBeforeStart, 0},
        {"", "2005-03-01", LateDaysKind::Empty, 0},
        {"2005-03-01", "  ", LateDaysKind::Empty, 0},
        {"2005-02-30", "2005-03-01", LateDaysKind::Unreadable, 0},
        {"2005-03-01", "2005-03", LateDaysKind::Unreadable, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " .. " + c.end);
        const LateDays days = CountLateDays(c.start, c.end);
        EXPECT_EQ(days.kind, c.kind);
        // The number of days has a meaning for a counted result alone; for the other kinds just
        // the kind is checked.
        if (c.kind == LateDaysKind::Counted) {
            EXPECT_EQ(days.days, c.days);
        }
    }
    // The day count is shown with two decimals, and that text is read back as a number for the
    // fee, as the last check of the fee test does.
    EXPECT_EQ(LateDaysText(30), "30.00");
    EXPECT_EQ(LateDaysText(0), "0.00");
}

TEST(ChargingLateFee, FeeIsPaymentTimesDaysTimesRate)
{
    struct Case {
        const char* payment;
        const char* days;
        const char* rate;
        MoneyRounding rounding;
        const char* fee;
    };
    // 125.30 × 17 × 0.0005 is exactly 1.06505, which parts the two modes: 四舍五入 gives 1.07 and 五舍六入
    // gives 1.06, since the small excess over the half is not enough there. The product is rounded
    // once at the end; rounding the daily fee of 0.06265 first would give a different result.
    const Case cases[] = {
        {"100", "30", "0.003", kPlain2, "9"},
        {"125.30", "17", "0.0005", kPlain2, "1.07"},
        {"125.30", "17", "0.0005", {2, "五舍六入"}, "1.06"},
        {"100", "0", "0.003", kPlain2, "0"},
        {"100", "30", "0", kPlain2, "0"},  // an empty rate reads as 0
        {"0.1", "3", "0.1", {2, ""}, "0.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.payment) + " " + c.days + " " + c.rate);
        EXPECT_EQ(S(LateFee({.payment = D(c.payment), .days = D(c.days), .rate = D(c.rate)}, c.rounding)), c.fee);
    }
    // Goes the way of the window's texts: 30.00 reads as 30 days, and an empty rate as 0, which
    // makes the fee 0.
    EXPECT_EQ(S(LateFee({.payment = D("100"), .days = MoneyTextToDecimal("30.00"), .rate = MoneyTextToDecimal("")}, kPlain2)),
              "0");
}

}  // namespace
