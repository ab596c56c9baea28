// The works page of the maintenance-works window: the works on the edifices of the chosen project
// (the user's projects at the root) in the order they started, with no sort asked; the tool bar
// acting on the works while the page is shown; a work added there needs its edifice, picked in the
// editor; an audited work stays, an unaudited one goes with its own documents only.
#include "edifices/EdificeFixture.h"

#include "component/grid/KXNDBGrid.h"
#include "component/dialog/SetTitleNameForm.h"
#include "component/kind/AttachmentFiles.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/ListPrint.h"
#include "component/kind/AttachmentListForm.h"
#include "edifices/EdificeWindows.h"
#include "edifices/EdificeWorksHook.h"
#include "edifices/SelectEdifictForm.h"
#include "support/AttachmentEditorScript.h"
#include "works/WorksDocuments.h"
#include "works/WorksWindows.h"

#include "support/TestFiles.h"
#include "support/ListClicks.h"
#include "support/ListWindowScript.h"
#include "support/TypeText.h"
#include "support/DialogScript.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QRadioButton>

namespace {

class WorksPageTest : public EdificeTest {
protected:
    void SetUp() override
    {
        EdificeTest::SetUp();
        previousWorks = SetEdificeWorks({});
        previousEdifices = OwnerPickerOf(OwnerKind::Edifice);
        InstallEdificeWindows();
        InstallWorksWindows();
        previousPrint = SetListPrintDialog([this](const ListPrintRequest& request) { printed = request; });
        insertEdifice("N1", "003", "一号楼", "001001");
        insertEdifice("N2", "003", "二号楼", "001002");
        insertEdifice("N3", "001", "甲一", "002001");
        insertEdifice("N4", "002", "乙一", "003001");
        insertWork("W1", "N1", "屋面防水", "2026-01-05");
        insertWork("W2", "N2", "外墙翻新", "2026-02-10");
        insertWork("W3", "N1", "电梯检修", "2025-12-01");
        insertWork("W5", "N3", "甲苑工程", "2026-01-20");
        // A project the user has no right on.
        insertWork("W6", "N4", "乙苑工程", "2026-01-01");
    }
    void TearDown() override
    {
        SetListPrintDialog(previousPrint);
        SetOwnerPicker(OwnerKind::Edifice, previousEdifices);
        SetEdificeWorks(previousWorks);
        EdificeTest::TearDown();
    }
    void insertWork(const QString& key, const QString& edifice, const QString& name, const QString& start)
    {
        exec("INSERT INTO KX_EDIFICE_PROJECT_TABLE (PROJECT_RECORD_ID, EDIFICE_RECORD_ID, PROJECT_NAME, "
             "PROJECT_START_DATE, PROJECT_START_TIME, STATUS) VALUES (?, ?, ?, ?, '08:00', '未审核')",
             {key, edifice, name, start});
    }
    void attachDocument(const QString& work, const QString& document)
    {
        exec("INSERT INTO KX_PROJECT_MASTER_FILE_TABLE (PROJECT_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, "
             "FILE_ORDER) VALUES (?, ?, ?, 1)",
             {work, document, document + ".pdf"});
        WriteAttachmentBody(WorksDocumentSpec(), document, "pdf of " + document.toUtf8());
    }
    QString storedWork(const QString& name, const QString& field)
    {
        return SelectFirstValue(kMainDatabaseName,
                                "SELECT " + field + " FROM KX_EDIFICE_PROJECT_TABLE WHERE PROJECT_NAME = ?", {name})
            .toString();
    }
    // The window opened on the works page, at the tree's node of `project` (the root when empty).
    std::unique_ptr<TRoomProjectForm> openWorks(const QString& project = {})
    {
        auto window = open();
        if (!project.isEmpty())
            window->KXTreeView->setCurrentItem(TreeNodeOf(*window->KXTreeView, project));
        Click(window->RadioButton2);
        QApplication::processEvents();
        return window;
    }
    static QStringList works(TRoomProjectForm& window) { return ColumnValues(*window.Works->Query, "PROJECT_NAME"); }

    EdificeWorks previousWorks;
    OwnerPicker previousEdifices;
    ListPrintDialog previousPrint;
    std::optional<ListPrintRequest> printed;
};

TEST_P(WorksPageTest, TheWorksOfTheChosenProjectInTheOrderTheyStarted)
{
    auto window = openWorks();
    ASSERT_TRUE(window->RadioButton2->isEnabled());
    EXPECT_TRUE(window->Works->isVisible());
    EXPECT_FALSE(window->DBGrid1->isVisible());
    EXPECT_FALSE(window->SpeedButton3->isVisible());
    // The user's two projects at the root, no sort asked.
    EXPECT_EQ(works(*window), (QStringList{"电梯检修", "屋面防水", "甲苑工程", "外墙翻新"}));
    EXPECT_EQ(ColumnValues(*window->Works->Query, "ROOM_TYPE_NAME"), (QStringList{"丙苑", "丙苑", "甲苑", "丙苑"}));
    EXPECT_EQ(ColumnValues(*window->Works->Query, "EDIFICE_NAME"), (QStringList{"一号楼", "一号楼", "甲一", "二号楼"}));

    window->KXTreeView->setCurrentItem(TreeNodeOf(*window->KXTreeView, "003"));
    EXPECT_EQ(works(*window), (QStringList{"电梯检修", "屋面防水", "外墙翻新"}));

    // The move and print buttons act on the works.
    Click(window->button_Last);
    EXPECT_EQ(window->Works->Query->fieldByName("PROJECT_NAME").asString(), "外墙翻新");
    Click(window->button_print);
    ASSERT_TRUE(printed.has_value());
    EXPECT_EQ(printed->printIndex, "RoomProjectForm2");
    EXPECT_EQ(printed->caption, "设置维修工程报表(报表模版)");
    EXPECT_EQ(printed->list, window->Works->Query);

    // Back on the edifice page the tool bar acts on the edifices again.
    Click(window->RadioButton1);
    EXPECT_TRUE(window->DBGrid1->isVisible());
    EXPECT_FALSE(window->Works->isVisible());
    Click(window->button_print);
    EXPECT_EQ(printed->printIndex, "RoomProjectForm1");
    EXPECT_EQ(printed->list, window->Query);
}

TEST_P(WorksPageTest, TheMoveButtonsStepThroughTheWorksOfThePage)
{
    auto window = openWorks("003");
    const QStringList listed = ColumnValues(*window->Works->Query, "PROJECT_NAME");
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(PressMoveButtons(*window, *window->Works->Query, "PROJECT_NAME"), (QStringList{listed[2], listed[1], listed[0], listed[1]}));
    // The page's own tool bar is hidden: the window's buttons step it.
    EXPECT_FALSE(window->Works->button_First->isVisible());
}

// Each find on the works page starts without the conditions of the last one; the edifice page
// offers its own again.
TEST_P(WorksPageTest, EachFindOfTheWorksStartsAfreshWhileTheEdificesKeepTheirConditions)
{
    auto window = openWorks("003");
    // Answers the find with one more condition "`caption` equal to `value`", with the conditions
    // it lists when there is no caption, or with all data when there is no value either; returns
    // the number of conditions the dialog listed when it opened. The edifice page asks for its
    // order after each find.
    const auto find = [this, &window](const QString& caption, const QString& value) {
        int listed = -1;
        dialogs.then(Acting<TKXFindForm>([&](TKXFindForm& form) {
            listed = form.conditions().size();
            if (caption.isEmpty()) {
                Click(form, value.isEmpty() ? "AllDataButton" : "SureButton");
                return;
            }
            form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(caption));
            ASSERT_EQ(form.ComboBox1->currentText(), caption);
            form.ComboBox2->setCurrentIndex(form.ComboBox2->findText("等于"));
            TypeText(form.TextEdit, value);
            Click(form, "DownButton");
            Click(form, "SureButton");
        }));
        if (window->RadioButton1->isChecked())
            dialogs.then(Sort(1));
        Click(window->button_find);
        return listed;
    };

    EXPECT_EQ(find("工程项目", "屋面防水"), 0);
    EXPECT_EQ(works(*window), QStringList{"屋面防水"});
    EXPECT_EQ(find("工程项目", "外墙翻新"), 0);
    EXPECT_EQ(works(*window), QStringList{"外墙翻新"});
    EXPECT_EQ(find({}, {}), 0);
    EXPECT_EQ(works(*window), (QStringList{"电梯检修", "屋面防水", "外墙翻新"}));

    Click(window->RadioButton1);
    EXPECT_EQ(find("楼号名称", "一号楼"), 0);
    EXPECT_EQ(ColumnValues(*window->Query, "EDIFICE_NAME"), QStringList{"一号楼"});
    EXPECT_EQ(find({}, "as listed"), 1);
    EXPECT_EQ(ColumnValues(*window->Query, "EDIFICE_NAME"), QStringList{"一号楼"});

    // The edifices' conditions do not reach the works page.
    Click(window->RadioButton2);
    EXPECT_EQ(find("工程项目", "电梯检修"), 0);
    EXPECT_EQ(works(*window), QStringList{"电梯检修"});
    EXPECT_EQ(boxes->texts(), QStringList());
}

TEST_P(WorksPageTest, AWorkAddedOnThePageNeedsTheEdificePickedInTheEditor)
{
    auto window = openWorks("003");
    QStringList pickable;
    dialogs.then(Acting<TRecordEditor>([&](TRecordEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "维修工程资料录入编辑窗口");
        ASSERT_NE(editor.Button_Client, nullptr);
        EXPECT_EQ(editor.Button_Client->text(), "物业选择");
        typeName(editor, "楼道粉刷");
        Click(editor, "button_save");
        // Refused: no edifice yet.
        EXPECT_EQ(editor.SourceQuery->state(), DataSetState::Insert);
        dialogs.then(Acting<TSelectEdifictForm>([&](TSelectEdifictForm& picker) {
            pickable = ColumnValues(*picker.Query, "EDIFICE_NAME");
            MoveToRow(*picker.Query, "EDIFICE_NAME", "二号楼");
            Click(picker, "button_Ok");
        }));
        Click(editor.Button_Client);
        EXPECT_EQ(editor.Label240->text(), "丙苑 二号楼");
        Click(editor, "button_save");
        Click(editor, "button_close");
    }));
    Click(window->button_add);
    EXPECT_TRUE(boxes->texts().contains("必须选择一个物业")) << boxes->texts().join("|").toStdString();
    // The user's projects' edifices only.
    EXPECT_EQ(pickable, (QStringList{"一号楼", "二号楼", "甲一"}));
    EXPECT_EQ(storedWork("楼道粉刷", "EDIFICE_RECORD_ID"), "N2");
    EXPECT_EQ(storedWork("楼道粉刷", "STATUS"), "未审核");
    EXPECT_EQ(storedWork("楼道粉刷", "CREATE_NAME"), "U1");
    EXPECT_TRUE(storedWork("楼道粉刷", "PROJECT_RECORD_ID").startsWith("N"));
    EXPECT_TRUE(works(*window).contains("楼道粉刷"));
    // Nothing was added to the edifices.
    EXPECT_EQ(count("KX_EDIFICE_TABLE"), 4);
}

TEST_P(WorksPageTest, AnAuditedWorkStaysAndAnUnauditedOneGoesWithItsOwnDocuments)
{
    attachDocument("W1", "JM1");
    attachDocument("W3", "JM3");
    auto window = openWorks("003");
    MoveToRow(*window->Works->Query, "PROJECT_NAME", "屋面防水");
    dialogs.then(ChooseStatusOf("已审核"));
    Click(window->button_check);
    EXPECT_EQ(storedWork("屋面防水", "STATUS"), "已审核");
    EXPECT_EQ(storedWork("屋面防水", "VERIFY_NAME"), "U1");

    boxes->answer(true);
    Click(window->button_delete);
    EXPECT_EQ(storedWork("屋面防水", "PROJECT_RECORD_ID"), "W1");
    EXPECT_FALSE(boxes->texts().contains("请确认是否删除 ?"));

    boxes->boxes.clear();
    MoveToRow(*window->Works->Query, "PROJECT_NAME", "电梯检修");
    Click(window->button_delete);
    EXPECT_EQ(boxes->texts(), QStringList{"请确认是否删除 ?"});
    EXPECT_TRUE(storedWork("电梯检修", "PROJECT_RECORD_ID").isEmpty());
    EXPECT_EQ(works(*window), (QStringList{"屋面防水", "外墙翻新"}));
    EXPECT_TRUE(ReadAttachmentBody(WorksDocumentSpec(), "JM3").isEmpty());
    EXPECT_EQ(count("KX_PROJECT_MASTER_FILE_TABLE"), 1);
    EXPECT_EQ(ReadAttachmentBody(WorksDocumentSpec(), "JM1"), QByteArray("pdf of JM1"));
    // The edifices are untouched.
    EXPECT_EQ(count("KX_EDIFICE_TABLE"), 4);
}

TEST_P(WorksPageTest, TheDocumentsOfAWorkAreHeadedByItsNameStoredWithItAndStepThroughTheWorks)
{
    QTemporaryDir folder;
    const QString path = WriteTestFile(folder, "合同.pdf", "contract");
    auto window = openWorks("003");
    MoveToRow(*window->Works->Query, "PROJECT_NAME", "外墙翻新");
    auto* documents = window->Works->findChild<QToolButton*>("SpeedButton1");
    ASSERT_NE(documents, nullptr);
    ASSERT_TRUE(documents->isVisible());
    QString heading;
    int listed = -1;
    // What the list shows after each step: its heading, its documents, the page's current work.
    QStringList steps;
    dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
        heading = list.Label24->text();
        EXPECT_EQ(list.windowTitle(), "维修工程电子文档保存浏览窗口");
        dialogs.then(ChooseFileAndSave(path));
        Click(list, "button_add");
        listed = list.Query->recordCount();
        for (const char* step : {"button1_prior", "button1_first", "button1_last", "button1_next"}) {
            EXPECT_TRUE(list.findChild<QPushButton*>(step)->isVisible()) << step;
            Click(list, step);
            steps << list.Label24->text() + " " + QString::number(list.Query->recordCount()) + " " +
                         window->Works->Query->fieldByName("PROJECT_NAME").asString();
        }
        Click(list, "button_close");
    }));
    Click(documents);
    EXPECT_EQ(heading, "外墙翻新");
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(steps, (QStringList{"屋面防水 0 屋面防水", "电梯检修 0 电梯检修", "外墙翻新 1 外墙翻新",
                                  "外墙翻新 1 外墙翻新"}));
    EXPECT_EQ(boxes->texts(), QStringList{"已到最后一个纪录"});
    const QString document = SelectFirstValue(kMainDatabaseName,
                                              "SELECT FILE_RECORD_ID FROM KX_PROJECT_MASTER_FILE_TABLE WHERE "
                                              "PROJECT_RECORD_ID = 'W2' AND FILE_TITLE_NAME = '合同.pdf'")
                                 .toString();
    ASSERT_TRUE(document.startsWith("JM")) << document.toStdString();
    EXPECT_EQ(ReadAttachmentBody(WorksDocumentSpec(), document), QByteArray("contract"));
}

TEST_P(WorksPageTest, SettingsOnThePageDesignTheWorksAndARenameRetitlesTheWindow)
{
    GIsSystemUser = true;
    auto window = openWorks();
    QString caption, hint;
    dialogs.then(Acting<TFieldDesigner>([&](TFieldDesigner& designer) {
        caption = designer.windowTitle();
        hint = designer.HintLabel->text();
        dialogs.then(Acting<TSetTitleNameForm>([](TSetTitleNameForm& editor) {
            editor.KXEdit1->setText("修缮工程");
            Click(editor, "Button_ok");
        }));
        Click(designer, "BitBtn1");
    }));
    Click(window->Button_Other);
    EXPECT_EQ(caption, "维修工程字段设置窗口");
    EXPECT_EQ(hint, "备注字段、字符字段9、字符字段10、字符字段11 和字符字段12 可以输入160英文字符,其他字符字段可以输入50个英文字符");
    EXPECT_EQ(window->windowTitle(), "修缮工程管理窗口");
    EXPECT_EQ(window->RadioButton2->text(), "显示浏览修缮工程资料");
    EXPECT_EQ(window->ProgramName, "修缮工程管理");
    EXPECT_EQ(window->Works->ProgramName, "修缮工程管理");
}

TENEMO_ON_EVERY_ENGINE(WorksPageTest);

}  // namespace
