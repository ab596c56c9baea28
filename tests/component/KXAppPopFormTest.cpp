/*
 * Checks a pop-up picking window: confirming a row, where its button rights come from, and when it
 * may close. RoomStatusPicker supplies the query text in its constructor and opens it when shown,
 * so a test can still set rights or program names in between. A script queued before ShowModal
 * plays the user and returns the dialog's result.
 */
#include "component/window/KXAppPopForm.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/windows/RoomStatusListForm.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RoomStatusPicker : public TKXAppPopForm {
public:
    // The caller's condition goes between the table and the ordering: an empty text lists all room
    // states, while one that matches nothing gives an empty list.
    explicit RoomStatusPicker(const QString& where)
    {
        Query->setSql("SELECT * FROM KX_ROOM_STATUS_TABLE " + where + " ORDER BY ROOM_STATUS_ID");
    }
    void FormShow() override
    {
        TKXAppPopForm::FormShow();
        Query->OpenData();
    }
};

class KXAppPopFormTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        GCurrentUserId = "U1";
        InsertRightsUser("U1");
    }
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(KXAppPopFormTest, OkConfirmsOnlyAChosenRow)
{
    RoomStatusPicker empty("WHERE ROOM_STATUS = 'none'");
    dialogs.then([](QDialog& d) {
        d.show();
        // F3 confirms. With no row to choose it only shows the message and the window stays open,
        // so F12 is needed to leave with Rejected.
        QTest::keyClick(&d, Qt::Key_F3);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_F12);
        return d.result();
    });
    EXPECT_EQ(empty.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个记录"});

    RoomStatusPicker picker("");
    dialogs.then([](QDialog& d) {
        d.show();
        // Moves to the last row by ROOM_STATUS_ID, so the choice read back after closing differs
        // from the row the list opens on.
        static_cast<RoomStatusPicker&>(d).Query->last();
        QTest::keyClick(&d, Qt::Key_F3);
        return d.result();
    });
    EXPECT_EQ(picker.ShowModal(), QDialog::Accepted);
    EXPECT_EQ(picker.Query->fieldByName("ROOM_STATUS").asString(), "已入住");
    EXPECT_FALSE(picker.isVisible());  // hidden, not freed: the creator reads the choice
}

// Three sources of rights are compared: none at all, Rights filled in by the creator, and a lookup
// through GroupName and ProgramName. All must be set before show, when the buttons are checked.
TEST_P(KXAppPopFormTest, RightsComeFromTheCreatorOrTheProgram)
{
    RoomStatusPicker none("");
    none.show();
    EXPECT_FALSE(none.button_add->isEnabled());
    EXPECT_FALSE(none.button_edit->isEnabled());
    EXPECT_FALSE(none.Button_Print->isEnabled());

    RoomStatusPicker handed("");
    handed.Rights.Add = true;
    handed.Rights.Print = true;
    handed.show();
    // The add right adds, changes and deletes.
    EXPECT_TRUE(handed.button_add->isEnabled());
    EXPECT_TRUE(handed.button_edit->isEnabled());
    EXPECT_TRUE(handed.button_delete->isEnabled());
    EXPECT_TRUE(handed.Button_Print->isEnabled());

    // Edit and delete rights alone enable nothing, because the add right governs all three
    // buttons.
    GrantRights("U1", kRoomStatusGroup, kRoomStatusProgram, {"EDIT_RIGHT", "DELETE_RIGHT"});
    RoomStatusPicker looked("");
    looked.GroupName = kRoomStatusGroup;
    looked.ProgramName = kRoomStatusProgram;
    looked.show();
    EXPECT_FALSE(looked.button_add->isEnabled());
    EXPECT_FALSE(looked.button_edit->isEnabled());
    EXPECT_FALSE(looked.button_delete->isEnabled());
    EXPECT_FALSE(looked.Button_Print->isEnabled());
}

TEST_P(KXAppPopFormTest, ClosingIsRefusedWhileARowIsBeingAdded)
{
    RoomStatusPicker picker("");
    picker.Rights.Add = true;
    dialogs.then([](QDialog& d) {
        d.show();
        // F5 begins a row, and the first close is refused with the message. F9 drops the row, so
        // the second close goes through and the list still has its four records.
        QTest::keyClick(&d, Qt::Key_F5);
        d.close();
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(&d, Qt::Key_F9);
        d.close();
        return d.result();
    });
    EXPECT_EQ(picker.ShowModal(), QDialog::Rejected);
    EXPECT_EQ(boxes->texts(), QStringList{"必须先保存或取消新增的数据或修改后的数据"});
    EXPECT_EQ(picker.Query->recordCount(), 4);
}

TENEMO_ON_EVERY_ENGINE(KXAppPopFormTest);

}  // namespace
