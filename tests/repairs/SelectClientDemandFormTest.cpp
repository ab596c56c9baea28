// The requests of one room, as the rooms window's repair button opens them.
#include "component/ProjectFixture.h"
#include "component/edit/KX3DLabel.h"
#include "component/find/KXFindForm.h"
#include "component/kind/OwnerPicker.h"
#include "component/kind/RecordEditor.h"
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SysOptions.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "repairs/RepairRows.h"
#include "repairs/RepairSession.h"
#include "repairs/RepairWindows.h"
#include "repairs/SelectClientDemandForm.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "shell/ModuleTable.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Opens the rooms window on two rooms with one request each and reaches the request list through
// that window's button, so the tests cover the button, the rights behind it and the list together.
class SelectClientDemandFormTest : public RepairSessionTest {
protected:
    void SetUp() override
    {
        RepairSessionTest::SetUp();
        // Only the rooms window is granted here. The repair right is left out, which the first
        // test needs for its refusal; the second test grants it itself.
        GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD, "
             "STATUS) VALUES ('E1', '001001', '101', '张三', '001001001', '甲苑一栋', '未审核'), "
             "('E2', '001002', '201', '李四', '001002001', '甲苑二栋', '未审核')");
        // Each room has a request of its own, so the number listed shows at once which room the
        // list stands on.
        exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (DEMAND_RECORD_ID, ROOM_RECORD_ID, DEMAND_ID, STATUS) "
             "VALUES ('A1', 'E1', '2024000001', '未审核'), ('A2', 'E2', '2024000002', '未审核')");
    }
    void TearDown() override
    {
        // The rooms window is closed before the script is checked and before the button and the
        // module window it may use are unregistered.
        rooms.reset();
        EXPECT_EQ(dialogs.unexpected(), 0);
        UnregisterRoomSubWindow(kRepairRoomButton);
        UnregisterModuleWindow("ClientDemandForm");
        RepairSessionTest::TearDown();
    }
    TRoomForm& openRooms()
    {
        // Queued before the window is even constructed, as its first find comes up while it opens.
        // "AllDataButton" leaves both rooms in the list.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        rooms = std::make_unique<TRoomForm>();
        rooms->show();
        QApplication::processEvents();
        return *rooms;
    }
    static QStringList numbers(TKXQuery& query)
    {
        QStringList values;
        for (int row = 0; row < query.recordCount(); ++row)
            values << query.cellValue(row, query.fieldIndex("DEMAND_ID")).toString();
        return values;
    }

    std::unique_ptr<TRoomForm> rooms;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

// The button is there without the right, but pressing it gives exactly one message and no list; a
// list opened all the same would find no scripted answer.
TEST_P(SelectClientDemandFormTest, TheRoomButtonNeedsTheRepairRights)
{
    TRoomForm& form = openRooms();
    QToolButton* button = form.SpeedButtons[8];
    EXPECT_EQ(button->text(), "物业报修录入编辑");
    Click(button);
    EXPECT_EQ(boxes->texts(), QStringList{"您没有在程序\"物业报修管理\"中的权限"});
}

TEST_P(SelectClientDemandFormTest, ARoomsRequestsAreListedAddedForItAndFollowTheRoomsSteps)
{
    // The option and the rights are set before the rooms window is opened, so they are in force
    // when the list and the editor ask for them.
    ASSERT_TRUE(SaveSysOption("物业报修编号", "是"));
    GrantRights("U1", "物业日常管理", "物业报修管理", {"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"});
    TRoomForm& form = openRooms();
    ASSERT_EQ(form.Query->fieldByName("ROOM_RECORD_ID").asString(), "E1");
    QString drawn;
    // Runs while the list is open, inside the click on the room's button below. The captured text
    // is therefore filled by the time the checks after that click run.
    dialogs.then(Acting<TSelectClientDemandForm>([&](TSelectClientDemandForm& list) {
        EXPECT_EQ(list.windowTitle(), "物业报修录入编辑窗口");
        EXPECT_EQ(list.Label24->Caption(), "甲苑一栋101");
        EXPECT_EQ(numbers(*list.Query), QStringList{"2024000001"});
        ASSERT_NE(list.button_File, nullptr);
        // A new request belongs to the shown room; its number is drawn, its key names the list.
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            EXPECT_FALSE(editor.Button_Client->isVisible());
            // The number is read before saving, from the editor's own control, and is later used
            // to find the stored row. If the stored number differed, the lookups below would come
            // back empty.
            drawn = qobject_cast<QLineEdit*>(editor.FieldControl("KXDBEdit41"))->text();
            Click(editor, "button_save");
            Click(editor, "button_close");
        }));
        Click(list, "Button_add");
        EXPECT_EQ(numbers(*list.Query), (QStringList{"2024000001", drawn}));

        Click(list, "button1_next");
        EXPECT_EQ(list.Label24->Caption(), "甲苑二栋201");
        EXPECT_EQ(numbers(*list.Query), QStringList{"2024000002"});
        // E2 is the last room, so a second step only gives the message.
        Click(list, "button1_next");
        EXPECT_EQ(boxes->last().text, "已到最后一个纪录");
        Click(list, "button_close");
    }));
    // The list asks its order once, as it shows: by number.
    dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& sort) {
        Click(sort.findChild<QRadioButton*>("Option1"));
        Click(sort, "Button_ok");
    }));
    Click(form.SpeedButtons[8]);
    // The running number starts at 1 for the server's year: a server date beginning with 2025
    // gives 2025000001.
    EXPECT_EQ(drawn, GServerDate.left(4) + "000001");
    // The 7 in the key is the workstation number that the base SetUp puts into GComputerId.
    EXPECT_TRUE(StoredRepairValue(drawn, "DEMAND_RECORD_ID").startsWith("M7"));
    EXPECT_EQ(StoredRepairValue(drawn, "ROOM_RECORD_ID"), "E1");
    // The rooms window stays on the room the list stepped to.
    EXPECT_EQ(form.Query->fieldByName("ROOM_RECORD_ID").asString(), "E2");
    EXPECT_EQ(form.SpeedButtons[8]->text(), "物业报修录入编辑");
    EXPECT_TRUE(form.SpeedButtons[8]->isEnabled());
}

// Supplies the parameters for the TEST_P cases above, which would not run without it.
TENEMO_ON_EVERY_ENGINE(SelectClientDemandFormTest);

}  // namespace
