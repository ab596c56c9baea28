// The settings' reminder field: one of the room design's date fields, or none, stored as options.
#include "component/pick/SelectItemQueryForm.h"
#include "foundation/SessionOptions.h"
#include "foundation/SysOptions.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/SetRoomAwokeDateForm.h"
#include "support/DialogScript.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The settings dialog lists its choices as radio buttons and findChildren returns them in child
// order, so index 1 presses the second one. Adding a choice in front of it shifts the index.
ModalHandler ChooseReminderSetting()
{
    return Acting<TSelectItemQueryForm>([](TSelectItemQueryForm& form) {
        Click(form.RadioGroup->findChildren<QRadioButton*>().at(1));
        Click(form.Button_ok);
    });
}

// Picks the entry at `index` (-1: none) and closes with OK or Esc; notes what was offered.
ModalHandler PickReminder(int index, bool escape, QStringList* offered)
{
    // The capture copies the offered pointer, not the list, so the caller's list must outlive the
    // dialog.
    return Acting<TSetRoomAwokeDateForm>([=](TSetRoomAwokeDateForm& form) {
        for (int i = 0; i < form.KXDBComboBox1->count(); ++i)
            *offered << form.KXDBComboBox1->itemText(i);
        EXPECT_EQ(form.KXDBComboBox1->currentIndex(), -1) << "nothing is preselected";
        form.KXDBComboBox1->setCurrentIndex(index);
        if (escape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            Click(form.Button_ok);
    });
}

class RoomReminderFieldTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        // Set after the base SetUp, so nothing done there can overwrite the flag.
        GIsSystemUser = true;
    }
    void choose(TRoomForm& form, ModalHandler picker)
    {
        // Both dialogs are queued before the click, because the click returns only once they have
        // closed. An empty picker queues the first one alone, for the case where the date dialog
        // must not appear.
        dialogs.then(ChooseReminderSetting());
        if (picker)
            dialogs.then(std::move(picker));
        Click(form.Button_Other);
    }
};

TEST_P(RoomReminderFieldTest, ADateFieldOrNoneIsStored)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QStringList offered;
    choose(*form, PickReminder(1, false, &offered));
    EXPECT_EQ(offered, (QStringList{"合同起日", "合同止日", "", ""}));
    // Index 1 is the second caption, 合同止日, and what is stored is the field's column name, not the
    // caption.
    EXPECT_EQ(GRoomRemindField, "ROOM_DATE_FIELD2");
    EXPECT_EQ(ReadSysOption(SysOption::RoomDateReminder), "是");
    EXPECT_EQ(ReadSysOption(SysOption::RoomDateReminderField), "ROOM_DATE_FIELD2");
    // An empty entry, or Esc without a choice, switches the reminder off; the field stays named.
    const struct {
        int index;
        bool escape;
    } offs[] = {{2, false}, {-1, true}};
    for (const auto& off : offs) {
        offered.clear();
        // The first pass accepts index 2, a blank entry, with OK; the second leaves with Esc. Both
        // must end in the same state.
        choose(*form, PickReminder(off.index, off.escape, &offered));
        EXPECT_EQ(GRoomRemindField, "");
        EXPECT_EQ(ReadSysOption(SysOption::RoomDateReminder), "否");
        EXPECT_EQ(ReadSysOption(SysOption::RoomDateReminderField), "ROOM_DATE_FIELD2");
    }
    EXPECT_EQ(boxes->texts(), QStringList{});
}

TEST_P(RoomReminderFieldTest, WithoutDateFieldsTheReminderIsSwitchedOff)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // Stored as on beforehand, so the final value shows that the form itself switched it off.
    SaveSysOption(SysOption::RoomDateReminder, "是");
    exec("UPDATE SYS_ROOM_FIELD_TABLE SET FIELD_TYPE = 'String' WHERE FIELD_TYPE = 'Date'");
    choose(*form, {});
    EXPECT_EQ(boxes->texts(), QStringList{"物业资料没有日期字段,不能设置物业日期提醒"});
    EXPECT_EQ(ReadSysOption(SysOption::RoomDateReminder), "否");
}

}  // namespace

TENEMO_ON_EVERY_ENGINE(RoomReminderFieldTest);
