// The slot layout of both grid classes, as plain data: the rooms (21 slots) and the repairs (33
// slots, with date-and-time pairs) laid out for the editor and the designer.
#include "households/HouseholdKind.h"
#include "repairs/RepairKind.h"
#include "component/kind/LayoutPlan.h"
#include "rooms/RoomKind.h"

#include <QMap>
#include <QRect>
#include <gtest/gtest.h>

namespace {

// The four parts of a field definition that these cases vary. The order is text, as in the
// definition itself, so a case can hold "2.5" or an empty order.
struct Row {
    QString name;
    QString caption;
    QString findType;
    QString order;
};

// A control's expected rect; Top 1000 means parked out of sight.
struct Placed {
    QString control;
    // Left, top, width and height, in that sequence.
    QRect rect;
};

// The rooms and the households have 21 slots, the repairs 33.
enum class Grid { Rooms, Repairs, Households };

// One design and what the layout must make of it. The expectations are partial: a control or slot
// that a case does not name goes unchecked, so a case can stay with the rule it is about.
struct PlacementCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    Grid grid;
    LayoutMode mode;
    // The sequence matters: of two rows naming the same slot, the later one wins.
    QList<Row> rows;
    QList<Placed> controls;
    // Caption per slot as shown; "-" for a hidden caption. Slots not named are not checked.
    QMap<int, QString> captions;
    // Controls the layout must not make at all.
    QStringList absent = {};
};

// Found by GoogleTest through the parameter's type. Without it a failure would print the case as
// raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// Anything that is neither Rooms nor Repairs gives the households, so a new grid needs its own
// branch here.
const KindSpec& kindOf(Grid grid)
{
    return grid == Grid::Rooms ? RoomKind() : grid == Grid::Repairs ? RepairKind() : HouseholdKind();
}

// Parked controls keep the left edge of the first column. The width is that of a plain box; the
// note is parked at its full width, 738 in the editor and 740 in the designer.
QRect parked(int width = 135) { return {63, 1000, width, 20}; }

// Keeps only the parts a Row has. The test builds definitions from them again, so the other
// members of a default design do not reach the layout in these cases.
QList<Row> rowsOf(const QList<UserFieldDefinition>& design)
{
    QList<Row> rows;
    for (const UserFieldDefinition& d : design)
        rows << Row{d.fieldName, d.displayName, d.findType, d.order};
    return rows;
}

// The rooms' 5.106 set: the areas stand in slots 5 to 7 in reverse of the default design.
const QList<Row> kRoomWorkedSet = {
    {"ROOM_ID", "房号", "T", "1"},           {"CLIENT_NAME", "租户名称", "T", "2"},
    {"ROOM_TEXT_FIELD1", "物业类型", "DT", "4"}, {"ROOM_PUBLIC_AREA", "公摊面积", "T", "5"},
    {"ROOM_INSIDE_AREA", "套内面积", "T", "6"},  {"ROOM_BUILD_AREA", "建筑面积", "T", "7"},
    {"ROOM_TEXT_FIELD2", "租金", "DT", "8"},     {"ROOM_TEXT_FIELD3", "合同编号", "T", "9"},
    {"ROOM_DATE_FIELD1", "合同起日", "D", "10"}, {"ROOM_DATE_FIELD2", "合同止日", "D", "11"},
    {"ROOM_TEXT_FIELD4", "联系电话", "T", "12"}, {"ROOM_TEXT_FIELD11", "联系地址", "T", "13"},
    {"ROOM_TEXT_NOTE", "备注", "T", "21"},
};

// Marks the slots of each range as having no visible caption, both ends included: {{3, 3}, {14,
// 20}} gives slot 3 and slots 14 to 20, eight entries in all.
QMap<int, QString> hidden(std::initializer_list<std::pair<int, int>> ranges)
{
    QMap<int, QString> m;
    for (const auto& [from, to] : ranges)
        for (int s = from; s <= to; ++s)
            m[s] = "-";
    return m;
}

// Adds captions to a map, replacing what a slot already has. The map is taken by value, so the
// result of hidden() can be passed straight in and built upon.
QMap<int, QString> with(QMap<int, QString> m, std::initializer_list<std::pair<int, QString>> more)
{
    for (const auto& [slot, text] : more)
        m[slot] = text;
    return m;
}

// The number and note rows shared by several repair cases. They stand above the table because it
// copies them while it is being initialised, and objects in one source file are initialised from
// top to bottom.
const Row kRepairNumber = {"DEMAND_ID", "报修编号", "T", "1"};
const Row kRepairNote = {"DEMAND_TEXT_NOTE", "备注", "T", "33"};

// In the editor four columns start at 63, 264, 465 and 666, and rows lie 20 apart from top 10.
// Slot 30 is thus in row 8, column 2: left 264, top 10 + 7 * 20 = 150. A text that widens takes
// the empty slots to its right, up to the edge at 801: from slot 30 over 31 and 32 that gives 801
// - 264 = 537, and from the first column 738. With slot 4 in use, the rooms' name in slot 2 stops
// at 600, hence 336.
const PlacementCase kCases[] = {
    {"RoomsWorkedSet", Grid::Rooms, LayoutMode::Editor, kRoomWorkedSet,
     {{"KXDBEdit_CLIENT_NAME", {264, 10, 336, 20}},
      {"KXDBComboEdit_ROOM_TEXT_FIELD1", {666, 10, 135, 20}},
      {"KXDBEdit_ROOM_TEXT_FIELD1", parked()},
      {"KXDBEdit_ROOM_PUBLIC_AREA", {63, 30, 135, 20}},
      {"KXDBEdit_ROOM_TEXT_FIELD11", {63, 70, 738, 20}},
      {"KXDBEdit_ROOM_TEXT_NOTE", {63, 90, 738, 20}}},
     with(hidden({{3, 3}, {14, 20}}), {{1, "房号"}, {13, "联系地址"}, {21, "备注"}})},
    {"RoomsDefaultDesignIsTheRentalSet", Grid::Rooms, LayoutMode::Editor, rowsOf(RoomKind().defaultDesign),
     {{"KXDBEdit_ROOM_BUILD_AREA", {63, 30, 135, 20}}, {"KXDBEdit_ROOM_PUBLIC_AREA", {465, 30, 135, 20}}},
     {{5, "建筑面积"}, {7, "公摊面积"}}},
    {"RepairsWorkedDefault", Grid::Repairs, LayoutMode::Editor, rowsOf(RepairKind().defaultDesign),
     {{"KXDBComboEdit_DEMAND_DATE", {264, 10, 96, 20}},
      {"KXDBEdit_DEMAND_TIME", {360, 10, 39, 20}},
      {"KXDBComboEdit_TRANSACT_DATE", {465, 10, 96, 20}},
      {"KXDBEdit_TRANSACT_TIME", {561, 10, 39, 20}},
      {"KXDBComboEdit_DEMAND_TEXT_FIELD1", {666, 10, 135, 20}},
      {"KXDBComboEdit_DEMAND_TEXT_FIELD11", {63, 30, 738, 20}},
      {"KXDBComboEdit_DEMAND_TEXT_FIELD12", {63, 50, 738, 20}},
      {"KXDBEdit_DEMAND_TEXT_FIELD11", parked()},
      {"KXDBEdit_DEMAND_NUMBER_FIELD1", {63, 70, 135, 20}},
      {"KXDBEdit_DEMAND_NUMBER_FIELD2", {264, 70, 135, 20}},
      {"KXDBEdit_DEMAND_NUMBER_FIELD3", {465, 70, 135, 20}},
      {"KXDBEdit_DEMAND_TEXT_NOTE", {63, 90, 738, 20}}},
     with(hidden({{6, 8}, {10, 12}, {16, 32}}), {{1, "报修编号"}, {2, "报修时间"}, {5, "保修内容"}, {33, "备注"}})},
    {"RepairsPairInSlotSeven", Grid::Repairs, LayoutMode::Editor, {{"TRANSACT_DATE_TIME", "完工时间", "D", "7"}},
     {{"KXDBComboEdit_TRANSACT_DATE", {465, 30, 96, 20}}, {"KXDBEdit_TRANSACT_TIME", {561, 30, 39, 20}}},
     {{7, "完工时间"}}},
    {"RepairsDateFieldsKeepTheirOwnStem", Grid::Repairs, LayoutMode::Editor,
     {{"DEMAND_DATE_FIELD2", "回访日期", "D", "6"}}, {{"KXDBComboEditDEMAND_DATE_FIELD2", {264, 30, 135, 20}}},
     {{6, "回访日期"}}},
    // Free slots are the non-fixed ones: a number naming slot 1 stays away and leaves its caption.
    {"NumberNamingSlotOneIsNotPlaced", Grid::Repairs, LayoutMode::Editor,
     {kRepairNumber, {"DEMAND_NUMBER_FIELD1", "费用", "T", "1"}},
     {{"KXDBEdit_DEMAND_NUMBER_FIELD1", parked()}, {"KXDBEdit41", {63, 10, 135, 20}}},
     {{1, "报修编号"}}},
    {"FractionsZeroNoteSlotAndEmptyOrdersPlaceNothing", Grid::Repairs, LayoutMode::Editor,
     {{"DEMAND_TEXT_FIELD1", "甲", "T", "2.5"},
      {"DEMAND_TEXT_FIELD2", "乙", "T", "0"},
      {"DEMAND_TEXT_FIELD3", "丙", "DT", "33"},
      {"DEMAND_DATE_FIELD1", "丁", "D", ""},
      {"DEMAND_NUMBER_FIELD1", "戊", "T", "34"}},
     {{"KXDBEdit_DEMAND_TEXT_FIELD1", parked()},
      {"KXDBEdit_DEMAND_TEXT_FIELD2", parked()},
      {"KXDBComboEdit_DEMAND_TEXT_FIELD3", parked()},
      {"KXDBComboEditDEMAND_DATE_FIELD1", parked()},
      {"KXDBEdit_DEMAND_NUMBER_FIELD1", parked()},
      {"KXDBEdit_DEMAND_TEXT_NOTE", parked(738)}},
     with(hidden({{2, 33}}), {{1, "档案编号"}})},
    {"WrongFindTypesPlaceNothing", Grid::Rooms, LayoutMode::Editor,
     {{"ROOM_DATE_FIELD1", "甲", "T", "5"}, {"ROOM_NUMBER_FIELD1", "乙", "DT", "6"}, {"ROOM_TEXT_FIELD1", "丙", "D", "7"},
      {"ROOM_TEXT_FIELD2", "丁", "dt", "8"}},
     {{"KXDBComboEdit_ROOM_DATE_FIELD1", parked()},
      {"KXDBEdit_ROOM_NUMBER_FIELD1", parked()},
      {"KXDBEdit_ROOM_TEXT_FIELD1", parked()},
      {"KXDBComboEdit_ROOM_TEXT_FIELD2", parked()}},
     hidden({{5, 8}})},
    // The later row in a slot lies on top and decides its caption and whether it widens.
    {"LaterRowInASlotWinsOverAText", Grid::Rooms, LayoutMode::Editor,
     {{"ROOM_TEXT_FIELD1", "甲", "T", "5"}, {"ROOM_DATE_FIELD1", "乙", "D", "5"}},
     {{"KXDBEdit_ROOM_TEXT_FIELD1", {63, 30, 135, 20}}, {"KXDBComboEdit_ROOM_DATE_FIELD1", {63, 30, 135, 20}}},
     {{5, "乙"}}},
    {"LaterTextInASlotWidens", Grid::Rooms, LayoutMode::Editor,
     {{"ROOM_DATE_FIELD1", "乙", "D", "5"}, {"ROOM_TEXT_FIELD1", "甲", "T", "5"}},
     {{"KXDBEdit_ROOM_TEXT_FIELD1", {63, 30, 738, 20}}}, {{5, "甲"}}},
    // A field captioned "未定义" counts as empty: hidden, widened over.
    {"UndefinedCaptionCountsAsEmpty", Grid::Rooms, LayoutMode::Editor,
     {{"ROOM_TEXT_FIELD1", "甲", "T", "5"}, {"ROOM_TEXT_FIELD2", "未定义", "T", "6"}},
     {{"KXDBEdit_ROOM_TEXT_FIELD1", {63, 30, 738, 20}}}, {{5, "甲"}, {6, "-"}}},
    {"LastColumnNeverWidensAndSlotThirtyWidensTwice", Grid::Repairs, LayoutMode::Editor,
     {{"DEMAND_TEXT_FIELD1", "甲", "T", "8"}, {"DEMAND_TEXT_FIELD2", "乙", "DT", "30"}},
     {{"KXDBEdit_DEMAND_TEXT_FIELD1", {666, 30, 135, 20}}, {"KXDBComboEdit_DEMAND_TEXT_FIELD2", {264, 150, 537, 20}}},
     {}},
    {"DatesAndNumbersNeverWiden", Grid::Rooms, LayoutMode::Editor,
     {{"ROOM_DATE_FIELD1", "甲", "D", "5"}, {"ROOM_NUMBER_FIELD1", "乙", "T", "9"}},
     {{"KXDBComboEdit_ROOM_DATE_FIELD1", {63, 30, 135, 20}}, {"KXDBEdit_ROOM_NUMBER_FIELD1", {63, 50, 135, 20}}}, {}},
    // The note: into the first empty row under a used one, counted from the bottom, even between
    // used rows; under row 1 when rows 1 and 2 are empty; never when it is not designed.
    {"NoteGoesIntoAGapBetweenUsedRows", Grid::Repairs, LayoutMode::Editor,
     {kRepairNumber,
      {"DEMAND_TEXT_FIELD1", "甲", "T", "5"},
      {"DEMAND_TEXT_FIELD2", "乙", "T", "9"},
      {"DEMAND_TEXT_FIELD3", "丙", "T", "13"},
      {"DEMAND_TEXT_FIELD4", "丁", "T", "17"},
      {"DEMAND_TEXT_FIELD5", "戊", "T", "21"},
      {"DEMAND_TEXT_FIELD6", "己", "T", "29"},
      kRepairNote},
     {{"KXDBEdit_DEMAND_TEXT_NOTE", {63, 130, 738, 20}}, {"KXDBEdit_DEMAND_TEXT_FIELD6", {63, 150, 738, 20}}},
     {{33, "备注"}}},
    {"NoteUnderTwoUsedRows", Grid::Repairs, LayoutMode::Editor,
     {kRepairNumber, {"DEMAND_TEXT_FIELD1", "甲", "T", "6"}, kRepairNote},
     {{"KXDBEdit_DEMAND_TEXT_NOTE", {63, 50, 738, 20}}}, {}},
    {"NoteUnderRowOneWhenOnlyTheNumberIsDesigned", Grid::Repairs, LayoutMode::Editor, {kRepairNumber, kRepairNote},
     {{"KXDBEdit_DEMAND_TEXT_NOTE", {63, 30, 738, 20}}}, {{33, "备注"}}},
    {"NoteNamedUnderAnyOrderStaysTheNote", Grid::Repairs, LayoutMode::Editor,
     {kRepairNumber, {"DEMAND_TEXT_NOTE", "说明", "T", "12"}}, {{"KXDBEdit_DEMAND_TEXT_NOTE", {63, 30, 738, 20}}},
     {{12, "-"}, {33, "说明"}}},
    {"UndesignedNoteNeverMoves", Grid::Repairs, LayoutMode::Editor, {kRepairNumber},
     {{"KXDBEdit_DEMAND_TEXT_NOTE", parked(738)}}, {{33, "-"}}},
    {"RoomsEmptyDesign", Grid::Rooms, LayoutMode::Editor, {},
     {{"KXDBEdit41", {63, 10, 135, 20}}, {"KXDBEdit_CLIENT_NAME", {264, 10, 135, 20}},
      {"KXDBEdit_ROOM_TEXT_NOTE", {63, 30, 738, 20}}},
     with(hidden({{3, 20}}), {{1, "资料编号"}, {2, "资料名称"}, {21, "备注"}})},
    {"RepairsEmptyDesign", Grid::Repairs, LayoutMode::Editor, {},
     {{"KXDBEdit41", {63, 10, 135, 20}}, {"KXDBEdit_DEMAND_TEXT_NOTE", parked(738)}},
     with(hidden({{2, 33}}), {{1, "档案编号"}})},

    // The households' own note chain: the last of rows 5, 4, 3 and rows 2-3 that is empty takes
    // the note, and nothing widens. The rooms' rule puts the same rows' note under the lowest row.
    {"HouseholdsDefaultSet", Grid::Households, LayoutMode::Editor, rowsOf(HouseholdKind().defaultDesign),
     {{"KXDBEdit41", {63, 10, 135, 20}}, {"KXDBComboEdit_FAMILY_TEXT_FIELD1", {264, 10, 135, 20}},
      {"KXDBEdit_FAMILY_TEXT_FIELD1", parked()}, {"KXDBComboEdit_FAMILY_DATE_FIELD1", {465, 10, 135, 20}},
      {"KXDBComboEdit_FAMILY_TEXT_FIELD2", {666, 10, 135, 20}}, {"KXDBEdit_FAMILY_TEXT_FIELD5", {465, 30, 135, 20}},
      {"KXDBComboEdit_FAMILY_TEXT_FIELD5", parked()}, {"KXDBEdit_FAMILY_TEXT_FIELD13", {63, 50, 738, 20}}},
     with(hidden({{8, 20}}), {{1, "成员名称"}, {2, "性别"}, {4, "与户主关系"}, {7, "联系电话"}, {21, "备注"}})},
    // No rows: the name under "姓名" and the note under "备注", moved up under the first row.
    {"HouseholdsEmptyDesign", Grid::Households, LayoutMode::Editor, {},
     {{"KXDBEdit41", {63, 10, 135, 20}}, {"KXDBEdit_FAMILY_TEXT_FIELD13", {63, 30, 738, 20}}},
     with(hidden({{2, 20}}), {{1, "姓名"}, {21, "备注"}})},
    {"HouseholdsNoteTakesTheTopmostEmptyRun", Grid::Households, LayoutMode::Editor,
     {{"FAMILY_NAME", "成员名称", "T", "1"}, {"FAMILY_TEXT_FIELD4", "身份证号", "T", "2"},
      {"FAMILY_TEXT_FIELD5", "联系电话", "T", "13"}, {"FAMILY_TEXT_FIELD13", "备注", "T", "21"}},
     {{"KXDBEdit_FAMILY_TEXT_FIELD4", {264, 10, 135, 20}}, {"KXDBEdit_FAMILY_TEXT_FIELD5", {63, 70, 135, 20}},
      {"KXDBEdit_FAMILY_TEXT_FIELD13", {63, 30, 738, 20}}},
     {{3, "-"}, {13, "联系电话"}, {21, "备注"}}},
    {"HouseholdsRowsOneToEightAndFourNoteAfterTheEmptyThird", Grid::Households, LayoutMode::Editor,
     {{"FAMILY_NAME", "甲", "T", "1"}, {"FAMILY_TEXT_FIELD1", "乙", "T", "8"}, {"FAMILY_TEXT_FIELD2", "丙", "T", "16"},
      {"FAMILY_TEXT_FIELD13", "备注", "T", "21"}},
     {{"KXDBEdit_FAMILY_TEXT_FIELD2", {666, 70, 135, 20}}, {"KXDBEdit_FAMILY_TEXT_FIELD13", {63, 50, 738, 20}}},
     {{21, "备注"}}},
    {"HouseholdsNoteWithoutItsRowStaysAway", Grid::Households, LayoutMode::Editor,
     {{"FAMILY_NAME", "甲", "T", "1"}, {"FAMILY_TEXT_FIELD1", "乙", "T", "2"}},
     {{"KXDBEdit_FAMILY_TEXT_FIELD1", {264, 10, 135, 20}}, {"KXDBEdit_FAMILY_TEXT_FIELD13", parked(738)}},
     {{21, "-"}}},
    {"RoomsNoteGoesUnderTheLowestUsedRow", Grid::Rooms, LayoutMode::Editor,
     {{"ROOM_ID", "房号", "T", "1"}, {"CLIENT_NAME", "租户名称", "T", "2"}, {"ROOM_TEXT_FIELD5", "甲", "T", "13"},
      {"ROOM_TEXT_NOTE", "备注", "T", "21"}},
     {{"KXDBEdit_ROOM_TEXT_NOTE", {63, 90, 738, 20}}}, {{21, "备注"}}},

    // The designer: its own columns, one box per pair, no tidy pass, the note row of its class.
    {"RepairsDesignerDefault", Grid::Repairs, LayoutMode::Designer, rowsOf(RepairKind().defaultDesign),
     {{"KXDBEdit_DEMAND_ID", {63, 10, 135, 20}},
      {"KXDBComboEdit_DEMAND_DATE", {264, 10, 135, 20}},
      {"KXDBComboEdit_TRANSACT_DATE", {466, 10, 135, 20}},
      {"KXDBComboEdit_TEXT_FIELD1", {668, 10, 135, 20}},
      {"KXDBEdit_TEXT_FIELD1", parked()},
      {"KXDBComboEdit_TEXT_FIELD11", {63, 30, 135, 20}},
      {"KXDBEdit_NUMBER_FIELD3", {466, 70, 135, 20}},
      {"KXDBComboEdit_DATE_FIELD2", parked()},
      {"KXDBEdit_TEXT_NOTE", {63, 170, 740, 20}}},
     {{1, "报修编号"}, {2, "报修时间"}, {6, "未定义"}, {33, "备注"}},
     // The 33-slot designer names its previews without the kind's prefix and has no time boxes.
     {"KXDBEdit_DEMAND_TIME", "KXDBEdit_TRANSACT_TIME", "KXDBEdit41", "KXDBComboEdit_DEMAND_TEXT_FIELD1",
      "KXDBEdit_DEMAND_TEXT_NOTE", "KXDBComboEdit_DEMAND_DATE_FIELD2", "KXDBComboEditDEMAND_DATE_FIELD2",
      "KXDBComboEdit_DATE"}},
    {"RoomsDesignerWorkedSet", Grid::Rooms, LayoutMode::Designer, kRoomWorkedSet,
     {{"KXDBComboEdit_ROOM_TEXT_FIELD1", {668, 10, 135, 20}},
      {"KXDBEdit_ROOM_BUILD_AREA", {466, 30, 135, 20}},
      {"KXDBEdit_ROOM_TEXT_FIELD11", {63, 70, 135, 20}},
      {"KXDBEdit_ROOM_TEXT_NOTE", {63, 109, 740, 20}}},
     {{1, "房号"}, {2, "租户名称"}, {3, "未定义"}, {21, "备注"}}},
    {"RoomsDesignerBeforeAnyRow", Grid::Rooms, LayoutMode::Designer, {}, {{"KXDBEdit_ROOM_TEXT_NOTE", parked(740)}},
     {{1, "房号"}, {2, "租户名称"}, {3, "未定义"}, {21, "未定义"}}},
    {"DesignerNoteIgnoresItsSlotButNotItsFindType", Grid::Repairs, LayoutMode::Designer,
     {{"DEMAND_TEXT_NOTE", "说明", "T", "12"}}, {{"KXDBEdit_TEXT_NOTE", {63, 170, 740, 20}}},
     {{12, "未定义"}, {33, "说明"}}},
    {"DesignerNoteOfAnotherFindTypeStaysAway", Grid::Repairs, LayoutMode::Designer,
     {{"DEMAND_TEXT_NOTE", "说明", "DT", "33"}}, {{"KXDBEdit_TEXT_NOTE", parked(740)}}, {{33, "说明"}}},
    {"DesignerSlotThirtyTwoAndTwentyNine", Grid::Repairs, LayoutMode::Designer,
     {{"DEMAND_TEXT_FIELD9", "甲", "T", "32"}, {"DEMAND_TEXT_FIELD10", "乙", "T", "29"}},
     {{"KXDBEdit_TEXT_FIELD9", {668, 150, 135, 20}}, {"KXDBEdit_TEXT_FIELD10", {63, 150, 135, 20}}},
     {{32, "甲"}, {29, "乙"}}},
    {"DesignerTextSwapsItsTwins", Grid::Rooms, LayoutMode::Designer, {{"ROOM_TEXT_FIELD5", "甲", "DT", "6"}},
     {{"KXDBComboEdit_ROOM_TEXT_FIELD5", {264, 30, 135, 20}}, {"KXDBEdit_ROOM_TEXT_FIELD5", parked()}}, {{6, "甲"}}},
};

// Needs no state of its own; everything a test uses comes from its parameter.
class PlacementCasesTest : public ::testing::TestWithParam<PlacementCase> {};

// Lays out one case and checks it in three passes: the controls it names, the captions of the
// slots it names, and the controls that must not exist.
TEST_P(PlacementCasesTest, LaysOutAsTheTableSays)
{
    const PlacementCase& c = GetParam();
    // Rebuilt in the case's own sequence, since that sequence decides which row wins a slot.
    // Members that a Row lacks keep their defaults.
    QList<UserFieldDefinition> rows;
    for (const Row& r : c.rows) {
        UserFieldDefinition d;
        d.fieldName = r.name;
        d.displayName = r.caption;
        d.findType = r.findType;
        d.order = r.order;
        rows << d;
    }
    // The kind also decides where the note goes. With slots 1, 2 and 13 in use, rows 1 and 4 are
    // taken. The rooms put the note under the lowest used row, in row 5 at top 90; the households
    // put it in the empty run of rows 2 and 3, at top 30.
    const KindSpec& kind = kindOf(c.grid);
    const LayoutPlan layout = placeFields(kind, rows, c.mode);
    // There is one caption per slot, shown or not. Checked first and fatally, because the caption
    // checks below look slots up by number.
    ASSERT_EQ(layout.captions.size(), kind.slotCount);
    // A text field has two boxes, an edit and a combo, and the find type picks one: "T" the edit,
    // "DT" the combo. The other is parked, which is why many cases name both.
    for (const Placed& p : c.controls) {
        SCOPED_TRACE(p.control.toStdString());
        const UserFieldControlPlan* control = layout.control(p.control);
        // A parked control is still part of the plan, so a null here means that it was never made.
        // Stopping the test also keeps the lines below from reading through the null.
        ASSERT_NE(control, nullptr);
        // The designer has positions of its own: columns at 63, 264, 466 and 668, boxes that stay
        // 135 wide, and a note 740 wide in a fixed row, at top 109 for the rooms and 170 for the
        // repairs. In the editor a date-and-time pair shares the width of one box: 96 for the date
        // and 39 for the time make 135.
        EXPECT_EQ(control->geometry, p.rect);
        // Whether the control should be visible is taken from the expected rect, so a case need
        // not say it twice: a top of 1000 must go with a hidden control.
        EXPECT_EQ(control->shown(), p.rect.top() < kParkedTop);
        // The editor binds what it shows; the designer binds nothing.
        if (c.mode == LayoutMode::Designer) {
            // Holds for parked and visible boxes alike.
            EXPECT_FALSE(control->bound);
        } else if (control->shown()) {
            // Nothing is checked for a parked editor control, which may be bound or not.
            EXPECT_TRUE(control->bound);
        }
    }
    // Runs by slot number and covers only the slots that the case lists.
    for (auto it = c.captions.begin(); it != c.captions.end(); ++it) {
        SCOPED_TRACE(it.key());
        const UserFieldCaptionPlan& caption = layout.caption(it.key());
        // For a hidden caption the text is not compared, so whatever it still holds does not
        // matter. A visible one must match exactly.
        EXPECT_EQ(caption.shown ? caption.caption : QString("-"), it.value());
    }
    // Absent is stricter than parked: the plan must not contain the control at all. The designer
    // case uses it for the editor's names and for the time boxes.
    for (const QString& name : c.absent)
        EXPECT_EQ(layout.control(name), nullptr) << name.toStdString();
}

// Names each test after its case, so that a single case can be run by a filter.
INSTANTIATE_TEST_SUITE_P(BothGrids, PlacementCasesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// Tab order: the number box, the placed controls by slot with each time box after its date box,
// then the note.
TEST(PlacementTest, TabOrderRunsThroughThePairsInSlotOrder)
{
    // The default design puts the two pairs into slots 2 and 3, so both of them should come
    // between the number box and the first text.
    const LayoutPlan layout = placeFields(RepairKind(), RepairKind().defaultDesign, LayoutMode::Editor);
    // Pointers into the plan's own list, valid as long as `layout` lives and is not changed.
    QList<const UserFieldControlPlan*> stops;
    for (const UserFieldControlPlan& c : layout.controls)
        if (c.tabStop && c.tabOrder >= 0 && c.shown())
            stops << &c;
    // Stable, so controls with equal orders would keep the plan's sequence and the result would
    // not vary between runs.
    std::stable_sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tabOrder < b->tabOrder; });
    QStringList names;
    for (const UserFieldControlPlan* c : stops)
        names << c->objectName;
    // Twelve stops for ten designed fields, because each of the two pairs adds a time box. The
    // note comes last although its row lies directly under the numbers, far above slot 33's own
    // place.
    EXPECT_EQ(names, QStringList({"KXDBEdit41", "KXDBComboEdit_DEMAND_DATE", "KXDBEdit_DEMAND_TIME",
                                  "KXDBComboEdit_TRANSACT_DATE", "KXDBEdit_TRANSACT_TIME",
                                  "KXDBComboEdit_DEMAND_TEXT_FIELD1", "KXDBComboEdit_DEMAND_TEXT_FIELD11",
                                  "KXDBComboEdit_DEMAND_TEXT_FIELD12", "KXDBEdit_DEMAND_NUMBER_FIELD1",
                                  "KXDBEdit_DEMAND_NUMBER_FIELD2", "KXDBEdit_DEMAND_NUMBER_FIELD3",
                                  "KXDBEdit_DEMAND_TEXT_NOTE"}));
    // A pair binds its date and time columns, not its definition name.
    EXPECT_EQ(layout.control("KXDBComboEdit_DEMAND_DATE")->column, "DEMAND_DATE");
    // The definition is called DEMAND_DATE_TIME, a name that stands for the pair and is not what
    // either box writes to.
    EXPECT_EQ(layout.control("KXDBEdit_DEMAND_TIME")->column, "DEMAND_TIME");
}

// Two designer placements into one slot: the second in front.
TEST(PlacementTest, DesignerPutsTheLaterBoxInFront)
{
    // Starts with two default definitions that are filled in below.
    QList<UserFieldDefinition> rows(2);
    rows[0].fieldName = "DEMAND_TEXT_FIELD1";
    rows[0].displayName = "甲";
    rows[0].findType = "T";
    rows[0].order = "5";
    // Copies the find type and the slot, so the two rows differ only in field and caption and
    // compete for slot 5.
    rows[1] = rows[0];
    rows[1].fieldName = "DEMAND_NUMBER_FIELD1";
    rows[1].displayName = "乙";
    const LayoutPlan layout = placeFields(RepairKind(), rows, LayoutMode::Designer);
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(layout.occupant(5), nullptr);
    // The number, being the later row, is the one on top. Its name lacks the DEMAND_ part, as the
    // 33-slot designer names its boxes.
    EXPECT_EQ(layout.occupant(5)->objectName, "KXDBEdit_NUMBER_FIELD1");
    // The caption follows the box in front, so what is read above the slot belongs to the field
    // that is seen there.
    EXPECT_EQ(layout.caption(5).caption, "乙");
}

}  // namespace
