// The rooms window's batch menu: audit, move, delete and copy many rooms at once, each room whole
// or not at all, under the progress window whose stop button ends the loop between two rooms.
#include "component/dialog/ErrorMsgForm.h"
#include "foundation/Errors.h"
#include "component/dialog/KXThread.h"
#include "component/edit/KXEdit.h"
#include "component/pick/SelectItemQueryForm.h"
#include "rooms/RoomAuditFixture.h"
#include "rooms/EditRoomForm.h"
#include "rooms/RoomImportRows.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomOrder.h"
#include "rooms/RoomProjectHold.h"
#include "rooms/SelectCopyRegionForm.h"
#include "rooms/SetRoomTypeForm.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/DialogScript.h"
#include "support/UserGoneElsewhere.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <optional>

namespace {

ModalHandler ChooseBatch(int number)
{
    return Acting<TSelectItemQueryForm>([number](TSelectItemQueryForm& form) {
        EXPECT_EQ(form.windowTitle(), "操作选择");
        const QList<QRadioButton*> buttons = form.RadioGroup->findChildren<QRadioButton*>();
        ASSERT_EQ(buttons.size(), 5);
        EXPECT_EQ(buttons[number - 1]->text(),
                  (QStringList{"批量审核", "批量复制", "批量导入", "批量移动", "批量删除"}[number - 1]));
        Click(buttons[number - 1]);
        Click(form.Button_ok);
    });
}

ModalHandler ChooseStatusOf(const QString& status)
{
    return Acting<TSetStatusForm>([=](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

QTreeWidgetItem* nodeOf(TKXTreeView& tree, const QString& id)
{
    tree.expandItem(tree.RootNode());
    for (int length = 3; length <= id.size(); length += 3) {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (!TKXTreeView::IsPlaceholder(*it) && tree.GetNodeId(*it) == id.left(length)) {
                if (length == id.size())
                    return *it;
                tree.expandItem(*it);
                break;
            }
    }
    return nullptr;
}

ModalHandler PickDestination(const QString& id)
{
    return Acting<TSelectRegionForm>([=](TSelectRegionForm& form) {
        QTreeWidgetItem* node = nodeOf(*form.KXTreeView(), id);
        ASSERT_NE(node, nullptr) << id.toStdString();
        form.KXTreeView()->setCurrentItem(node);
        Click(form, "Button_ok");
    });
}

// The message window's text, read and closed.
ModalHandler ReadFailures(QString* text)
{
    return Acting<TErrorMsgForm>([text](TErrorMsgForm& form) {
        *text = form.Memo1->toPlainText();
        Click(form.Button_Close);
    });
}

// Presses the progress window's stop button once `rooms` rooms are done.
class StopAfter {
public:
    StopAfter(TKXThread& progress, int rooms)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [&progress, rooms] {
            if (TThreadForm* window = progress.window(); window && window->bar(1)->value() >= rooms)
                QTest::mouseClick(window->stopButton(), Qt::LeftButton);
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

// Runs `action` once the progress window of a batch is up, before its first record.
class OnceTheBatchStarts {
public:
    OnceTheBatchStarts(TKXThread& progress, std::function<void()> action)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, &progress, action = std::move(action)] {
            if (!progress.window())
                return;
            m_timer.stop();
            action();
        });
        m_timer.start(0);
    }

private:
    QTimer m_timer;
};

class RoomBatchTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        insertRoom("E7", "001002", "202", "002002004", "未审核");
    }

    QString statusOf(const QString& key) { return stored(key, "STATUS"); }

    // Chooses the batch command; `then` answer the dialogs it opens, in order.
    void batch(TRoomForm& form, int number, std::vector<ModalHandler> then = {})
    {
        dialogs.then(ChooseBatch(number));
        for (ModalHandler& handler : then)
            dialogs.then(std::move(handler));
        press(form, Qt::Key_F8);
    }

    int rooms(const QString& condition = "1 = 1")
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TABLE WHERE " + condition).toInt();
    }
};

TEST_P(RoomBatchTest, TheAuditGivesEveryListedRoomTheChosenStatusAndListsWhatAnotherUserChanged)
{
    auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 4);
    exec("UPDATE KX_ROOM_TABLE SET VERIFY_NAME = 'OLD' WHERE ROOM_RECORD_ID = 'E1'");
    // Another workstation sets E6's status after the list was read.
    exec("UPDATE KX_ROOM_TABLE SET STATUS = '已入住' WHERE ROOM_RECORD_ID = 'E6'");
    QString failures;
    boxes->answer(true);
    batch(*form, 1, {ChooseStatusOf("已出租"), ReadFailures(&failures)});
    // E1 is already so; the rest are counted in the one question.
    EXPECT_EQ(boxes->texts().value(0), "将 3 条记录设置为 已出租 ?");
    EXPECT_EQ(statusOf("E3"), "已出租");
    EXPECT_EQ(statusOf("E7"), "已出租");
    EXPECT_EQ(stored("E3", "VERIFY_NAME"), "U1");
    EXPECT_EQ(stored("E3", "EDIT_NAME"), "X");
    // Already so: left alone.
    EXPECT_EQ(stored("E1", "VERIFY_NAME"), "OLD");
    EXPECT_EQ(statusOf("E6"), "已入住");
    EXPECT_TRUE(failures.contains("丙1")) << failures.toStdString();
    EXPECT_TRUE(failures.contains("该房产的状态已经被其他用户审核成 已入住")) << failures.toStdString();
    EXPECT_FALSE(form->KXThread->Active());
}

// The audit reads each room's stored status before it writes; the write reads it again under the
// room's lock, so a status another workstation sets while the run reaches the room is waited for
// and left, and the room is listed.
TEST_P(RoomBatchTest, TheAuditLeavesAStatusAnotherWorkstationSetsWhileItRuns)
{
    auto form = open({"BROWSE_RIGHT", "VERIFY_RIGHT"});
    ASSERT_EQ(form->Query->recordCount(), 4);
    std::unique_ptr<SqlPeer> other;
    const OnceTheBatchStarts meanwhile(*form->KXThread, [&] {
        other = std::make_unique<SqlPeer>(
            database(), QStringList{"UPDATE KX_ROOM_TABLE SET STATUS = '已入住' WHERE ROOM_RECORD_ID = 'E3'"}, 1500);
        ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
    });
    QString failures;
    boxes->answer(true);
    batch(*form, 1, {ChooseStatusOf("已出租"), ReadFailures(&failures)});
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    EXPECT_EQ(statusOf("E3"), "已入住");
    EXPECT_NE(stored("E3", "VERIFY_NAME"), "U1");
    EXPECT_EQ(statusOf("E7"), "已出租");
    // Said once, in the list at the end, with the audit's own words.
    EXPECT_FALSE(boxes->texts().join("\n").contains("已入住")) << boxes->texts().join("\n").toStdString();
    EXPECT_TRUE(failures.contains("101 \n该房产的状态已经被其他用户审核成 已入住")) << failures.toStdString();
}

TEST_P(RoomBatchTest, EachBatchCommandChecksItsRightFirst)
{
    const struct {
        int number;
        QStringList rights;
        QString refusal;
    } cases[] = {{1, {"BROWSE_RIGHT", "ADD_RIGHT"}, "有审核权限才能审核物业资料"},
                 {2, {"BROWSE_RIGHT", "VERIFY_RIGHT"}, "有编辑权限才能批量复制物业资料"},
                 {4, {"BROWSE_RIGHT", "EDIT_RIGHT"}, "有编辑权限才能批量移动物业资料"},
                 {5, {"BROWSE_RIGHT", "VERIFY_RIGHT"}, "有编辑权限才能批量删除物业资料"}};
    for (const auto& c : cases) {
        auto form = open(c.rights);
        boxes->boxes.clear();
        batch(*form, c.number);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal}) << c.number;
    }
    EXPECT_EQ(rooms("STATUS = '未审核'"), 2);
}

TEST_P(RoomBatchTest, EmptyListsAreRefusedByTheAuditAndTheMove)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "VERIFY_RIGHT"}, false);
    batch(*form, 1);
    batch(*form, 4);
    EXPECT_EQ(boxes->texts(), (QStringList{"没有需要审核的物业记录", "没有要移动的物业记录"}));
}

TEST_P(RoomBatchTest, TheMoveGivesEachRoomItsOwnOrderAndAStopKeepsWhatWasMoved)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    {
        StopAfter stop(*form->KXThread, 2);
        batch(*form, 4, {PickDestination("003")});
    }
    // E6 was in 丙苑 already and is renumbered; E3 follows it; E1 and E7 stay.
    EXPECT_EQ(rooms("ROOM_TYPE_ID = '003'"), 2);
    EXPECT_EQ(stored("E1", "ROOM_TYPE_ID"), "001002");
    QSqlQuery orders(database().db());
    ASSERT_TRUE(orders.exec("SELECT ROOM_ORDER, ROOM_ADD FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '003' ORDER BY 1"));
    QStringList moved;
    while (orders.next())
        moved << orders.value(0).toString() + " " + orders.value(1).toString();
    EXPECT_EQ(moved, (QStringList{"001001 丙苑", "001002 丙苑"}));
    EXPECT_FALSE(form->KXThread->Active());
}

TEST_P(RoomBatchTest, AMoveThatFailsForOneRoomListsItAndMovesTheOthers)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // Another workstation renumbers a listed room: the list's row no longer matches it.
    exec("UPDATE KX_ROOM_TABLE SET ROOM_ID = '999' WHERE ROOM_RECORD_ID = 'E7'");
    QString failures;
    batch(*form, 4, {PickDestination("003"), ReadFailures(&failures)});
    EXPECT_EQ(rooms("ROOM_TYPE_ID = '003'"), 3);
    EXPECT_EQ(stored("E7", "ROOM_TYPE_ID"), "001002");
    EXPECT_TRUE(failures.contains("地址001002202")) << failures.toStdString();
    // The list is read again: the moved rooms show their new project.
    EXPECT_EQ(form->Query->recordCount(), 4);
}

// The destination's last free order goes to the first room; each room after it is refused inside
// its own transaction and listed with the refusal, no box standing meanwhile.
TEST_P(RoomBatchTest, AMoveIntoAProjectThatFillsUpListsTheRoomsLeftWithTheRefusal)
{
    insertRoom("E9", "003", "丙9", "001998", "未审核");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QString failures;
    batch(*form, 4, {PickDestination("003"), ReadFailures(&failures)});
    EXPECT_EQ(stored("E6", "ROOM_ORDER"), "001999");
    EXPECT_EQ(failures.count(kRoomOrderRefusal), 4) << failures.toStdString();
    for (const char* room : {"E1", "E3", "E7"})
        EXPECT_NE(stored(room, "ROOM_TYPE_ID"), "003") << room;
    EXPECT_EQ(stored("E9", "ROOM_ORDER"), "001998");
    EXPECT_TRUE(boxes->boxes.empty()) << boxes->texts().join("|").toStdString();
}

TEST_P(RoomBatchTest, TheDeleteTakesOnlyRoomsInTheInitialStatusWithoutDependentsAndListsTheRest)
{
    exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID) "
         "VALUES ('O1', 'E7', '2024年01月', '001')");
    exec("INSERT INTO KX_ROOM_NOTE_TABLE (ROOM_RECORD_ID, ROOM_NOTE) VALUES ('E3', ?)", {QByteArray("x")});
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    QString failures;
    boxes->answer(true);
    batch(*form, 5, {ReadFailures(&failures)});
    EXPECT_EQ(boxes->texts(), QStringList{"只有物业状态是 未审核 并且没有物业应收记录和物业付款记录及其它相关资料的物业资料"
                                          "才可以被删除，是否开始删除 ?"});
    EXPECT_EQ(rooms("ROOM_RECORD_ID = 'E3'"), 0);
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_NOTE_TABLE").toInt(), 0);
    EXPECT_EQ(rooms(), 3);
    EXPECT_EQ(form->Query->recordCount(), 3);
    EXPECT_TRUE(failures.contains("有该物业的应收费用，该物业不能删除")) << failures.toStdString();
    EXPECT_TRUE(failures.contains("状态为 已出租 的物业资料不能删除")) << failures.toStdString();
    EXPECT_TRUE(failures.contains("状态为 未出租 的物业资料不能删除")) << failures.toStdString();
}

// The list was open before another workstation deleted or stopped its user: the move and the
// delete end at the first room they would write, which is listed once with the refusal, and no
// room moves or goes.
TEST_P(RoomBatchTest, AMoveOrDeleteOfAUserDeletedOrStoppedSinceTheListOpenedEndsAtTheFirstRoom)
{
    const ScopedCheckedUser checked;
    const auto placed = [this] {
        QStringList rooms;
        QSqlQuery q(database().db());
        EXPECT_TRUE(q.exec("SELECT ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ORDER FROM KX_ROOM_TABLE ORDER BY 1"));
        while (q.next())
            rooms << q.value(0).toString() + " " + q.value(1).toString() + " " + q.value(2).toString();
        return rooms;
    };
    const struct {
        const char* what;
        std::function<void(TRoomForm&, QString*)> run;
    } batches[] = {
        {"move", [this](TRoomForm& form, QString* failures) {
             batch(form, 4, {PickDestination("003"), ReadFailures(failures)});
         }},
        {"delete", [this](TRoomForm& form, QString* failures) {
             boxes->answer(true);
             batch(form, 5, {ReadFailures(failures)});
         }},
    };
    const QStringList before = placed();
    for (const UserGoneCase& gone : UserGoneElsewhereCases("U1", "U1")) {
        for (const auto& run : batches) {
            SCOPED_TRACE(std::string(gone.what) + " " + run.what);
            exec("DELETE FROM SYS_RIGHT_TABLE");
            exec("DELETE FROM SYS_USER_REGION_RIGHT_TABLE WHERE USE_ID = 'U1'");
            exec("DELETE FROM SYS_USER_TABLE WHERE USE_ID = 'U1'");
            InsertRightsUser("U1");
            exec("INSERT INTO SYS_USER_REGION_RIGHT_TABLE (USE_ID, ROOM_TYPE_ID) VALUES ('U1', '001'), ('U1', '003')");
            // Every project, so that the move's picker lists its destination once his rows are gone.
            auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "CURRENCY_RIGHT"});
            SqlPeer other(database(), gone.elsewhere);
            ASSERT_TRUE(other.finish()) << other.output().toStdString();
            QString failures;
            run.run(*form, &failures);
            EXPECT_EQ(failures.count(gone.refusal), 1) << failures.toStdString();
            EXPECT_EQ(placed(), before);
        }
    }
}

TEST_P(RoomBatchTest, TheDeleteAsksFirstAndNoDeletesNothing)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    boxes->answer(false);
    batch(*form, 5);
    EXPECT_EQ(rooms(), 4);
}

// Copies: project 001 "甲苑" has 一栋 (001001, room E3) and 二栋 (001002, rooms E1 and E7).
class RoomCopyTest : public RoomBatchTest {
protected:
    void SetUp() override
    {
        RoomBatchTest::SetUp();
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
             "('001002001', '一单元', '001002', 1)");
        exec("UPDATE KX_ROOM_TABLE SET ROOM_TYPE_ID = '001002001', CLIENT_PAY_SURPLUS = 12.5, CLIENT_NAME = '张' "
             "WHERE ROOM_RECORD_ID = 'E7'");
        GIsSystemUser = true;
        GServerDate = "2024-03-05";
    }

    static ModalHandler PickSource(const QString& id, QStringList* refusals = nullptr, ScriptedPresenter* boxes = nullptr)
    {
        return Acting<TSelectCopyRegionForm>([=](TSelectCopyRegionForm& form) {
            EXPECT_EQ(form.windowTitle(), "物业复制选择窗口");
            if (refusals) {
                // The project on the receiving level is refused first.
                form.KXTreeView()->setCurrentItem(nodeOf(*form.KXTreeView(), id.left(id.size() - 3)));
                Click(form, "Button_ok");
                *refusals = boxes->texts();
            }
            QTreeWidgetItem* node = nodeOf(*form.KXTreeView(), id);
            ASSERT_NE(node, nullptr) << id.toStdString();
            form.KXTreeView()->setCurrentItem(node);
            Click(form, "Button_ok");
        });
    }
    static ModalHandler NameProject(const QString& name)
    {
        return Acting<TSetRoomTypeForm>([=](TSetRoomTypeForm& form) {
            form.KXEdit2->setText(name);
            Click(form, "Button_ok");
        });
    }
};

TEST_P(RoomCopyTest, AProjectIsCopiedWithItsSubProjectsAndRoomsAsNewRooms)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    QStringList refusals;
    batch(*form, 2, {PickSource("001002", &refusals, &*boxes), NameProject("丙二栋")});
    EXPECT_EQ(refusals, QStringList{"必须选择一个二级或三级或四级物业项目节点"});
    // The new project under 丙苑 and the copy of 一单元 under it.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = "
                                                  "'003001'").toString(), "丙二栋");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRIOR_ID FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = "
                                                  "'003001001'").toString(), "003001");
    ASSERT_EQ(rooms("ROOM_TYPE_ID LIKE '003001%'"), 2);
    QSqlQuery copied(database().db());
    ASSERT_TRUE(copied.exec("SELECT ROOM_ID, ROOM_TYPE_ID, STATUS, CLIENT_PAY_SURPLUS, CLIENT_NAME, ROOM_ADD, "
                            "ROOM_RECORD_ID, ROOM_ORDER, VERIFY_NAME, EDIT_NAME FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID "
                            "LIKE '003001%' ORDER BY ROOM_ID"));
    ASSERT_TRUE(copied.next());
    EXPECT_EQ(copied.value(0).toString(), "201");
    EXPECT_EQ(copied.value(1).toString(), "003001");
    EXPECT_EQ(copied.value(2).toString(), "未审核");
    EXPECT_EQ(copied.value(5).toString(), "丙苑丙二栋");
    EXPECT_TRUE(copied.value(6).toString().startsWith("E"));
    EXPECT_LE(copied.value(6).toString().size(), 16);
    EXPECT_EQ(copied.value(7).toString(), "001001001");
    EXPECT_TRUE(copied.value(8).isNull());
    EXPECT_TRUE(copied.value(9).isNull());
    ASSERT_TRUE(copied.next());
    EXPECT_EQ(copied.value(0).toString(), "202");
    EXPECT_EQ(copied.value(1).toString(), "003001001");
    EXPECT_DOUBLE_EQ(copied.value(3).toDouble(), 0);
    EXPECT_EQ(copied.value(4).toString(), "张");
    EXPECT_EQ(copied.value(5).toString(), "丙苑丙二栋一单元");
    // The sources stay as they were.
    EXPECT_EQ(stored("E7", "CLIENT_PAY_SURPLUS").toDouble(), 12.5);
    EXPECT_EQ(rooms(), 6);
}

TEST_P(RoomCopyTest, UnderASecondLevelProjectThePickerOpensToTheThirdLevelAndTakesOnlyIt)
{
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
         "('001002001001', '一层', '001002001', 1)");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "001001"));
    QStringList refusals;
    int chosenLevel = 0;
    const ModalHandler pick = Acting<TSelectCopyRegionForm>([&](TSelectCopyRegionForm& picker) {
        EXPECT_EQ(picker.ParentLevel, 2);
        TKXTreeView& tree = *picker.KXTreeView();
        // First-level projects open to the second level, and those to the third, which opens no further.
        QTreeWidgetItem* third = nodeOf(tree, "001002001");
        ASSERT_NE(third, nullptr);
        tree.expandItem(third);
        EXPECT_EQ(third->childCount(), 0);
        EXPECT_EQ(nodeOf(tree, "001002001001"), nullptr);
        tree.setCurrentItem(nodeOf(tree, "001002"));
        Click(picker, "Button_ok");
        refusals = boxes->texts();
        tree.setCurrentItem(third);
        Click(picker, "Button_ok");
        chosenLevel = picker.ChosenLevel;
    });
    batch(*form, 2, {pick, NameProject("一栋副本")});
    EXPECT_EQ(refusals, QStringList{"必须选择一个三级或四级物业项目节点"});
    EXPECT_EQ(chosenLevel, 3);
    // The copy lands on the third level, with the source's sub-project and room below it.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = "
                                                  "'001001001'").toString(), "一栋副本");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT PRIOR_ID FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = "
                                                  "'001001001001'").toString(), "001001001");
    EXPECT_EQ(rooms("ROOM_TYPE_ID LIKE '001001001%'"), 1);
}

TEST_P(RoomCopyTest, NoNodeTheRootTheFourthLevelOrNoNewProjectCopyNothing)
{
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
         "('001002001001', '一层', '001002001', 1)");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode());
    batch(*form, 2);
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "001002001001"));
    batch(*form, 2);
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    batch(*form, 2, {PickSource("001002"), Acting<TSetRoomTypeForm>([](TSetRoomTypeForm& form) { Click(form, "Button_Close"); })});
    EXPECT_EQ(boxes->texts(), (QStringList{"必须选择一个物业项目节点", "房产项目只能有四级",
                                           "没有输入新的物业项目，不能复制物业"}));
    EXPECT_EQ(rooms(), 4);
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_TYPE_TABLE WHERE PRIOR_ID = '003'")
                  .toInt(),
              0);
}

TEST_P(RoomCopyTest, ACopyOfSubProjectsThatFailsLeavesNoneOfThemAndNoRooms)
{
    // A project id the copy would write already exists.
    exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES "
         "('003001001', '占用', 'XXX', 9)");
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    batch(*form, 2, {PickSource("001002"), NameProject("丙二栋")});
    EXPECT_EQ(boxes->texts(), QStringList{"物业项目复制过程发生错误"});
    EXPECT_EQ(rooms(), 4);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_TYPE_NAME FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = "
                                                  "'003001001'").toString(), "占用");
}

// Another workstation deletes the new projects once they are made, before the rooms are copied
// into them: each room is refused with the project's message, said after the run, and none is left.
TEST_P(RoomCopyTest, RoomsCopiedIntoAProjectDeletedMeanwhileAreRefusedAndNoneIsLeft)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    OnceTheBatchStarts removal(*form->KXThread, [this] {
        SqlPeer remover(database(), {"DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID LIKE '003001%'"});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        EXPECT_EQ(remover.rowsTouched(), 2);
    });
    QString failures;
    batch(*form, 2, {PickSource("001002"), NameProject("丙二栋"), ReadFailures(&failures)});
    EXPECT_EQ(failures.count(kProjectGoneMessage), 2) << failures.toStdString();
    EXPECT_EQ(rooms("ROOM_TYPE_ID LIKE '003001%'"), 0);
    EXPECT_EQ(rooms(), 4);
    EXPECT_EQ(boxes->textsInTransaction(), QStringList{});
}

TEST_P(RoomCopyTest, AClerkStoppedOnceTheCopyStartsCopiesNoRoom)
{
    GCurrentUserId = "U1";
    const ScopedCheckedUser checked;
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    OnceTheBatchStarts stop(*form->KXThread, [this] {
        SqlPeer other(database(), {"UPDATE SYS_USER_TABLE SET STOP_RIGHT = '停用' WHERE USE_ID = 'U1'"});
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
    });
    QString failures;
    batch(*form, 2, {PickSource("001002"), NameProject("丙二栋"), ReadFailures(&failures)});
    // The refusal would meet every room left, so the run ends at the first.
    EXPECT_EQ(failures.count("用户 U1 已被停用，不能继续操作"), 1) << failures.toStdString();
    EXPECT_EQ(rooms("ROOM_TYPE_ID LIKE '003001%'"), 0);
    EXPECT_EQ(rooms(), 4);
}

// The copy kept open in a transaction of the test: the projects its rooms went into are held, so
// that another workstation's delete of one waits. On SQLite that transaction's write lock holds
// every row anyway, so only PostgreSQL shows the project's row held.
TEST_P(RoomCopyTest, TheProjectsDeleteWaitsForACopyIntoIt)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    std::optional<SqlTransaction> around;
    OnceTheBatchStarts open(*form->KXThread, [&around] { around.emplace(kMainDatabaseName); });
    batch(*form, 2, {PickSource("001002"), NameProject("丙二栋")});
    ASSERT_TRUE(around);
    EXPECT_EQ(rooms("ROOM_TYPE_ID LIKE '003001%'"), 2);
    EXPECT_TRUE(PeerIsHeldOff(database(), *around, {"DELETE FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '003001'"}));
    EXPECT_EQ(boxes->texts(), QStringList{});
}

// The copied rooms take the initial status as the status table names it when they are written,
// not as the rooms window read it, and hold it there: its rename elsewhere waits for the copy.
TEST_P(RoomCopyTest, CopiedRoomsTakeAndHoldTheInitialStatusAsItStandsWhenWritten)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "003"));
    std::optional<SqlTransaction> around;
    OnceTheBatchStarts renamed(*form->KXThread, [this, &around] {
        SqlPeer renamer(database(), {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '待审核' WHERE ROOM_STATUS = '未审核'",
                                     "UPDATE KX_ROOM_TABLE SET STATUS = '待审核' WHERE STATUS = '未审核'"});
        ASSERT_TRUE(renamer.finish()) << renamer.output().toStdString();
        around.emplace(kMainDatabaseName);
    });
    batch(*form, 2, {PickSource("001002"), NameProject("丙二栋")});
    ASSERT_TRUE(around);
    EXPECT_EQ(rooms("ROOM_TYPE_ID LIKE '003001%' AND STATUS = '待审核'"), 2);
    EXPECT_TRUE(PeerIsHeldOff(database(), *around,
                              {"UPDATE KX_ROOM_STATUS_TABLE SET ROOM_STATUS = '未审核' WHERE ROOM_STATUS = '待审核'"}));
    EXPECT_EQ(boxes->texts(), QStringList{});
}

}  // namespace

TEST_P(RoomCopyTest, AProjectFullAfterALargeImportTakesNoFurtherRoomOnAnyWay)
{
    // 乙苑 (002, order key 003) is filled by an import of 1,200 rooms.
    QList<QStringList> sheet{{"房号"}};
    for (int i = 0; i < 1200; ++i)
        sheet << QStringList{QString::number(i)};
    TKXThread progress;
    const WorkbookSheet workbook = WorkbookSheet::FromRows(sheet);
    const RoomImportResult imported = ImportRoomRows(workbook, {{"房号", "ROOM_ID"}}, "002", progress);
    EXPECT_EQ(imported.report.done, 999);
    ASSERT_EQ(imported.report.failures.size(), 201);
    EXPECT_TRUE(imported.report.failures.front().contains(QString("第1001行: ") + kRoomOrderRefusal))
        << imported.report.failures.front().toStdString();
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT MIN(ROOM_ORDER) || ' ' || MAX(ROOM_ORDER) || ' ' || "
                                                  "COUNT(DISTINCT ROOM_ORDER) FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '002'")
                  .toString(),
              "003001 003999 999");

    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT"});
    // Added there: refused before the editor opens, and nothing is stored.
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "002"));
    const int opened = dialogs.opened();
    QTest::mouseClick(form->button_add, Qt::LeftButton);
    EXPECT_EQ(dialogs.opened(), opened);
    EXPECT_EQ(boxes->texts(), QStringList{kRoomOrderRefusal});
    EXPECT_EQ(rooms("ROOM_TYPE_ID = '002'"), 999);

    // Moved there: the batch is refused once, before it runs; the rooms stay where they were.
    boxes->boxes.clear();
    form->KXTreeView->setCurrentItem(form->KXTreeView->RootNode());
    const int beforeMove = dialogs.opened();
    batch(*form, 4, {PickDestination("002")});
    EXPECT_EQ(dialogs.opened(), beforeMove + 2) << "no list of failures";
    EXPECT_EQ(boxes->texts(), QStringList{kRoomOrderRefusal});
    EXPECT_FALSE(boxes->last().inTransaction);
    EXPECT_EQ(stored("E6", "ROOM_TYPE_ID"), "003");
    EXPECT_EQ(stored("E6", "ROOM_ORDER"), "001000001");
    // The move itself refuses inside its transaction and leaves the saying to whoever ran it.
    boxes->boxes.clear();
    current(*form, "E6");
    try {
        MoveRoomToProject(*form->Query, "002");
        ADD_FAILURE() << "moved into a full project";
    } catch (const ERefused& e) {
        EXPECT_EQ(e.engineText(), kRoomOrderRefusal);
    }
    EXPECT_TRUE(boxes->boxes.empty());
    EXPECT_FALSE(form->Query->isEditing());
    EXPECT_EQ(stored("E6", "ROOM_TYPE_ID"), "003");

    // A copy of 二栋 under it is a project of its own, numbered afresh.
    boxes->boxes.clear();
    form->KXTreeView->setCurrentItem(nodeOf(*form->KXTreeView, "002"));
    batch(*form, 2, {PickSource("001002"), NameProject("二栋副本")});
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_ORDER FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = '002001'")
                  .toString(),
              "003001001");
}

TENEMO_ON_EVERY_ENGINE(RoomBatchTest);
TENEMO_ON_EVERY_ENGINE(RoomCopyTest);
