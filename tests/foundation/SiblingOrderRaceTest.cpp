// Two workstations type the same order number for a new first-level node of one of the four coded
// trees. The other workstation's save (a peer process, so that it runs between two SQLite
// processes too) has taken the duplicate test's lock and written its node, not yet committed, as
// this clerk presses save: the save waits for it, then finds the sibling and is refused "序号重复",
// so no two siblings share a number.
#include "cashbook/MoneyIntoOutTypeForm.h"
#include "charges/ChargeTypeForm.h"
#include "component/edit/KXEdit.h"
#include "component/find/KXFindForm.h"
#include "employees/DeptForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/ProjectTreeEditor.h"
#include "rooms/RoomForm.h"
#include "rooms/SetRoomTypeForm.h"
#include "support/DialogScript.h"
#include "support/RightsFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/CheckRace.h"
#include "support/TreeSteps.h"
#include "support/UserFixture.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString kOrder = "7";

class SiblingOrderRaceTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InitSessionGlobals();
        InsertRightsUser("U1");
        LogOnAs("U1", "U1");
        ForgetDrawnKeys(kMainDatabaseName);
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        InitSessionGlobals();
        SchemaDatabaseTest::TearDown();
    }

public:
    // The other workstation's save of a first-level node with the order number: the duplicate
    // test's lock, then its row, held uncommitted for a while.
    void otherWorkstationSaves(const QString& table, const QString& insert)
    {
        other = OtherWorkstationSaves(database(),
                                      {TKXQuery::CheckLockName(table, {"ORDER_ID=" + kOrder, "PRIOR_ID=G001"})}, {insert});
    }

    // A new node typed into a coded tree's own window under its root, saved once `beforeSave` ran.
    template <typename Window>
    void typeInTreeWindow(const QString& program, const char* nameBox, const char* orderBox,
                          const std::function<void()>& beforeSave)
    {
        GrantRights("U1", "基本数据录入编辑", program, {"BROWSE_RIGHT", "ADD_RIGHT"});
        QWidget main;
        Window form(&main);
        form.show();
        QApplication::processEvents();
        ASSERT_NE(SelectTreeNode(*form.KXTreeView, kTreeRootId), nullptr);
        Click(form.button_add);
        ASSERT_TRUE(form.Query->isEditing());
        auto* name = form.template findChild<QLineEdit*>(nameBox);
        auto* order = form.template findChild<QLineEdit*>(orderBox);
        ASSERT_TRUE(name && order);
        TypeOver(name, "新节点");
        TypeOver(order, kOrder);
        beforeSave();
        Click(form.button_save);
    }

    // A new project typed into the rooms window's project dialog under the root.
    void typeProject(const std::function<void()>& beforeSave)
    {
        GrantRights("U1", "物业收费管理", "物业资料录入编辑", {"ADD_RIGHT", "BROWSE_RIGHT", "CURRENCY_RIGHT"});
        dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) { Click(find, "AllDataButton"); }));
        TRoomForm form;
        form.show();
        QApplication::processEvents();
        ASSERT_NE(SelectTreeNode(*form.KXTreeView, kTreeRootId), nullptr);
        dialogs.then(Acting<TSetRoomTypeForm>([&](TSetRoomTypeForm& dialog) {
            TypeOver(dialog.KXEdit2, "新节点");
            TypeOver(dialog.KXEdit1, kOrder);
            beforeSave();
            Click(dialog, "Button_ok");
        }));
        form.ProjectTree->MenuItem1->trigger();
    }

    int siblingsWithTheOrder(const QString& table)
    {
        return SelectFirstNumber(kMainDatabaseName,
                                 "SELECT COUNT(*) FROM " + table + " WHERE PRIOR_ID = 'G001' AND ORDER_ID = " + kOrder)
            .toInt();
    }

    std::unique_ptr<SqlPeer> other;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
};

TEST_P(SiblingOrderRaceTest, TwoWorkstationsTypingOneOrderUnderOneParentStoreOneSibling)
{
    const struct {
        QString table;
        QString otherNode;  // the other workstation's row
        std::function<void(SiblingOrderRaceTest&, const std::function<void()>&)> type;
    } trees[] = {
        {"KX_CHARGE_TYPE_TABLE",
         "INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID, ORDER_ID) "
         "VALUES ('090', '别处', 'G001', 7)",
         [](SiblingOrderRaceTest& t, const std::function<void()>& beforeSave) {
             t.typeInTreeWindow<TChargeTypeForm>(GChargeTypeProgramName, "KXDBEdit1", "KXDBEdit3", beforeSave);
         }},
        {"KX_MONEY_INTO_OUT_TYPE_TABLE",
         "INSERT INTO KX_MONEY_INTO_OUT_TYPE_TABLE (MONEY_TYPE_ID, MONEY_TYPE_NAME, PRIOR_ID, ORDER_ID) "
         "VALUES ('090', '别处', 'G001', 7)",
         [](SiblingOrderRaceTest& t, const std::function<void()>& beforeSave) {
             t.typeInTreeWindow<TMoneyIntoOutTypeForm>("单位收支类别录入编辑", "KXDBEdit1", "KXDBEdit3", beforeSave);
         }},
        {"SYS_COMPANY_TABLE",
         "INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, COMPANY_NAME, PRIOR_ID, ORDER_ID) VALUES ('090', '别处', 'G001', 7)",
         [](SiblingOrderRaceTest& t, const std::function<void()>& beforeSave) {
             t.typeInTreeWindow<TDeptForm>("单位部门资料录入编辑", "DeptName", "DeptOrder", beforeSave);
         }},
        {"KX_ROOM_TYPE_TABLE",
         "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('090', '别处', 'G001', 7)",
         [](SiblingOrderRaceTest& t, const std::function<void()>& beforeSave) { t.typeProject(beforeSave); }},
    };
    for (const auto& tree : trees) {
        SCOPED_TRACE(tree.table.toStdString());
        boxes->boxes.clear();
        tree.type(*this, [&] { otherWorkstationSaves(tree.table, tree.otherNode); });
        ASSERT_TRUE(other && other->finish()) << (other ? other->output().toStdString() : "no other save");
        other.reset();
        EXPECT_EQ(siblingsWithTheOrder(tree.table), 1);
        EXPECT_EQ(boxes->texts().value(0), "序号重复");
    }
}

TENEMO_ON_EVERY_ENGINE(SiblingOrderRaceTest);

}  // namespace
