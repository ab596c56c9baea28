// The pictures and documents of the edifices from the maintenance-works window: the messages on an
// empty list, a picture refused by its kind and one taken and shown in the viewer, and the list
// stepping through the edifices, leaving the window on the one shown last.
#include "EdificeFixture.h"

#include "component/kind/AttachmentFiles.h"
#include "component/kind/AttachmentListForm.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/picture/ShowPictureForm.h"
#include "framework/KXBasePopEditShowForm.h"
#include "framework/KXQuery.h"
#include "support/AttachmentEditorScript.h"
#include "support/TestFiles.h"
#include "support/DialogScript.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class EdificeAttachmentTest : public EdificeTest {
protected:
    void SetUp() override
    {
        EdificeTest::SetUp();
        // The stub answers true and opens nothing, so no outside program starts during a test. The
        // opener it replaces is kept for TearDown to put back.
        previousOpener = SetAttachmentOpener([](const QString&) { return true; });
    }
    void TearDown() override
    {
        SetAttachmentOpener(previousOpener);
        EdificeTest::TearDown();
    }
    // Builds a handler that picks one entry of a selection dialog and confirms it. The cast is to
    // a reference, so a dialog of another type throws std::bad_cast instead of being driven
    // wrongly. The form is shown first, because the simulated click needs a visible button.
    static ModalHandler option(int index)
    {
        return [index](QDialog& d) {
            auto& form = dynamic_cast<SelectItemBaseForm&>(d);
            form.show();
            form.selectOption(index);
            QTest::mouseClick(form.Button_ok, Qt::LeftButton);
            return form.result();
        };
    }

    AttachmentOpener previousOpener;
    QTemporaryDir folder;
};

TEST_P(EdificeAttachmentTest, WithoutEdificesNeitherListOpens)
{
    auto window = open();
    // No dialog handler is queued here, and EdificeTest::TearDown expects dialogs.unexpected() to
    // be 0. The expected texts follow the order of the clicks, documents before pictures.
    Click(window->SpeedButton4);
    Click(window->SpeedButton2);
    EXPECT_EQ(boxes->texts(), (QStringList{"没有物业记录,不能有物业电子文档", "没有物业记录,不能有物业图片资料"}));
}

TEST_P(EdificeAttachmentTest, APictureIsTakenByItsKindShownAndTheListStepsThroughTheEdifices)
{
    insertEdifice("N1", "003", "一号楼", "001001");
    insertEdifice("N2", "003", "二号楼", "001002");
    auto window = open();
    MoveToRow(*window->Query, "EDIFICE_NAME", "一号楼");
    // The two pictures differ in size, 4x3 against 40x30, so the size read in the viewer tells
    // which of them was shown.
    const QString png = WriteTestFile(folder, "photo.png", PictureBytes("PNG", 4, 3));
    const QString jpeg = WriteTestFile(folder, "PHOTO.jpeg", PictureBytes("JPEG", 40, 30));
    QString caption, heading, steppedTo;
    QSize shown;
    QStringList stepMessages;
    // What the list shows is copied out inside the handler and checked after the click returns,
    // when the dialog has closed. Each nested handler is queued before the click that needs it,
    // since that click does not return until its dialog is done.
    dialogs.then(Acting<TAttachmentListForm>([&](TAttachmentListForm& list) {
        caption = list.windowTitle();
        heading = list.Label24->text();
        dialogs.then(ChooseFileAndSave(png));
        Click(list, "button_add");
        EXPECT_EQ(boxes->texts().value(0), kPictureFormatText);
        dialogs.then(ChooseFileAndSave(jpeg));
        Click(list, "button_add");
        dialogs.then(option(0));  // "浏览图片"
        dialogs.then([&](QDialog& d) {
            shown = dynamic_cast<TShowPictureForm&>(d).picture().size();
            return int(QDialog::Rejected);
        });
        // One click uses both queued handlers in turn: first the choice of option 0, then the
        // viewer, which is measured and dismissed.
        Click(list, "button_find");
        // Drops the refusal of the PNG, so that stepMessages holds only what the two steps below
        // say.
        boxes->boxes.clear();
        // The first step goes from 一号楼 to 二号楼. The second finds no further edifice and gives the
        // single message expected.
        Click(list, "button1_next");
        Click(list, "button1_next");
        stepMessages = boxes->texts();
        steppedTo = list.Label24->text();
        // The JPEG was added under N1, so the list is empty once it stands on N2.
        EXPECT_EQ(list.Query->recordCount(), 0);
        Click(list, "button_close");
    }));
    Click(window->SpeedButton2);
    EXPECT_EQ(caption, "物业图片保存浏览窗口");
    EXPECT_EQ(heading, "一号楼");
    EXPECT_EQ(shown, QSize(40, 30));
    EXPECT_EQ(stepMessages, QStringList{"已到最后一个纪录"});
    EXPECT_EQ(steppedTo, "二号楼");
    EXPECT_EQ(window->Query->fieldByName("EDIFICE_NAME").asString(), "二号楼");
    // Only the picture of a picture kind was kept, numbered first among the edifice's pictures.
    auto pictures = OpenSelectQuery(kMainDatabaseName,
                                    "SELECT PICTURE_TITLE_NAME, PICTURE_RECORD_ID, PICTURE_ORDER, EDIFICE_RECORD_ID "
                                    "FROM KX_EDIFICE_MASTER_PICTURE_TABLE");
    ASSERT_TRUE(pictures->isValid());
    EXPECT_EQ(pictures->value(0).toString(), "PHOTO.jpeg");
    EXPECT_TRUE(pictures->value(1).toString().startsWith("IK"));
    // The key is "IK" followed by 12 more characters.
    EXPECT_EQ(pictures->value(1).toString().size(), 14);
    EXPECT_EQ(pictures->value(2).toInt(), 1);
    EXPECT_EQ(pictures->value(3).toString(), "N1");
    EXPECT_FALSE(pictures->next());
}

// TEST_P cases run only once the fixture is instantiated with parameters, which is left to this
// macro.
TENEMO_ON_EVERY_ENGINE(EdificeAttachmentTest);

}  // namespace
