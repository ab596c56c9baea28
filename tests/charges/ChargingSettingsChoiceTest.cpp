/*
 * Checks that the third choice of the rooms window reaches the charging settings through an opener
 * installed at run time, so that the rooms work without the charges. Each case queues handlers for
 * the dialogs it expects, then presses the button, and the dialogs are answered in that order.
 * Saving must change both the stored options and the globals that mirror them.
 */
#include "charges/ChargeItemForm.h"
#include "charges/ChargeTypeForm.h"
#include "charges/ChargeWindows.h"
#include "charges/SetNoteForm.h"
#include "component/edit/KXEdit.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/SessionOptions.h"
#include "foundation/SysOptions.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSettingsHook.h"
#include "rooms/SetRoomAwokeDateForm.h"
#include "shell/ModuleTable.h"
#include "charges/ChargeFixture.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Answers the choice dialog by option number; the radio buttons are found by their object names,
// Option1 and so on.
ModalHandler ChooseOption(int number)
{
    return Acting<SelectItemBaseForm>([number](SelectItemBaseForm& choice) {
        EXPECT_EQ(choice.windowTitle(), "操作选择");
        Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(number)));
        Click(choice, "Button_ok");
    });
}

class ChargingSettingsChoiceTest : public ChargeWindowTest {
protected:
    void SetUp() override
    {
        ChargeWindowTest::SetUp();
        // The globals outlive a case, so they are put back to known values before the opener is
        // installed.
        GLateFeeRate = 0;
        GAutoLateFee = GCarryJiao = GCarryFen = false;
        InstallChargeWindows();
    }

    void TearDown() override
    {
        // Takes back the opener and the two window registrations, which would otherwise carry over
        // into later cases.
        SetChargingSettingsOpener({});
        UnregisterModuleWindow(kChargeTypeFormKey);
        UnregisterModuleWindow(kChargeItemFormKey);
        ChargeWindowTest::TearDown();
    }
};
TENEMO_ON_EVERY_ENGINE(ChargingSettingsChoiceTest);

TEST_P(ChargingSettingsChoiceTest, TheRoomsWindowsThirdSettingOpensTheChargingSettings)
{
    TRoomForm rooms;
    dialogs.then(ChooseOption(3));
    dialogs.then(Acting<TSetNoteForm>([](TSetNoteForm& settings) {
        EXPECT_EQ(settings.windowTitle(), "设置窗口");
        settings.KXEdit1->selectAll();
        TypeText(settings.KXEdit1, "0.005");
        Click(settings.CheckBox3);
        Click(settings, "Button_save");
    }));
    rooms.Button_OtherClick();
    // The counter runs on through the case: two dialogs here, four after the second press.
    EXPECT_EQ(dialogs.opened(), 2);
    EXPECT_EQ(ReadSysOption(SysOption::LateFeeRate), "0.005");
    EXPECT_EQ(ReadSysOption(SysOption::CarryFen), "是");
    EXPECT_DOUBLE_EQ(GLateFeeRate, 0.005);
    EXPECT_TRUE(GCarryFen);

    // The reminder dates have a chooser of their own; the charging settings stay as stored.
    dialogs.then(ChooseOption(2));
    dialogs.then(Acting<TSetRoomAwokeDateForm>([](TSetRoomAwokeDateForm& chooser) { Click(chooser, "Button_ok"); }));
    rooms.Button_OtherClick();
    EXPECT_EQ(dialogs.opened(), 4);
    EXPECT_EQ(ReadSysOption(SysOption::CarryFen), "是");
    EXPECT_EQ(ReadSysOption(SysOption::LateFeeRate), "0.005");
}

TEST_P(ChargingSettingsChoiceTest, WithoutTheChargesInstalledTheChoiceOpensNothing)
{
    SetChargingSettingsOpener({});
    TRoomForm rooms;
    dialogs.then(ChooseOption(3));
    rooms.Button_OtherClick();
    EXPECT_EQ(dialogs.opened(), 1);
    // Without an opener the call reports false and shows nothing.
    EXPECT_FALSE(OpenChargingSettings(&rooms));
}

}  // namespace
