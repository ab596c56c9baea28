/*
 * Pins down how a stored formula number turns into an amount of money: the number is split into a
 * charge code and a loss code, the loss or the room's area is worked out from them, and the usage
 * is priced through bands. The first tests use plain values and no database. The ChargeFormulaTest
 * cases run the readers against four small tables that SetUp creates, and one of them feeds the
 * bands it reads into the same pricing function. Outputs are often preset to "old", 7 or 8 to tell
 * an untouched one from a cleared one.
 */
#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaBands.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Amounts are built from text because a double cannot hold tenths such as 0.1 exactly. The text
// must parse, as value() is taken without a test.
Decimal D(const char* text) { return Decimal::fromText(text).value(); }

// The first three digits are the charge code and the rest is the loss code: "106203" gives 106 and
// 203, while "1010" leaves "0" and "106" leaves nothing, both a loss code of 0. Empty text and "0"
// count as no formula. For the computed code 106, 107 and 108 stay themselves; the other codes
// tried here, even 999, fall back to 101.
TEST(ChargeFormulaCode, CodesOfTheFormulaText)
{
    struct Case {
        const char* text;
        int charge;
        int loss;
        bool hasFormula;
        int computedAs;
    };
    const Case cases[] = {
        {"1010", 101, 0, true, 101},   {"106", 106, 0, true, 106},    {"106203", 106, 203, true, 106},
        {"102201", 102, 201, true, 101}, {"1070", 107, 0, true, 107}, {"1080", 108, 0, true, 108},
        {"0", 0, 0, false, 101},       {"", 0, 0, false, 101},        {"104", 104, 0, true, 101},
        {"1030", 103, 0, true, 101},   {"999", 999, 0, true, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChargeCodeOf(c.text), c.charge);
        EXPECT_EQ(LossCodeOf(c.text), c.loss);
        EXPECT_EQ(HasChargeFormula(c.text), c.hasFormula);
        EXPECT_EQ(ComputedChargeCode(c.text), c.computedAs);
    }
    EXPECT_TRUE(IsUnassignedChargeCode(104));
    EXPECT_TRUE(IsUnassignedChargeCode(105));
    EXPECT_FALSE(IsUnassignedChargeCode(103));
}

TEST(ChargeFormulaCode, StoredValueReadsAsIntegralText)
{
    EXPECT_EQ(CalculateExpText(QVariant()), "");
    // A null that still carries a type must read as no text too; converted as a number it would
    // become 0.
    EXPECT_EQ(CalculateExpText(QVariant(QMetaType(QMetaType::Int))), "");
    EXPECT_EQ(CalculateExpText(QVariant(1010)), "1010");
    // A whole number held in a double must come out without a decimal point, since the codes are
    // cut from this text.
    EXPECT_EQ(CalculateExpText(QVariant(106203.0)), "106203");
    EXPECT_EQ(CalculateExpText(QVariant(QString("102204"))), "102204");
}

TEST(ChargeFormulaLoss, Formula203IsUsageTimesModulusAtFourPlaces)
{
    struct Case {
        const char* modulus;
        const char* usage;
        const char* loss;
    };
    const Case cases[] = {
        {"0.05", "123.456", "6.1728"}, {"0.5", "0.12346", "0.0617"}, {"0.5", "3", "1.5"},
        {"2.0000", "1", "2"},          {"0.5", "0.0001", "0.0001"},  // the exact half rounds up
        {"-0.5", "0.0001", "-0.0001"}, {"", "30", "0"},              {"￥0.1", "1,000", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modulus) + " x " + c.usage);
        QString loss = "old";
        EXPECT_TRUE(ApplyLossFormula203(loss, "102203", c.modulus, c.usage));
        EXPECT_EQ(loss, c.loss);
    }
    // Without loss code 203 the function returns false and must leave the caller's loss as it was.
    for (const char* other : {"102204", "102201", "1010", "106", ""}) {
        QString loss = "old";
        EXPECT_FALSE(ApplyLossFormula203(loss, other, "0.5", "3")) << other;
        EXPECT_EQ(loss, "old");
    }
}

// The modulus is itself the loss here, so its text is passed on unchanged: "12.5000" keeps its
// zeros, and an empty modulus empties the loss while still returning true.
TEST(ChargeFormulaLoss, Formula204HandsTheModulusTextBack)
{
    QString loss = "old";
    EXPECT_TRUE(ApplyLossFormula204(loss, "106204", "12.5000"));
    EXPECT_EQ(loss, "12.5000");
    EXPECT_TRUE(ApplyLossFormula204(loss, "102204", ""));
    EXPECT_EQ(loss, "");
    for (const char* other : {"102203", "1010", ""}) {
        loss = "old";
        EXPECT_FALSE(ApplyLossFormula204(loss, other, "5")) << other;
        EXPECT_EQ(loss, "old");
    }
}

// Quantity and loss are multiplied by the count before the bands are applied, and the loss is
// charged at the item price. For 12.5 used, loss 1 and two periods, 25 is split as 10 x 1.5 + 10 x
// 2 + 5 x 3 = 50, and 2 x 1 for the loss makes 52. Banding one period and doubling the result
// would give 42.
TEST(ChargeFormulaBands, BandAmounts)
{
    // A band is start, end and price, and an end of 0 leaves it open. The end belongs to the band,
    // so a usage of 10 is charged wholly at 1.5.
    const ChargeBands three = {{D("0"), D("10"), D("1.5")}, {D("10"), D("20"), D("2")}, {D("20"), D("0"), D("3")}};
    // Usage up to the first start costs the item price, and usage past the last closed end keeps
    // that band's price: 12 costs 5 x 1 + 7 x 2 = 19.
    const ChargeBands single = {{D("5"), D("10"), D("2")}};
    const ChargeBands two = {{D("0"), D("100"), D("1")}, {D("100"), D("0"), D("2")}};
    const ChargeBands openFirst = {{D("10"), D("0"), D("0.5")}};
    // Units between two bands cost nothing: 25 used gives 10 x 1 + 5 x 2 = 20.
    const ChargeBands gap = {{D("0"), D("10"), D("1")}, {D("20"), D("30"), D("2")}};
    // The open band takes all usage above 10, so 70 costs 10 x 1 + 60 x 2 = 130 and the band
    // starting at 50 adds nothing.
    const ChargeBands openInTheMiddle = {{D("0"), D("10"), D("1")}, {D("10"), D("0"), D("2")}, {D("50"), D("60"), D("5")}};
    struct Case {
        const char* name;
        const ChargeBands* bands;
        const char* price;
        const char* quantity;
        const char* loss;
        const char* count;
        const char* amount;
    };
    // With no bands the amount is price x (quantity + loss) x count, as in 1.5 x (10 + 2) x 3 =
    // 54.
    const ChargeBands none;
    const Case cases[] = {
        {"three bands, into the open one", &three, "1", "25", "2", "1", "52"},
        {"three bands, no usage: only the loss", &three, "1", "0", "2", "1", "2"},
        {"three bands, at the first end", &three, "1", "10", "2", "1", "17"},
        {"three bands, at the second end", &three, "1", "20", "2", "1", "37"},
        {"two periods double usage and loss", &three, "1", "12.5", "1", "2", "52"},
        {"count 0 counts as 1", &three, "1", "25", "2", "0", "52"},
        {"no bands", &none, "1.5", "10", "2", "3", "54"},
        {"no bands, exact tenths", &none, "0.1", "0.2", "0.1", "3", "0.09"},
        {"below a single band", &single, "1", "3", "0", "1", "3"},
        {"at a band's start: nothing of it", &single, "1", "5", "0", "1", "5"},
        {"inside a single band", &single, "1", "7", "0", "1", "9"},
        {"beyond the last closed band", &single, "1", "12", "0", "1", "19"},
        {"item price only below the bands", &two, "0.5", "0", "0", "1", "0"},
        {"up to the first end", &two, "0.5", "100", "0", "1", "100"},
        {"into the open band", &two, "0.5", "150", "0", "1", "200"},
        {"minimum-raised quantity", &two, "0.5", "120", "0", "1", "140"},
        {"below an open first band", &openFirst, "0.5", "5", "0", "1", "2.5"},
        {"a gap is not charged", &gap, "1", "15", "0", "1", "10"},
        {"past a gap", &gap, "1", "25", "0", "1", "20"},
        {"an open band ends the bands", &openInTheMiddle, "1", "70", "0", "1", "130"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decimal amount = CalcBandPriceMoney(
            *c.bands, {.price = D(c.price), .quantity = D(c.quantity), .loss = D(c.loss), .count = D(c.count)});
        EXPECT_EQ(amount.toString(), D(c.amount).toString());
    }
}

class ChargeFormulaTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("CREATE TABLE KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, "
             "CHARGE_TYPE_ID VARCHAR(16) NOT NULL, CHARGE_ITEM_NAME VARCHAR(20) NOT NULL, "
             "CHARGE_PRICE NUMERIC(20,6), CHARGE_MODULUS NUMERIC(20,4), CHARGE_MIN_NUMBER NUMERIC(20,4), "
             "CALCULATE_EXP INTEGER)");
        exec("CREATE TABLE KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID VARCHAR(16) NOT NULL, "
             "CHARGE_ITEM_NAME VARCHAR(20) NOT NULL, CHARGE_TYPE_ID VARCHAR(16) NOT NULL, "
             "CHARGE_MODULUS NUMERIC(20,4), CHARGE_MIN_NUMBER NUMERIC(20,4), "
             "PRIMARY KEY (ROOM_RECORD_ID, CHARGE_ITEM_NAME))");
        exec("CREATE TABLE KX_ROOM_TABLE (ROOM_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, "
             "ROOM_TYPE_ID VARCHAR(16) NOT NULL, ROOM_BUILD_AREA NUMERIC(24,4), ROOM_INSIDE_AREA NUMERIC(24,4))");
        // Left empty here, as the tests that need bands insert their own. END_DATA may be null,
        // which marks an open band.
        exec("CREATE TABLE KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID VARCHAR(16) NOT NULL, "
             "START_DATA NUMERIC(20,6) NOT NULL, END_DATA NUMERIC(20,6), CHARGE_PRICE NUMERIC(20,6), "
             "PRIMARY KEY (CHARGE_ITEM_RECORD_ID, START_DATA))");

        const QString item = "INSERT INTO KX_CHARGE_ITEM_TABLE VALUES (?, '001', ?, ?, ?, ?, ?)";
        exec(item, {"E1", "水费", 1, 0.1, 10, 102203});
        exec(item, {"E2", "电费", 0.5, 0.0123, 0, 106});
        exec(item, {"E3", "管理费", 2, QVariant(), QVariant(), QVariant(QMetaType(QMetaType::Int))});

        const QString roomItem = "INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE VALUES (?, ?, '001', ?, ?)";
        exec(roomItem, {"R1", "水费", 0.05, 5});
        // A row that exists but holds no figures, to be told apart from a room that has no row at
        // all.
        exec(roomItem, {"R2", "水费", QVariant(), QVariant()});

        const QString room = "INSERT INTO KX_ROOM_TABLE VALUES (?, 'G001001', ?, ?)";
        exec(room, {"R1", 85.5, 60.25});
        exec(room, {"R2", QVariant(), QVariant()});
    }
};

// A room's own row for the item wins as a whole: R2's empty figures give 0 and 0, not the
// catalogue's 10 and 0.1. The catalogue's figures are used when a room is given but has no such
// row, as for R9. The formula comes from the catalogue, so it is returned even without a room.
TEST_P(ChargeFormulaTest, ReadChargeFormulaFillsMinimumAndModulus)
{
    Decimal minimum = D("7");
    Decimal modulus = D("8");
    // An empty item name leaves both outputs alone, whereas an unknown name sets them to 0.
    EXPECT_EQ(ReadChargeFormula(minimum, modulus, "", "R1"), "");
    EXPECT_EQ(minimum, D("7"));
    EXPECT_EQ(modulus, D("8"));

    struct Case {
        const char* item;
        const char* room;
        const char* formula;
        const char* minimum;
        const char* modulus;
    };
    const Case cases[] = {
        {"无此项", "R1", "", "0", "0"},            // no such item
        {"水费", "", "102203", "0", "0"},          // no room given
        {"水费", "R1", "102203", "5", "0.05"},     // the room's fixed item
        {"水费", "R2", "102203", "0", "0"},        // a fixed item with empty figures
        {"水费", "R9", "102203", "10", "0.1"},     // no fixed item: the catalogue's figures
        {"电费", "R1", "106", "0", "0.0123"},
        {"管理费", "R1", "", "0", "0"},            // no formula stored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.room);
        minimum = D("7");
        modulus = D("8");
        EXPECT_EQ(ReadChargeFormula(minimum, modulus, c.item, c.room), c.formula);
        // Comparing the text also checks that the zeros of a NUMERIC(20,4) column are dropped.
        EXPECT_EQ(minimum.toString(), c.minimum);
        EXPECT_EQ(modulus.toString(), c.modulus);
    }
}

// Names stored with blanks by an older version, or typed with them, meet their items.
TEST_P(ChargeFormulaTest, ItemsAreFoundByTheirTrimmedNames)
{
    exec("INSERT INTO KX_CHARGE_ITEM_TABLE VALUES ('E4', '001', ' 燃气费 ', 3, 0.2, 4, 106)");
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE VALUES ('R1', '燃气费 ', '001', 0.3, 6)");
    exec("INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE VALUES ('E4', 0, 10, 1.5)");
    const struct {
        const char* item;
        const char* room;
        const char* formula;
        const char* minimum;
        const char* modulus;
    } cases[] = {
        {"燃气费", "R1", "106", "6", "0.3"},   // both stored with blanks
        {"燃气费", "R2", "106", "4", "0.2"},   // the catalogue's, stored with blanks
        {" 水费 ", "R1", "102203", "5", "0.05"},  // typed with blanks
        {"  ", "R1", "", "7", "8"},             // no name at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.room);
        Decimal minimum = D("7");
        Decimal modulus = D("8");
        EXPECT_EQ(ReadChargeFormula(minimum, modulus, c.item, c.room), c.formula);
        EXPECT_EQ(minimum.toString(), c.minimum);
        EXPECT_EQ(modulus.toString(), c.modulus);
    }
    for (const char* name : {"燃气费", " 燃气费"}) {
        const ChargeBands bands = ReadChargeBands(name);
        // An ASSERT, because bands[0] must not be read from an empty list.
        ASSERT_EQ(bands.size(), 1u) << name;
        EXPECT_EQ(bands[0].price, D("1.5"));
    }
}

// Code 107 takes ROOM_BUILD_AREA and 108 takes ROOM_INSIDE_AREA. The result is true once the code
// is one of these and a room is given, even if no area is found: R9 has no row and R2 has nulls,
// and both empty the quantity. Otherwise the quantity stays as it was.
TEST_P(ChargeFormulaTest, ApplyAreaFormulaTakesTheRoomsArea)
{
    struct Case {
        const char* formula;
        const char* room;
        bool applied;
        const char* quantity;
    };
    const Case cases[] = {
        {"1070", "R1", true, "85.5"}, {"1080", "R1", true, "60.25"}, {"1080", "R9", true, ""},
        {"1070", "R2", true, ""},     {"1010", "R1", false, "old"},  {"106", "R1", false, "old"},
        {"", "R1", false, "old"},     {"1070", "", false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " / " + c.room);
        QString quantity = "old";
        EXPECT_EQ(ApplyAreaFormula(quantity, c.formula, c.room), c.applied);
        EXPECT_EQ(quantity, c.quantity);
    }
}

TEST_P(ChargeFormulaTest, BandsAreReadInOrderAndPriced)
{
    const QString band = "INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE VALUES (?, ?, ?, ?)";
    // Stored first so that insertion order differs from the order by START_DATA. The null end has
    // to read as 0, the mark of an open band for the pricing.
    exec(band, {"E2", 20, QVariant(QMetaType(QMetaType::Double)), 3});  // open band, end null
    exec(band, {"E2", 0, 10, 1.5});
    exec(band, {"E2", 10, 20, 2});
    exec(band, {"E1", 0, 5, 99});  // another item's band

    const ChargeBands bands = ReadChargeBands("电费");
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].start, D("0"));
    EXPECT_EQ(bands[0].end, D("10"));
    EXPECT_EQ(bands[0].price, D("1.5"));
    EXPECT_EQ(bands[1].start, D("10"));
    EXPECT_EQ(bands[2].start, D("20"));
    EXPECT_TRUE(bands[2].end.isZero());
    // Bands read back must price like those built by hand: 15 + 20 + 15 for the usage and 2 for
    // the loss.
    EXPECT_EQ(CalcBandPriceMoney(bands, {.price = D("1"), .quantity = D("25"), .loss = D("2"), .count = D("1")}),
              D("52"));

    EXPECT_TRUE(ReadChargeBands("管理费").empty());
}

TENEMO_ON_EVERY_ENGINE(ChargeFormulaTest);

}  // namespace
