/*
 * Builds the room field widgets from stored definitions in three modes and checks their class,
 * position, binding and tab order. SetUp stores six definitions and one room, then opens a query
 * behind a data source; build turns the definitions into a layout and the layout into widgets on
 * the shared window. Editor binds typed edits and combo edits, Card shows read-only edits, and
 * Designer leaves its previews unbound. The last test changes a definition and applies a new
 * layout to widgets that already exist.
 */
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/kind/UserFieldControls.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "rooms/RoomKind.h"
#include "support/SchemaDatabase.h"

#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Holds one window per test. The query, the data source and the built widgets are all created on
// it, so they live and go with it.
class RoomFieldControlsTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        const QString insert = "INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, "
                               "FIELD_FIND_TYPE, FIELD_ORDER) VALUES (?, ?, ?, ?, ?)";
        // The last value is the slot. Slot 3 is left free on purpose for the tests of an undefined
        // slot, and slot 21 holds the note.
        exec(insert, {"ROOM_ID", "房号", "String", "T", 1});
        exec(insert, {"CLIENT_NAME", "租户名称", "String", "T", 2});
        exec(insert, {"ROOM_TEXT_FIELD1", "物业类型", "String", "DT", 4});
        exec(insert, {"ROOM_BUILD_AREA", "建筑面积", "Float", "T", 5});
        exec(insert, {"ROOM_DATE_FIELD1", "合同起日", "Date", "D", 6});
        exec(insert, {"ROOM_TEXT_NOTE", "备注", "String", "T", 21});
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_TEXT_FIELD1, "
             "ROOM_BUILD_AREA, ROOM_TEXT_NOTE) VALUES ('E1', '001', '101', '张三', '住宅', 88.5, '朝南')");
        window = std::make_unique<QWidget>();
        query = new TKXQuery(window.get());
        query->setSql("SELECT * FROM KX_ROOM_TABLE");
        source = new TKXDataSource(window.get());
        source->SetDataSet(query);
        // Query and source are linked both ways before OpenData, so the room is already loaded
        // when build binds the widgets.
        query->KXDS = source;
        query->OpenData();
    }
    void TearDown() override
    {
        // The window goes first, because it owns the query, which must not outlive the database
        // that the base class takes down.
        window.reset();
        SchemaDatabaseTest::TearDown();
    }
    UserFieldWidgets build(LayoutMode mode)
    {
        // Designer gets no source, which is what leaves its previews without data. The layout is
        // worked out from the stored definitions on each call.
        return BuildUserFieldControls(LayOutRoomFields(mode), window.get(), mode == LayoutMode::Designer ? nullptr : source);
    }
    template <typename T>
    T* as(const UserFieldWidgets& widgets, const QString& name)
    {
        QWidget* w = widgets.control(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        // Exactly this class, not a subclass or a sibling.
        return w && w->metaObject() == &T::staticMetaObject ? static_cast<T*>(w) : nullptr;
    }
    // The next of the built controls in the focus chain, past the widgets inside a combo edit.
    static QWidget* nextControl(const UserFieldWidgets& widgets, QWidget* w)
    {
        // The focus chain is a ring, so the walk ends when it is back at w. Hidden controls are
        // not skipped, only widgets that are not in the controls list.
        for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
            if (widgets.controls.contains(next))
                return next;
        }
        return nullptr;
    }
    static QString labelText(const UserFieldWidgets& widgets, int slot)
    {
        auto* label = qobject_cast<QLabel*>(widgets.caption(slot));
        // The window is never shown, so isVisible would be false for every label; isHidden tells
        // whether the label itself was hidden. A dash stands for a hidden caption or one that is
        // not a label.
        return label && !label->isHidden() ? label->text() : QString("-");
    }

    std::unique_ptr<QWidget> window;
    // Plain pointers, owned by the window; not to be used once it is reset.
    TKXQuery* query = nullptr;
    TKXDataSource* source = nullptr;
};

TEST_P(RoomFieldControlsTest, EditorMakesBoundEditsAndComboEditsUnderTheirLabels)
{
    const UserFieldWidgets widgets = build(LayoutMode::Editor);
    // All 21 slots get a caption, though only six are defined; the unused ones are hidden, as slot
    // 3 shows below.
    EXPECT_EQ(widgets.captions.size(), 21);
    EXPECT_EQ(labelText(widgets, 1), "房号");
    EXPECT_EQ(labelText(widgets, 3), "-");
    EXPECT_EQ(labelText(widgets, 4), "物业类型");
    EXPECT_EQ(labelText(widgets, 6), "合同起日");
    EXPECT_EQ(widgets.caption(4)->objectName(), "Label4");

    auto* number = as<TKXDBEdit>(widgets, "KXDBEdit41");
    auto* name = as<TKXDBEdit>(widgets, "KXDBEdit_CLIENT_NAME");
    auto* picked = as<TKXDBComboEdit>(widgets, "KXDBComboEdit_ROOM_TEXT_FIELD1");
    auto* area = as<TKXDBEdit>(widgets, "KXDBEdit_ROOM_BUILD_AREA");
    auto* date = as<TKXDBComboEdit>(widgets, "KXDBComboEdit_ROOM_DATE_FIELD1");
    auto* note = as<TKXDBEdit>(widgets, "KXDBEdit_ROOM_TEXT_NOTE");
    // ROOM_TEXT_FIELD1 has two widgets, one for typing and one for picking. Its find type DT
    // brings up the combo edit and leaves this one in reserve.
    auto* typedTwin = as<TKXDBEdit>(widgets, "KXDBEdit_ROOM_TEXT_FIELD1");
    ASSERT_TRUE(number && name && picked && area && date && note && typedTwin);

    // Bound to the window's source: the room's values show.
    EXPECT_EQ(number->DataField(), "ROOM_ID");
    EXPECT_EQ(number->DataSource(), source);
    EXPECT_EQ(number->text(), "101");
    EXPECT_EQ(name->text(), "张三");
    EXPECT_EQ(picked->DataField(), "ROOM_TEXT_FIELD1");
    EXPECT_EQ(picked->text(), "住宅");
    EXPECT_EQ(note->text(), "朝南");
    EXPECT_EQ(date->DataField(), "ROOM_DATE_FIELD1");
    EXPECT_EQ(date->EditType(), etDate);
    EXPECT_EQ(area->EditType(), etFloat);
    for (QWidget* w : {static_cast<QWidget*>(number), static_cast<QWidget*>(picked), static_cast<QWidget*>(date)})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(picked->ReadOnly());
    EXPECT_FALSE(number->ReadOnly());
    // Slot 4 ends row 1 at y 10. With rows 20 apart, row 2 is at 30 and the note follows at 50.
    EXPECT_EQ(picked->geometry(), QRect(666, 10, 135, 20));
    // The note comes up under row 2.
    EXPECT_EQ(note->geometry(), QRect(63, 50, 738, 20));
    EXPECT_EQ(widgets.caption(21)->geometry().top(), 54);

    // The typed twin of the picked text is out of sight and bound to nothing.
    EXPECT_TRUE(typedTwin->isHidden());
    EXPECT_TRUE(typedTwin->DataField().isEmpty());

    // Tab order follows the slots, the note last.
    EXPECT_EQ(nextControl(widgets, number), name);
    EXPECT_EQ(nextControl(widgets, name), picked);
    EXPECT_EQ(nextControl(widgets, picked), area);
    EXPECT_EQ(nextControl(widgets, area), date);
    EXPECT_EQ(nextControl(widgets, date), note);
}

TEST_P(RoomFieldControlsTest, CardShowsEveryFieldInAReadOnlyEdit)
{
    const UserFieldWidgets widgets = build(LayoutMode::Card);
    // The name still says combo edit, but the class is a plain edit: names stay the same across
    // modes, so look at the class and not at the name.
    auto* picked = as<TKXDBEdit>(widgets, "KXDBComboEdit_ROOM_TEXT_FIELD1");
    auto* date = as<TKXDBEdit>(widgets, "KXDBComboEdit_ROOM_DATE_FIELD1");
    ASSERT_TRUE(picked && date);
    EXPECT_EQ(picked->DataField(), "ROOM_TEXT_FIELD1");
    EXPECT_EQ(picked->text(), "住宅");
    EXPECT_EQ(date->EditType(), etDate);
    // Covers the whole controls list, hidden widgets included, so nothing on a card can be typed
    // into.
    for (QWidget* w : widgets.controls) {
        auto* edit = qobject_cast<TKXDBEdit*>(w);
        ASSERT_NE(edit, nullptr) << w->objectName().toStdString();
        EXPECT_TRUE(edit->ReadOnly()) << w->objectName().toStdString();
    }
    EXPECT_EQ(labelText(widgets, 4), "物业类型");
}

TEST_P(RoomFieldControlsTest, DesignerPreviewsAreUnboundBesideTheSlotButtons)
{
    const UserFieldWidgets widgets = build(LayoutMode::Designer);
    // In this mode the caption is a button, and a free slot keeps a visible one, where the editor
    // hides its label.
    auto* button = qobject_cast<QToolButton*>(widgets.caption(3));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "SpeedButton3");
    EXPECT_EQ(button->text(), "未定义");
    EXPECT_FALSE(button->isHidden());
    EXPECT_EQ(qobject_cast<QToolButton*>(widgets.caption(5))->text(), "建筑面积");

    auto* picked = as<TKXDBComboEdit>(widgets, "KXDBComboEdit_ROOM_TEXT_FIELD1");
    auto* number = as<TKXDBEdit>(widgets, "KXDBEdit41");
    ASSERT_TRUE(picked && number);
    // Two pixels further right than in the editor, 668 against 666, with the same size.
    EXPECT_EQ(picked->geometry(), QRect(668, 10, 135, 20));
    EXPECT_TRUE(picked->DataField().isEmpty());
    EXPECT_EQ(picked->DataSource(), nullptr);
    EXPECT_FALSE(picked->ButtonEnabled());
    EXPECT_TRUE(picked->text().isEmpty());
    EXPECT_EQ(number->focusPolicy(), Qt::NoFocus);
}

TEST_P(RoomFieldControlsTest, ApplyingALaterLayoutMovesAndRebindsTheSameWidgets)
{
    const UserFieldWidgets widgets = build(LayoutMode::Editor);
    // Fetched before the change, to check afterwards that this very widget was hidden and unbound.
    QWidget* picked = widgets.control("KXDBComboEdit_ROOM_TEXT_FIELD1");
    // Changes two things at once: DT to T swaps the combo edit for its typed twin, and the field
    // moves from slot 4 to slot 9.
    exec("UPDATE SYS_ROOM_FIELD_TABLE SET FIELD_FIND_TYPE = 'T', FIELD_ORDER = 9 WHERE FIELD_NAME = 'ROOM_TEXT_FIELD1'");
    ApplyUserFieldLayout(LayOutRoomFields(LayoutMode::Editor), widgets, source);

    auto* typed = as<TKXDBEdit>(widgets, "KXDBEdit_ROOM_TEXT_FIELD1");
    ASSERT_NE(typed, nullptr);
    EXPECT_FALSE(typed->isHidden());
    // Slot 9 opens the row below slots 5 to 8, at y 50, where the note stood in the first layout.
    EXPECT_EQ(typed->geometry(), QRect(63, 50, 738, 20));
    // The twin was bound to nothing until now, so the room's value appears only if the layout
    // bound it to the source.
    EXPECT_EQ(typed->text(), "住宅");
    EXPECT_TRUE(picked->isHidden());
    EXPECT_TRUE(static_cast<TKXDBComboEdit*>(picked)->DataField().isEmpty());
    EXPECT_EQ(labelText(widgets, 4), "-");
    EXPECT_EQ(labelText(widgets, 9), "物业类型");
}

TENEMO_ON_EVERY_ENGINE(RoomFieldControlsTest);

}  // namespace
