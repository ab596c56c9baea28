#include "rooms/RoomAudit.h"
#include "foundation/SessionOptions.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/RoomStatusRecords.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"

#include <QToolButton>
#include <optional>

namespace {

const QString kStaleAudit = "该房产的状态已经被其他用户审核成 已出租，请重新打开窗口刷新数据后再审核";

// Picks the status in the chooser as a user would, after noting what it offered and preselected.
ModalHandler Choose(const QString& status, QStringList* offered = nullptr, QString* preselected = nullptr)
{
    return Acting<TSetStatusForm>([=](TSetStatusForm& form) {
        if (offered)
            for (int i = 0; i < form.KXComboBox1->count(); ++i)
                *offered << form.KXComboBox1->itemText(i);
        if (preselected)
            *preselected = form.KXComboBox1->currentText();
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

ModalHandler CloseChooser()
{
    return Acting<TSetStatusForm>([](TSetStatusForm& form) { Click(form, "Button_Close"); });
}

class RoomAuditTest : public RoomCommandTest {
protected:
    QStringList audit(TRoomForm& form, const QString& key, ModalHandler chooser)
    {
        current(form, key);
        dialogs.then(std::move(chooser));
        QTest::mouseClick(form.button_check, Qt::LeftButton);
        return boxes->texts();
    }
};

TEST_P(RoomAuditTest, TheAuditNeedsTheVerifyRightAndTheMoveTheAddRight)
{
    const struct {
        QStringList rights;
        bool audit, move;
    } cases[] = {{{"BROWSE_RIGHT"}, false, false},
                 {{"BROWSE_RIGHT", "VERIFY_RIGHT"}, true, false},
                 {{"BROWSE_RIGHT", "ADD_RIGHT"}, false, true}};
    for (const auto& c : cases) {
        auto form = open(c.rights);
        EXPECT_EQ(form->button_check->isEnabled(), c.audit) << c.rights.join(",").toStdString();
        EXPECT_EQ(form->button_cancel->isEnabled(), c.move) << c.rights.join(",").toStdString();
        EXPECT_EQ(form->button_check->text(), "审核");
        EXPECT_EQ(form->button_cancel->text(), "移动F9");
    }
}

TEST_P(RoomAuditTest, TheChosenStatusIsWrittenWithTheAuditorAndLeavesTheEditStamps)
{
    auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
    const QString editDate = stored("E3", "EDIT_DATE");
    // Another user's change of another column since the list was read is not written back.
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '乙' WHERE ROOM_RECORD_ID = 'E3'");
    QStringList offered;
    QString preselected;
    EXPECT_EQ(audit(*form, "E3", Choose("已出租", &offered, &preselected)), QStringList{});
    EXPECT_EQ(offered, (QStringList{"未审核", "未出租", "已出租", "已入住"}));
    EXPECT_EQ(preselected, "未出租");  // away from the current first status

    EXPECT_EQ(stored("E3", "STATUS"), "已出租");
    EXPECT_EQ(stored("E3", "VERIFY_NAME"), "U1");
    EXPECT_EQ(stored("E3", "VERIFY_DATE").left(10), GServerDate.left(10));
    EXPECT_EQ(stored("E3", "EDIT_NAME"), "X");
    EXPECT_EQ(stored("E3", "EDIT_DATE"), editDate);
    EXPECT_EQ(stored("E3", "CLIENT_NAME"), "乙");
    EXPECT_FALSE(form->Query->isEditing());
    EXPECT_EQ(listedValue(*form, "STATUS"), "已出租");

    // A final status does not hold the room: it can be audited back to the initial one.
    boxes->boxes.clear();
    EXPECT_EQ(audit(*form, "E3", Choose("未审核")), QStringList{});
    EXPECT_EQ(stored("E3", "STATUS"), "未审核");
}

TEST_P(RoomAuditTest, CancellingOrKeepingTheStatusWritesAndShowsNothing)
{
    auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
    EXPECT_EQ(audit(*form, "E1", CloseChooser()), QStringList{});
    EXPECT_EQ(audit(*form, "E1", Choose("已出租")), QStringList{});
    EXPECT_EQ(stored("E1", "STATUS"), "已出租");
    EXPECT_EQ(stored("E1", "VERIFY_NAME"), "");
    EXPECT_EQ(dialogs.opened(), 3);
}

TEST_P(RoomAuditTest, ARoomAuditedByAnotherUserSinceTheListWasReadIsNotAuditedAgain)
{
    auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
    exec("UPDATE KX_ROOM_TABLE SET STATUS = '已出租', VERIFY_NAME = 'U2' WHERE ROOM_RECORD_ID = 'E3'");
    EXPECT_EQ(audit(*form, "E3", Choose("已入住")), QStringList{kStaleAudit});
    EXPECT_EQ(stored("E3", "STATUS"), "已出租");
    EXPECT_EQ(stored("E3", "VERIFY_NAME"), "U2");
    EXPECT_EQ(listedValue(*form, "STATUS"), "未审核");
    EXPECT_FALSE(form->Query->isEditing());
}

// Where the stored status gives no stale message (a status the table no longer has, or a room
// deleted meanwhile), the write still re-reads the stored row and refuses rather than overwrite.
TEST_P(RoomAuditTest, AStoredRowThatNoLongerMatchesTheListIsRefusedByTheWrite)
{
    const struct {
        const char* change;
        const char* statusAfter;
    } cases[] = {{"UPDATE KX_ROOM_TABLE SET STATUS = '空置' WHERE ROOM_RECORD_ID = 'E3'", "空置"},
                 {"DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E3'", ""}};
    for (const auto& c : cases) {
        exec("DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'E3'");
        insertRoom("E3", "001001", "101", "002001001", "未审核");
        auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
        boxes->boxes.clear();
        exec(c.change);
        EXPECT_EQ(StoredRoomStatus(kMainDatabaseName, "E3"), "");
        const QStringList shown = audit(*form, "E3", Choose("已出租"));
        ASSERT_EQ(shown.size(), 1) << c.change;
        EXPECT_NE(shown[0], kStaleAudit);
        EXPECT_FALSE(boxes->last().inTransaction) << "said once the status lock is let go";
        EXPECT_EQ(stored("E3", "STATUS"), c.statusAfter) << c.change;
        EXPECT_FALSE(form->Query->isEditing());
        EXPECT_EQ(listedValue(*form, "STATUS"), "未审核");
    }
}

// While the chooser is open another workstation renames or deletes the status the clerk then
// picks: the audit is refused naming it, and the room stays where it was.
TEST_P(RoomAuditTest, AStatusRenamedOrDeletedWhileTheChooserIsOpenIsRefusedAndNamed)
{
    const struct {
        QString picked;
        QStringList elsewhere;  // the status window's write on the other workstation
    } cases[] = {
        {"已入住",
         {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '入住中' WHERE ROOM_STATUS = '已入住'",
          "UPDATE KX_ROOM_TABLE SET STATUS = '入住中' WHERE STATUS = '已入住'"}},
        {"入住中", {"DELETE FROM KX_ROOM_STATUS_TABLE WHERE ROOM_STATUS = '入住中'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picked.toStdString());
        auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
        boxes->boxes.clear();
        const QStringList shown = audit(*form, "E3", Acting<TSetStatusForm>([&](TSetStatusForm& chooser) {
            SqlPeer other(database(), c.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            chooser.KXComboBox1->setCurrentIndex(chooser.KXComboBox1->findText(c.picked));
            Click(chooser, "Button_ok");
        }));
        ASSERT_EQ(shown, QStringList{kRoomStatusGoneMessage.arg(c.picked)});
        EXPECT_FALSE(boxes->last().inTransaction) << "said once the hold is let go";
        EXPECT_EQ(stored("E3", "STATUS"), "未审核");
        EXPECT_EQ(stored("E3", "VERIFY_NAME"), "");
        EXPECT_EQ(listedValue(*form, "STATUS"), "未审核");
        EXPECT_FALSE(form->Query->isEditing());
    }
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE R WHERE NOT EXISTS "
                                                   "(SELECT 1 FROM KX_ROOM_STATUS_TABLE S WHERE S.ROOM_STATUS = R.STATUS)")
                  .toInt(),
              0);
}

// The audit holds the status it puts the room into until its transaction ends: the status
// window's rename (and its delete, which begins with the same lock) waits for it, since nothing
// else holds the rooms off.
TEST_P(RoomAuditTest, TheAuditHoldsTheChosenStatusUntilItCommits)
{
    auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
    // Opened once the chooser is answered, so that the audit's write is made inside it.
    std::optional<SqlTransaction> around;
    const QStringList shown = audit(*form, "E3", Acting<TSetStatusForm>([&](TSetStatusForm& chooser) {
        chooser.KXComboBox1->setCurrentIndex(chooser.KXComboBox1->findText("已入住"));
        Click(chooser, "Button_ok");
        around.emplace(kMainDatabaseName);
    }));
    ASSERT_TRUE(around);
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(stored("E3", "STATUS"), "已入住");
    EXPECT_TRUE(PeerIsHeldOff(database(), *around,
                              {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '入住中' WHERE ROOM_STATUS = '已入住'"}));
}

TEST_P(RoomAuditTest, NewRoomsStartInTheLastInitialStatusOrInTheDefault)
{
    const struct {
        const char* statuses;
        QString initial;
    } cases[] = {
        {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '待审核', STATUS_TYPE = '中间状态' WHERE ROOM_STATUS_ID = "
         "'SS2007000001'",
         "未审核"},
        {"UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '初始状态' WHERE ROOM_STATUS_ID = 'SS2007000002'", "未出租"},
        {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '待审核' WHERE ROOM_STATUS_ID = 'SS2007000001'", "待审核"}};
    for (const auto& c : cases) {
        exec("UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '未审核', STATUS_TYPE = '初始状态' WHERE ROOM_STATUS_ID = "
             "'SS2007000001'");
        exec("UPDATE KX_ROOM_STATUS_TABLE SET STATUS_TYPE = '中间状态' WHERE ROOM_STATUS_ID = 'SS2007000002'");
        exec(c.statuses);
        GRoomInitialStatus.clear();
        auto form = open({"BROWSE_RIGHT"});
        EXPECT_EQ(GRoomInitialStatus, c.initial) << c.statuses;
        form->Query->append();
        GiveInitialRoomStatus(*form->Query);
        EXPECT_EQ(listedValue(*form, "STATUS"), c.initial);
        form->Query->cancel();
    }
}

TENEMO_ON_EVERY_ENGINE(RoomAuditTest);

}  // namespace
