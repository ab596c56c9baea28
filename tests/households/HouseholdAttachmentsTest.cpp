// A member's documents and pictures, opened from the members window of a room: stored under the
// member's key with the workstation's ids, listed under the member's name; refused on an empty list.
#include "HouseholdFixture.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/kind/AttachmentListForm.h"
#include "framework/KXBasePopEditShowForm.h"
#include "framework/RecordKeyDraw.h"
#include "support/TestFiles.h"

#include <QFileDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QByteArray jpegPicture() { return PictureBytes("JPEG", 8, 8); }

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
        dialogs.then([this, path](QDialog& editor) {
            editor.show();
            dialogs.then([path](QDialog& d) {
                dynamic_cast<QFileDialog&>(d).selectFile(path);
                return int(QDialog::Accepted);
            });
            QTest::mouseClick(editor.findChild<TKXDBComboEdit*>("KXDBComboEdit1")->Button(), Qt::LeftButton);
            Click(editor, "button_save");
            editor.hide();
            return int(QDialog::Rejected);
        });
        Click(list, "button_add");
    }
    QVariantList stored(const QString& sql)
    {
        QVariantList values;
        auto query = OpenSelectQuery(kMainDatabaseName, sql);
        for (bool ok = query->isValid(); ok; ok = query->next())
            values << query->value(0);
        return values;
    }

    QTemporaryDir folder;
};

TEST_P(HouseholdAttachmentsTest, AMembersDocumentAndPictureAreStoredUnderItsKey)
{
    insertMember("E1", "0701", "张三");
    auto rooms = openRooms();
    inMembers(*rooms, [&](TSelectClientDetailForm& members) {
        dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
            EXPECT_EQ(list.objectName(), "SelectClientDetailFileForm");
            EXPECT_EQ(list.windowTitle(), "家庭成员电子文档保存浏览窗口");
            EXPECT_EQ(list.Label24->text(), "成员名称:张三");
            addThroughList(list, file("合同.pdf", "%PDF-1.4 contract"));
            EXPECT_EQ(list.Query->recordCount(), 1);
            Click(list, "button_close");
        }));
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
    EXPECT_EQ(boxes->texts(), QStringList{});
    const QVariantList files = stored("SELECT FILE_RECORD_ID FROM KX_FAMILY_MASTER_FILE_TABLE WHERE FAMILY_RECORD_ID = "
                                      "'0701' AND FILE_TITLE_NAME = '合同.pdf'");
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^B07[0-9]{12}$").match(files[0].toString()).hasMatch())
        << files[0].toString().toStdString();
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
        const int opened = dialogs.opened();
        Click(members, "button_File");
        Click(members, "button_find");
        EXPECT_EQ(dialogs.opened(), opened);
        Click(members, "button_close");
    });
    EXPECT_EQ(boxes->texts(), (QStringList{"没有家庭成员,不能有家庭成员电子文档", "没有家庭成员,不能有家庭成员图片"}));
}

TENEMO_ON_EVERY_ENGINE(HouseholdAttachmentsTest);

}  // namespace
