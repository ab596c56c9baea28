// A member's documents and pictures, opened from the members window of a room: stored under the
// member's key with the workstation's ids, listed under the member's name; refused on an empty list.
#include "HouseholdFixture.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/kind/AttachmentListForm.h"
#include "framework/KXBasePopEditShowForm.h"
#include "framework/RecordKeyDraw.h"
#include "support/AttachmentEditorScript.h"
#include "support/TestFiles.h"

#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Called once to write the file and again to compare the stored bytes, so it has to give identical
// bytes each time.
QByteArray jpegPicture() { return PictureBytes("JPEG", 8, 8); }

// Drives the attachment windows the way a user would. A handler for the next dialog is queued with
// dialogs.then() before the click that opens it, so nested windows are scripted from the outside
// in and each handler closes its own window.
class HouseholdAttachmentsTest : public HouseholdRoomsTest {
protected:
    void SetUp() override
    {
        HouseholdRoomsTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
    }
    QString file(const QString& name, const QByteArray& bytes) { return WriteTestFile(folder, name, bytes); }
    // In the list: adds one attachment from `path` through the edit window's title button.
    void addThroughList(TAttachmentListForm& list, const QString& path)
    {
        // Queued first, because the click opens the edit window and the handler has to be waiting
        // by then.
        dialogs.then(ChooseFileAndSave(path));
        Click(list, "button_add");
    }
    QVariantList stored(const QString& sql)
    {
        QVariantList values;
        auto query = OpenSelectQuery(kMainDatabaseName, sql);
        // The query already stands on its first row when it is returned, so the value is read
        // before next(). Only the first column is collected, and no rows give an empty list.
        for (bool ok = query->isValid(); ok; ok = query->next())
            values << query->value(0);
        return values;
    }

    // The directory is deleted together with the fixture, so paths from file() are good only
    // within one test.
    QTemporaryDir folder;
};

TEST_P(HouseholdAttachmentsTest, AMembersDocumentAndPictureAreStoredUnderItsKey)
{
    insertMember("E1", "0701", "张三");
    auto rooms = openRooms();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
            // Documents and pictures share one window class; the object name tells which of the
            // two was opened.
            EXPECT_EQ(list.objectName(), "SelectClientDetailFileForm");
            EXPECT_EQ(list.windowTitle(), "家庭成员电子文档保存浏览窗口");
            EXPECT_EQ(list.Label24->text(), "成员名称:张三");
            addThroughList(list, file("合同.pdf", "%PDF-1.4 contract"));
            EXPECT_EQ(list.Query->recordCount(), 1);
            Click(list, "button_close");
        }));
        // Runs the handler queued just above. The picture handler is queued only afterwards, so
        // each button meets its own.
        Click(members, "button_File");
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
            EXPECT_EQ(list.objectName(), "SelectFamilyPictureForm");
            addThroughList(list, file("照片.jpg", jpegPicture()));
            EXPECT_EQ(list.Query->recordCount(), 1);
            Click(list, "button_close");
        }));
        Click(members, "button_find");
        Click(members, "button_close");
    });
    // No message box at all may have appeared while both attachments were saved.
    EXPECT_EQ(boxes->texts(), QStringList{});
    const QVariantList files = stored("SELECT FILE_RECORD_ID FROM KX_FAMILY_MASTER_FILE_TABLE WHERE FAMILY_RECORD_ID = "
                                      "'0701' AND FILE_TITLE_NAME = '合同.pdf'");
    ASSERT_EQ(files.size(), 1);
    // A document's key is B07 followed by twelve digits. A picture's key starts with A07, so the
    // two kinds cannot share a key.
    EXPECT_TRUE(QRegularExpression("^B07[0-9]{12}$").match(files[0].toString()).hasMatch())
        << files[0].toString().toStdString();
    // value(0) gives an invalid variant when the list is empty, so a missing row fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(stored("SELECT FILE_SAVE_NAME FROM KX_FAMILY_DETAIL_FILE_TABLE").value(0).toByteArray(),
              "%PDF-1.4 contract");
    const QVariantList pictures = stored("SELECT PICTURE_RECORD_ID FROM KX_FAMILY_MASTER_PICTURE_TABLE WHERE "
                                         "FAMILY_RECORD_ID = '0701'");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(pictures[0].toString().startsWith("A07"));
    EXPECT_EQ(stored("SELECT PICTURE_SAVE_NAME FROM KX_FAMILY_DETAIL_PICTURE_TABLE").value(0).toByteArray(),
              jpegPicture());
}

TEST_P(HouseholdAttachmentsTest, AnEmptyListHasNoDocumentsOrPictures)
{
    auto rooms = openRooms();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        // The count is taken inside the members window, after that window itself was opened, so it
        // must not move when the two buttons are clicked.
        const int opened = dialogs.opened();
        Click(members, "button_File");
        Click(members, "button_find");
        EXPECT_EQ(dialogs.opened(), opened);
        Click(members, "button_close");
    });
    // One message for each button, in the order of the clicks.
    EXPECT_EQ(boxes->texts(), (QStringList{"没有家庭成员,不能有家庭成员电子文档", "没有家庭成员,不能有家庭成员图片"}));
}

// Replacing a document's file: when the new body cannot be written, the document keeps its old
// title and its old body, and stays in edit.
TEST_P(HouseholdAttachmentsTest, AFailedBodyWriteKeepsTheOldHeaderAndBody)
{
    insertMember("E1", "0701", "张三");
    exec("INSERT INTO KX_FAMILY_MASTER_FILE_TABLE (FILE_RECORD_ID, FAMILY_RECORD_ID, FILE_TITLE_NAME) "
         "VALUES ('B07F1', '0701', '旧合同.pdf')");
    // The old body has to be stored before the trigger is created, since from then on each insert
    // into this table is refused.
    exec("INSERT INTO KX_FAMILY_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('B07F1', ?)",
         {QByteArray("%PDF old")});
    // The trigger fails the write of the body and leaves the header table alone, so a save that
    // wrote the title separately would be caught with a new title over an old body. PostgreSQL
    // needs a function for the trigger to call; SQLite takes the body inline.
    if (GetParam() == Engine::SQLite) {
        exec("CREATE TRIGGER KX_REFUSE BEFORE INSERT ON KX_FAMILY_DETAIL_FILE_TABLE BEGIN SELECT RAISE(ABORT, 'refused'); "
             "END");
    } else {
        exec("CREATE FUNCTION kx_refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER kx_refuse BEFORE INSERT ON KX_FAMILY_DETAIL_FILE_TABLE FOR EACH ROW EXECUTE FUNCTION "
             "kx_refuse()");
    }
    const QString chosen = file("新合同.pdf", "%PDF new");
    // Set deep inside the nested handlers and checked after the windows have closed.
    bool stillEditing = false;
    auto rooms = openRooms();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
            ASSERT_EQ(list.Query->recordCount(), 1);
            // This handler shows, drives and hides the editor itself, because it has to look at
            // the list's query between a failed save and the cancel.
            dialogs.then([&](QDialog& editor) {
                editor.show();
                // The answer is prepared before the click on the combo's button, which asks
                // whether to replace the file and then opens the file dialog.
                boxes->answer(true);  // replace the stored file
                dialogs.then([chosen](QDialog& d) {
                    dynamic_cast<QFileDialog&>(d).selectFile(chosen);
                    return int(QDialog::Accepted);
                });
                QTest::mouseClick(editor.findChild<TKXDBComboEdit*>("KXDBComboEdit1")->Button(), Qt::LeftButton);
                Click(editor, "button_save");
                // Must be read before the cancel, which ends the edit whatever the save did.
                stillEditing = list.Query->isEditing();
                Click(editor, "button_cancel");
                editor.hide();
                return int(QDialog::Rejected);
            });
            Click(list, "button_edit");
            EXPECT_EQ(list.Query->fieldByName("FILE_TITLE_NAME").asString(), "旧合同.pdf");
            Click(list, "button_close");
        }));
        Click(members, "button_File");
        Click(members, "button_close");
    });
    EXPECT_TRUE(stillEditing);
    // Entry 0 is the question about replacing the file, so the error is entry 1. If it never
    // appeared, value(1) is an empty text and the check fails.
    EXPECT_EQ(boxes->texts().value(1), "电子文档保存过程发生错误") << boxes->texts().join('|').toStdString();
    EXPECT_EQ(stored("SELECT FILE_TITLE_NAME FROM KX_FAMILY_MASTER_FILE_TABLE"), QVariantList{"旧合同.pdf"});
    // The old body is still there, so whatever the save had done to it before the refused insert
    // was undone.
    EXPECT_EQ(stored("SELECT FILE_SAVE_NAME FROM KX_FAMILY_DETAIL_FILE_TABLE").value(0).toByteArray(), "%PDF old");
}

TENEMO_ON_EVERY_ENGINE(HouseholdAttachmentsTest);

}  // namespace
