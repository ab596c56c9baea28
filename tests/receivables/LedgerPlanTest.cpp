/*
 * Checks how charge items become ledger columns and how those columns are fitted into the slots of
 * a printed ledger. The column tests feed generated or literal item lists to LayOutLedgerColumns
 * and look at the count or the captions that come back. The print tests build columns by hand,
 * pass them to ArrangeLedgerPrintColumns, and read captions, slot values and totals from the
 * layout; values and totals need the same column list again, because a placed slot refers to its
 * column by index.
 */
#include "receivables/LedgerPlan.h"
#include "receivables/LedgerPrintPlan.h"

#include <gtest/gtest.h>

namespace {

// Metered items come first, and key and caption share one text: items(1, 1) gives 表0 and 项0.
QList<LedgerItem> items(int metered, int unmetered)
{
    QList<LedgerItem> list;
    for (int i = 0; i < metered; ++i)
        list.push_back({QString("表%1").arg(i), QString("表%1").arg(i), true});
    for (int i = 0; i < unmetered; ++i)
        list.push_back({QString("项%1").arg(i), QString("项%1").arg(i), false});
    return list;
}

TEST(LedgerColumns, MeteredItemsTakeTheirColumnsUpToTheLimit)
{
    struct Case {
        int metered, unmetered;
        bool readings, usage;
        int columns;  // -1: too many
    };
    // A metered item takes one amount column, two more with readings and one more with usage; an
    // unmetered item takes one. The limit is 34: 8 metered items with both switches and 2
    // unmetered give 8 * 4 + 2 = 34 and pass, while a third unmetered item makes 35 and fails.
    const Case cases[] = {
        {12, 0, true, true, -1}, {12, 0, false, false, 12}, {8, 2, true, true, 34}, {8, 3, true, true, -1},
        {11, 1, true, false, 34}, {17, 0, false, true, 34}, {17, 1, false, true, -1}, {0, 34, true, true, 34},
        {0, 35, false, false, -1}, {0, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        const auto columns = LayOutLedgerColumns(items(c.metered, c.unmetered), {c.readings, c.usage});
        // An empty list of columns counts 0, so having no items stays distinct from having too
        // many, which counts -1.
        EXPECT_EQ(columns ? static_cast<int>(columns->size()) : -1, c.columns)
            << c.metered << " metered, " << c.unmetered << " unmetered, readings " << c.readings << ", usage " << c.usage;
    }
}

TEST(LedgerColumns, AMeteredItemIsCaptionedByItsReadingsUsageAndAmount)
{
    const QList<LedgerItem> water{{"水费", "水费", true}, {"物业费", "物业费", false}};
    const auto captions = [&](LedgerDisplay display) {
        QStringList list;
        // At most five columns come out here, well under the limit, so the result is dereferenced
        // unchecked.
        const auto columns = LayOutLedgerColumns(water, display);
        for (const LedgerColumn& column : *columns)
            list << column.caption;
        return list;
    };
    EXPECT_EQ(captions({true, true}), (QStringList{"水费前期表数", "水费本期表数", "水费用量", "水费金额", "物业费"}));
    EXPECT_EQ(captions({true, false}), (QStringList{"水费前期表数", "水费本期表数", "水费金额", "物业费"}));
    EXPECT_EQ(captions({false, true}), (QStringList{"水费用量", "水费金额", "物业费"}));
    // 金额 is appended only beside reading or usage columns; alone, the amount column keeps the
    // item's plain caption.
    EXPECT_EQ(captions({false, false}), (QStringList{"水费", "物业费"}));
}

QList<LedgerColumn> amounts(int count)
{
    QList<LedgerColumn> columns;
    for (int i = 1; i <= count; ++i)
        columns.push_back({QString("项%1").arg(i), QString("项%1").arg(i), LedgerColumnKind::Amount, false});
    return columns;
}

// The cell at index i holds i + 1, so a slot's value tells which column it came from.
QList<Decimal> oneToN(int count)
{
    QList<Decimal> cells;
    for (int i = 1; i <= count; ++i)
        cells << Decimal(i);
    return cells;
}

TEST(LedgerPrintPlan, ElevenAmountColumnsEndInOtherCharges)
{
    const QList<LedgerColumn> columns = amounts(11);
    const QList<Decimal> cells = oneToN(11);
    struct Case {
        int slotCount;
        int lastSlot;
        int shownBefore;  // the columns shown in the slots before the last
        int other;
    };
    // The last slot gathers what does not fit: landscape shows 1 to 9 and merges 10 + 11 = 21,
    // portrait shows 1 to 5 and merges 6 to 11 = 51.
    for (const Case& c : {Case{kLandscapeLedgerSlots, 9, 9, 21}, Case{kPortraitLedgerSlots, 5, 5, 51}}) {
        const LedgerPrintLayout layout = ArrangeLedgerPrintColumns(columns, {}, c.slotCount);
        ASSERT_EQ(layout.placed.size(), c.slotCount);
        for (int slot = 0; slot < c.shownBefore; ++slot) {
            EXPECT_EQ(layout.placed[slot].column, slot);
            EXPECT_EQ(LedgerSlotValue(layout, slot, columns, cells), Decimal(slot + 1));
        }
        EXPECT_EQ(layout.placed[c.lastSlot].caption, "其他费用");
        EXPECT_EQ(LedgerSlotValue(layout, c.lastSlot, columns, cells), Decimal(c.other)) << c.slotCount;
        Decimal printed;
        // The slots together must still give 1 + ... + 11 = 66, as 45 + 21 or 15 + 51; a column
        // dropped or merged twice would change the sum.
        for (int slot = 0; slot < c.slotCount; ++slot)
            printed += LedgerSlotValue(layout, slot, columns, cells);
        EXPECT_EQ(printed, Decimal(66));
    }
}

TEST(LedgerPrintPlan, ExactlyAsManyColumnsAsSlotsNeedNoOtherCharges)
{
    const LedgerPrintLayout layout = ArrangeLedgerPrintColumns(amounts(6), {}, kPortraitLedgerSlots);
    ASSERT_EQ(layout.placed.size(), 6);
    EXPECT_EQ(layout.placed[5].caption, "项6");
    // -1 means that no column was merged, so the sixth slot keeps its own caption and value.
    EXPECT_EQ(layout.otherChargesStart, -1);
}

TEST(LedgerPrintPlan, TheOptionsChooseWhichMeterColumnsPrint)
{
    const QList<LedgerColumn> columns{{"水费", "水费前期表数", LedgerColumnKind::PriorReading, true},
                                      {"水费", "水费本期表数", LedgerColumnKind::Reading, true},
                                      {"水费", "水费用量", LedgerColumnKind::Usage, true},
                                      {"水费", "水费金额", LedgerColumnKind::Amount, true},
                                      {"金额费", "金额费", LedgerColumnKind::Amount, false}};
    struct Case {
        LedgerOptions options;
        QStringList printed;
    };
    // The unmetered 金额费 prints under every choice. The fourth row sets the third flag as the
    // second row does, yet prints no readings because its first flag is off. With no flag set at
    // all, every column prints.
    const Case cases[] = {
        {{true, true, false, false, false}, {"金额费"}},
        {{true, true, true, false, false}, {"水费前期表数", "水费本期表数", "金额费"}},
        {{true, true, false, true, true}, {"水费用量", "水费金额", "金额费"}},
        {{false, true, true, true, false}, {"水费用量", "金额费"}},
        {{false, false, false, false, false}, {"水费前期表数", "水费本期表数", "水费用量", "水费金额", "金额费"}},
    };
    for (const Case& c : cases) {
        QStringList printed;
        for (const LedgerPrintSlot& slot : ArrangeLedgerPrintColumns(columns, c.options, kLandscapeLedgerSlots).placed)
            printed << slot.caption;
        EXPECT_EQ(printed, c.printed) << c.printed.join(",").toStdString();
    }
}

TEST(LedgerPrintPlan, ReadingsHaveNoTotalAndTheRestAMoneyTotal)
{
    const QList<LedgerColumn> columns{{"水费", "水费前期表数", LedgerColumnKind::PriorReading, true},
                                      {"水费", "水费用量", LedgerColumnKind::Usage, true},
                                      {"水费", "水费金额", LedgerColumnKind::Amount, true}};
    const LedgerPrintLayout layout = ArrangeLedgerPrintColumns(columns, {true, true, true, true, true}, 6);
    const Decimal total = *Decimal::fromText("12345.5");
    // A sum of meter readings means nothing, so that slot stays blank even though a total is
    // passed in.
    EXPECT_EQ(FormatLedgerPrintTotal(layout, 0, columns, total), "");
    EXPECT_EQ(FormatLedgerPrintTotal(layout, 1, columns, total), "12,345.50");
    EXPECT_EQ(FormatLedgerPrintTotal(layout, 2, columns, total), "12,345.50");
}

}  // namespace
