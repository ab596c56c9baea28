// Deleting edifices from the maintenance-works window: one that a work still names stays with its
// documents; one without works goes with its own documents and pictures alone; a delete that fails
// midway keeps everything.
#include "EdificeFixture.h"

#include "component/kind/AttachmentFiles.h"
#include "edifices/EdificeAttachments.h"
#include "edifices/EdificeKind.h"
#include "framework/KXQuery.h"

#include <QTest>

namespace {

// Starts each test with two edifices in one project, each with one document and one picture of its
// own, so a delete that reached too far would show on the neighbour.
class EdificeDeleteTest : public EdificeTest {
protected:
    void SetUp() override
    {
        EdificeTest::SetUp();
        insertEdifice("N1", "003", "一号楼", "001001");
        insertEdifice("N2", "003", "二号楼", "001002");
        attach("N1", "UW1", "IK1");
        attach("N2", "UW2", "IK2");
    }
    // An attachment is stored in two parts: a row with its title and order, and a body written
    // through the kind's spec. The body repeats the key, as in "pdf of UW1", so reading it back
    // shows whose content survived.
    void attach(const QString& edifice, const QString& document, const QString& picture)
    {
        exec("INSERT INTO KX_EDIFICE_MASTER_FILE_TABLE (EDIFICE_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME, "
             "FILE_ORDER) VALUES (?, ?, ?, 1)",
             {edifice, document, document + ".pdf"});
        WriteAttachmentBody(EdificeDocumentSpec(), document, "pdf of " + document.toUtf8());
        exec("INSERT INTO KX_EDIFICE_MASTER_PICTURE_TABLE (EDIFICE_RECORD_ID, PICTURE_RECORD_ID, "
             "PICTURE_TITLE_NAME, PICTURE_ORDER) VALUES (?, ?, ?, 1)",
             {edifice, picture, picture + ".jpg"});
        WriteAttachmentBody(EdificePictureSpec(), picture, "jpg of " + picture.toUtf8());
    }
    QStringList edifices() { return ColumnValues(*window->Query, "EDIFICE_NAME"); }
    void deleteEdifice(const QString& name)
    {
        // The button acts on the window's current row, so the query is moved there first.
        MoveToRow(*window->Query, "EDIFICE_NAME", name);
        QTest::mouseClick(window->button_delete, Qt::LeftButton);
    }
    // Null until a test assigns the result of open(); edifices() and deleteEdifice() use it
    // unchecked. As a member of the derived class it is destroyed before the base's boxes and
    // dialogs.
    std::unique_ptr<TRoomProjectForm> window;
};

TEST_P(EdificeDeleteTest, AnEdificeWithWorksStaysAndOneWithoutTakesItsOwnAttachments)
{
    // W1 ties 一号楼 to a work, while 二号楼 has none.
    exec("INSERT INTO KX_EDIFICE_PROJECT_TABLE (PROJECT_RECORD_ID, EDIFICE_RECORD_ID, PROJECT_NAME, STATUS) "
         "VALUES ('W1', 'N1', '外墙翻新', '未审核')");
    window = open();
    deleteEdifice("一号楼");
    // Refused before the question.
    EXPECT_EQ(boxes->texts(), QStringList{kEdificeHasWorksText});
    EXPECT_EQ(edifices(), (QStringList{"一号楼", "二号楼"}));

    // The earlier refusal is cleared so that only the question remains to compare, and the yes is
    // set before the click that asks for it.
    boxes->boxes.clear();
    boxes->answer(true);
    deleteEdifice("二号楼");
    EXPECT_EQ(boxes->texts(), QStringList{"请确认是否删除 ?"});
    EXPECT_EQ(edifices(), QStringList{"一号楼"});
    EXPECT_TRUE(stored("二号楼", "EDIFICE_RECORD_ID").isEmpty());
    // The counts fall from 2 to 1; the bodies read below show that the rows left are those of N1.
    EXPECT_EQ(count("KX_EDIFICE_MASTER_FILE_TABLE"), 1);
    EXPECT_EQ(count("KX_EDIFICE_MASTER_PICTURE_TABLE"), 1);
    EXPECT_EQ(ReadAttachmentBody(EdificeDocumentSpec(), "UW1"), QByteArray("pdf of UW1"));
    EXPECT_EQ(ReadAttachmentBody(EdificePictureSpec(), "IK1"), QByteArray("jpg of IK1"));
    // The body is checked apart from its row, since it is stored separately and could be left
    // behind.
    EXPECT_TRUE(ReadAttachmentBody(EdificePictureSpec(), "IK2").isEmpty());
}

TEST_P(EdificeDeleteTest, ADeleteThatFailsMidwayKeepsEverything)
{
    window = open();
    // The pictures' bodies cannot be deleted: the documents went first, and come back.
    exec("DROP TABLE KX_EDIFICE_DETAIL_PICTURE_TABLE");
    boxes->answer(true);
    deleteEdifice("二号楼");
    // The first box is the question, so at least one more must report the failure.
    EXPECT_GE(boxes->texts().size(), 2);
    EXPECT_EQ(stored("二号楼", "EDIFICE_RECORD_ID"), "N2");
    // Two rows and a readable UW2 show that the documents' part of the delete was undone too, not
    // just the edifice row kept.
    EXPECT_EQ(count("KX_EDIFICE_MASTER_FILE_TABLE"), 2);
    EXPECT_EQ(count("KX_EDIFICE_MASTER_PICTURE_TABLE"), 2);
    EXPECT_EQ(ReadAttachmentBody(EdificeDocumentSpec(), "UW2"), QByteArray("pdf of UW2"));
    EXPECT_EQ(edifices(), (QStringList{"一号楼", "二号楼"}));
}

TENEMO_ON_EVERY_ENGINE(EdificeDeleteTest);

}  // namespace
