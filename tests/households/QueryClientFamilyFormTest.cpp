// The family query window: the members of the rooms of the user's projects only, with their room,
// read-only, in the design's columns after the room's status and address.
#include "HouseholdFixture.h"
#include "component/grid/KXNDBGrid.h"
#include "component/find/KXFindForm.h"
#include "component/kind/AttachmentListForm.h"
#include "component/kind/DesignSeeding.h"
#include "component/edit/KX3DLabel.h"
#include "component/export/KXExcel.h"
#include "component/grid/KXNDBGrid.h"
#include "component/kind/AttachmentFiles.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/picture/ShowPictureForm.h"
#include "foundation/SystemHelpers.h"
#include "households/HouseholdKind.h"
#include "households/HouseholdViewers.h"
#include "support/ListWindowScript.h"
#include "households/QueryClientFamilyForm.h"
#include "report/ListPrintDialog.h"
#include "report/SelectPrintTableForm.h"
#include "rooms/ShowRoomForm.h"
#include "support/SaveDialogs.h"
#include "support/TestFiles.h"
#include "support/TypeText.h"
#include "support/XlsxReader.h"
#include "support/DialogScript.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

class QueryClientFamilyFormTest : public HouseholdRoomsTest {
protected:
    void SetUp() override
    {
        HouseholdRoomsTest::SetUp();
        // The query has its own entry in the rights, apart from the rooms program granted by the
        // base SetUp. ADD_RIGHT is included, so the hidden add button in the tests comes from the
        // window and not from a lacking right.
        GrantRights("U1", "物业日常管理", "家庭成员查询", {"BROWSE_RIGHT", "ADD_RIGHT", "PRINT_RIGHT"});
        // A room of a project U1 may not see.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD, "
             "STATUS) VALUES ('E3', '002', '乙1', '王家', '002000001', '乙苑', '未出租')");
        // Inserted out of room order: E2 comes before E1, so a list reading 张三, 李四 has been sorted
        // by room and does not just follow the order of insertion.
        insertMember("E2", "0702", "李四");
        insertMember("E1", "0701", "张三");
        insertMember("E3", "0703", "王五");
    }
    // Showing the window reads the list, and this may already raise the sort dialog. A test with
    // sortable fields therefore queues its answer before calling this.
    std::unique_ptr<TQueryClientFamilyForm> open()
    {
        auto form = std::make_unique<TQueryClientFamilyForm>();
        form->show();
        QApplication::processEvents();
        return form;
    }
};

TEST_P(QueryClientFamilyFormTest, ListsTheMembersOfTheUsersProjectsOnlyAndChangesNothing)
{
    auto form = open();
    EXPECT_EQ(form->windowTitle(), "家庭成员查询窗口");
    EXPECT_EQ(column(*form->Query, "FAMILY_NAME"), (QStringList{"张三", "李四"})) << "by room, without 乙苑";
    EXPECT_EQ(column(*form->Query, "CLIENT_ROOM_ADD"), (QStringList{"甲苑一栋101 张家", "甲苑二栋201 李家"}));
    // On screen the room's status leads, then the address and the design.
    QStringList shown;
    // Takes the captions as the grid lays them out, so both the order and the visibility of the
    // columns are checked.
    for (const TGridColumn& c : form->DBGrid1->VisibleColumns())
        shown << c.caption;
    EXPECT_EQ(shown.mid(0, 4), (QStringList{"状态", "物业地址", "成员名称", "性别"}));
    for (const char* name : {"button_add", "button_edit", "button_delete"})
        EXPECT_FALSE(form->findChild<QToolButton*>(name)->isVisible()) << name;
    // The test itself seeds no design, so the eight rows come from opening the window.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_CLIENT_FAMILY_FIELD_TABLE").toInt(), 8)
        << "the design is seeded";
}

TEST_P(QueryClientFamilyFormTest, AUserWhoMaySeeAllSeesEveryRoomsMembers)
{
    // The flag is a global that the window consults while it opens. It is reset straight after,
    // with no assertion between that could return early and leave it set for later tests.
    GIsSystemUser = true;
    auto form = open();
    GIsSystemUser = false;
    EXPECT_EQ(column(*form->Query, "FAMILY_NAME"), (QStringList{"张三", "李四", "王五"}));
}

// A find on a typed field takes a value with a quote as plain text, within the user's projects.
TEST_P(QueryClientFamilyFormTest, FindsAMemberByANameWithAQuote)
{
    // The same name is stored in a visible and in a hidden project. A find that replaced the
    // project condition, in place of narrowing it, would return 0705 as well.
    insertMember("E1", "0704", "O'Neil");
    insertMember("E3", "0705", "O'Neil");
    auto form = open();
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) {
        // Fields and comparisons are picked by caption. findText gives -1 for an unknown caption,
        // which would leave the box without a choice.
        find.ComboBox1->setCurrentIndex(find.ComboBox1->findText("成员名称"));
        find.ComboBox2->setCurrentIndex(find.ComboBox2->findText("等于"));
        find.TextEdit->setFocus();
        TypeText(find.TextEdit, "O'Neil");
        QTest::mouseClick(find.DownButton, Qt::LeftButton);
        QTest::mouseClick(find.SureButton, Qt::LeftButton);
    }));
    // The find handler is already queued, so this click returns with the list read again under the
    // new condition.
    QTest::mouseClick(form->findChild<QToolButton*>("button_find"), Qt::LeftButton);
    EXPECT_EQ(column(*form->Query, "FAMILY_RECORD_ID"), QStringList{"0704"}) << boxes->texts().join('|').toStdString();
}

// The order is asked from the design's sortable fields when the list is first read and again after
// every find.
TEST_P(QueryClientFamilyFormTest, EachFindAsksForTheOrderAgain)
{
    // The design rows have to exist before the UPDATE below can mark two of them as sortable, and
    // the window has not been opened yet to seed them.
    EnsureDefaultDesign(HouseholdKind());
    exec("UPDATE SYS_CLIENT_FAMILY_FIELD_TABLE SET FIELD_ORDER_TYPE = '是' "
         "WHERE FIELD_NAME IN ('FAMILY_NAME', 'FAMILY_TEXT_FIELD1')");
    // The values run against each other: by name Amy (b) precedes Zed (a), by sex Zed (a) precedes
    // Amy (b). The two sort answers therefore give different lists.
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_NAME = 'Zed', FAMILY_TEXT_FIELD1 = 'a' WHERE FAMILY_RECORD_ID = '0701'");
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_NAME = 'Amy', FAMILY_TEXT_FIELD1 = 'b' WHERE FAMILY_RECORD_ID = '0702'");
    QStringList offered;
    // Sort counts the offers from 1, so this takes the name and Sort(2) further down takes the
    // sex. It is queued before open() because the first read already asks.
    dialogs.then(Sort(1, &offered));
    auto form = open();
    EXPECT_EQ(offered, (QStringList{"按成员名称排序", "按性别排序"}));
    EXPECT_EQ(column(*form->Query, "FAMILY_NAME"), (QStringList{"Amy", "Zed"}));
    // Handlers are used in the order they are queued: the find window comes first, and the sort
    // question follows once it has been answered.
    dialogs.then(FindAll());
    dialogs.then(Sort(2));
    QTest::mouseClick(form->findChild<QToolButton*>("button_find"), Qt::LeftButton);
    EXPECT_EQ(column(*form->Query, "FAMILY_NAME"), (QStringList{"Zed", "Amy"}));
    // Three dialogs: the sort question on opening, the find window, and the sort question after
    // the find.
    EXPECT_EQ(dialogs.opened(), 3);
}

// The query's documents and pictures are for looking at: no add, change or delete.
TEST_P(QueryClientFamilyFormTest, TheQuerysAttachmentListsOfferNoAdd)
{
    insertAttachments("0701", "1");
    auto form = open();
    // The attachment buttons work on the current member, and 张三 is the one with a document and a
    // picture.
    ASSERT_EQ(form->Query->fieldByName("FAMILY_NAME").asString(), "张三");
    for (const char* button : {"Button_File", "Button_Picture"}) {
        SCOPED_TRACE(button);
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
            EXPECT_EQ(list.Query->recordCount(), 1);
            EXPECT_EQ(list.Label24->text(), "成员名称:张三");
            for (const char* hidden : {"button_add", "button_edit", "button_delete"})
                EXPECT_FALSE(list.findChild<QPushButton*>(hidden)->isVisible()) << hidden;
            // The count is taken inside the list window. Calling the add slot directly and
            // pressing F7 both go round the hidden button, and neither may open another dialog.
            const int opened = dialogs.opened();
            list.button_addClick();
            QTest::keyClick(&list, Qt::Key_F7);
            EXPECT_EQ(dialogs.opened(), opened);
            Click(list, "button_close");
        }));
        Click(*form, button);
    }
    EXPECT_EQ(countsOf("0701", "1"), "1/1+1/1+1");
}

// The choice window's answer: the option at `index` (0 the first).
ModalHandler chooseOption(int index)
{
    // `index` is captured by value because the handler runs after this function has returned. The
    // reference cast throws if a different dialog comes up, so a wrong window cannot pass
    // unnoticed.
    return [index](QDialog& d) {
        auto& form = dynamic_cast<SelectItemBaseForm&>(d);
        form.show();
        form.selectOption(index);
        QTest::mouseClick(form.Button_ok, Qt::LeftButton);
        return form.result();
    };
}

// 张三's PDF (stored under a title that climbs out of any folder) and JPEG, looked at and taken
// out through the query's viewers.
TEST_P(QueryClientFamilyFormTest, TheViewersShowAndExportAMembersDocumentAndPicture)
{
    const QByteArray pdf("%PDF-1.4 张三");
    const QByteArray jpeg = PictureBytes("JPEG", 12, 9);
    exec("INSERT INTO KX_FAMILY_MASTER_FILE_TABLE (FILE_RECORD_ID, FAMILY_RECORD_ID, FILE_TITLE_NAME) "
         "VALUES ('B07F1', '0701', '../../x.desktop')");
    exec("INSERT INTO KX_FAMILY_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('B07F1', ?)", {pdf});
    // PICTURE_ORDER puts 证件照.jpg first, while the title puts 合影.jpg first. The viewer's first row
    // thus tells which of the two it sorts by.
    exec("INSERT INTO KX_FAMILY_MASTER_PICTURE_TABLE (PICTURE_RECORD_ID, FAMILY_RECORD_ID, PICTURE_TITLE_NAME, "
         "PICTURE_ORDER) VALUES ('A07P2', '0701', '证件照.jpg', 1), ('A07P1', '0701', '合影.jpg', 2)");
    exec("INSERT INTO KX_FAMILY_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID, PICTURE_SAVE_NAME) VALUES ('A07P1', ?), "
         "('A07P2', ?)",
         {jpeg, jpeg});
    QStringList opened;
    // Records the path handed over for opening and starts no outside program. The lambda refers to
    // `opened`, so the previous opener is put back later in the test.
    const AttachmentOpener previous = SetAttachmentOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    QTemporaryDir out;
    auto form = open();
    ASSERT_EQ(form->Query->fieldByName("FAMILY_NAME").asString(), "张三");

    dialogs.then(Acting<TShowClientDetailFileForm>([&](TShowClientDetailFileForm& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "家庭成员电子文档保存浏览窗口");
        EXPECT_FALSE(viewer.button_add->isVisible());
        // The choice window opens from the viewer's find button, so each answer is queued just
        // ahead of the click that needs it.
        dialogs.then(chooseOption(1));  // "浏览电子文档"
        Click(viewer, "button_find");
        dialogs.then(chooseOption(0));  // "导出电子文档"
        {
            // The block limits the scripted save dialog to this one export.
            ScopedSaveDialogs saves(out.path());
            Click(viewer, "button_find");
            ASSERT_EQ(saves.chosen.size(), 1);
            EXPECT_EQ(boxes->last().text, "电子文档存放在：" + saves.chosen[0]);
            // The title climbs two folders up, yet the exported file has to lie directly in the
            // folder offered by the save dialog.
            EXPECT_TRUE(QFileInfo(saves.chosen[0]).absolutePath() == QFileInfo(out.path()).absoluteFilePath())
                << saves.chosen[0].toStdString();
        }
        Click(viewer, "button_close");
    }));
    Click(*form, "Button_File");
    ASSERT_EQ(opened.size(), 1);
    const QFileInfo copy(opened[0]);
    // The copy stays inside the private folder, in the record's own folder, and cannot run.
    EXPECT_EQ(copy.absolutePath(), QFileInfo(PrivateTempFolder() + "/B07F1").absoluteFilePath());
    EXPECT_FALSE(copy.fileName().contains("..")) << copy.fileName().toStdString();
    // The mask joins the three execute bits and the read bit for others, so a result of 0 means
    // that none of the four is set.
    EXPECT_EQ(copy.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ReadOther), 0);
    QFile written(opened[0]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), pdf);

    QString viewerCaption;
    QSize shown;
    dialogs.then(Acting<TShowFamilyPictureForm>([&](TShowFamilyPictureForm& viewer) {
        EXPECT_EQ(viewer.windowTitle(), "家庭成员图片保存浏览窗口");
        ASSERT_EQ(viewer.Query->recordCount(), 2);
        EXPECT_EQ(viewer.Query->fieldByName("PICTURE_TITLE_NAME").asString(), "合影.jpg") << "by title, not by order";
        dialogs.then(chooseOption(1));  // "浏览图片"
        // Two dialogs follow one click, first the choice and then the picture window. This handler
        // reads the picture and returns Rejected itself, so the window needs no button press.
        dialogs.then([&](QDialog& d) {
            auto& picture = dynamic_cast<TShowPictureForm&>(d);
            viewerCaption = picture.windowTitle();
            shown = picture.picture().size();
            return int(QDialog::Rejected);
        });
        Click(viewer, "button_find");
        dialogs.then(chooseOption(0));  // "导出图片"
        {
            ScopedSaveDialogs saves(out.path());
            Click(viewer, "button_find");
            ASSERT_EQ(saves.chosen.size(), 1);
            EXPECT_EQ(boxes->last().text, "图片存放在：" + saves.chosen[0]);
            EXPECT_EQ(QFileInfo(saves.chosen[0]).fileName(), "合影.jpg");
        }
        Click(viewer, "button_close");
    }));
    Click(*form, "Button_Picture");
    SetAttachmentOpener(previous);
    EXPECT_EQ(viewerCaption, "物业和住户图片显示窗口");
    // The size is that of the generated JPEG, so the stored bytes were decoded and the picture was
    // not scaled.
    EXPECT_EQ(shown, QSize(12, 9));
    EXPECT_EQ(opened.size(), 1) << "a picture is shown in the program";
    // The bodies here are not stored under F0 or P0, so both body figures are 0. The headers still
    // count one document and two pictures.
    EXPECT_EQ(countsOf("0701", "0"), "1/1+0/2+0") << "nothing was changed";
}

TEST_P(QueryClientFamilyFormTest, TheRoomCardShowsTheMembersRoomAndAnEmptyListOpensNothing)
{
    auto form = open();
    // The card follows the current member. On the last row that is 李四 in E2, so a card that took
    // the first row would show E1.
    form->Query->last();
    QString shownRoom;
    dialogs.then(Acting<TShowRoomForm>([&](TShowRoomForm& card) {
        shownRoom = card.QyRoom->fieldByName("ROOM_RECORD_ID").asString();
        EXPECT_FALSE(form->Button_Room->isEnabled()) << "off while the card is open";
        card.reject();
    }));
    Click(*form, "Button_Room");
    EXPECT_EQ(shownRoom, "E2") << "李四's room";
    EXPECT_TRUE(form->Button_Room->isEnabled());

    // With the table emptied, a second window opens on an empty list and both buttons have no
    // member to work on.
    exec("DELETE FROM KX_CLIENT_FAMILY_TABLE");
    auto empty = open();
    Click(*empty, "Button_Room");
    Click(*empty, "Button_Picture");
    EXPECT_EQ(boxes->texts(), QStringList{"没有家庭成员记录"});
    // The single opened dialog is the room card from the first window, so the empty list opened
    // neither a card nor a picture viewer.
    EXPECT_EQ(dialogs.opened(), 1);
}

// The print dialog gets the members with their rooms; the workbook holds them.
TEST_P(QueryClientFamilyFormTest, PrintsTheMembersAndExportsThemWithTheirRooms)
{
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_TEXT_FIELD1 = '男' WHERE FAMILY_RECORD_ID = '0701'");
    // Installs the real print dialog for the list window's print button. The one found before is
    // kept and put back after the click.
    const ListPrintDialog installed = SetListPrintDialog(RunListPrintDialog);
    auto form = open();
    QStringList workbooks;
    const OpenWorkbookHook previous = SetOpenWorkbookHook([&](const QString& file) {
        workbooks << file;
        return true;
    });
    QTemporaryDir out;
    dialogs.then(Acting<TSelectPrintTableForm>([&](TSelectPrintTableForm& dialog) {
        EXPECT_EQ(dialog.GPRINT_INDEX, "QueryClientFamilyForm");
        // Kind 1 goes with one flat list whose fields are in GFIELDS_M. The members window uses
        // kind 2 with master and detail.
        EXPECT_EQ(dialog.GPRINT_KIND, 1);
        EXPECT_EQ(dialog.Store.Table, "SYS_PRINT_QUERY_FAMILY_TABLE");
        QStringList fields;
        for (const TPrintFields& f : dialog.GFIELDS_M)
            fields << f.FieldName;
        for (const char* field : {"FAMILY_NAME", "CLIENT_ROOM_ADD", "ROOM_ID", "CLIENT_NAME"})
            EXPECT_TRUE(fields.contains(field)) << field << " in " << fields.join(',').toStdString();
        ScopedSaveDialogs saves(out.path());
        Click(dialog.Button_Excel);
        Click(dialog, "Button_Close");
    }));
    QTest::mouseClick(form->findChild<QToolButton*>("button_print"), Qt::LeftButton);
    // Both hooks are put back before the ASSERT below, which could leave the test early while the
    // workbook hook still refers to a local.
    SetOpenWorkbookHook(previous);
    SetListPrintDialog(installed);
    ASSERT_EQ(workbooks.size(), 1) << boxes->texts().join('|').toStdString();
    const XlsxSheet sheet = ReadFirstSheet(workbooks[0]);
    ASSERT_TRUE(sheet.valid);
    QStringList texts;
    for (const XlsxCell& cell : sheet.cells)
        texts << cell.text;
    // The room's address appears in the sheet beside the names, so the joined room columns are
    // exported along with the member's own.
    for (const QString& text : {QString("张三"), QString("李四"), QString("甲苑一栋101 张家"), QString("男")})
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << " in " << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains("王五")) << "not the user's project";
}

// A find on 性别 compares the member's own column; the rooms' text columns stay out of it.
TEST_P(QueryClientFamilyFormTest, FindsMembersBySex)
{
    // Four members make up the cases: 0702 and 0703 are 女, 0701 and 0704 are 男. 0704 shares room
    // E2 with 0702, so a comparison on the room and not on the member would bring in both or
    // neither.
    insertMember("E2", "0704", "李小");
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_TEXT_FIELD1 = '女' WHERE FAMILY_RECORD_ID IN ('0702', '0703')");
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_TEXT_FIELD1 = '男' WHERE FAMILY_RECORD_ID IN ('0701', '0704')");
    auto form = open();
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) {
        find.ComboBox1->setCurrentIndex(find.ComboBox1->findText("性别"));
        find.ComboBox2->setCurrentIndex(find.ComboBox2->findText("等于"));
        // Typed in the box that also offers the field's value list.
        find.DateEdit->setFocus();
        TypeText(find.DateEdit, "女");
        QTest::mouseClick(find.DownButton, Qt::LeftButton);
        QTest::mouseClick(find.SureButton, Qt::LeftButton);
    }));
    QTest::mouseClick(form->findChild<QToolButton*>("button_find"), Qt::LeftButton);
    EXPECT_EQ(column(*form->Query, "FAMILY_RECORD_ID"), QStringList{"0702"}) << "王五 is in 乙苑";
    // The window spells out the active condition as field, comparison and value, so the label
    // shows that the typed text arrived unchanged.
    EXPECT_EQ(form->KX3DLabel1->Caption(), "查找条件： 性别 等于 女");
}

// A number field of the design is summed under its column.
TEST_P(QueryClientFamilyFormTest, NumberFieldsAreSummedInTheFooter)
{
    // The window is destroyed at once, as only its seeding is wanted. The extra field goes in
    // afterwards, and a new window is opened below to pick it up.
    open().reset();  // seeds the design
    exec("INSERT INTO SYS_CLIENT_FAMILY_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER) VALUES ('FAMILY_NUMBER_FIELD1', '月收入', 'Float', 'T', 0, 10, 8)");
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_NUMBER_FIELD1 = 1200.5 WHERE FAMILY_RECORD_ID = '0701'");
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_NUMBER_FIELD1 = 800 WHERE FAMILY_RECORD_ID = '0702'");
    // The member of the hidden project gets a large amount, so including it by mistake would give
    // 101999.5 in place of 2000.5.
    exec("UPDATE KX_CLIENT_FAMILY_TABLE SET FAMILY_NUMBER_FIELD1 = 99999 WHERE FAMILY_RECORD_ID = '0703'");
    auto form = open();
    ASSERT_EQ(form->Query->recordCount(), 2);
    // 1200.5 + 800 = 2000.5. These values are exact in binary, so comparing the doubles for
    // equality holds.
    EXPECT_EQ(GetGridFooterValue(*form->DBGrid1, "FAMILY_NUMBER_FIELD1").toDouble(), 2000.5) << "王五 is not listed";
}

// Instantiates the suite for the engines, so SQL written in these tests has to be accepted by each
// of them.
TENEMO_ON_EVERY_ENGINE(QueryClientFamilyFormTest);

}  // namespace
