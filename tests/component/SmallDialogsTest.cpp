/*
 * Drives small dialogs as a user would, by clicks, typed text and function keys, and checks what
 * each hands back: a status, a find condition, a module title, a region or a saved message file. A
 * modal dialog blocks its caller, so its answer is queued in the script first and runs while the
 * window is open. Refusals show up as recorded message boxes with nothing accepted. The title
 * tests also read the stored names back and compare them with the session's title globals.
 */
#include "ProjectFixture.h"
#include "component/dialog/ErrorMsgForm.h"
#include "component/find/FindPicks.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/tree/KXTreeView.h"
#include "component/pick/SelectRegionForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/dialog/SetTitleNameForm.h"
#include "support/DialogScript.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SetStatusForm, PreselectsTheOtherStatusAndRefusesNone)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    QString shown;
    auto answer = [&](const char* button) {
        // The button is captured by value because the action runs after answer() has returned;
        // shown stays a reference so that the test can read what was preselected.
        return Acting<TSetStatusForm>([&shown, button](TSetStatusForm& form) {
            shown = form.KXComboBox1->currentText();
            Click(form, button);
        });
    };
    const QStringList items{"未审核", "已审核"};
    script.then(answer("Button_ok"));
    EXPECT_EQ(ChooseStatus(items, "未审核"), "已审核");
    EXPECT_EQ(shown, "已审核");
    script.then(answer("Button_ok"));
    EXPECT_EQ(ChooseStatus(items, "已审核"), "未审核");
    script.then(answer("Button_Close"));
    EXPECT_EQ(ChooseStatus(items, "待收款"), "");  // not among the items: nothing preselected
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(boxes->boxes.empty());

    // Without a choice OK is refused and the window stays; the user then picks with the keys.
    script.then(Acting<TSetStatusForm>([&](TSetStatusForm& form) {
        Click(form, "Button_ok");
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.result(), 0);
        // Index 1 is 已审核, and F3 then confirms as Button_ok does.
        form.KXComboBox1->setCurrentIndex(1);
        QTest::keyClick(form.KXComboBox1, Qt::Key_F3);
    }));
    EXPECT_EQ(ChooseStatus(items), "已审核");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择状态"});
}

TEST(FindPicks, OughtLinkConditions)
{
    ScopedModalScript script;
    QString value = "typed", condition;
    auto choose = [](int index) {
        return Acting<TSetStatusForm>([index](TSetStatusForm& form) {
            form.KXComboBox1->setCurrentIndex(index);
            Click(form, "Button_ok");
        });
    };
    script.then(choose(0));
    EXPECT_FALSE(PickOughtLinkForFind(value, condition));
    EXPECT_EQ(value, "是");
    // COALESCE turns NULL into an empty string, so a row with no link id and one with an empty id
    // fall on the same side, and the two conditions are exact opposites.
    EXPECT_EQ(condition, "COALESCE(C.CHARGE_OUGHT_ID, '') <> ''");
    script.then(choose(1));
    PickOughtLinkForFind(value, condition);
    EXPECT_EQ(value, "否");
    EXPECT_EQ(condition, "COALESCE(C.CHARGE_OUGHT_ID, '') = ''");
    script.then([](QDialog&) { return int(QDialog::Rejected); });
    PickOughtLinkForFind(value, condition);
    EXPECT_EQ(value, "否");  // a cancelled pick changes nothing
}

TEST(FindPicks, TreeAndRowPicksHandBackTheChoice)
{
    ScopedModalScript script;
    QDialog window;
    // The three functions give the chosen node's level, id and name. Level 0 is the root, as the
    // second picker below shows.
    TTreePicker picker{&window, [] { return 2; }, [] { return QString("001002"); }, [] { return QString("二'栋"); }};
    QString value = "typed", condition;
    script.then([](QDialog&) { return int(QDialog::Rejected); });
    // Cancelling this tree pick returns true, whereas a cancelled row pick returns false; an
    // accepted pick returns false in both.
    EXPECT_TRUE(PickChargeTypeForFind(picker, value, condition, "A"));
    EXPECT_EQ(value, "typed");
    EXPECT_EQ(condition, "");

    script.then([](QDialog&) { return int(QDialog::Accepted); });
    EXPECT_FALSE(PickChargeTypeForFind(picker, value, condition, "A"));
    EXPECT_EQ(value, "二'栋");
    // The length 6 is that of the id 001002, so this compares by prefix and also takes in types
    // whose longer ids begin with it.
    EXPECT_EQ(condition, "SUBSTRING(A.CHARGE_TYPE_ID,1,6) = '001002'");

    TTreePicker root{&window, [] { return 0; }, [] { return QString("G001"); }, [] { return QString("部门"); }};
    script.then([](QDialog&) { return int(QDialog::Accepted); });
    // The condition still holds the SUBSTRING text from the pick before, so the empty string
    // expected below shows that choosing the root clears it.
    EXPECT_FALSE(PickDeptForFind(root, value, condition, "E"));
    EXPECT_EQ(value, "部门");
    EXPECT_EQ(condition, "");  // the root filters nothing

    // A quote in an id stays inside its literal.
    EXPECT_EQ(LiteralFindCondition({" X = ? AND Y = ?", {"a'b", "c"}}), "X = 'a''b' AND Y = 'c'");
}

class SmallDialogsDbTest : public ProjectTreeTest {};
TENEMO_ON_EVERY_ENGINE(SmallDialogsDbTest);

TEST_P(SmallDialogsDbTest, RowPicksHandTheNameBackAsAQuotedLiteral)
{
    struct Case {
        const char* name;
        const char* literal;
    };
    const Case cases[] = {{"水费", "'水费'"}, {"O'Brien 电费", "'O''Brien 电费'"}, {"x' OR '1'='1", "'x'' OR ''1''=''1'"}};
    ScopedModalScript script;
    QDialog window;
    for (const Case& c : cases) {
        TDataSet rows;
        // Selecting two bound parameters gives one row without touching a table, with the same
        // name in both columns, so one data set serves both picks.
        rows.setSql("SELECT ? AS CHARGE_ITEM_NAME, ? AS EMPLOYEE_NAME");
        rows.setPositionalParams({QString(c.name), QString(c.name)});
        rows.open();
        const TRowPicker picker{&window, &rows};
        QString value = "typed", condition = "kept";
        script.then([](QDialog&) { return int(QDialog::Rejected); });
        EXPECT_FALSE(PickChargeItemForFind(picker, value, condition, "A"));
        EXPECT_EQ(value, "typed");
        EXPECT_EQ(condition, "kept");
        script.then([](QDialog&) { return int(QDialog::Accepted); });
        // An accepted row pick hands back a bare quoted literal, not a comparison. Inner quotes
        // are doubled, so O'Brien 电费 becomes 'O''Brien 电费'.
        EXPECT_FALSE(PickChargeItemForFind(picker, value, condition, "A"));
        EXPECT_EQ(value, c.name);
        EXPECT_EQ(condition.toStdString(), c.literal);
        value.clear();
        script.then([](QDialog&) { return int(QDialog::Accepted); });
        EXPECT_FALSE(PickEmployeeForFind(picker, value, condition));
        EXPECT_EQ(value, c.name);
        EXPECT_EQ(condition.toStdString(), c.literal);
    }
}

QString ProgramName(int program)
{
    return SelectFirstValue(kMainDatabaseName,
                            "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = ?",
                            {program})
        .toString();
}

TEST_P(SmallDialogsDbTest, TitleEditorRenamesTheModuleAndRefreshesTheMainWindow)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    int refreshed = 0;
    // The callback refers to the local counter, so it is taken out again at the end of the test;
    // left in place, a later rename would write to a variable that is gone.
    SetTitleCaptionsRefresh([&] { ++refreshed; });

    script.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& form) {
        EXPECT_EQ(form.KXEdit1->text(), GDemandTitle);
        // An empty title is refused and the window stays open. The second attempt has blanks
        // around the text, which are stripped before it is saved.
        form.KXEdit1->clear();
        Click(form, "Button_ok");
        EXPECT_TRUE(form.isVisible());
        TypeText(form.KXEdit1, " 报修 ");
        Click(form, "Button_ok");
    }));
    TSetTitleNameForm form;
    // The title field that is filled tells the form what it edits: the demand title here, the
    // truck title and the edifice word further down.
    form.DemandTitleText = GDemandTitle;
    EXPECT_EQ(RunModal(form), QDialog::Accepted);
    EXPECT_EQ(boxes->texts(), QStringList{"必须输入标题"});
    // One title names two programs: program 1 gets 管理 after it and program 3 gets 统计.
    EXPECT_EQ(ProgramName(1), "报修管理");
    EXPECT_EQ(ProgramName(3), "报修统计");
    EXPECT_EQ(GDemandTitle, "报修");
    EXPECT_EQ(GDemandManageTitle, "报修管理");
    EXPECT_EQ(GDemandStatTitle, "报修统计");
    EXPECT_EQ(refreshed, 1);

    // A module whose statistics program has no row keeps its titles and its first name too.
    exec("DELETE FROM SYS_RIGHT_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 4");
    exec("DELETE FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 4");
    const QString before = ProgramName(2), title = GTruckTitle;
    script.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& f) {
        f.KXEdit1->setText("投诉");
        Click(f, "Button_ok");
    }));
    TSetTitleNameForm truck;
    truck.TruckTitleText = GTruckTitle;
    RunModal(truck);
    // Program 2 still has its row, so its unchanged name shows that the module's two renames stand
    // or fall together.
    EXPECT_EQ(ProgramName(2), before);
    EXPECT_EQ(GTruckTitle, title);

    // The word for an edifice is an option.
    script.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& f) {
        EXPECT_EQ(f.KXEdit1->text(), "");
        f.KXEdit1->setText("楼宇");
        Click(f, "Button_ok");
    }));
    TSetTitleNameForm edifice;
    edifice.EdificeWordText = GEdificeWord;
    RunModal(edifice);
    EXPECT_EQ(GEdificeWord, "楼宇");
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?", {"维修工程"})
                  .toString(),
              "楼宇");
    SetTitleCaptionsRefresh({});
}

TEST_P(SmallDialogsDbTest, ATitleKeepsToTheBytesItsStoreHoldsAndOneThatDoesNotFitIsRefused)
{
    ScopedPresenter boxes;
    ScopedModalScript script;
    // A program's name holds 30 bytes, "管理" after the title among them; the edifice word 40.
    const auto storedWord = [] {
        return SelectFirstValue(kMainDatabaseName, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = ?", {"维修工程"});
    };
    const QString demand = ProgramName(1), edifice = GEdificeWord;
    const QVariant word = storedWord();
    // A pointer to member picks the title to edit, so one loop covers both stores. The limit of 26
    // is 30 less the four bytes of 管理, a Chinese character counting as two.
    const struct {
        QString TSetTitleNameForm::* target;
        int bytes;
    } targets[] = {{&TSetTitleNameForm::DemandTitleText, 26}, {&TSetTitleNameForm::EdificeWordText, 40}};
    for (const auto& t : targets) {
        SCOPED_TRACE(t.bytes);
        boxes->boxes.clear();
        // For 26 this is 12 characters of two bytes plus ab, 24 + 2; for 40 it is 19 of them plus
        // ab, 38 + 2. Both reach the limit exactly, so even the one byte of the c typed next is
        // dropped.
        const QString fits = QString(t.bytes / 2 - 1, u'修') + "ab";
        script.then(Acting<TSetTitleNameForm>([&](TSetTitleNameForm& form) {
            form.KXEdit1->clear();
            TypeText(form.KXEdit1, fits + "c修");
            EXPECT_EQ(form.KXEdit1->text(), fits);
            // A title put there whole, wider than its store: refused by its caption, nothing written.
            form.KXEdit1->setText(fits + "修");
            Click(form, "Button_ok");
            EXPECT_TRUE(form.isVisible());
            Click(form, "Button_Close");
        }));
        TSetTitleNameForm form;
        form.*(t.target) = "旧";
        EXPECT_EQ(RunModal(form), QDialog::Rejected);
        EXPECT_EQ(boxes->texts(), QStringList{QString("标题太长,最多%1个字节").arg(t.bytes)});
    }
    EXPECT_EQ(ProgramName(1), demand);
    EXPECT_EQ(GEdificeWord, edifice);
    EXPECT_EQ(storedWord(), word);
}

TEST_P(SmallDialogsDbTest, RegionPickerShowsTheUsersProjectsAtEveryLevel)
{
    ScopedPresenter boxes;
    TSelectRegionForm form;
    form.show();
    TKXTreeView* tree = form.KXTreeView();
    QTreeWidgetItem* root = tree->RootNode();
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "丙苑");
    QTreeWidgetItem* project = root->child(1);
    EXPECT_EQ(project->text(0), "甲苑");
    tree->expandItem(project);
    ASSERT_EQ(project->childCount(), 2);
    // Moving the current item is enough to fill RegionId and RegionName, before any confirmation.
    tree->setCurrentItem(project->child(1));
    EXPECT_EQ(form.RegionId, "001002");
    EXPECT_EQ(form.RegionName, "二栋");
    tree->setCurrentItem(root);
    // The root fills RegionId too, so a filled id alone does not mean that a project was chosen;
    // OK refuses the root separately.
    EXPECT_EQ(form.RegionId, "G001");
    Click(form, "Button_ok");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择一个物业项目节点"});
    tree->setCurrentItem(project->child(1));
    Click(form, "Button_ok");
    EXPECT_EQ(form.result(), QDialog::Accepted);

    // A user without project rows sees only the root.
    GCurrentUserId = "U2";
    TSelectRegionForm none;
    none.show();
    EXPECT_EQ(none.KXTreeView()->RootNode()->childCount(), 0);
}

TEST(ErrorMsgForm, SavesTheMessagesWhereTheUserChose)
{
    ScopedModalScript script;
    QTemporaryDir folder;
    const QString path = folder.filePath("消息.txt");
    QString proposed;
    script.then([&](QDialog& dialog) {
        // A cast to a reference throws if the button opens anything but a file dialog, so a wrong
        // window cannot pass unnoticed.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        proposed = files.selectedFiles().value(0);
        files.selectFile(path);
        return int(QDialog::Accepted);
    });
    TErrorMsgForm form;
    form.DefaultFileName = "错误.txt";
    form.Memo1->setPlainText("第一行\n第二行");
    form.show();
    Click(form, "Button_Save");
    EXPECT_TRUE(proposed.endsWith("错误.txt")) << proposed.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text is written as UTF-8, and the last line gets a line end although the memo has none
    // there.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), "第一行\n第二行\n");

    script.then([](QDialog&) { return int(QDialog::Rejected); });
    Click(form, "Button_Save");
    EXPECT_EQ(script.opened(), 2);
}

}  // namespace
