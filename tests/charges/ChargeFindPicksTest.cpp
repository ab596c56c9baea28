// The pickers a window owns for its finds: made on the first find that needs one, kept for the next,
// and left unmade by a find on another field.
#include "charges/ChargeFindPicks.h"
#include "charges/ChargeFixture.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"

namespace {

class ChargeFindPicksTest : public ChargeWindowTest {};

TEST_P(ChargeFindPicksTest, OwnedPickersAreMadeOnFirstUseAndKept)
{
    OwnedChargeFindPickers owned;
    const ChargeFindPickers lazy = owned.Lazy();
    EXPECT_FALSE(owned.item);
    EXPECT_FALSE(owned.type);

    TSelectChargeItemEditForm* item = lazy.item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(owned.item.get(), item);
    EXPECT_FALSE(owned.type) << "asking for the item makes no type picker";
    EXPECT_EQ(lazy.item(), item);
    EXPECT_EQ(owned.Lazy().item(), item);

    TSelectChargeTypeForm* type = lazy.type();
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(owned.type.get(), type);
    EXPECT_EQ(lazy.type(), type);
}

TEST_P(ChargeFindPicksTest, AFindOnAnotherFieldMakesNoPickerAndLeavesTheValue)
{
    OwnedChargeFindPickers owned;
    const TPopupWindowEvent popup = ChargeFindPopup(owned.Lazy(), "A");
    QString value = "typed";
    QString id;
    QString field = "CLIENT_NAME";
    popup(value, id, field);
    EXPECT_EQ(value, "typed");
    EXPECT_TRUE(id.isEmpty());
    EXPECT_FALSE(owned.item);
    EXPECT_FALSE(owned.type);
}

TENEMO_ON_EVERY_ENGINE(ChargeFindPicksTest);

}  // namespace
