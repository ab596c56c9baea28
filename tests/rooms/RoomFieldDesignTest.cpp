// The rooms window's settings open the room field designer; a confirmed design shows at once in the
// list's columns, its find dialog and the room editor, and all users' stored list layouts go.
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/pick/SelectItemBaseForm.h"
#include "component/kind/FieldDesigner.h"
#include "component/kind/SelectFieldForm.h"
#include "rooms/EditRoomForm.h"
#include "rooms/RoomAuditFixture.h"
#include "support/TypeText.h"
#include "support/DialogScript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace {

// The tests click through real windows with scripted answers. The system user flag stays on for
// the whole test, so it is already set when the room form opens.
class RoomFieldDesignTest : public RoomCommandTest {
protected:
    void SetUp() override
    {
        RoomCommandTest::SetUp();
        GIsSystemUser = true;
    }
    void TearDown() override
    {
        // The flag is a global that outlives the fixture. Left on, it would carry over into later
        // tests in the same process.
        GIsSystemUser = false;
        RoomCommandTest::TearDown();
    }
    // Counts the rows with no user filter, so a layout planted for U2 is seen whoever is logged
    // on.
    int storedLayouts()
    {
        return SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_DBGRID_TABLE").toInt();
    }
    // "设 置" → "设置物业资料字段" → the designer, acted on by `act`.
    void design(TRoomForm& form, std::function<void(TFieldDesigner&)> act)
    {
        // Both handlers are queued before the click at the end, because that click opens the
        // dialogs modally and returns only after they have closed. They are used in the order
        // queued, the choice first and the designer second.
        dialogs.then(Acting<SelectItemBaseForm>([](SelectItemBaseForm& choice) {
            Click(choice.findChild<QRadioButton*>("Option1"));
            Click(choice, "Button_ok");
        }));
        dialogs.then(Acting<TFieldDesigner>([act](TFieldDesigner& designer) {
            EXPECT_EQ(designer.windowTitle(), "物业资料字段设置窗口");
            act(designer);
            // Closes the designer after `act`, so callers need not do it; the click that opened it
            // can then return.
            QTest::keyClick(&designer, Qt::Key_Escape);
        }));
        QTest::mouseClick(form.Button_Other, Qt::LeftButton);
    }
    // The button name carries the slot number, so slot 3 is SpeedButton3.
    static void clickSlot(TFieldDesigner& designer, int slot)
    {
        QTest::mouseClick(designer.findChild<QToolButton*>(QString("SpeedButton%1").arg(slot)), Qt::LeftButton);
    }
    // The first entry with this field name decides. The result is false when the name is missing,
    // the caption differs or the column is hidden.
    static bool listed(const TRoomForm& form, const QString& name, const QString& caption)
    {
        for (const TFieldsData& d : *form.Columns.fields)
            if (d.FieldName == name)
                return d.Caption == caption && d.Visible;
        return false;
    }
};

TEST_P(RoomFieldDesignTest, ADesignedFieldShowsInTheListTheFindDialogAndTheEditor)
{
    auto form = open({"BROWSE_RIGHT", "ADD_RIGHT", "EDIT_RIGHT"});
    exec("INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
         "VALUES ('U2', 'RoomForm', 'DBGrid1', 'ROOM_ID')");
    ASSERT_TRUE(form->Button_Other->isVisible());
    // Shows that the column is absent beforehand, so the later check can be put down to the
    // design.
    ASSERT_FALSE(listed(*form, "ROOM_TEXT_FIELD5", "朝向"));
    design(*form, [this](TFieldDesigner& designer) {
        // Queued from inside the designer's handler, before the slot button is clicked, because
        // that click opens the field dialog modally.
        dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            EXPECT_TRUE(dialog.KXEdit1->text().isEmpty());
            EXPECT_TRUE(dialog.CheckBox1->isHidden());
            TypeText(dialog.KXEdit1, "朝向");
            dialog.KXComboBox1->setCurrentText("5字符字段");
            Click(dialog, "Button_ok");
        }));
        clickSlot(designer, 3);
    });
    EXPECT_EQ(boxes->texts(), QStringList{});
    EXPECT_EQ(storedLayouts(), 0);
    EXPECT_TRUE(listed(*form, "ROOM_TEXT_FIELD5", "朝向"));
    // Rebuilding the columns must leave the list's query open.
    EXPECT_TRUE(form->Query->GetActive());

    // The find dialog offers the new field by its caption.
    dialogs.then(Acting<TKXFindForm>([](TKXFindForm& find) {
        EXPECT_GE(find.ComboBox1->findText("朝向"), 0);
        Click(find, "CloseButton");
    }));
    QTest::mouseClick(form->button_find, Qt::LeftButton);

    // The editor lays it out in slot 3.
    current(*form, "E3");
    dialogs.then(Acting<TEditRoomForm>([](TEditRoomForm& editor) {
        QWidget* field = editor.FieldControl("KXDBEdit_ROOM_TEXT_FIELD5");
        // A failed ASSERT leaves just this handler, which keeps the null pointer from being used
        // but also skips the click on the close button.
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->isVisibleTo(&editor));
        // Slot 3 is the third column of the first row: 63 + 2 * 201 = 465 across and 10 down.
        EXPECT_EQ(field->pos(), QPoint(465, 10));
        EXPECT_EQ(qobject_cast<QLabel*>(editor.SlotControls.caption(3))->text(), "朝向");
        Click(editor, "button_close");
    }));
    QTest::mouseClick(form->button_edit, Qt::LeftButton);
}

TEST_P(RoomFieldDesignTest, ClosingTheDesignerWithoutAConfirmedSlotKeepsLayoutsAndColumns)
{
    auto form = open({"BROWSE_RIGHT"});
    exec("INSERT INTO SYS_ROOM_DBGRID_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) "
         "VALUES ('U2', 'RoomForm', 'DBGrid1', 'ROOM_ID')");
    // Name and caption are joined in column order, so the comparison below also catches a changed
    // order.
    const QStringList before = [&] {
        QStringList names;
        for (const TFieldsData& d : *form->Columns.fields)
            names << d.FieldName + d.Caption;
        return names;
    }();
    design(*form, [this](TFieldDesigner& designer) {
        dialogs.then(Acting<TSelectFieldForm>([](TSelectFieldForm& dialog) {
            // Escape leaves the dialog without its OK button, so slot 4 is opened but never
            // confirmed.
            dialog.KXEdit1->clear();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        clickSlot(designer, 4);
    });
    // The planted row is still there; a confirmed slot would have brought the count to 0, as in
    // the test above.
    EXPECT_EQ(storedLayouts(), 1);
    QStringList after;
    for (const TFieldsData& d : *form->Columns.fields)
        after << d.FieldName + d.Caption;
    EXPECT_EQ(after, before);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_DISPLAY_NAME FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_ORDER = 4")
                  .toString(),
              "物业类型");
}

TENEMO_ON_EVERY_ENGINE(RoomFieldDesignTest);

}  // namespace
