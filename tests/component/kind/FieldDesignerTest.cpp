// The designer and its slot dialog as a user drives them, on every engine.
#include "repairs/RepairKind.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "component/dialog/SetTitleNameForm.h"
#include "rooms/RoomKind.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives the real designer with simulated input. RunFieldDesigner blocks until its window closes,
// so a test first queues in script what to do with that window; a step that opens a further dialog
// queues the dialog's step before the click. Message boxes are collected in boxes. TearDown fails
// the test when script has met something unexpected.
class FieldDesignerTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        // Without this global RunFieldDesigner refuses and opens nothing; TearDown sets it back
        // for the tests that follow.
        GIsSystemUser = true;
        ASSERT_TRUE(EnsureDefaultDesign(RepairKind()));
    }
    void TearDown() override
    {
        EXPECT_EQ(script.unexpected(), 0);
        GIsSystemUser = false;
        SchemaDatabaseTest::TearDown();
    }
    // One line per stored row, such as "DEMAND_NUMBER_FIELD4 工时 T 5": column, caption, find type,
    // slot. The order by name makes two readings comparable.
    QStringList rows()
    {
        QStringList texts;
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER FROM "
                                     "SYS_CLIENT_DEMAND_FIELD_TABLE ORDER BY FIELD_NAME");
        // The query comes back standing on its first row, so the loop begins with isValid; calling
        // next first would lose that row.
        for (bool more = query->isValid(); more; more = query->next())
            texts << QStringList{query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                                 query->value(3).toString()}
                         .join(' ');
        return texts;
    }
    // A missing button fails the test but leaves only this helper, so the caller's step goes on.
    static void clickSlot(TFieldDesigner& designer, int slot)
    {
        auto* button = designer.findChild<QToolButton*>(QString("SpeedButton%1").arg(slot));
        ASSERT_NE(button, nullptr) << slot;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    static QString slotCaption(TFieldDesigner& designer, int slot)
    {
        return designer.findChild<QToolButton*>(QString("SpeedButton%1").arg(slot))->text();
    }

    ScopedModalScript script;
    ScopedPresenter boxes;
};

TEST_P(FieldDesignerTest, EscInTheDialogAndInTheDesignerChangesNothing)
{
    const QStringList before = rows();
    script.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        EXPECT_EQ(designer.windowTitle(), "物业报修字段设置窗口");
        EXPECT_EQ(slotCaption(designer, 5), "保修内容");
        script.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            // The caption is emptied first so that Esc has an edit to throw away; without it,
            // equal rows would prove little.
            dialog.KXEdit1->clear();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        clickSlot(designer, 5);
        EXPECT_EQ(slotCaption(designer, 5), "保修内容");
        QTest::keyClick(&designer, Qt::Key_Escape);
    }));
    EXPECT_FALSE(RunFieldDesigner(RepairKind()));
    EXPECT_EQ(rows(), before);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_P(FieldDesignerTest, AConfirmedSlotChangesTheDesignAndItsPreview)
{
    script.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        script.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            // The slot's stored row: a picked text.
            EXPECT_EQ(dialog.KXEdit1->text(), "保修内容");
            EXPECT_EQ(dialog.KXComboBox1->currentText(), "11字符字段");
            EXPECT_EQ(dialog.KXComboBox2->currentText(), "选择输入");
            // Choosing a number field locks the input way, and the stored row ends up with find
            // type T although 选择输入 stood there before.
            dialog.KXComboBox1->setCurrentText("4数据字段");
            EXPECT_FALSE(dialog.KXComboBox2->isEnabled());
            dialog.KXEdit1->selectAll();
            TypeText(dialog.KXEdit1, "工时");
            Click(dialog, "Button_ok");
        }));
        clickSlot(designer, 5);
        EXPECT_EQ(slotCaption(designer, 5), "工时");
        // The number stands in slot 5; the text that left it is out of view.
        QWidget* number = designer.Preview.control("KXDBEdit_NUMBER_FIELD4");
        EXPECT_EQ(number->geometry(), QRect(63, 30, 135, 20));
        // isVisibleTo asks whether the control would show inside the designer, whatever the state
        // of the designer itself.
        EXPECT_TRUE(number->isVisibleTo(&designer));
        EXPECT_FALSE(designer.Preview.control("KXDBComboEdit_TEXT_FIELD11")->isVisibleTo(&designer));
        EXPECT_EQ(slotCaption(designer, 15), "应收费用");
        Click(designer, "Button_Close");
    }));
    EXPECT_TRUE(RunFieldDesigner(RepairKind()));
    const QStringList stored = rows();
    EXPECT_TRUE(stored.contains("DEMAND_NUMBER_FIELD4 工时 T 5"));
    // The slot changes its column, so the old row has to go: slot 5 now belongs to
    // DEMAND_NUMBER_FIELD4.
    EXPECT_FALSE(stored.join('\n').contains("DEMAND_TEXT_FIELD11"));
}

TEST_P(FieldDesignerTest, ACaptionStopsAtSixCharactersAndOneItsColumnCannotHoldIsRefused)
{
    const QStringList before = rows();
    script.then(Acting<TFieldDesigner>([this](TFieldDesigner& designer) {
        script.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            dialog.KXEdit1->selectAll();
            // With a Chinese character counted as two, 保修ab内容cd comes to 4 × 2 + 4 = 12, the width
            // of six such characters; the last 修 would make 14 and is not taken.
            TypeText(dialog.KXEdit1, "保修ab内容cd修");
            EXPECT_EQ(dialog.KXEdit1->text(), "保修ab内容cd");
            // Put there whole, as a stored caption is: measured against the column's 20 bytes.
            const QString refused[] = {QString(11, u'修'), QString("保") + QChar(0) + "修"};
            for (const QString& caption : refused) {
                dialog.KXEdit1->setText(caption);
                Click(dialog, "Button_ok");
                EXPECT_TRUE(dialog.isVisible());
            }
            Click(dialog, "Button_Close");
        }));
        clickSlot(designer, 5);
        Click(designer, "Button_Close");
    }));
    RunFieldDesigner(RepairKind());
    EXPECT_EQ(boxes->texts(), QStringList({"字段名称太长,最多20个字节", "字段名称里不能有空字符(NUL)"}));
    EXPECT_EQ(rows(), before);
}

TEST_P(FieldDesignerTest, AnEmptySlotProposesItsDefaultRowAndTheDialogsRefusalsAreShown)
{
    // This row held slot 9, so the dialog finds nothing stored there and falls back on the default
    // row for its proposal.
    ASSERT_TRUE(ExecSqlText(kMainDatabaseName,
                            "DELETE FROM SYS_CLIENT_DEMAND_FIELD_TABLE WHERE FIELD_NAME = 'DEMAND_TEXT_FIELD12'"));
    bool changed = false;
    script.then(Acting<TFieldDesigner>([&](TFieldDesigner& designer) {
        script.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            EXPECT_EQ(dialog.KXEdit1->text(), "处理结果");
            EXPECT_EQ(dialog.KXComboBox1->currentText(), "12字符字段");
            dialog.KXComboBox1->setCurrentText("编号字段");
            Click(dialog, "Button_ok");
            EXPECT_TRUE(dialog.isVisible());
            dialog.KXComboBox1->setCurrentText("12字符字段");
            Click(dialog, "Button_ok");
        }));
        clickSlot(designer, 9);
        // Taken while the window is still open, since the step's reference is not to be used after
        // the run.
        changed = designer.DesignChanged;
        Click(designer, "Button_Close");
    }));
    RunFieldDesigner(RepairKind());
    EXPECT_TRUE(changed);
    ASSERT_EQ(boxes->boxes.size(), size_t(1));
    EXPECT_EQ(boxes->boxes[0].text, "第一个字段才能是\"编号字段\"");
    // The number item locked the input way to typed; the text keeps it.
    EXPECT_TRUE(rows().contains("DEMAND_TEXT_FIELD12 处理结果 T 9"));
}

TEST_P(FieldDesignerTest, RenamingTheTitleClosesTheDesignerAndCountsOnlyWhenSaved)
{
    // The title is a global that the cases change, so it is kept and put back, and the names
    // derived from it are worked out again at the end.
    const QString title = GDemandTitle;
    struct Case {
        const char* typed;  // null: the title editor is closed unsaved
        bool changed;
        const char* titleAfter;
    };
    // Saving the unchanged title counts as no change; only the third case, which stores 报修 in
    // place of 物业报修, makes RunFieldDesigner return true.
    const Case cases[] = {
        {nullptr, false, "物业报修"},
        {"物业报修", false, "物业报修"},
        {"报修", true, "报修"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "closed");
        GDemandTitle = "物业报修";
        QString captionAfter;
        script.then(Acting<TFieldDesigner>([&](TFieldDesigner& designer) {
            ASSERT_NE(designer.BitBtn1, nullptr);
            EXPECT_EQ(designer.BitBtn1->text(), "修改标题");
            script.then(Acting<TSetTitleNameForm>([&](TSetTitleNameForm& editor) {
                EXPECT_EQ(editor.KXEdit1->text(), "物业报修");
                EXPECT_FALSE(designer.BitBtn1->isEnabled());
                if (!c.typed) {
                    Click(editor, "Button_Close");
                    return;
                }
                editor.KXEdit1->setText(c.typed);
                Click(editor, "Button_ok");
            }));
            // No step clicks Button_Close on the designer: the run ends because this click closes
            // it once the title editor is done.
            Click(designer, "BitBtn1");
            captionAfter = designer.windowTitle();
            // The designer closes whatever the title editor did.
            EXPECT_FALSE(designer.isVisible());
            EXPECT_TRUE(designer.BitBtn1->isEnabled());
        }));
        EXPECT_EQ(RunFieldDesigner(RepairKind()), c.changed);
        EXPECT_EQ(GDemandTitle, c.titleAfter);
        EXPECT_EQ(captionAfter, QString(c.titleAfter) + "字段设置窗口");
    }
    // The program list keeps the title with 管理 added: 报修 gives 报修管理.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT PROGRAM_NAME FROM SYS_PROGRAM_TABLE WHERE COMPOSE_ID = 3 AND PROGRAM_ID = 1")
                  .toString(),
              "报修管理");
    GDemandTitle = title;
    DeriveModuleTitleNames();
}

TEST_P(FieldDesignerTest, AKindWithoutATitleTargetHasNoTitleButton)
{
    // Built directly, without RunFieldDesigner, as only the constructor's work is looked at.
    TFieldDesigner rooms(RoomKind());
    EXPECT_EQ(rooms.BitBtn1, nullptr);
    EXPECT_EQ(rooms.findChild<QPushButton*>("BitBtn1"), nullptr);
    EXPECT_EQ(rooms.windowTitle(), "物业资料字段设置窗口");
}

TEST_P(FieldDesignerTest, OnlySystemUsersDesign)
{
    GIsSystemUser = false;
    EXPECT_FALSE(RunFieldDesigner(RepairKind()));
    ASSERT_EQ(boxes->boxes.size(), size_t(1));
    EXPECT_EQ(boxes->boxes[0].text, "只有系统管理员才能设置");
    // The refusal comes before a window is opened, so the test queues no step.
    EXPECT_EQ(script.opened(), 0);
}

TENEMO_ON_EVERY_ENGINE(FieldDesignerTest);

}  // namespace
