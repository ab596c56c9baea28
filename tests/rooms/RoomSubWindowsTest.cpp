/*
 * Registers sub windows for numbered buttons of the rooms form and checks what a press does with
 * no rooms, without rights, and while a window is open. A registration carries callbacks for the
 * caption and the empty-list message, an optional program whose rights are needed, and the
 * function that opens the window. Each test registers first, then opens the form, which asks
 * through its find dialog what to load, and presses the buttons. Registrations live outside the
 * form, so TearDown removes them.
 */
#include "component/ProjectFixture.h"
#include "component/find/KXFindForm.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "rooms/RoomForm.h"
#include "rooms/RoomSubWindows.h"
#include "support/DialogScript.h"
#include "support/UnreachableInput.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QToolButton>
#include <optional>
#include <gtest/gtest.h>

namespace {

const QString kRoomGroup = "物业收费管理";
const QString kRoomProgram = "物业资料录入编辑";
const QString kOwnGroup = "物业应收费用管理";
const QString kOwnProgram = "物业应收费用录入编辑";

// Stands in for a picker window kept between presses; made counts the presses that reached it.
struct Counter {
    int made = 0;
};

class RoomSubWindowsTest : public ProjectTreeTest {
protected:
    void SetUp() override
    {
        ProjectTreeTest::SetUp();
        InsertRightsUser("U1");
        GrantRights("U1", kRoomGroup, kRoomProgram, {"BROWSE_RIGHT"});
    }

    void TearDown() override
    {
        // The callbacks capture locals of the test by reference, so a registration left behind
        // would point at dead variables in the next test.
        for (int button : {2, 7, 9})
            UnregisterRoomSubWindow(button);
        EXPECT_EQ(dialogs.unexpected(), 0);
        ProjectTreeTest::TearDown();
    }

    void insertRoom()
    {
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, STATUS) "
             "VALUES ('E1', '001001', '101', '001001001', '未审核')");
    }

    std::unique_ptr<TRoomForm> open()
    {
        // Queued first, because the find dialog comes up while the form is opening and would block
        // it.
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
        auto form = std::make_unique<TRoomForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }

    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(RoomSubWindowsTest, OnAnEmptyListAButtonExplainsOrDoesNothing)
{
    int opened = 0;
    // Button numbers start at 1 and SpeedButtons at 0, so button 2 is SpeedButtons[1]. It has an
    // empty-list message while button 7 has none, hence one box for two presses.
    RegisterRoomSubWindow({2, [] { return QString("说明"); }, "", [] { return QString("没有物业记录"); }, "", {},
                           [&](RoomSubWindowContext&) { ++opened; }});
    RegisterRoomSubWindow({7, {}, "", {}, "", {}, [&](RoomSubWindowContext&) { ++opened; }});
    auto form = open();
    ASSERT_TRUE(form->Query->isEmpty());
    Click(form->SpeedButtons[1]);
    Click(form->SpeedButtons[6]);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(boxes->texts(), QStringList{"没有物业记录"});
    EXPECT_FALSE(form->SpeedButtons[8]->isEnabled()) << "a button nobody registered stays off";
}

TEST_P(RoomSubWindowsTest, AnOwnProgramNeedsItsBrowseRightAndHandsOnItsRights)
{
    insertRoom();
    std::optional<TRightsRecord> handed;
    RegisterRoomSubWindow({7, {}, "", {}, kOwnGroup, [] { return kOwnProgram; },
                           [&](RoomSubWindowContext& context) { handed = context.Rights; }});
    auto form = open();
    Click(form->SpeedButtons[6]);
    EXPECT_FALSE(handed);
    EXPECT_EQ(boxes->texts(), QStringList{"您没有在程序\"物业应收费用录入编辑\"中的权限"});

    // Granted while the form is already open: the second press succeeds only if the rights are
    // read at the press, not when the form opened.
    GrantRights("U1", kOwnGroup, kOwnProgram, {"BROWSE_RIGHT", "ADD_RIGHT"});
    Click(form->SpeedButtons[6]);
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->Add) << "the program's own rights, not the rooms window's";
    EXPECT_FALSE(form->Rights.Add);
}

TEST_P(RoomSubWindowsTest, TheButtonIsOffWhileOpenAndShowsTheNewTitleAfterwards)
{
    insertRoom();
    QString title = "报修";
    std::vector<Counter*> kept;
    bool enabledWhileOpen = true;
    QString currentRoom;
    RegisterRoomSubWindow({9, [&] { return title + "录入编辑"; }, "", {}, "", {},
                           [&](RoomSubWindowContext& context) {
                               enabledWhileOpen = context.Button->isEnabled();
                               currentRoom = context.RoomQuery.fieldByName("ROOM_RECORD_ID").asString();
                               // The factory should run only when nothing is kept under this name,
                               // so the second press must receive the same address.
                               kept.push_back(&context.Kept.Get<Counter>("Picker", [] {
                                   return std::make_unique<Counter>();
                               }));
                               ++kept.back()->made;
                               // A second press while open is ignored.
                               const AllowUnreachableInput allow("the button is off while its window is open");
                               QTest::mouseClick(context.Button, Qt::LeftButton);
                               // Changed while the window is open, so the new caption appears only
                               // if the caption callback runs again after the window closes.
                               title = "维修";
                           }});
    auto form = open();
    QToolButton* button = form->SpeedButtons[8];
    EXPECT_EQ(button->text(), "报修录入编辑");
    Click(button);
    EXPECT_FALSE(enabledWhileOpen);
    EXPECT_EQ(currentRoom, "E1");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "维修录入编辑");
    Click(button);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], kept[1]) << "the picker is made once and kept";
    EXPECT_EQ(kept[0]->made, 2);
}

TENEMO_ON_EVERY_ENGINE(RoomSubWindowsTest);

}  // namespace
