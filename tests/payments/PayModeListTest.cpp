// The pay modes as a clerk meets them on a new database: added once through the bill editor's
// 付款方式 button, picked at the cash desk after; a collector without the edit right picks only.
#include "BillFixture.h"

#include "component/dialog/SetStatusForm.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/pick/SelectEditForm.h"
#include "foundation/Dialect.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillHeadQuery.h"
#include "payments/BillSettlementHooks.h"
#include "payments/BillStatus.h"
#include "payments/ClientPayMoneyForm.h"
#include "payments/POSPayForm.h"
#include "payments/SelectClientPayMoneyDetailForm.h"
#include "support/DialogScript.h"
#include "support/ListWindowScript.h"
#include "support/RightsFixture.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QLabel>

namespace {

ModalHandler Choose(const QString& status)
{
    return Acting<TSetStatusForm>([status](TSetStatusForm& form) {
        form.KXComboBox1->setCurrentIndex(form.KXComboBox1->findText(status));
        Click(form, "Button_ok");
    });
}

// Adds the modes in the value list, each typed and saved as a user does.
void AddModes(TSelectEditForm& list, const QStringList& modes)
{
    for (const QString& mode : modes) {
        Click(list, "button_add");
        TypeText(list.KXDBEdit1, mode);
        Click(list, "button_save");
    }
}

// Chooses the listed mode and confirms it.
void ChooseMode(TSelectEditForm& list, const QString& mode)
{
    MoveToRow(*list.Query, "CLIENT_PAY_MODEL", mode);
    Click(list, "button_Ok");
}

class PayModeListTest : public BillTest {
protected:
    void SetUp() override
    {
        BillTest::SetUp();
        InsertRightsUser("U1");
        // Every project is seen.
        GIsSystemUser = true;
        InstallCashDesk();
        bill("B1", "202403000001", "未审核", {"15"}, "15");
    }
    void TearDown() override
    {
        EXPECT_EQ(dialogs.unexpected(), 0);
        BillSettlement() = {};
        LastCollectorName().clear();
        GIsSystemUser = false;
        BillTest::TearDown();
    }
    QStringList storedModes()
    {
        QStringList modes;
        auto query = OpenSelectQuery(kMainDatabaseName, "SELECT CLIENT_PAY_MODEL, CREATE_NAME FROM KX_CLIENT_PAY_MODEL_TABLE");
        for (bool row = query->isValid(); row; row = query->next())
            modes << query->value(0).toString() + " " + query->value(1).toString();
        modes.sort();
        return modes;
    }

    ScopedModalScript dialogs;
};

TEST_P(PayModeListTest, AModeAddedInTheBillEditorIsPickedAtTheCashDesk)
{
    GrantRights("U1", "物业收费管理", "物业收费单据录入编辑", {"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT", "VERIFY_RIGHT"});
    dialogs.then(FindAll());
    dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm&) {}));
    auto form = std::make_unique<TClientPayMoneyForm>();
    form->show();
    QApplication::processEvents();

    dialogs.then(Acting<TSelectClientPayMoneyDetailForm>([&](TSelectClientPayMoneyDetailForm& editor) {
        // A new database has no mode: the list says how to enter one, and takes two.
        dialogs.then(Acting<TSelectEditForm>([](TSelectEditForm& list) {
            EXPECT_EQ(list.windowTitle(), "付款方式数据选择编辑窗口");
            EXPECT_TRUE(list.EmptyHint->isVisible());
            AddModes(list, {"现金", "支票"});
            ChooseMode(list, "现金");
        }));
        QTest::mouseClick(editor.KXDBComboEdit9->Button(), Qt::LeftButton);
        EXPECT_EQ(editor.MasterQuery->fieldByName("CLIENT_PAY_MODEL").asString(), "现金");
        Click(editor, "button_save");
        EXPECT_EQ(head("B1", "CLIENT_PAY_MODEL"), "现金");

        // The desk shows the bill's mode and picks another from the same list.
        dialogs.then(Choose("已付款"));
        dialogs.then(Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
            EXPECT_EQ(desk.KXComboEdit1->text(), "现金");
            dialogs.then(Acting<TSelectEditForm>([](TSelectEditForm& list) {
                EXPECT_FALSE(list.EmptyHint->isVisible());
                EXPECT_EQ(ColumnValues(*list.Query, "CLIENT_PAY_MODEL"), (QStringList{"现金", "支票"}));
                ChooseMode(list, "支票");
            }));
            QTest::mouseClick(desk.KXComboEdit1->Button(), Qt::LeftButton);
            EXPECT_EQ(desk.KXComboEdit1->text(), "支票");
            QTest::keyClick(&desk, Qt::Key_F2);
        }));
        Click(editor, "button_Ok");
        Click(editor, "button_close");
    }));
    Click(form->button_edit);

    EXPECT_EQ(head("B1", "STATUS"), "已付款");
    EXPECT_EQ(head("B1", "CLIENT_PAY_MODEL"), "支票");
    // Each mode stored once, by the clerk who added it.
    EXPECT_EQ(storedModes(), (QStringList{"支票 U1", "现金 U1"}));
    EXPECT_EQ(boxes->texts().filter("收款已保存").size(), 1) << boxes->texts().join('\n').toStdString();
}

// The list follows the opener's rights: a collector without the edit right picks a mode but
// cannot add one; with it, the desk's list takes a new mode too.
TEST_P(PayModeListTest, TheCashDesksListAddsModesOnlyWithTheEditRight)
{
    exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('现金')");
    TKXQuery heads(nullptr);
    SetUpBillHeads(heads, ReadBillOptions());
    heads.setSql(BillHeadSelect(SqlDialect::of(kMainDatabaseName)));
    heads.OpenData();
    for (const bool mayAdd : {false, true}) {
        SCOPED_TRACE(mayAdd ? "with the edit right" : "without it");
        dialogs.then(Choose("已付款"));
        dialogs.then(Acting<TPOSPayForm>([&](TPOSPayForm& desk) {
            dialogs.then(Acting<TSelectEditForm>([mayAdd](TSelectEditForm& list) {
                EXPECT_EQ(list.findChild<QPushButton*>("button_add")->isEnabled(), mayAdd);
                if (mayAdd) {
                    Click(list, "button_add");
                    EXPECT_EQ(list.Query->state(), DataSetState::Insert);
                    TypeText(list.KXDBEdit1, "转账");
                    Click(list, "button_save");
                }
                ChooseMode(list, mayAdd ? "转账" : "现金");
            }));
            QTest::mouseClick(desk.KXComboEdit1->Button(), Qt::LeftButton);
            EXPECT_EQ(desk.KXComboEdit1->text(), mayAdd ? "转账" : "现金");
            Click(desk, "Button_Cancel");
        }));
        BillSettlementRequest request(heads);
        request.rights.Edit = true;
        request.rights.Verify = true;
        request.rights.Add = mayAdd;
        EXPECT_FALSE(ChangeBillStatus(request));
    }
    EXPECT_EQ(storedModes().size(), 2);
    EXPECT_EQ(head("B1", "STATUS"), "未审核");
}

TENEMO_ON_EVERY_ENGINE(PayModeListTest);

}  // namespace
