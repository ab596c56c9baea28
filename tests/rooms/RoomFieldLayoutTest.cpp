/*
 * Checks how the stored room field definitions become a layout plan for the editor and for the
 * designer. Rows go into SYS_ROOM_FIELD_TABLE first; LayOutRoomFields then reads that table and
 * returns captions and controls with their slot, geometry, binding and tab position. The plan is a
 * result of the rows present at the call, so a test must define its rows before asking for it.
 * Slots 1 to 20 form a grid of four columns and five rows, and slot 21 is the note. The editor
 * binds and widens its controls, while the designer shows unbound previews of fixed width.
 */
#include "rooms/RoomKind.h"
#include "support/SchemaDatabase.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

// One definition to insert. In the plans below, find type T gives a typed box, DT a pick list and
// D a date box; a type that does not suit the column places nothing.
struct Row {
    QString name;
    QString caption;
    QString findType;
    QVariant order;  // null for a row without a slot
};

// The definitions the card writes into an empty table.
const QList<Row> kDefaultSet = {
    {"ROOM_ID", "房号", "T", 1},
    {"CLIENT_NAME", "租户名称", "T", 2},
    {"ROOM_TEXT_FIELD1", "物业类型", "DT", 4},
    {"ROOM_PUBLIC_AREA", "公摊面积", "T", 5},
    {"ROOM_INSIDE_AREA", "套内面积", "T", 6},
    {"ROOM_BUILD_AREA", "建筑面积", "T", 7},
    {"ROOM_TEXT_FIELD2", "租金", "DT", 8},
    {"ROOM_TEXT_FIELD3", "合同编号", "T", 9},
    {"ROOM_DATE_FIELD1", "合同起日", "D", 10},
    {"ROOM_DATE_FIELD2", "合同止日", "D", 11},
    {"ROOM_TEXT_FIELD4", "联系电话", "T", 12},
    {"ROOM_TEXT_FIELD11", "联系地址", "T", 13},
    {"ROOM_TEXT_NOTE", "备注", "T", 21},
};

// Shared by the edge cases that expect a visible note; a case without this row expects the note to
// be hidden and unbound.
const Row kNote = {"ROOM_TEXT_NOTE", "备注", "T", 21};

class RoomFieldLayoutTest : public SchemaDatabaseTest {
protected:
    // Adds to what the table already holds and deletes nothing, so a test can call it twice to
    // extend a set.
    void define(const QList<Row>& rows)
    {
        for (const Row& r : rows) {
            // A missing order is bound as a null of type Int instead of an untyped empty QVariant,
            // so the parameter still has a type.
            exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
                 "FIELD_ORDER) VALUES (?, ?, 'String', ?, ?)",
                 {r.name, r.caption, r.findType, r.order.isNull() ? QVariant(QMetaType(QMetaType::Int)) : r.order});
        }
    }
    // Throws when the name is unknown, so a misspelt control fails the test with its name instead
    // of dereferencing null. The reference points into `layout`, which must outlive it.
    static const UserFieldControlPlan& control(const LayoutPlan& layout, const QString& name)
    {
        const UserFieldControlPlan* c = layout.control(name);
        if (!c)
            throw std::runtime_error(("no control " + name).toStdString());
        return *c;
    }
    // A free slot gives a null QString, which compares equal to the "" used in the expected lists.
    static QString occupantName(const LayoutPlan& layout, int slot)
    {
        const UserFieldControlPlan* c = layout.occupant(slot);
        return c ? c->objectName : QString();
    }
    // The label captions still shown, "-" for a hidden one, slot 1 first.
    static QStringList shownCaptions(const LayoutPlan& layout)
    {
        QStringList texts;
        // A hidden caption keeps its place as "-", so index i always stands for slot i + 1.
        for (const UserFieldCaptionPlan& c : layout.captions)
            texts << (c.shown ? c.caption : "-");
        return texts;
    }
};

TEST_P(RoomFieldLayoutTest, DefaultSetLaysOutSlotBySlot)
{
    define(kDefaultSet);
    const LayoutPlan layout = LayOutRoomFields(LayoutMode::Editor);

    EXPECT_EQ(shownCaptions(layout),
              QStringList({"房号", "租户名称", "-", "物业类型", "公摊面积", "套内面积", "建筑面积", "租金", "合同编号",
                           "合同起日", "合同止日", "联系电话", "联系地址", "-", "-", "-", "-", "-", "-", "-", "备注"}));
    // The box for ROOM_ID is named KXDBEdit41 and does not follow the pattern of prefix plus
    // column name. The list ends at slot 13, the last one in use before the note.
    const QStringList occupants = {"KXDBEdit41",
                                   "KXDBEdit_CLIENT_NAME",
                                   "",
                                   "KXDBComboEdit_ROOM_TEXT_FIELD1",
                                   "KXDBEdit_ROOM_PUBLIC_AREA",
                                   "KXDBEdit_ROOM_INSIDE_AREA",
                                   "KXDBEdit_ROOM_BUILD_AREA",
                                   "KXDBComboEdit_ROOM_TEXT_FIELD2",
                                   "KXDBEdit_ROOM_TEXT_FIELD3",
                                   "KXDBComboEdit_ROOM_DATE_FIELD1",
                                   "KXDBComboEdit_ROOM_DATE_FIELD2",
                                   "KXDBEdit_ROOM_TEXT_FIELD4",
                                   "KXDBEdit_ROOM_TEXT_FIELD11"};
    for (int s = 1; s <= 20; ++s) {
        SCOPED_TRACE(s);
        // value() returns an empty string past the end of the list, so slots 14 to 20 are expected
        // to be free without being spelt out.
        EXPECT_EQ(occupantName(layout, s), occupants.value(s - 1));
        if (const UserFieldControlPlan* c = layout.occupant(s)) {
            EXPECT_TRUE(c->bound);
            // Columns are 201 apart and rows 20. Slot 6 is column 1 of row 1, counted from 0, so
            // it lies at 63 + 201 = 264 and 10 + 20 = 30.
            EXPECT_EQ(c->geometry.topLeft(), QPoint(63 + 201 * ((s - 1) % 4), 10 + 20 * ((s - 1) / 4)));
            // The tab position equals the slot number, except that slot 1 gets 0.
            EXPECT_EQ(c->tabOrder, s == 1 ? 0 : s);
            // Each label ends just left of its control, a little lower.
            const QRect label = layout.caption(s).geometry;
            // QRect::right() is left + width - 1, so the added 1 gives the true edge; the label
            // ends two pixels before the control.
            EXPECT_EQ(label.right() + 1, c->geometry.left() - 2);
            EXPECT_EQ(label.top(), c->geometry.top() + 4);
        }
    }

    // The name widens over empty slot 3 and the address over the empty rest of row 4; texts before
    // an occupied slot, in the last column, dates and areas keep their width.
    EXPECT_EQ(control(layout, "KXDBEdit_CLIENT_NAME").geometry.width(), 336);
    // One slot is 135 wide and each further slot adds 201. The name covers two slots, 135 + 201 =
    // 336; the address starts in the first column and covers four, 135 + 3 * 201 = 738.
    EXPECT_EQ(control(layout, "KXDBEdit_ROOM_TEXT_FIELD11").geometry.width(), 738);
    for (const QString name : {"KXDBEdit_ROOM_TEXT_FIELD3", "KXDBEdit_ROOM_TEXT_FIELD4",
                                "KXDBComboEdit_ROOM_TEXT_FIELD1", "KXDBComboEdit_ROOM_DATE_FIELD2",
                                "KXDBEdit_ROOM_BUILD_AREA", "KXDBEdit41"})
        EXPECT_EQ(control(layout, name).geometry.width(), 135) << name.toStdString();

    // Row 5 is empty, row 4 is not: the note comes up into row 5.
    const UserFieldControlPlan& note = control(layout, "KXDBEdit_ROOM_TEXT_NOTE");
    // The fifth row starts at 10 + 4 * 20 = 90, and the note takes the full width of four slots.
    // Its label sits 4 lower, at 94, like the labels of the grid.
    EXPECT_EQ(note.geometry, QRect(63, 90, 738, 20));
    EXPECT_EQ(layout.caption(21).geometry.top(), 94);
    EXPECT_TRUE(note.bound);
    EXPECT_EQ(note.tabOrder, 22);

    // The picked texts show their pick lists; their typed twins stay out of sight, unbound.
    for (const QString name : {"KXDBEdit_ROOM_TEXT_FIELD1", "KXDBEdit_ROOM_TEXT_FIELD2"}) {
        // Two controls exist for a text column, and the find type picks one. The other must stay
        // unbound, or two boxes would edit the same column.
        const UserFieldControlPlan& twin = control(layout, name);
        EXPECT_FALSE(twin.shown());
        EXPECT_FALSE(twin.bound);
        EXPECT_EQ(twin.geometry.top(), kParkedTop);
    }
    // Pool columns the design leaves out are neither shown nor bound.
    EXPECT_FALSE(control(layout, "KXDBEdit_ROOM_NUMBER_FIELD1").bound);
    EXPECT_FALSE(control(layout, "KXDBComboEdit_ROOM_DATE_FIELD3").shown());
}

// One content of the definition table and the plan expected from it. The name is used as a trace
// message, so a failure tells which case it came from.
struct EdgeCase {
    const char* name;
    QList<Row> rows;
    // control, slot, width; slot 0 for a control bound but out of sight, -1 for one unbound and out
    // of sight.
    QList<std::tuple<QString, int, int>> controls;
    // Must list every hidden label in ascending slot order, because the test compares the complete
    // list.
    QList<int> hiddenLabels;
    int noteTop;  // 0: the note is not shown
    // slot, the control on top and the slot's caption
    QList<std::tuple<int, QString, QString>> onTop = {};
};

// In the first case slot 6 is captioned "未定义" and counts as empty, so slot 5 widens over it to
// 738. The field in slot 6 is still placed and widens over two more slots, 135 + 2 * 201 = 537. A
// note top follows the row grid: 50 is the third row, 10 + 2 * 20, and 70 the fourth. In the last
// case slot 5 ends with a date on top, so the name beneath it keeps 135, while slot 9 ends with a
// text, which widens.
const QList<EdgeCase> kEdgeCases = {
    {"UndefinedCaptionCountsAsEmpty",
     {{"ROOM_ID", "房号", "T", 1}, {"ROOM_TEXT_FIELD5", "甲", "T", 5}, {"ROOM_TEXT_FIELD6", "未定义", "T", 6},
      {"ROOM_TEXT_FIELD9", "未定义", "T", 9}, kNote},
     {{"KXDBEdit_ROOM_TEXT_FIELD5", 5, 738}, {"KXDBEdit_ROOM_TEXT_FIELD6", 6, 537}, {"KXDBEdit_ROOM_TEXT_FIELD9", 9, 738}},
     {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
     // Row 3 holds only a field captioned "未定义", so the note comes under row 2.
     50},
    {"LastColumnDatesAndNumbersNeverWiden",
     {{"ROOM_TEXT_FIELD1", "甲", "T", 4}, {"ROOM_TEXT_FIELD2", "乙", "DT", 5}, {"ROOM_DATE_FIELD1", "丙", "D", 9},
      {"ROOM_NUMBER_FIELD1", "丁", "T", 13}, {"ROOM_BUILD_AREA", "戊", "T", 20}},
     {{"KXDBEdit_ROOM_TEXT_FIELD1", 4, 135}, {"KXDBComboEdit_ROOM_TEXT_FIELD2", 5, 738},
      {"KXDBComboEdit_ROOM_DATE_FIELD1", 9, 135}, {"KXDBEdit_ROOM_NUMBER_FIELD1", 13, 135},
      {"KXDBEdit_ROOM_BUILD_AREA", 20, 135}, {"KXDBEdit_ROOM_TEXT_NOTE", -1, 738}},
     {3, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 21},
     0},
    {"WrongInputMethodPlacesAndBindsNothing",
     {{"ROOM_DATE_FIELD1", "甲", "T", 5}, {"ROOM_NUMBER_FIELD1", "乙", "DT", 6}, {"ROOM_TEXT_FIELD1", "丙", "D", 7},
      {"ROOM_BUILD_AREA", "丁", "D", 8}, {"CLIENT_NAME", "戊", "DT", 9}, kNote},
     {{"KXDBComboEdit_ROOM_DATE_FIELD1", -1, 135}, {"KXDBEdit_ROOM_NUMBER_FIELD1", -1, 135},
      {"KXDBEdit_ROOM_TEXT_FIELD1", -1, 135}, {"KXDBComboEdit_ROOM_TEXT_FIELD1", -1, 135},
      {"KXDBEdit_ROOM_BUILD_AREA", -1, 135}},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
     // Labels 1 and 2 keep their design captions, so row 1 is in use and rows 2 and 3 are empty.
     30},
    {"SlotsOutsideTheRuleBindButShowNothing",
     {{"ROOM_TEXT_FIELD1", "甲", "T", 0}, {"ROOM_TEXT_FIELD2", "乙", "DT", 1}, {"ROOM_DATE_FIELD1", "丙", "D", 2},
      {"ROOM_NUMBER_FIELD1", "丁", "T", 21}, {"ROOM_TEXT_FIELD3", "戊", "T", QVariant()},
      {"ROOM_TEXT_FIELD4", "己", "T", 22}, {"CLIENT_NAME", "庚", "T", 0}, {"ROOM_ID", "辛", "T", 7},
      {"ROOM_TEXT_FIELD5", "壬", "T", 16}},
     {{"KXDBEdit_ROOM_TEXT_FIELD1", 0, 135}, {"KXDBComboEdit_ROOM_TEXT_FIELD2", 0, 135},
      {"KXDBComboEdit_ROOM_DATE_FIELD1", 0, 135}, {"KXDBEdit_ROOM_NUMBER_FIELD1", 0, 135},
      {"KXDBEdit_ROOM_TEXT_FIELD3", 0, 135}, {"KXDBEdit_ROOM_TEXT_FIELD4", 0, 135},
      // The number and the name stay in their designed slots.
      {"KXDBEdit41", 1, 135}, {"KXDBEdit_CLIENT_NAME", 2, 135}, {"KXDBEdit_ROOM_TEXT_FIELD5", 16, 135}},
     {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20, 21},
     0},
    {"NoteComesUnderTheLastRowInUseAboveAGap",
     {{"ROOM_TEXT_FIELD1", "甲", "T", 9}, {"ROOM_TEXT_FIELD2", "乙", "T", 17}, kNote},
     {{"KXDBEdit_ROOM_TEXT_FIELD1", 9, 738}, {"KXDBEdit_ROOM_TEXT_FIELD2", 17, 738}},
     {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20},
     // Row 5 is in use, row 4 empty under row 3: the note goes into row 4, above row 5's field.
     70},
    {"LaterRowInASlotLiesOnTopAndDecidesTheWidening",
     // Rows of one slot come in FIELD_NAME order: the name before the date, the date before the text.
     {{"CLIENT_NAME", "甲", "T", 5}, {"ROOM_DATE_FIELD1", "乙", "D", 5}, {"ROOM_DATE_FIELD2", "丙", "D", 9},
      {"ROOM_TEXT_FIELD1", "丁", "T", 9}},
     {{"KXDBEdit_CLIENT_NAME", 5, 135}, {"KXDBComboEdit_ROOM_DATE_FIELD1", 5, 135},
      {"KXDBComboEdit_ROOM_DATE_FIELD2", 9, 135}, {"KXDBEdit_ROOM_TEXT_FIELD1", 9, 738}},
     {3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21},
     0,
     {{5, "KXDBComboEdit_ROOM_DATE_FIELD1", "乙"}, {9, "KXDBEdit_ROOM_TEXT_FIELD1", "丁"}}},
};

// Gives the table of cases a suite of its own. GoogleTest does not hand the base suite's tests
// down to it, so those do not run a second time.
class RoomFieldEdgeCaseTest : public RoomFieldLayoutTest {};

}  // namespace

TEST_P(RoomFieldEdgeCaseTest, EdgeCases)
{
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        // The cases share one database within the test, so rows left from the case before would
        // take slots in this plan.
        exec("DELETE FROM SYS_ROOM_FIELD_TABLE");
        define(c.rows);
        const LayoutPlan layout = LayOutRoomFields(LayoutMode::Editor);
        for (const auto& [name, slot, width] : c.controls) {
            SCOPED_TRACE(name.toStdString());
            const UserFieldControlPlan& plan = control(layout, name);
            // Slot and binding are read from one number: 5 means slot 5 and bound, 0 means slot 0
            // and bound, and -1 means slot 0 and unbound. The max() maps -1 to the slot 0 that the
            // plan reports.
            EXPECT_EQ(plan.slot, std::max(slot, 0));
            EXPECT_EQ(plan.bound, slot >= 0);
            EXPECT_EQ(plan.geometry.width(), width);
            // Controls without a slot of their own are moved to the parked position, which keeps
            // them out of sight.
            if (slot <= 0) {
                EXPECT_EQ(plan.geometry.top(), kParkedTop);
            }
        }
        QList<int> hidden;
        for (const UserFieldCaptionPlan& caption : layout.captions) {
            if (!caption.shown)
                hidden << caption.slot;
        }
        EXPECT_EQ(hidden, c.hiddenLabels);
        const UserFieldControlPlan& note = control(layout, "KXDBEdit_ROOM_TEXT_NOTE");
        // A hidden note is turned into 0, the value the cases use for it. No visible row can be
        // mistaken for that, since the first row starts at 10.
        EXPECT_EQ(note.shown() ? note.geometry.top() : 0, c.noteTop);
        if (c.noteTop) {
            EXPECT_EQ(layout.caption(21).geometry.top(), c.noteTop + 4);
        }
        // When two rows claim a slot, both controls keep it, but occupant() and the caption follow
        // the later row.
        for (const auto& [slot, name, caption] : c.onTop) {
            EXPECT_EQ(occupantName(layout, slot), name);
            EXPECT_EQ(layout.caption(slot).caption, caption);
        }
    }
}

TEST_P(RoomFieldLayoutTest, EmptyTableGivesTheNeutralCaptionsAndTheNoteUnderRowOne)
{
    const LayoutPlan layout = LayOutRoomFields(LayoutMode::Editor);
    // Starts with 21 hidden captions and then fills in the three that remain; index 20 is slot 21.
    QStringList expected(21, "-");
    expected[0] = "资料编号";
    expected[1] = "资料名称";
    expected[20] = "备注";
    EXPECT_EQ(shownCaptions(layout), expected);
    const UserFieldControlPlan& note = control(layout, "KXDBEdit_ROOM_TEXT_NOTE");
    // The captions of slots 1 and 2 keep the first row in use, so the note moves up to the second
    // row, 10 + 20 = 30.
    EXPECT_EQ(note.geometry, QRect(63, 30, 738, 20));
    EXPECT_TRUE(note.bound);
    // The tab position of the note depends on the design: it is 21 here and 22 with the default
    // set.
    EXPECT_EQ(note.tabOrder, 21);
    // The number and name boxes under their captions keep what is typed into them.
    for (const QString name : {"KXDBEdit41", "KXDBEdit_CLIENT_NAME"}) {
        EXPECT_TRUE(control(layout, name).bound) << name.toStdString();
        EXPECT_TRUE(control(layout, name).shown()) << name.toStdString();
    }
}

TEST_P(RoomFieldLayoutTest, RowsNamingUnknownColumnsAreSkipped)
{
    // The second name holds a real column followed by SQL text, and the third is the name of a
    // table. Neither matches a column as a whole, so both rows must be dropped.
    define({{"NO_SUCH_COLUMN", "甲", "T", 5},
            {"ROOM_TEXT_FIELD1 FROM X --", "乙", "T", 6},
            {"KX_ROOM_TABLE", "丙", "T", 7},
            {"ROOM_TEXT_FIELD3", "丁", "T", 8},
            // A real column of the record table outside the pool is kept but places nothing.
            {"ROOM_ADD", "戊", "T", 9}});
    QStringList names;
    for (const UserFieldDefinition& d : ReadUserFieldDefinitions(RoomKind()))
        names << d.fieldName;
    EXPECT_EQ(names, QStringList({"ROOM_TEXT_FIELD3", "ROOM_ADD"}));

    const LayoutPlan layout = LayOutRoomFields(LayoutMode::Editor);
    for (int s : {5, 6, 7, 9}) {
        EXPECT_EQ(layout.occupant(s), nullptr) << s;
        EXPECT_FALSE(layout.caption(s).shown) << s;
    }
    // The good row among the dropped ones is still placed, so an unknown name does not stop the
    // reading of the rest.
    EXPECT_EQ(occupantName(layout, 8), "KXDBEdit_ROOM_TEXT_FIELD3");
}

TEST_P(RoomFieldLayoutTest, DesignerPlacesPreviewsUnboundAtItsOwnColumns)
{
    define(kDefaultSet);
    // Joins the default set. In the editor a field with this caption counts as empty when others
    // widen; the designer still shows its preview in slot 14.
    define({{"ROOM_TEXT_FIELD5", "未定义", "T", 14}});
    const LayoutPlan layout = LayOutRoomFields(LayoutMode::Designer);

    // Buttons caption their slots and are never hidden; the designer runs no tidy pass.
    EXPECT_EQ(shownCaptions(layout),
              QStringList({"房号", "租户名称", "未定义", "物业类型", "公摊面积", "套内面积", "建筑面积", "租金", "合同编号",
                           "合同起日", "合同止日", "联系电话", "联系地址", "未定义", "未定义", "未定义", "未定义",
                           "未定义", "未定义", "未定义", "备注"}));
    // In the designer the captions are buttons, and each is found by this name with its slot
    // number.
    EXPECT_EQ(layout.caption(1).objectName, "SpeedButton1");
    EXPECT_EQ(layout.caption(1).geometry, QRect(0, 10, 65, 20));
    EXPECT_EQ(layout.caption(8).geometry, QRect(600, 30, 70, 20));
    EXPECT_EQ(layout.caption(21).geometry, QRect(0, 110, 65, 20));

    // The designer's columns are not evenly spaced: the steps are 201, 202 and 202. Slot 3
    // therefore starts at 466 here and at 465 in the editor, which is why the positions are listed
    // instead of computed.
    const int lefts[4] = {63, 264, 466, 668};
    for (int s = 1; s <= 20; ++s) {
        SCOPED_TRACE(s);
        const UserFieldControlPlan* c = layout.occupant(s);
        // The default set leaves slot 3 free, and the row added above is the last before the note,
        // so these slots have no preview.
        if (s == 3 || s > 14) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        // The width stays 135 even beside an empty slot. The name in slot 2 is 336 wide in the
        // editor but is not widened here.
        EXPECT_EQ(c->geometry, QRect(lefts[(s - 1) % 4], 10 + 20 * ((s - 1) / 4), 135, 20));
        // A preview only shows where a field will lie, so it holds no data, takes no input and is
        // left out of the tab order.
        EXPECT_FALSE(c->bound);
        EXPECT_FALSE(c->tabStop);
        EXPECT_TRUE(c->readOnly);
    }
    EXPECT_EQ(occupantName(layout, 14), "KXDBEdit_ROOM_TEXT_FIELD5");
    const UserFieldControlPlan& note = control(layout, "KXDBEdit_ROOM_TEXT_NOTE");
    EXPECT_EQ(note.geometry.topLeft(), QPoint(63, 109));
    EXPECT_FALSE(note.bound);
    // This column has find type DT, so its pick list is the preview and its typed box is parked,
    // as in the editor.
    EXPECT_EQ(control(layout, "KXDBEdit_ROOM_TEXT_FIELD1").geometry.top(), kParkedTop);
}

TEST_P(RoomFieldLayoutTest, DesignerLeavesTheNameInItsSlotAndShowsUnplacedCaptions)
{
    // The stored orders 6, 9 and 3 are not followed for these three columns: their captions appear
    // at 2, 1 and 21.
    define({{"CLIENT_NAME", "住户", "T", 6}, {"ROOM_ID", "编号", "T", 9}, {"ROOM_TEXT_NOTE", "说明", "DT", 3}});
    const LayoutPlan layout = LayOutRoomFields(LayoutMode::Designer);
    EXPECT_EQ(layout.caption(1).caption, "编号");
    EXPECT_EQ(layout.caption(2).caption, "住户");
    EXPECT_EQ(layout.caption(21).caption, "说明");
    // The slots that the rows asked for stay undefined, so no caption turns up twice.
    for (int s : {3, 6, 9})
        EXPECT_EQ(layout.caption(s).caption, "未定义") << s;
    EXPECT_EQ(control(layout, "KXDBEdit_CLIENT_NAME").slot, 2);
    EXPECT_EQ(control(layout, "KXDBEdit41").slot, 1);
    // Only a typed note is placed as a preview.
    EXPECT_FALSE(control(layout, "KXDBEdit_ROOM_TEXT_NOTE").shown());
}

// TEST_P bodies run only for suites that are instantiated, and the derived suite counts as a
// separate one, so each needs its own line.
TENEMO_ON_EVERY_ENGINE(RoomFieldLayoutTest);
TENEMO_ON_EVERY_ENGINE(RoomFieldEdgeCaseTest);
