// The room list as a clerk reads it: rooms of the longest numbers and the largest areas are read
// whole in their cells and the areas' footers at the default column widths.
#include "component/ProjectFixture.h"
#include "component/find/KXFindForm.h"
#include "framework/KXQuery.h"
#include "rooms/RoomForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/WholeFigures.h"

#include <QApplication>

namespace {

class RoomListReviewTest : public ProjectTreeTest {
protected:
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        ProjectTreeTest::TearDown();
    }
    ScopedModalScript dialogs;
};

TEST_P(RoomListReviewTest, LongestNumbersAndLargestAreasAreReadWhole)
{
    InsertRightsUser("U1");
    GCurrentUserName = "U1";
    const QString room = "INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, ROOM_ADD, STATUS, "
                         "CLIENT_NAME, ROOM_BUILD_AREA, ROOM_INSIDE_AREA, ROOM_PUBLIC_AREA) "
                         "VALUES (?, '001001', ?, ?, ?, '未审核', ?, ?, ?, ?)";
    exec(room, {"240601120000", "12345678901234567890", "001001999999", QString(60, u'路'), QString(15, u'张'),
                "99999999.9999", "99999999.9999", "99999999.9999"});
    exec(room, {"240601120001", "99999999999999999999", "001001999998", "幸福路", "李四", "-9999999.9999",
                "-9999999.9999", "-9999999.9999"});
    GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"BROWSE_RIGHT"});
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& form) { Click(form, "AllDataButton"); }));
    TRoomForm form;
    form.show();
    QApplication::processEvents();
    ASSERT_EQ(form.Query->recordCount(), 2);
    EXPECT_EQ(FiguresNotShownWhole(*form.DBGrid1), QStringList());
}

TENEMO_ON_EVERY_ENGINE(RoomListReviewTest);

}  // namespace
