// The works of one edifice, opened from the maintenance-works window: newest first with a work
// without a start date last, the default editor's layout and its refusal without an edifice, the
// footer sum, an audited work kept from deletion until it is set back, stepping to the next
// edifice; and a works slot that keeps its caption for another column.
#include "edifices/EdificeFixture.h"

#include "component/edit/KX3DLabel.h"
#include "component/kind/DesignSeeding.h"
#include "component/kind/KindListSetup.h"
#include "component/kind/SlotDialogModel.h"
#include "component/kind/UserFieldDefinitions.h"
#include "component/kind/KindColumnVariants.h"
#include "edifices/EdificeKind.h"
#include "edifices/EdificeWorksHook.h"
#include "works/SelectEdificeProjectForm.h"
#include "works/WorksKind.h"
#include "works/WorksWindows.h"
#include "support/DialogScript.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Modal windows are driven by scripts here: a test queues an action with dialogs.then and only
// then clicks the button that opens the window. The order matters, because the queued action has
// to be waiting when the window comes up.
class WorksTest : public EdificeTest {
protected:
    void SetUp() override
    {
        EdificeTest::SetUp();
        // The previous hook value is kept so that TearDown can put it back. Otherwise the works
        // windows installed on the next line would stay in place for tests that run later.
        previousWorks = SetEdificeWorks({});
        InstallWorksWindows();
        insertEdifice("N1", "003", "一号楼", "001001");
        insertEdifice("N2", "003", "二号楼", "001002");
        // W1 is inserted before W2 although it starts earlier, so a list in insertion order would
        // differ from the newest-first order the tests expect. W3 has no start date, and W4 is the
        // only work of the second edifice.
        insertWork("W1", "N1", "屋面防水", "2026-01-05");
        insertWork("W2", "N1", "外墙翻新", "2026-02-10");
        insertWork("W3", "N1", "电梯检修", {});
        insertWork("W4", "N2", "管道更换", "2026-03-01");
    }
    void TearDown() override
    {
        SetEdificeWorks(previousWorks);
        EdificeTest::TearDown();
    }
    // An empty start is stored as NULL, while the start time is 08:00 and the status 未审核 for each
    // work inserted here.
    void insertWork(const QString& key, const QString& edifice, const QString& name, const QString& start)
    {
        exec("INSERT INTO KX_EDIFICE_PROJECT_TABLE (PROJECT_RECORD_ID, EDIFICE_RECORD_ID, PROJECT_NAME, "
             "PROJECT_START_DATE, PROJECT_START_TIME, STATUS) VALUES (?, ?, ?, ?, '08:00', '未审核')",
             {key, edifice, name, start.isEmpty() ? QVariant() : QVariant(start)});
    }
    // The column name is joined into the SQL text because a placeholder can only stand for a
    // value, so pass only literal column names. An empty result can also come from a NULL column;
    // to check that a work is gone, ask for PROJECT_RECORD_ID.
    QString storedWork(const QString& name, const QString& field)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + field + " FROM KX_EDIFICE_PROJECT_TABLE WHERE PROJECT_NAME = ?", {name})
            .toString();
    }
    // The works of the window's current edifice, acted on by `act`.
    void onWorksOf(TRoomProjectForm& window, const QString& edifice, std::function<void(TSelectEdificeProjectForm&)> act)
    {
        // The row is chosen before the click because the works window opens for the edifice that
        // is current in the query.
        MoveToRow(*window.Query, "EDIFICE_NAME", edifice);
        dialogs.then(Acting<TSelectEdificeProjectForm>([act](TSelectEdificeProjectForm& works) {
            act(works);
            // The window is closed here once `act` returns, so `act` should leave it open.
            Click(works, "button_close");
        }));
        Click(window.SpeedButton3);
    }
    EdificeWorks previousWorks;
};

TEST_P(WorksTest, OneEdificesWorksListNewestFirstAndAnAuditedWorkStays)
{
    auto window = open();
    ASSERT_TRUE(window->SpeedButton3->isEnabled());
    QString heading, caption;
    QStringList listed, afterStep, messages;
    onWorksOf(*window, "一号楼", [&](TSelectEdificeProjectForm& works) {
        caption = works.windowTitle();
        heading = works.Label24->Caption();
        listed = ColumnValues(*works.Query, "PROJECT_NAME");
        // Index 2 is the work without a start date. The date part is empty, so only the separating
        // space and the time remain.
        EXPECT_EQ(ColumnValues(*works.Query, "PROJECT_START_DATE_TIME").value(2), " 08:00");
        MoveToRow(*works.Query, "PROJECT_NAME", "屋面防水");
        dialogs.then(ChooseStatusOf("已审核"));
        Click(works, "Button_Check");
        // Boxes shown while the status was being set are dropped, so the first message read below
        // belongs to the delete click.
        boxes->boxes.clear();
        Click(works, "button_delete");
        messages = boxes->texts();
        EXPECT_EQ(ColumnValues(*works.Query, "PROJECT_NAME").size(), 3);
        dialogs.then(ChooseStatusOf("未审核"));
        Click(works, "Button_Check");
        // With the status back at 未审核 the delete does ask its question, and this queues the yes
        // before the click.
        boxes->answer(true);
        Click(works, "button_delete");
        EXPECT_EQ(ColumnValues(*works.Query, "PROJECT_NAME"), (QStringList{"外墙翻新", "电梯检修"}));
        Click(works, "button1_next");
        afterStep = ColumnValues(*works.Query, "PROJECT_NAME");
        EXPECT_EQ(works.Label24->Caption(), "丙苑 二号楼");
    });
    EXPECT_EQ(caption, "维修工程录入编辑窗口");
    EXPECT_EQ(heading, "丙苑 一号楼");
    EXPECT_EQ(listed, (QStringList{"外墙翻新", "屋面防水", "电梯检修"}));
    // Refused before the question, and nothing deleted.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_NE(messages.front(), "请确认是否删除 ?");
    // This runs after the second, confirmed delete, so it shows that the row left the table and
    // not just the list.
    EXPECT_TRUE(storedWork("屋面防水", "PROJECT_RECORD_ID").isEmpty());
    EXPECT_EQ(afterStep, QStringList{"管道更换"});
    // Stepping inside the works window also moved the row of the edifice window beneath it.
    EXPECT_EQ(window->Query->fieldByName("EDIFICE_NAME").asString(), "二号楼");
    EXPECT_EQ(window->SpeedButton3->text(), "维修工程录入编辑");
}

TEST_P(WorksTest, TheDefaultEditorPlacesThePairsAndAWorkNeedsItsEdifice)
{
    auto window = open();
    // These outlive the editor: geometry and texts are copied out while it is open and compared
    // after it has closed.
    QRect start, time, content, note;
    QString heading;
    // Both flags start at the opposite of the expected value, so the test fails if the script
    // never runs.
    bool ownerButtonShown = true;
    bool sums = false;
    onWorksOf(*window, "一号楼", [&](TSelectEdificeProjectForm& works) {
        for (const TFieldsData& d : *works.Columns.fields)
            sums |= d.FieldName == "PROJECT_NUMBER_FIELD1" && d.Footer == "@Sum";
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            start = editor.FieldControl("KXDBComboEdit_PROJECT_START_DATE")->geometry();
            time = editor.FieldControl("KXDBEdit_PROJECT_START_TIME")->geometry();
            content = editor.FieldControl("KXDBComboEdit_PROJECT_TEXT_FIELD11")->geometry();
            note = editor.FieldControl("KXDBEdit_PROJECT_TEXT_NOTE")->geometry();
            heading = editor.Label240->text();
            // A missing button and a hidden one both count as not shown.
            ownerButtonShown = editor.Button_Client && editor.Button_Client->isVisible();
            typeName(editor, "楼道粉刷");
            Click(editor, "button_save");
            Click(editor, "button_close");
        }));
        Click(works, "Button_add");
        // An editor without an edifice refuses to save.
        dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
            typeName(editor, "无主工程");
            Click(editor, "button_save");
            // Still being in Insert shows that the refused record was neither posted nor dropped.
            // The cancel that follows discards it before the editor closes.
            EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
            Click(editor, "button_cancel");
            Click(editor, "button_close");
        }));
        // The editor is run directly instead of through Button_add, and this call names no edifice
        // for the new work.
        RunKindEditor(WorksKind(), *works.Query, works.Rights, works.Definitions, true);
    });
    EXPECT_EQ(start.topLeft(), QPoint(264, 10));
    EXPECT_EQ(time.left(), 360);
    EXPECT_EQ(content.width(), 738);
    EXPECT_EQ(note.top(), 70);
    EXPECT_EQ(heading, "丙苑 一号楼");
    EXPECT_FALSE(ownerButtonShown);
    EXPECT_TRUE(sums);
    EXPECT_EQ(storedWork("楼道粉刷", "EDIFICE_RECORD_ID"), "N1");
    // The script typed no key, so the record got one when it was created or saved. The fixture's
    // own works use keys starting with W.
    EXPECT_TRUE(storedWork("楼道粉刷", "PROJECT_RECORD_ID").startsWith("N"));
    EXPECT_EQ(storedWork("楼道粉刷", "STATUS"), "未审核");
    EXPECT_TRUE(storedWork("无主工程", "PROJECT_RECORD_ID").isEmpty());
    EXPECT_TRUE(boxes->texts().contains("必须选择一个物业")) << boxes->texts().join("|").toStdString();
}

TEST_P(WorksTest, ASlotKeepsItsCaptionForAnotherColumn)
{
    ASSERT_TRUE(EnsureDefaultDesign(WorksKind()));
    // Slot 10 starts out holding PROJECT_TEXT_FIELD1 under the caption 施工单位.
    SlotDialogModel dialog(WorksKind(), 10, {"PROJECT_TEXT_FIELD1", "施工单位", "DT", true});
    SlotDialogState state = dialog.show();
    // No widget is involved, so the test sets the pool text and then calls the change handler
    // itself, as a dialog would.
    state.poolText = "3字符字段";
    dialog.onPoolTextChanged(state);
    const SlotDialogResult result = dialog.confirm(state);
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    QStringList names;
    for (const UserFieldDefinition& row : ReadUserFieldDefinitions(WorksKind())) {
        if (row.order == "10")
            names << row.fieldName + ":" + row.displayName;
    }
    // Comparing the whole list also proves that slot 10 has exactly one row: the column moved to
    // PROJECT_TEXT_FIELD3 and the caption stayed.
    EXPECT_EQ(names, QStringList{"PROJECT_TEXT_FIELD3:施工单位"});
}

TEST_P(WorksTest, TheListsCountByTheNameAndSumTheNumbers)
{
    struct Case {
        const KindSpec& kind;
        QString counted;
        QString summed;
    };
    // The same checks run for both kinds, with only the counted and summed columns differing.
    for (const Case& c : {Case{EdificeKind(), "EDIFICE_NAME", "EDIFICE_NUMBER_FIELD1"},
                          Case{WorksKind(), "PROJECT_NAME", "PROJECT_NUMBER_FIELD1"}}) {
        ASSERT_TRUE(EnsureDefaultDesign(c.kind));
        const ColumnSet columns =
            BuildColumns(c.kind, ReadUserFieldDefinitions(c.kind), ColumnVariant::Module, ReadRoomCaptions());
        QStringList footers;
        for (const TFieldsData& d : *columns.fields) {
            if (!d.Footer.isEmpty())
                footers << d.FieldName + ":" + d.Footer;
        }
        // Membership is tested rather than the full list, so a design may carry further footers
        // without breaking this.
        EXPECT_TRUE(footers.contains(c.counted + ":@Count")) << footers.join("|").toStdString();
        EXPECT_TRUE(footers.contains(c.summed + ":@Sum")) << footers.join("|").toStdString();
        // The STATUS footer is plain text, the label of the totals row, unlike the @ entries that
        // ask for a calculation.
        EXPECT_TRUE(footers.contains("STATUS:合计")) << footers.join("|").toStdString();
    }
}

// Tests written with TEST_P run only once their suite is instantiated with parameters.
TENEMO_ON_EVERY_ENGINE(WorksTest);

}  // namespace
