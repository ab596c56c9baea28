/*
 * Drives the document and picture lists of a room by clicks and scripted dialogs, and checks the
 * outcome in the database. The fixture's `rooms` dataset supplies the current room; a list shows
 * that room's attachments and opens an editor in which a file is chosen and saved. Each attachment
 * is a head row with title and order plus a body row with the bytes, joined by a record id, and
 * the two must be written and deleted together. Dialogs are modal, so a test queues its handlers
 * before the click that opens them. The SQL helper reads the tables directly, so stored data is
 * checked apart from what the list shows.
 */
#include "component/kind/AttachmentFiles.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/picture/ShowPictureForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SystemHelpers.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/EditRoomFileForm.h"
#include "rooms/SelectRoomFileForm.h"
#include "rooms/SelectRoomPictureForm.h"
#include "support/DialogScript.h"
#include "support/UserFixture.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray bmpPicture(int width, int height) { return PictureBytes("BMP", width, height); }

// Starts every test with two rooms, a logged-on user and a recorder in place of the program that
// opens attachments.
class RoomAttachmentTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);  // each test starts on a fresh database
        LogOnAs("U1", "张三");
        GServerDate = "2026-12-26";
        // This word becomes part of window titles and messages, such as "物业图片显示窗口", so the
        // expected texts depend on it.
        GRoomWord = "物业";
        // The rooms the documents are stored under.
        for (const char* room : {"E1", "E2"})
            exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID) VALUES (?, 'G001001')", {QString(room)});
        // A constant two-row select, independent of the room table. The sorting puts E1 first, so
        // it is the current room when a list opens.
        rooms.setSql("SELECT 'E1' AS ROOM_RECORD_ID, 'A栋' AS ROOM_ADD, '101' AS ROOM_ID, '李四' AS CLIENT_NAME "
                     "UNION ALL SELECT 'E2', 'A栋', '102', '王五' ORDER BY 1");
        rooms.open();
        // Records the path instead of starting an outside program, and returns true to report
        // success. The former opener is kept for TearDown.
        previousOpener = SetAttachmentOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
    void TearDown() override
    {
        // The recorder captures `this`, so it must not stay installed once the fixture is gone.
        SetAttachmentOpener(previousOpener);
        SchemaDatabaseTest::TearDown();
    }

    QString file(const QString& name, const QByteArray& bytes) { return WriteTestFile(folder, name, bytes); }

    template <typename List>
    void prepare(List& list)
    {
        // The list gets a pointer to the fixture's dataset, which outlives the list because the
        // list is local to the test. Owner and rights are set before show(), so the window opens
        // with them in force.
        list.OwnerDataSet = &rooms;
        list.Rights.Add = list.Rights.Edit = list.Rights.Delete = true;
        list.show();
    }

    // The editor's part of an add or edit: choose `path` with the title button, then save or cancel.
    void chooseInEditor(const QString& path, bool save = true)
    {
        // This only queues the handler; the caller then clicks add or edit. Path and choice are
        // captured by value because the handler runs after this function has returned.
        dialogs.then([this, path, save](QDialog& d) {
            d.show();
            // Queued just before the title button is clicked, since that click opens the file
            // dialog and waits for it.
            dialogs.then(choosing(path));
            QTest::mouseClick(d.findChild<TKXDBComboEdit*>("KXDBComboEdit1")->Button(), Qt::LeftButton);
            Click(d, save ? "button_save" : "button_cancel");
            // A refused save leaves the record in edit. Cancelling it here lets the list carry on,
            // so a test can go on to another attempt. The cast is unchecked and relies on the
            // dialog being one of the attachment editors.
            if (save && static_cast<TKXBasePopEditShowForm&>(d).SourceQuery->isEditing())
                Click(d, "button_cancel");
            d.hide();
            return int(QDialog::Rejected);
        });
    }
    static ModalHandler choosing(const QString& path)
    {
        return [path](QDialog& d) {
            // A cast to a reference throws if some other dialog turns up, so a wrong order of
            // dialogs does not pass unnoticed.
            auto& files = dynamic_cast<QFileDialog&>(d);
            files.selectFile(path);
            return int(QDialog::Accepted);
        };
    }
    // The index counts from 0. For documents 0 exports and 1 views; for pictures 0 views.
    static ModalHandler option(int index)
    {
        return [index](QDialog& d) {
            auto& form = dynamic_cast<SelectItemBaseForm&>(d);
            form.show();
            form.selectOption(index);
            QTest::mouseClick(form.Button_ok, Qt::LeftButton);
            // Hands back the result set by the real button, so the calling code sees what a user's
            // click would give.
            return form.result();
        };
    }

    // Collects the first column of every row. The query is already on its first row when opened,
    // hence the loop starts with isValid().
    QVariantList stored(const QString& sql, const SqlParams& params = {})
    {
        QVariantList values;
        auto query = OpenSelectQuery(kMainDatabaseName, sql, params);
        for (bool ok = query->isValid(); ok; ok = query->next())
            values << query->value(0);
        return values;
    }

    TDataSet rooms;
    QTemporaryDir folder;
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    AttachmentOpener previousOpener;
    QStringList opened;
};

TEST_P(RoomAttachmentTest, AddingStoresHeadAndBodyNumberedPerRoom)
{
    TSelectRoomFileForm list;
    EXPECT_EQ(list.windowTitle(), "物业电子文档保存浏览窗口");
    prepare(list);
    EXPECT_EQ(list.Label24->text(), "A栋101 李四");
    for (const char* name : {"合同.pdf", "说明.txt"}) {
        // The bytes contain the file's own name, so a body stored under the wrong title would be
        // noticed.
        chooseInEditor(file(name, QByteArray("content of ") + name));
        Click(list, "button_add");
    }
    Click(list, "button1_next");
    chooseInEditor(file("平面图.dwg", "plan"));
    Click(list, "button_add");
    EXPECT_EQ(boxes->texts(), QStringList{});

    EXPECT_EQ(stored("SELECT FILE_ORDER FROM KX_ROOM_MASTER_FILE_TABLE WHERE ROOM_RECORD_ID = 'E1' ORDER BY 1"),
              (QVariantList{1, 2}));
    // Numbering starts again at 1 for the second room, although two documents already exist.
    EXPECT_EQ(stored("SELECT FILE_ORDER FROM KX_ROOM_MASTER_FILE_TABLE WHERE ROOM_RECORD_ID = 'E2'"), QVariantList{1});
    // The join finds the body through the head's record id, which shows that both rows were given
    // the same key.
    EXPECT_EQ(stored("SELECT B.FILE_SAVE_NAME FROM KX_ROOM_MASTER_FILE_TABLE A JOIN KX_ROOM_DETAIL_FILE_TABLE B "
                     "ON A.FILE_RECORD_ID = B.FILE_RECORD_ID WHERE A.FILE_TITLE_NAME = '说明.txt'")
                  .value(0)
                  .toByteArray(),
              "content of 说明.txt");
    const QVariantList ids = stored("SELECT FILE_RECORD_ID FROM KX_ROOM_MASTER_FILE_TABLE ORDER BY 1");
    ASSERT_EQ(ids.size(), 3);
    // A document id is the letter Y followed by 12 more characters.
    EXPECT_TRUE(ids[0].toString().startsWith("Y") && ids[0].toString().size() == 13) << ids[0].toString().toStdString();
    EXPECT_EQ(stored("SELECT CREATE_NAME FROM KX_ROOM_MASTER_FILE_TABLE").value(0), "张三");
    EXPECT_EQ(list.Query->recordCount(), 1);  // the list shows the second room's one document
    // Counts dialogs that no handler was queued for; zero means that nothing opened beyond the
    // script.
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_P(RoomAttachmentTest, AFailedBodyLeavesNoHeaderAndTheRecordInEdit)
{
    // Without the detail table the body cannot be written, so the save fails in its second half
    // and the head must not remain.
    exec("DROP TABLE KX_ROOM_DETAIL_FILE_TABLE");
    TSelectRoomFileForm list;
    prepare(list);
    bool stillEditing = false;
    // Written out instead of using chooseInEditor, because the edit state has to be read between
    // the failed save and the cancel.
    dialogs.then([&](QDialog& d) {
        d.show();
        dialogs.then(choosing(file("合同.pdf", "x")));
        QTest::mouseClick(d.findChild<TKXDBComboEdit*>("KXDBComboEdit1")->Button(), Qt::LeftButton);
        Click(d, "button_save");
        stillEditing = list.Query->isEditing();
        Click(d, "button_cancel");
        return int(QDialog::Rejected);
    });
    Click(list, "button_add");
    EXPECT_TRUE(stillEditing);
    EXPECT_EQ(boxes->texts(), QStringList{"电子文档保存过程发生错误"});
    EXPECT_EQ(stored("SELECT COUNT(*) FROM KX_ROOM_MASTER_FILE_TABLE").value(0).toInt(), 0);
    EXPECT_EQ(list.Query->recordCount(), 0);
}

TEST_P(RoomAttachmentTest, SavingWithoutAFileIsRefused)
{
    TSelectRoomPictureForm list;
    prepare(list);
    // Saves without having touched the title button, so there is no file to store.
    dialogs.then([&](QDialog& d) {
        d.show();
        Click(d, "button_save");
        Click(d, "button_cancel");
        return int(QDialog::Rejected);
    });
    Click(list, "button_add");
    EXPECT_EQ(boxes->texts(), QStringList{"必须选择要保存的图片文件"});
    EXPECT_EQ(stored("SELECT COUNT(*) FROM KX_ROOM_MASTER_PICTURE_TABLE").value(0).toInt(), 0);
}

TEST_P(RoomAttachmentTest, PicturesAreTakenByTheirExtensionOnly)
{
    TSelectRoomPictureForm list;
    prepare(list);
    // The bytes are a real BMP, but the name ends in .gif and is refused, so the content does not
    // count.
    chooseInEditor(file("门厅.gif", bmpPicture(4, 3)));
    Click(list, "button_add");
    // Refused, so the save that follows finds no file.
    EXPECT_EQ(boxes->texts(), (QStringList{"图片格式必须是: BMP 、JPG 或 JPEG 格式", "必须选择要保存的图片文件"}));
    // Drops the two messages of the first attempt, so the next check sees the second attempt
    // alone.
    boxes->boxes.clear();
    // The last extension decides and its case does not matter: .gif.JpEg passes as JPEG, even with
    // bytes that are no picture.
    chooseInEditor(file("门厅.gif.JpEg", "not really a picture"));
    Click(list, "button_add");
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(stored("SELECT PICTURE_TITLE_NAME FROM KX_ROOM_MASTER_PICTURE_TABLE"), QVariantList{"门厅.gif.JpEg"});
    // Picture ids begin with X, where document ids begin with Y.
    EXPECT_EQ(stored("SELECT PICTURE_RECORD_ID FROM KX_ROOM_MASTER_PICTURE_TABLE").value(0).toString().left(1), "X");
}

TEST_P(RoomAttachmentTest, ReplacingAsksFirstAndNoKeepsTitleAndBody)
{
    TSelectRoomFileForm list;
    prepare(list);
    chooseInEditor(file("旧.txt", "old"));
    Click(list, "button_add");
    // Answers the coming question about replacing the file with No.
    boxes->answer(false);
    // No file dialog is queued here on purpose. After No none may open, and one that did would be
    // counted in unexpected() at the end.
    dialogs.then([&](QDialog& d) {
        d.show();
        QTest::mouseClick(d.findChild<TKXDBComboEdit*>("KXDBComboEdit1")->Button(), Qt::LeftButton);
        Click(d, "button_save");
        return int(QDialog::Rejected);
    });
    Click(list, "button_edit");
    EXPECT_EQ(boxes->texts(), QStringList{"以前保存的电子文档\"旧.txt\"将被新选的电子文档替换，是否继续 ?"});
    boxes->answer(true);
    chooseInEditor(file("新.txt", "new"));
    Click(list, "button_edit");
    // There is still exactly one head row, so the edit replaced the document and did not add
    // another.
    EXPECT_EQ(stored("SELECT FILE_TITLE_NAME FROM KX_ROOM_MASTER_FILE_TABLE"), QVariantList{"新.txt"});
    EXPECT_EQ(stored("SELECT FILE_SAVE_NAME FROM KX_ROOM_DETAIL_FILE_TABLE").value(0).toByteArray(), "new");
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_P(RoomAttachmentTest, ViewingWritesAPrivateCopyUnderItsTitleAndExportingReportsThePath)
{
    TSelectRoomFileForm list;
    prepare(list);
    chooseInEditor(file("报告.sh", "#!/bin/sh\necho hi\n"));
    Click(list, "button_add");

    dialogs.then(option(1));  // "浏览电子文档"
    Click(list, "button_find");
    ASSERT_EQ(opened.size(), 1);
    const QFileInfo copy(opened[0]);
    EXPECT_EQ(copy.fileName(), "报告.sh");
    EXPECT_TRUE(copy.absoluteFilePath().startsWith(QFileInfo(PrivateTempFolder()).absoluteFilePath()));
    // The mask covers execution by anyone and reading by others. The stored file is a script, so
    // its copy must not be runnable.
    EXPECT_EQ(copy.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::ReadOther), 0);
    QFile written(opened[0]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "#!/bin/sh\necho hi\n");

    const QString target = folder.filePath("导出.sh");
    QString proposed;
    dialogs.then(option(0));  // "导出电子文档"
    // Reads the proposed file name before choosing another target, as the choice would overwrite
    // it.
    dialogs.then([&](QDialog& d) {
        auto& files = dynamic_cast<QFileDialog&>(d);
        proposed = files.selectedFiles().value(0);
        files.selectFile(target);
        return int(QDialog::Accepted);
    });
    Click(list, "button_find");
    EXPECT_TRUE(proposed.endsWith("报告.sh")) << proposed.toStdString();
    EXPECT_EQ(boxes->texts(), QStringList{"电子文档存放在：" + target});
    // The script text has 10 bytes in its first line and 8 in its second, both counted with the
    // line break, which makes 18.
    EXPECT_EQ(QFileInfo(target).size(), 18);
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_P(RoomAttachmentTest, TitlesOfTheSameOrderAreListedInPinyinOrder)
{
    // The ids follow the order of insertion, 王 李 张 安, which differs from the expected order, so
    // sorting by id would fail the test.
    int record = 0;
    for (const char* title : {"王", "李", "张", "安"})
        exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
             "VALUES ('E1', ?, ?, 1)",
             {QString("Y%1").arg(++record), QString(title)});
    // By pinyin 白 (bai) would come after 安 (an). It is expected first because its order 0 ranks
    // before the title.
    exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('E1', 'Y0', '白', 0)");
    TSelectRoomFileForm list;
    prepare(list);
    QStringList titles;
    for (list.Query->first(); !list.Query->eof(); list.Query->next())
        titles << list.Query->fieldByName("FILE_TITLE_NAME").asString();
    EXPECT_EQ(titles, QStringList({"白", "安", "李", "王", "张"}));
}

TEST_P(RoomAttachmentTest, AHeaderWithoutBodyHasNothingToViewAndDeleteTakesTheBody)
{
    exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('E1', 'Y1', '空.txt', 1)");
    exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('E1', 'Y2', '满.txt', 2)");
    exec("INSERT INTO KX_ROOM_DETAIL_FILE_TABLE (FILE_RECORD_ID, FILE_SAVE_NAME) VALUES ('Y2', ?)",
         {QByteArray("full")});
    TSelectRoomFileForm list;
    prepare(list);
    dialogs.then(option(1));
    Click(list, "button_find");
    EXPECT_EQ(boxes->texts(), QStringList{"没有保存的电子文档"});
    EXPECT_TRUE(opened.isEmpty());

    // Moves to Y2, which has order 2 and is the one with a body, so the deletion has both rows to
    // remove.
    list.Query->last();
    boxes->answer(true);
    Click(list, "button_delete");
    EXPECT_EQ(stored("SELECT FILE_RECORD_ID FROM KX_ROOM_MASTER_FILE_TABLE"), QVariantList{"Y1"});
    // The only body belonged to Y2, so a count of 0 means it went with its head.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM KX_ROOM_DETAIL_FILE_TABLE").value(0).toInt(), 0);
}

TEST_P(RoomAttachmentTest, AFailedBodyDeleteKeepsTheHeader)
{
    exec("INSERT INTO KX_ROOM_MASTER_PICTURE_TABLE (ROOM_RECORD_ID, PICTURE_RECORD_ID, PICTURE_TITLE_NAME, "
         "PICTURE_ORDER) VALUES ('E1', 'X1', '门.jpg', 1)");
    // Makes the deletion of the body fail, so the head must stay both in the table and in the
    // list.
    exec("DROP TABLE KX_ROOM_DETAIL_PICTURE_TABLE");
    TSelectRoomPictureForm list;
    prepare(list);
    boxes->answer(true);
    Click(list, "button_delete");
    // The confirming question is recorded as well, so it stands before the error.
    EXPECT_EQ(boxes->texts(), (QStringList{"请确认是否删除 ?", "该图片资料删除过程发生错误"}));
    EXPECT_EQ(stored("SELECT COUNT(*) FROM KX_ROOM_MASTER_PICTURE_TABLE").value(0).toInt(), 1);
    EXPECT_EQ(list.Query->recordCount(), 1);
}

TEST_P(RoomAttachmentTest, ThePictureListShowsThePictureInTheViewer)
{
    exec("INSERT INTO KX_ROOM_MASTER_PICTURE_TABLE (ROOM_RECORD_ID, PICTURE_RECORD_ID, PICTURE_TITLE_NAME, "
         "PICTURE_ORDER) VALUES ('E1', 'X1', '门.bmp', 1)");
    exec("INSERT INTO KX_ROOM_DETAIL_PICTURE_TABLE (PICTURE_RECORD_ID, PICTURE_SAVE_NAME) VALUES ('X1', ?)",
         {bmpPicture(40, 30)});
    TSelectRoomPictureForm list;
    prepare(list);
    QSize shown;
    QString caption;
    dialogs.then(option(0));  // "浏览图片"
    // The viewer comes second, after the choice. Returning Rejected ends it without any click.
    dialogs.then([&](QDialog& d) {
        auto& viewer = dynamic_cast<TShowPictureForm&>(d);
        shown = viewer.picture().size();
        caption = viewer.windowTitle();
        return int(QDialog::Rejected);
    });
    Click(list, "button_find");
    // The size equals that of the generated BMP, so the stored bytes were decoded and not scaled.
    EXPECT_EQ(shown, QSize(40, 30));
    EXPECT_EQ(caption, "物业图片显示窗口");
    // Pictures go to the program's own viewer and never reach the opener used for documents.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(RoomAttachmentTest, SteppingRoomsReportsTheEndsAndRelists)
{
    exec("INSERT INTO KX_ROOM_MASTER_FILE_TABLE (ROOM_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('E2', 'Y9', '二.txt', 1)");
    TSelectRoomFileForm list;
    prepare(list);
    // The only document belongs to E2. On E1 the edit button therefore gives a message and opens
    // no editor.
    Click(list, "button_edit");
    EXPECT_EQ(boxes->texts(), QStringList{"没有物业电子文档资料"});
    // The first room is current, so stepping back reports the start. Moving to the last room gives
    // no message, and the step after it reports the end.
    Click(list, "button1_prior");
    Click(list, "button1_last");
    Click(list, "button1_next");
    EXPECT_EQ(boxes->texts(), (QStringList{"没有物业电子文档资料", "已到第一个纪录", "已到最后一个纪录"}));
    EXPECT_EQ(list.Label24->text(), "A栋102 王五");
    // The list has been read again for E2 and now shows that room's document.
    EXPECT_EQ(list.Query->recordCount(), 1);
    EXPECT_EQ(list.Query->fieldByName("FILE_TITLE_NAME").asString(), "二.txt");
}

TENEMO_ON_EVERY_ENGINE(RoomAttachmentTest);

}  // namespace
