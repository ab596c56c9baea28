// Both kinds' descriptions hold together against the schema catalogue.
#include "employees/EmployeeKind.h"
#include "repairs/RepairKind.h"
#include "rooms/RoomKind.h"

#include <gtest/gtest.h>

namespace {

// A description that leaves out a member it must name, or names one out of order, does not compile.
template <class Slot>
concept SlotWithoutControl = requires { Slot{.slot = 1, .column = "A", .storedOrder = 1, .role = FixedRole::Note}; };
template <class Slot>
concept SlotWithControl =
    requires { Slot{.slot = 1, .column = "A", .storedOrder = 1, .role = FixedRole::Note, .control = "B"}; };
// The counterpart of the two failing forms: it shows that the same initialiser compiles once it is
// complete and in order, so their failure comes from the one thing each changes.
template <class Slot>
concept SlotOutOfOrder =
    requires { Slot{.column = "A", .slot = 1, .storedOrder = 1, .role = FixedRole::Note, .control = "B"}; };
template <class Window>
concept WindowWithoutFormName = requires { Window{.formClass = "T", .layoutTable = "SYS_T"}; };
// The slot type is a template parameter of the concepts, so an invalid initialiser makes them
// false instead of stopping the build.
static_assert(SlotWithControl<FixedSlot>);
static_assert(!SlotWithoutControl<FixedSlot>);
static_assert(!SlotOutOfOrder<FixedSlot>);
static_assert(!WindowWithoutFormName<KindWindow>);

TEST(KindSpecTest, DescriptionsMatchTheSchema)
{
    for (const KindSpec* kind : {&RoomKind(), &RepairKind(), &EmployeeKind()}) {
        SCOPED_TRACE(kind->prefix.toStdString());
        EXPECT_EQ(KindSpecProblems(*kind), QStringList());
    }
    // Fixed pool sizes: adding or removing a pool entry of one of these kinds means changing its
    // number here.
    EXPECT_EQ(RoomKind().pool.size(), 28);
    EXPECT_EQ(RepairKind().pool.size(), 24);
    EXPECT_EQ(EmployeeKind().pool.size(), 25);
}

TEST(KindSpecTest, FaultsOfADescriptionAreNamed)
{
    // A copy, so the faults added below never reach the shared description that other tests read.
    KindSpec kind = RepairKind();
    kind.fixedSlots.append({.slot = 2, .column = "DEMAND_NO_SUCH", .storedOrder = 2, .role = FixedRole::NameBox,
                            .control = "KXDBEdit5"});
    // One entry with two faults: its caption is already taken and its date column does not exist.
    // That is why five further edits and this one give six messages...
    kind.pool << PairPoolEntry("DEMAND_X_DATE_TIME", "1时间字段", "DEMAND_X_DATE", "DEMAND_TIME");
    kind.designLayoutTables << "SYS_NO_SUCH_TABLE";
    kind.defaultDesign << DesignRow(40, "DEMAND_LISTED", "列", "String", {}, 20, 20);
    kind.owner.joinedTable = "KX_ROOM_TABLE";
    kind.ownerLookups = {{"NO_SUCH_NAME", "ROOM_NAME"}};
    // Compared as a whole list, so the order of the messages counts too. It follows the parts of
    // the description, pool first and layout tables last, and not the order of the edits above.
    EXPECT_EQ(KindSpecProblems(kind),
              QStringList({"item 1时间字段 twice", "no column KX_CLIENT_DEMAND_TABLE.DEMAND_X_DATE",
                           "fixed column DEMAND_NO_SUCH outside the pool", "default row DEMAND_LISTED outside the pool",
                           "no owner column KX_ROOM_TABLE.NO_SUCH_NAME", "no layout table SYS_NO_SUCH_TABLE"}));
    // A row the kind lists without a slot is no fault.
    kind.listOnlyColumns << "DEMAND_LISTED";
    EXPECT_FALSE(KindSpecProblems(kind).contains("default row DEMAND_LISTED outside the pool"));
}

TEST(KindSpecTest, SlotsAndOrders)
{
    const KindSpec& rooms = RoomKind();
    // Slots 1, 2 and 21 belong to the number, the name and the note, so no other field may take
    // them.
    EXPECT_FALSE(rooms.isFreeSlot(1));
    EXPECT_FALSE(rooms.isFreeSlot(2));
    EXPECT_TRUE(rooms.isFreeSlot(3));
    EXPECT_FALSE(rooms.isFreeSlot(21));
    // The name may stand in its own slot and in the free ones; a text only in the free ones.
    EXPECT_TRUE(rooms.acceptsSlot(*rooms.entry("CLIENT_NAME"), 2));
    EXPECT_FALSE(rooms.acceptsSlot(*rooms.entry("ROOM_TEXT_FIELD1"), 2));
    // The slots before the note lie four to a row: 20 / 4 = 5 for the rooms' 21 slots, 32 / 4 = 8
    // for the repairs' 33.
    EXPECT_EQ(rooms.gridRows(), 5);
    EXPECT_EQ(RepairKind().gridRows(), 8);
    ASSERT_NE(RepairKind().defaultRow(9), nullptr);
    EXPECT_EQ(RepairKind().defaultRow(9)->fieldName, "DEMAND_TEXT_FIELD12");
    EXPECT_EQ(RepairKind().defaultRow(10), nullptr);
    EXPECT_EQ(rooms.entryByText("公摊面积")->column, "ROOM_PUBLIC_AREA");
    // Only the full caption matches; the beginning of one finds nothing.
    EXPECT_EQ(rooms.entryByText("公摊"), nullptr);
    EXPECT_EQ(ValueListOf(RepairKind(), "DEMAND_TEXT_FIELD12").table, "KX_DEMAND_TEXT_FIELD12_TABLE");
    EXPECT_TRUE(ValueListOf(RepairKind(), "DEMAND_DATE_TIME").isNull());
}

}  // namespace
