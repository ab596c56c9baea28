// The figures of a room's fixed charge item as its fields are typed: which inputs move the usage
// and the loss, and that total and amount always follow through the one pricing rule.
#include "charges/RoomChargeItemFigures.h"

#include <gtest/gtest.h>

namespace {

// The text is unwrapped without a check, so each literal in a test has to be a readable decimal.
Decimal D(const char* text) { return Decimal::fromText(text).value(); }
// Both sides of a comparison pass through this, so figures are compared by value at six places and
// not by the way they were written.
std::string S(const Decimal& value) { return value.rounded(6).toString(); }

// One row of the table below. The change names the fields that count as just typed; the inputs are
// all fields as they stand at that moment, the typed ones included.
struct FiguresCase {
    const char* name;
    const char* formula;
    RoomItemChange change;
    // start, end, usage, minimum, coefficient, loss, count, price
    const char* inputs[8];
    const char* usage;
    const char* loss;
    const char* total;
    const char* amount;
};

// The order of the targets has to match the order named beside the inputs array; swapping two of
// them would still compile and silently feed one figure into another's field.
RoomItemFigures Inputs(const FiguresCase& c)
{
    RoomItemFigures f;
    Decimal* targets[] = {&f.startReading, &f.endReading, &f.usage, &f.minimum,
                        &f.coefficient,  &f.loss,       &f.count, &f.price};
    for (int i = 0; i < 8; ++i)
        *targets[i] = D(c.inputs[i]);
    f.total = D("999");  // whatever was shown before: always replaced
    f.amount = D("999");
    return f;
}

TEST(RoomChargeItemFigures, InputsMoveUsageLossTotalAndAmount)
{
    // The total is the charged quantity plus loss, times the count, and the amount is that total
    // times the price. First row: 150 - 120 = 30, loss 30 * 0.05 = 1.5, total 31.5 * 2 = 63,
    // amount 63 * 0.8 = 50.4. The minimum replaces a smaller usage only inside the total: usage 3
    // with minimum 5 gives total 5. Without a formula 5.35 * 0.5 = 2.675 still rounds to 2.68.
    const FiguresCase cases[] = {
        {"readings give the usage, 203 the loss", "101203", {.readings = true},
         {"120", "150", "0", "0", "0.05", "0", "2", "0.8"}, "30", "1.5", "63", "50.4"},
        {"a typed usage is kept, the loss follows it", "101203", {.usage = true},
         {"120", "150", "40", "0", "0.05", "0", "1", "1"}, "40", "2", "42", "42"},
        {"the minimum is charged, the usage stays measured", "1010", {.usage = true},
         {"0", "0", "3", "5", "0", "0", "1", "2"}, "3", "0", "5", "10"},
        {"a price of 0 gives an amount of 0", "1010", {.usage = true},
         {"0", "0", "8", "0", "0", "0", "1", "0"}, "8", "0", "8", "0"},
        {"a total of 0 gives an amount of 0 whatever the price", "1010", {.usage = true},
         {"0", "0", "0", "0", "0", "0", "1", "12"}, "0", "0", "0", "0"},
        {"204 takes the row's coefficient as loss", "101204", {.coefficient = true},
         {"0", "0", "0", "0", "5", "0", "1", "3"}, "0", "5", "5", "15"},
        {"201 keeps the loss as it stands", "101201", {.readings = true},
         {"0", "10", "0", "0", "0.1", "7", "1", "1"}, "10", "7", "17", "17"},
        {"202 keeps the typed loss", "101202", {.usage = true},
         {"0", "0", "10", "0", "0.1", "2.5", "1", "1"}, "10", "2.5", "12.5", "12.5"},
        {"a count of 0 counts as 1", "1010", {.usage = true},
         {"0", "0", "4", "0", "0", "1", "0", "2"}, "4", "1", "5", "10"},
        {"no formula: the loss is typed, the rule still prices", "", {.usage = true},
         {"0", "0", "5.35", "0", "0.5", "0", "1", "0.5"}, "5.35", "0", "5.35", "2.68"},
        {"a loss typed for 203 stays until usage or coefficient change", "101203", {},
         {"0", "0", "30", "0", "0.05", "9", "1", "1"}, "30", "9", "39", "39"},
    };
    for (const FiguresCase& c : cases) {
        // No bands are passed, so the item's own price applies; amounts round half up to two
        // decimals.
        const RoomItemFigures out = RecomputeRoomItem(Inputs(c), c.change, c.formula, nullptr, {2, "四舍五入"});
        EXPECT_EQ(S(out.usage), S(D(c.usage))) << c.name;
        EXPECT_EQ(S(out.loss), S(D(c.loss))) << c.name;
        EXPECT_EQ(S(out.total), S(D(c.total))) << c.name;
        EXPECT_EQ(S(out.amount), S(D(c.amount))) << c.name;
    }
}

TEST(RoomChargeItemFigures, AStartReadingWithoutAnEndReadingHasNoUsageYet)
{
    RoomItemFigures in;
    in.startReading = D("100");
    // With the flag clear the usage is expected to be 0 and not the difference between an unset
    // end reading and 100.
    in.endRead = false;
    in.count = D("1");
    in.price = D("2");
    const RoomItemFigures waiting = RecomputeRoomItem(in, {.readings = true}, "1010", nullptr, {2, "四舍五入"});
    EXPECT_EQ(S(waiting.usage), S(D("0")));
    EXPECT_EQ(S(waiting.amount), S(D("0")));
    // Once the end counts as read, the usage is 130 - 100 = 30 and the amount 30 * 2 = 60.
    in.endReading = D("130");
    in.endRead = true;
    const RoomItemFigures read = RecomputeRoomItem(in, {.readings = true}, "1010", nullptr, {2, "四舍五入"});
    EXPECT_EQ(S(read.usage), S(D("30")));
    EXPECT_EQ(S(read.amount), S(D("60")));
}

TEST(RoomChargeItemFigures, BandsPriceCode106OnTheChargedQuantity)
{
    // Up to 100 at the item's price 0.5, above at 2: usage 90 with minimum 120 charges 120.
    const ChargeBands bands{{D("0"), D("100"), D("1")}, {D("100"), D("0"), D("2")}};
    RoomItemFigures in;
    in.usage = D("90");
    in.minimum = D("120");
    in.count = D("1");
    in.price = D("0.5");
    // The charged 120 splits at 100 by the band prices: 100 * 1 + 20 * 2 = 140. The last band's
    // end of 0 leaves it open upwards. The usage still reports the measured 90, while the total
    // shows 120.
    const RoomItemFigures out = RecomputeRoomItem(in, {.usage = true}, "106", &bands, {2, "四舍五入"});
    EXPECT_EQ(S(out.amount), S(D("140")));
    EXPECT_EQ(S(out.usage), S(D("90")));
    EXPECT_EQ(S(out.total), S(D("120")));
}

TEST(RoomChargeItemFigures, AmountsRoundWithTheCallersDecimalsAndMode)
{
    // 10.33 * 1.5 = 15.495 sits exactly on a half cent, so the two modes must differ: half up
    // gives 15.50, while the mode that drops a five gives 15.49. With one decimal it becomes 15.5.
    // The change is empty, so the usage is taken as it stands.
    RoomItemFigures in;
    in.usage = D("10.33");
    in.count = D("1");
    in.price = D("1.5");
    EXPECT_EQ(S(RecomputeRoomItem(in, {}, "1010", nullptr, {2, "四舍五入"}).amount), S(D("15.5")));
    EXPECT_EQ(S(RecomputeRoomItem(in, {}, "1010", nullptr, {2, "五舍六入"}).amount), S(D("15.49")));
    EXPECT_EQ(S(RecomputeRoomItem(in, {}, "1010", nullptr, {1, "四舍五入"}).amount), S(D("15.5")));
}

}  // namespace
