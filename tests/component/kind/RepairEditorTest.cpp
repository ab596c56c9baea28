// The repairs, a kind with no window code of its own, added and changed through the engine's
// record editor on every engine.
#include "repairs/RepairKind.h"
#include "component/kind/KindRecordStatements.h"
#include "component/kind/RecordEditor.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TypeText.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// One query over the repairs is shared by the test and the editor. The tests act on the editor's
// controls, read the query's state to see whether a save went through, and read the table itself
// to see what was stored.
class RepairEditorTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        GCurrentUserName = "U1";
        // The room the repairs are written under.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES ('E1', 'G001001')");
        statements = KindRecordStatements(RepairKind());
        query = std::make_unique<TKXQuery>(&holder);
        query->SetTableName("KX_CLIENT_DEMAND_TABLE");
        query->KEY_FIELD_NAME = "DEMAND_RECORD_ID";
        // The query keeps the address of `statements`, which is therefore a member declared before
        // it and destroyed after it.
        query->updateObject = &statements;
        query->setSql("SELECT * FROM KX_CLIENT_DEMAND_TABLE ORDER BY DEMAND_ID");
    }
    void TearDown() override
    {
        // The editor points at the query, so it goes first. The query goes before the base class
        // takes down the database it reads from.
        editor.reset();
        query.reset();
        SchemaDatabaseTest::TearDown();
    }

    TRecordEditor& open(const KindSpec& kind)
    {
        // Rows are read here, so a test that needs an existing repair must insert it before
        // calling `open`.
        query->OpenData();
        editor = std::make_unique<TRecordEditor>(kind);
        editor->SourceQuery = query.get();
        editor->FieldQuery = kind.defaultDesign;
        editor->Rights.Add = editor->Rights.Edit = editor->Rights.Browse = true;
        editor->show();
        QApplication::processEvents();
        return *editor;
    }
    void type(const char* control, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(editor->FieldControl(control));
        // A missing control fails the test but ends only this helper, and the calling test carries
        // on.
        ASSERT_NE(edit, nullptr) << control;
        edit->setFocus();
        // With everything selected, the typed text replaces what the control held instead of being
        // added to it.
        edit->selectAll();
        TypeText(edit, text);
    }
    QString stored(const QString& id, const QString& column)
    {
        // Looks the repair up by its number, since a test that adds one does not know the record
        // key beforehand. It reads the table, so edits still pending in the query do not show.
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + column + " FROM KX_CLIENT_DEMAND_TABLE WHERE DEMAND_ID = ?", {id})
            .toString();
    }
    void insertRepair(const QString& key, const QString& id, const QString& status)
    {
        exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (ROOM_RECORD_ID, DEMAND_RECORD_ID, DEMAND_ID, STATUS, "
             "DEMAND_TEXT_FIELD1) VALUES ('E1', ?, ?, ?, '甲')",
             {key, id, status});
    }

    QWidget holder;
    TUpdateSql statements;
    std::unique_ptr<TKXQuery> query;
    std::unique_ptr<TRecordEditor> editor;
    ScopedPresenter boxes;
};

// Three saves of one new record: the first lacks number and owner, the second only the owner, the
// third nothing. A refusal keeps the query in Insert, so what was typed before carries over to the
// next attempt.
TEST_P(RepairEditorTest, AddsARecordOnceItsNumberAndOwnerAreGiven)
{
    TRecordEditor& form = open(RepairKind());
    EXPECT_EQ(form.windowTitle(), "物业报修资料录入编辑窗口");
    EXPECT_EQ(qobject_cast<QLabel*>(form.SlotControls.caption(1))->text(), "报修编号");
    Click(form, "Button_add");
    ASSERT_EQ(query->state(), DataSetState::Insert);
    EXPECT_EQ(QApplication::focusWidget(), form.FieldControl("KXDBEdit41"));

    Click(form, "button_save");
    ASSERT_FALSE(boxes->boxes.empty());
    // Number and owner are both missing at this point, and the last message names the number.
    EXPECT_EQ(boxes->last().text, "必须输入报修编号");

    type("KXDBEdit41", "2024000001");
    type("KXDBEdit_DEMAND_TIME", "09:30");
    Click(form, "button_save");
    EXPECT_EQ(boxes->last().text, "必须选择一个物业");
    EXPECT_EQ(query->state(), DataSetState::Insert);

    query->fieldByName("ROOM_RECORD_ID").setAsString("E1");
    Click(form, "button_save");
    EXPECT_EQ(query->state(), DataSetState::Browse);
    // The test never enters a status or a record key, so both values come from the add or the
    // save.
    EXPECT_EQ(stored("2024000001", "STATUS"), "未审核");
    EXPECT_EQ(stored("2024000001", "DEMAND_TIME"), "09:30");
    EXPECT_TRUE(stored("2024000001", "DEMAND_RECORD_ID").startsWith("A"));
}

TEST_P(RepairEditorTest, ARequiredColumnIsNamedByItsOwnCaption)
{
    // A copy, so that replacing the required columns leaves the shared kind untouched for other
    // tests.
    KindSpec kind = RepairKind();
    kind.requiredColumns = {"DEMAND_DATE_TIME"};
    TRecordEditor& form = open(kind);
    Click(form, "Button_add");
    type("KXDBEdit41", "2024000002");
    query->fieldByName("ROOM_RECORD_ID").setAsString("E1");
    Click(form, "button_save");
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().text, "必须输入报修时间");
    EXPECT_EQ(query->state(), DataSetState::Insert);
    // The requirement names DEMAND_DATE_TIME, yet filling the DEMAND_DATE column is what satisfies
    // it.
    query->fieldByName("DEMAND_DATE").setAsString("2024-03-01");
    Click(form, "button_save");
    EXPECT_EQ(query->state(), DataSetState::Browse);
    EXPECT_FALSE(stored("2024000002", "DEMAND_DATE").isEmpty());
}

// The editor has read the status as 未审核 when the table changes beneath it. The message quotes 已审核,
// a value the open record never held, so the save must look at the stored row again.
TEST_P(RepairEditorTest, AChangeOverAStatusAuditedMeanwhileIsRefused)
{
    insertRepair("A1", "2024000003", "未审核");
    TRecordEditor& form = open(RepairKind());
    Click(form, "button_edit");
    ASSERT_EQ(query->state(), DataSetState::Edit);
    type("KXDBComboEdit_DEMAND_TEXT_FIELD1", "乙");
    // Another workstation audits the record.
    exec("UPDATE KX_CLIENT_DEMAND_TABLE SET STATUS = '已审核' WHERE DEMAND_RECORD_ID = 'A1'");
    Click(form, "button_save");
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->last().text, "该记录的状态已经被其他用户修改成 已审核，不能保存您修改后的数据");
    EXPECT_EQ(stored("2024000003", "DEMAND_TEXT_FIELD1"), "甲");
    // The refused change stays open for editing, and the cancel drops it before the fixture is
    // taken down.
    EXPECT_EQ(query->state(), DataSetState::Edit);
    query->CancelRecord();
}

TEST_P(RepairEditorTest, TypedTextsStopAtTheGbkBytesOfTheirColumns)
{
    // A Chinese character takes two bytes in GBK, a digit or Latin letter one. Thirty typed 中
    // would be 60 bytes and stop at 25, which is 50 bytes; ninety stop at 80, which is 160 bytes,
    // the same limit that lets 160 of the 170 letters n through.
    const struct {
        const char* control;
        QString typed;
        int kept;  // characters
    } cases[] = {{"KXDBEdit41", QString(25, '7'), 20},
                 {"KXDBComboEdit_DEMAND_TEXT_FIELD1", QString(30, QChar(0x4E2D)), 25},
                 {"KXDBComboEdit_DEMAND_TEXT_FIELD11", QString(90, QChar(0x4E2D)), 80},
                 {"KXDBEdit_DEMAND_TEXT_NOTE", QString(170, 'n'), 160},
                 {"KXDBEdit_DEMAND_TIME", "09:30:00:0000", 10}};
    TRecordEditor& form = open(RepairKind());
    Click(form, "Button_add");
    for (const auto& c : cases) {
        type(c.control, c.typed);
        // size() counts UTF-16 units, one for each character used here, so `kept` is in characters
        // although the limit is in bytes.
        EXPECT_EQ(qobject_cast<QLineEdit*>(form.FieldControl(c.control))->text().size(), c.kept) << c.control;
    }
    // Numbers keep their own filter.
    type("KXDBEdit_DEMAND_NUMBER_FIELD1", "12.5");
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.FieldControl("KXDBEdit_DEMAND_NUMBER_FIELD1"))->text(), "12.5");
    query->CancelRecord();
}

TENEMO_ON_EVERY_ENGINE(RepairEditorTest);

}  // namespace
