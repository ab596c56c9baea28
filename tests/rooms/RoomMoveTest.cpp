#include "rooms/RoomAuditFixture.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomOrder.h"

#include <QToolButton>

namespace {

QTreeWidgetItem* pickerNode(TKXTreeView& tree, const QString& id)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id)
            return *it;
    return nullptr;
}

// Opens the picker's tree down to the project and confirms it; notes the first level it showed.
ModalHandler PickProject(const QString& id, QStringList* firstLevel = nullptr)
{
    return Acting<TSelectRegionForm>([=](TSelectRegionForm& form) {
        TKXTreeView& tree = *form.KXTreeView();
        tree.expandItem(tree.RootNode());
        if (firstLevel)
            for (int i = 0; i < tree.RootNode()->childCount(); ++i)
                if (!TKXTreeView::IsPlaceholder(tree.RootNode()->child(i)))
                    *firstLevel << tree.RootNode()->child(i)->text(0);
        for (int length = 3; length < id.size(); length += 3)
            if (QTreeWidgetItem* parent = pickerNode(tree, id.left(length)))
                tree.expandItem(parent);
        QTreeWidgetItem* node = pickerNode(tree, id);
        ASSERT_NE(node, nullptr) << id.toStdString();
        tree.setCurrentItem(node);
        Click(form, "Button_ok");
    });
}

class RoomMoveTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        // Project 001002 has the order key 002002 (甲苑 is second, 二栋 second below it). A room of
        // another project whose order happens to share the prefix does not count.
        insertRoom("E7", "001002", "202", "002002004", "未审核");
        insertRoom("E8", "002", "乙9", "002002009", "未审核");
    }

    QStringList move(TRoomForm& form, const QString& key, ModalHandler picker)
    {
        current(form, key);
        dialogs.then(std::move(picker));
        press(form, Qt::Key_F9);
        return boxes->texts();
    }
};

TEST_P(RoomMoveTest, AMovedRoomTakesTheNextOrderOfItsNewProjectAndItsNamePath)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    const int listed = form->Query->recordCount();
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '乙', STATUS = '已出租' WHERE ROOM_RECORD_ID = 'E3'");
    EXPECT_EQ(move(*form, "E3", PickProject("001002")), QStringList{});
    EXPECT_EQ(stored("E3", "ROOM_TYPE_ID"), "001002");
    EXPECT_EQ(stored("E3", "ROOM_ORDER"), "002002005");
    EXPECT_EQ(stored("E3", "ROOM_ADD"), "甲苑二栋");
    EXPECT_EQ(stored("E3", "EDIT_NAME"), "X");
    EXPECT_EQ(stored("E3", "STATUS"), "已出租");
    EXPECT_EQ(stored("E3", "CLIENT_NAME"), "乙");
    // The list is not read again: the room stays, showing where it went.
    EXPECT_EQ(form->Query->recordCount(), listed);
    EXPECT_EQ(listedValue(*form, "ROOM_RECORD_ID"), "E3");
    EXPECT_EQ(listedValue(*form, "ROOM_ORDER"), "002002005");
    EXPECT_FALSE(form->Query->isEditing());

    // The next room moved there follows it; a move to a first-level project works the same.
    EXPECT_EQ(move(*form, "E6", PickProject("001002")), QStringList{});
    EXPECT_EQ(stored("E6", "ROOM_ORDER"), "002002006");
    EXPECT_EQ(move(*form, "E6", PickProject("003")), QStringList{});
    EXPECT_EQ(stored("E6", "ROOM_ORDER"), "001001");
    EXPECT_EQ(stored("E6", "ROOM_ADD"), "丙苑");
}

TEST_P(RoomMoveTest, NoMoveWithoutARoomOrAChoiceOfAnotherProject)
{
    {
        auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"}, false);
        press(*form, Qt::Key_F9);
        EXPECT_EQ(boxes->texts(), QStringList{"没有要移动的物业记录"});
    }
    boxes->boxes.clear();
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    EXPECT_EQ(move(*form, "E1", PickProject("001002")), QStringList{});
    EXPECT_EQ(move(*form, "E1", Acting<TSelectRegionForm>([](TSelectRegionForm& f) { Click(f, "Button_Close"); })),
              QStringList{});
    EXPECT_EQ(stored("E1", "ROOM_TYPE_ID"), "001002");
    EXPECT_EQ(stored("E1", "ROOM_ORDER"), "002002001");
    EXPECT_EQ(stored("E1", "ROOM_ADD"), "地址001002");
}

TEST_P(RoomMoveTest, ThePickerListsOnlyTheUsersProjectsUnlessHeMaySeeAll)
{
    const struct {
        QStringList rights;
        QStringList projects;
    } cases[] = {{{"BROWSE_RIGHT", "ADD_RIGHT"}, {"丙苑", "甲苑"}},
                 {{"BROWSE_RIGHT", "ADD_RIGHT", "CURRENCY_RIGHT"}, {"丙苑", "甲苑", "乙苑"}}};
    for (const auto& c : cases) {
        auto form = open(c.rights);
        QStringList shown;
        move(*form, "E6", PickProject("001001", &shown));
        EXPECT_EQ(shown, c.projects) << c.rights.join(",").toStdString();
        EXPECT_EQ(stored("E6", "ROOM_TYPE_ID"), "001001");
    }
}

// Another user moved the room meanwhile: the write finds the stored row changed, reports it, and
// the room keeps the project it is stored in; the order drawn for it is not used up.
TEST_P(RoomMoveTest, AFailedMoveLeavesTheRoomAndTheListAsTheyWere)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    exec("UPDATE KX_ROOM_TABLE SET ROOM_ORDER = '001000002' WHERE ROOM_RECORD_ID = 'E3'");
    const QStringList shown = move(*form, "E3", PickProject("001002"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(stored("E3", "ROOM_TYPE_ID"), "001001");
    EXPECT_EQ(stored("E3", "ROOM_ORDER"), "001000002");
    EXPECT_EQ(listedValue(*form, "ROOM_TYPE_ID"), "001001");
    EXPECT_FALSE(form->Query->isEditing());

    boxes->boxes.clear();
    EXPECT_EQ(move(*form, "E6", PickProject("001002")), QStringList{});
    EXPECT_EQ(stored("E6", "ROOM_ORDER"), "002002005");
}

TEST_P(RoomMoveTest, AProjectWithoutAFreeThreeDigitOrderTakesNoMoreRooms)
{
    insertRoom("E9", "001002", "299", "002002999", "未审核");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    EXPECT_EQ(move(*form, "E3", PickProject("001002")), QStringList{kRoomOrderRefusal});
    EXPECT_FALSE(boxes->last().inTransaction);
    EXPECT_EQ(stored("E3", "ROOM_TYPE_ID"), "001001");
    EXPECT_EQ(stored("E3", "ROOM_ORDER"), "002001001");
    EXPECT_FALSE(form->Query->isEditing());
}

TENEMO_ON_EVERY_ENGINE(RoomMoveTest);

}  // namespace
