// The parking design laid out without a database: the default editor, and the room address that
// widens like a text until a defined slot stops it.
#include "component/kind/LayoutPlan.h"
#include "parking/ParkingKind.h"

#include <gtest/gtest.h>

namespace {

TEST(ParkingLayout, TheDescriptionHoldsAgainstTheSchema)
{
    EXPECT_EQ(KindSpecProblems(ParkingKind()), QStringList{});
    EXPECT_EQ(ParkingKind().pool.size(), 25);
}

TEST(ParkingLayout, TheDefaultEditorWidensTheAddressAndMovesTheNoteUp)
{
    // The address begins at 465 and its 336 of width takes it to 801, the same right edge as the
    // note, 63 + 738.
    const LayoutPlan plan = placeFields(ParkingKind(), ParkingKind().defaultDesign, LayoutMode::Editor);
    struct Case {
        const char* control;
        QRect geometry;
    };
    const Case cases[] = {
        {"KXDBComboEdit_PARKING_SPACE_TEXT_FIELD1", {264, 10, 135, 20}},
        {"KXDBEdit_PARKING_SPACE_TEXT_FIELD4", {63, 30, 135, 20}},
        {"KXDBComboEdit_PARKING_SPACE_ROOM_ADD", {465, 30, 336, 20}},
        {"KXDBEdit_PARKING_SPACE_TEXT_NOTE", {63, 50, 738, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const UserFieldControlPlan* control = plan.control(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->shown());
        EXPECT_EQ(control->geometry, c.geometry);
    }
    // Following the pointer is allowed here because the loop's ASSERT_NE has already ended the
    // test if the address had no plan.
    EXPECT_EQ(plan.control("KXDBComboEdit_PARKING_SPACE_ROOM_ADD")->maxBytes, 160);
    EXPECT_FALSE(plan.caption(8).shown);
}

TEST(ParkingLayout, ADefinedNeighbourStopsTheAddressWidening)
{
    // The rows are a copy, so the added date field stays out of the default design that the kind
    // keeps.
    QList<UserFieldDefinition> rows = ParkingKind().defaultDesign;
    rows << DesignRow(8, "PARKING_SPACE_DATE_FIELD1", "到期日期", "Date", "D", 0, 10);
    // The date field takes 666 to 801. The address therefore keeps its 135 and ends at 600, where
    // undisturbed it would have run on through that slot to 801.
    const LayoutPlan plan = placeFields(ParkingKind(), rows, LayoutMode::Editor);
    EXPECT_EQ(plan.control("KXDBComboEdit_PARKING_SPACE_ROOM_ADD")->geometry.width(), 135);
    EXPECT_EQ(plan.control("KXDBComboEditPARKING_SPACE_DATE_FIELD1")->geometry, QRect(666, 30, 135, 20));
}

}  // namespace
