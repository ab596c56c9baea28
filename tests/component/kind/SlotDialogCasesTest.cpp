// The slot dialog's decisions and writes, kind by kind, on every engine: each refusal with its
// message and the table unchanged, exchanges, take-overs and clearing.
#include "households/HouseholdKind.h"
#include "repairs/RepairKind.h"
#include "component/kind/SlotDialogModel.h"
#include "foundation/Errors.h"
#include "employees/EmployeeKind.h"
#include "rooms/RoomKind.h"
#include "foundation/schema/SchemaScript.h"
#include "support/CheckRace.h"
#include "support/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

// The case table names its kind by this enum, and kindOf turns it into the description when a test
// runs. Building the static table therefore calls none of the kind functions.
enum class Kind { Rooms, Repairs, Employees, Households };

const KindSpec& kindOf(Kind k)
{
    return k == Kind::Rooms     ? RoomKind()
           : k == Kind::Repairs ? RepairKind()
           : k == Kind::Employees ? EmployeeKind()
                                : HouseholdKind();
}

// The attributes a row is stored with: its pool entry's, or for a row that only lists, its seed's.
struct RowAttributes {
    QString type;
    int width = 0;
    int displayWidth = 0;
};
// The pool is searched first and the default design second. A name found in neither gives an empty
// type and zero widths, which `store` reports as a failure.
RowAttributes attributesOf(const KindSpec& kind, const QString& name)
{
    if (const PoolEntry* e = kind.entry(name))
        return {e->fieldType, e->fieldWidth, e->displayWidth};
    for (const UserFieldDefinition& row : kind.defaultDesign)
        if (row.fieldName == name)
            return {row.fieldType, row.fieldWidth, row.displayWidth};
    return {};
}

// One row of a kind's definition table. `order` is the stored FIELD_ORDER, which is not always the
// slot number: the employees' slots 1, 2 and 21 are stored as 0, 1 and 22. Type and widths are
// left out, since attributesOf supplies them.
struct Stored {
    QString name;
    QString caption;
    QString findType;
    int order;
    // Most rows carry no sort flag. "是" here corresponds to a fourth value of true in
    // SlotDialogInput.
    QString orderType = "否";
};

// One run of the dialog: the rows in the table, the slot, what the dialog opened with, what the
// user leaves in it, and the outcome.
struct SlotCase {
    const char* name;
    Kind kind;
    QList<Stored> before;
    int slot;
    SlotDialogInput input;
    // What the user leaves in the inputs; an empty pool text keeps the shown one unless `clearPool`.
    QString caption;
    QString poolText;
    // Null keeps the input way the dialog arrived at by itself. A blank but non-null text is a
    // real entry, which is how AnInputWayIsNeeded gets its refusal.
    QString mode = {};
    bool clearPool = false;
    // Expected: the refusal's message (empty: confirmed), and the rows afterwards (empty list:
    // as before).
    QString message = {};
    // Compared for confirmed cases, and then in full: ClearingAnEmptySlot spells out kRooms
    // although nothing changes. For a refusal the test compares the table with its own earlier
    // dump instead.
    QList<Stored> after = {};
    // The slot a taken-over field stood in before, or 0 when none is reported. The repairs' note
    // moves from 21 to 33 and gives 21; the employees' number moves from 7 to order 0 and gives 7.
    int vacatedSlot = 0;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the raw bytes of the structure.
void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.name; }

// The starting table for rooms. Slot 5 is the one edited in most cases, slot 7 holds the caption
// and column it may collide with, and slots 10 and 12 are free. It must stay above kCases: statics
// of one source file are initialised in order, and kCases copies it and calls roomsWith, which
// reads it.
const QList<Stored> kRooms = {{"ROOM_ID", "房号", "T", 1},
                              {"CLIENT_NAME", "租户名称", "T", 2},
                              {"ROOM_TEXT_FIELD2", "甲", "T", 5, "是"},
                              {"ROOM_TEXT_FIELD4", "乙", "DT", 7},
                              {"ROOM_DATE_FIELD1", "丙", "D", 9},
                              {"ROOM_TEXT_NOTE", "备注", "T", 21}};

// Gives kRooms with the changed rows put in place, the removed ones left out and new names added
// at the end. A name given in both arguments counts as removed. The resulting order is of no
// importance, since `expected` sorts by name.
QList<Stored> roomsWith(std::initializer_list<Stored> changed, QStringList removed = {})
{
    QList<Stored> rows;
    for (const Stored& s : kRooms) {
        if (removed.contains(s.name))
            continue;
        bool replaced = false;
        for (const Stored& c : changed)
            if (c.name == s.name) {
                rows << c;
                replaced = true;
            }
        if (!replaced)
            rows << s;
    }
    // Adds those rows whose name kRooms lacks; the others were placed by the loop above and would
    // otherwise appear twice. In ExchangingKeepsTheCaption, ROOM_TEXT_FIELD3 arrives this way
    // while ROOM_TEXT_FIELD2 is removed.
    for (const Stored& c : changed) {
        bool known = false;
        for (const Stored& s : kRooms)
            known = known || s.name == c.name;
        if (!known)
            rows << c;
    }
    return rows;
}

// The number and name are stored under orders 0 and 1 and the note under 22. The department row
// has neither a find type nor a sort flag, yet its caption still counts as taken:
// EmployeesDepartmentsCaptionIsTaken is refused because of it.
const QList<Stored> kEmployees = {{"EMPLOYEE_ID", "员工编号", "T", 0, "是"},
                                  {"EMPLOYEE_NAME", "员工姓名", "T", 1, "是"},
                                  {"COMPANY_DEPT_NAME", "任职部门", "", 2, ""},
                                  {"EMPLOYEE_TEXT_FIELD1", "性别", "DT", 3},
                                  {"EMPLOYEE_TEXT_NOTE", "备注", "T", 22}};

// Replaces rows by name and adds none. A changed row whose name is not in kEmployees would be
// dropped without a word, so this suits renames but not exchanges.
QList<Stored> employeesWith(std::initializer_list<Stored> changed)
{
    QList<Stored> rows;
    for (const Stored& s : kEmployees) {
        const auto c = std::find_if(changed.begin(), changed.end(), [&](const Stored& x) { return x.name == s.name; });
        rows << (c == changed.end() ? s : *c);
    }
    return rows;
}

// The household note sits in a column with an ordinary numbered name, FAMILY_TEXT_FIELD13, but it
// is treated as the fixed note of slot 21.
const QList<Stored> kFamily = {{"FAMILY_NAME", "成员名称", "T", 1},
                               {"FAMILY_TEXT_FIELD1", "性别", "DT", 2},
                               {"FAMILY_TEXT_FIELD2", "与户主关系", "DT", 4},
                               {"FAMILY_TEXT_FIELD13", "备注", "T", 21}};

// Repeats the slot 5 row of kRooms as the dialog receives it; true stands for that row's "是". The
// two have to be changed together.
const SlotDialogInput kSlot5{"ROOM_TEXT_FIELD2", "甲", "T", true};

// Values follow the member order of SlotCase. The names become part of the test names, so they
// must be unique and consist of letters and digits. Traced: ExchangingKeepsTheCaption opens slot 5
// on ROOM_TEXT_FIELD2, picks 3字符字段 and 选择输入, and ends with ROOM_TEXT_FIELD3 holding caption 甲,
// find type DT, order 5 and the sort flag, while the ROOM_TEXT_FIELD2 row is gone.
// AnAreaInANewSlot asks for 选择输入 too but is stored as T, since an area takes direct input.
const SlotCase kCases[] = {
    {"KeyFieldsCannotBeCleared", Kind::Rooms, kRooms, 1, {"ROOM_ID", "房号", "T"}, " ", "", {}, false,
     "该字段是关键字段,必须输入字段名称"},
    {"TheNameCannotBeCleared", Kind::Rooms, kRooms, 2, {"CLIENT_NAME", "租户名称", "T"}, "", "", {}, false,
     "该字段是关键字段,必须输入字段名称"},
    {"TheNoteCannotBeCleared", Kind::Rooms, kRooms, 21, {"ROOM_TEXT_NOTE", "备注", "T"}, "\t", "", {}, false,
     "该字段是关键字段,必须输入字段名称"},
    {"APoolChoiceIsNeeded", Kind::Rooms, kRooms, 5, kSlot5, "甲", "", {}, true, "必须选择一个字段"},
    {"AnInputWayIsNeeded", Kind::Rooms, kRooms, 5, kSlot5, "甲", "2字符字段", " ", false, "必须选择输入方式"},
    {"TheNumberOnlyInSlotOne", Kind::Rooms, kRooms, 5, kSlot5, "甲", "编号字段", {}, false,
     "第一个字段才能是\"编号字段\""},
    {"TheNameOnlyInSlotTwo", Kind::Rooms, kRooms, 5, kSlot5, "甲", "名称字段", {}, false,
     "第二个字段才能是\"名称字段\""},
    {"TheNoteOnlyInTheLastSlot", Kind::Rooms, kRooms, 5, kSlot5, "甲", "备注字段", {}, false,
     "最后一个字段才能是\"备注字段\""},
    {"ACaptionAnotherColumnHolds", Kind::Rooms, kRooms, 5, kSlot5, "乙", "2字符字段", {}, false, "字段名称重复"},
    {"ATypedTextNamesNoColumn", Kind::Rooms, kRooms, 5, kSlot5, "丁", "13字符字段", {}, false, "字段类别错误"},
    {"AColumnOfAnotherSlot", Kind::Rooms, kRooms, 5, kSlot5, "丁", "4字符字段", {}, false,
     "该字段已被定义为：乙\r\n不能重复定义"},
    {"ExchangingKeepsTheCaption", Kind::Rooms, kRooms, 5, kSlot5, "甲", "3字符字段", "选择输入", false, {},
     roomsWith({{"ROOM_TEXT_FIELD3", "甲", "DT", 5, "是"}}, {"ROOM_TEXT_FIELD2"})},
    {"ResavingKeepsTheSortFlag", Kind::Rooms, kRooms, 5, kSlot5, "  新名 ", "2字符字段", {}, false, {},
     roomsWith({{"ROOM_TEXT_FIELD2", "新名", "T", 5, "是"}})},
    {"ADateStaysADate", Kind::Rooms, kRooms, 9, {"ROOM_DATE_FIELD1", "丙", "D"}, "丙", "1日期字段", "直接输入",
     false, {}, roomsWith({{"ROOM_DATE_FIELD1", "丙", "D", 9}})},
    {"AnAreaInANewSlot", Kind::Rooms, kRooms, 12, {}, "公摊", "公摊面积", "选择输入", false, {},
     roomsWith({{"ROOM_PUBLIC_AREA", "公摊", "T", 12}})},
    {"ClearingDeletesTheRow", Kind::Rooms, kRooms, 9, {"ROOM_DATE_FIELD1", "丙", "D"}, "", "", {}, false, {},
     roomsWith({}, {"ROOM_DATE_FIELD1"})},
    {"ClearingAnEmptySlot", Kind::Rooms, kRooms, 10, {}, "", "", {}, false, {}, kRooms},
    {"RepairsNoteIsTakenOverFromAnotherOrder", Kind::Repairs, {{"DEMAND_TEXT_NOTE", "备注", "T", 21}}, 33,
     {"DEMAND_TEXT_NOTE", "备注", "T"}, "说明", "备注字段", {}, false, {}, {{"DEMAND_TEXT_NOTE", "说明", "T", 33}},
     21},
    {"RepairsNumberIsTakenOverToo", Kind::Repairs, {{"DEMAND_ID", "报修编号", "T", 3, "是"}}, 1,
     {"DEMAND_ID", "报修编号", "T", true}, "报修编号", "编号字段", {}, false, {},
     {{"DEMAND_ID", "报修编号", "T", 1, "是"}}, 3},
    {"RepairsNumberOutsideSlotOne", Kind::Repairs, {}, 5, {}, "编号", "编号字段", {}, false,
     "第一个字段才能是\"编号字段\""},
    {"RepairsNoteOutsideTheLastSlot", Kind::Repairs, {}, 32, {}, "备注", "备注字段", {}, false,
     "最后一个字段才能是\"备注字段\""},
    {"RepairsPairIsStoredAsADate", Kind::Repairs, {}, 7, {}, "完工时间", "2时间字段", "直接输入", false, {},
     {{"TRANSACT_DATE_TIME", "完工时间", "D", 7}}},
    {"EmployeesNumberCannotBeCleared", Kind::Employees, kEmployees, 1, {"EMPLOYEE_ID", "员工编号", "T"}, "", "", {},
     false, "该字段是关键字段,必须输入字段名称"},
    {"EmployeesNameCannotBeCleared", Kind::Employees, kEmployees, 2, {"EMPLOYEE_NAME", "员工姓名", "T"}, " ", "", {},
     false, "该字段是关键字段,必须输入字段名称"},
    {"EmployeesNoteCannotBeCleared", Kind::Employees, kEmployees, 21, {"EMPLOYEE_TEXT_NOTE", "备注", "T"}, "", "",
     {}, false, "该字段是关键字段,必须输入字段名称"},
    {"EmployeesNumberIsRenamedUnderItsOrder", Kind::Employees, kEmployees, 1, {"EMPLOYEE_ID", "员工编号", "T", true},
     "工号", "", {}, false, {}, employeesWith({{"EMPLOYEE_ID", "工号", "T", 0, "是"}})},
    {"EmployeesNameIsTakenOverFromOrderTwo", Kind::Employees, {{"EMPLOYEE_NAME", "姓名", "T", 2}}, 2,
     {"EMPLOYEE_NAME", "姓名", "T"}, "员工姓名", "", {}, false, {}, {{"EMPLOYEE_NAME", "员工姓名", "T", 1}}},
    {"EmployeesNoteIsTakenOverFromSlotTwentyOne", Kind::Employees, {{"EMPLOYEE_TEXT_NOTE", "备注", "T", 21}}, 21,
     {"EMPLOYEE_TEXT_NOTE", "备注", "T"}, "说明", "", {}, false, {}, {{"EMPLOYEE_TEXT_NOTE", "说明", "T", 22}}},
    {"EmployeesNumberIsTakenOverFromAFreeSlot", Kind::Employees, {{"EMPLOYEE_ID", "员工编号", "T", 7}}, 1,
     {"EMPLOYEE_ID", "员工编号", "T"}, "员工编号", "", {}, false, {}, {{"EMPLOYEE_ID", "员工编号", "T", 0}}, 7},
    {"EmployeesNameOnlyInSlotTwo", Kind::Employees, kEmployees, 5, {}, "姓名", "名称字段", {}, false,
     "第二个字段才能是\"名称字段\""},
    {"EmployeesDepartmentsCaptionIsTaken", Kind::Employees, kEmployees, 5, {}, "任职部门", "2字符字段", {}, false,
     "字段名称重复"},
    {"RepairsTextPickedFromItsList", Kind::Repairs, {{"DEMAND_TEXT_FIELD1", "甲", "T", 9}}, 4, {}, "乙",
     "1字符字段", "选择输入", false, "该字段已被定义为：甲\r\n不能重复定义"},

    // The households: the name is fixed in slot 1, the note in slot 21; neither can be cleared.
    {"HouseholdsNameCannotBeCleared", Kind::Households, kFamily, 1, {"FAMILY_NAME", "成员名称", "T"}, " ", "", {},
     false, "该字段是关键字段,必须输入字段名称"},
    {"HouseholdsNoteCannotBeCleared", Kind::Households, kFamily, 21, {"FAMILY_TEXT_FIELD13", "备注", "T"}, "", "",
     {}, false, "该字段是关键字段,必须输入字段名称"},
    {"HouseholdsNameOnlyInSlotOne", Kind::Households, kFamily, 5, {}, "名字", "名称字段", {}, false,
     "第一个字段才能是\"名称字段\""},
    {"HouseholdsNoteOnlyInTheLastSlot", Kind::Households, kFamily, 20, {}, "说明", "备注字段", {}, false,
     "最后一个字段才能是\"备注字段\""},
    {"HouseholdsColumnOfAnotherSlot", Kind::Households, kFamily, 9, {}, "关系", "2字符字段", {}, false,
     "该字段已被定义为：与户主关系\r\n不能重复定义"},
    {"HouseholdsCaptionAnotherColumnHolds", Kind::Households, kFamily, 9, {}, "性别", "8字符字段", {}, false,
     "字段名称重复"},
    {"HouseholdsTypedTextNamesNoColumn", Kind::Households, kFamily, 9, {}, "丁", "7日期字段", {}, false,
     "字段类别错误"},
    {"HouseholdsExchangeDeletesTheOldColumnsRow", Kind::Households, kFamily, 4,
     {"FAMILY_TEXT_FIELD2", "与户主关系", "DT"}, "与户主关系", "8字符字段", "直接输入", false, {},
     {{"FAMILY_NAME", "成员名称", "T", 1}, {"FAMILY_TEXT_FIELD1", "性别", "DT", 2},
      {"FAMILY_TEXT_FIELD8", "与户主关系", "T", 4}, {"FAMILY_TEXT_FIELD13", "备注", "T", 21}}},
};

// Runs each case on each engine with a database object of its own, so no case sees the rows of
// another.
class SlotDialogTest : public ::testing::TestWithParam<std::tuple<Engine, SlotCase>> {
protected:
    void SetUp() override
    {
        // The schema template the other tests of this program share.
        database = std::make_unique<TestDatabase>(std::get<0>(GetParam()), "schema",
                                                  [](const QString& connection) { CreateSchema(connection); });
    }
    void TearDown() override { database.reset(); }

    const SlotCase& slotCase() const { return std::get<1>(GetParam()); }
    // Writes the rows straight into the kind's definition table and not through the model, so the
    // starting state does not depend on the code under test.
    void store(const KindSpec& kind, const QList<Stored>& rows)
    {
        for (const Stored& s : rows) {
            const RowAttributes a = attributesOf(kind, s.name);
            // Catches a column name in the case table that the kind does not know. The ASSERT ends
            // `store` but not the test body that called it.
            ASSERT_FALSE(a.type.isEmpty()) << s.name.toStdString();
            ASSERT_TRUE(ExecSqlText(kMainDatabaseName,
                                    "INSERT INTO " + kind.definitionTable +
                                        " (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH, "
                                        "FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                    {s.name, s.caption, a.type, a.width, a.displayWidth, s.findType, s.orderType,
                                     s.order}));
        }
    }
    // Every row as "name caption find order sort type width displayWidth", by name.
    static QStringList dump(const KindSpec& kind)
    {
        QStringList rows;
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER, "
                                     "FIELD_ORDER_TYPE, FIELD_TYPE, FIELD_WIDTH, FIELD_DISPLAY_WIDTH FROM " +
                                         kind.definitionTable + " ORDER BY FIELD_NAME");
        // The loop starts on the row the opened query already stands on, so next() comes after the
        // first read. An empty table gives an empty list.
        for (bool more = query->isValid(); more; more = query->next()) {
            QStringList values;
            for (int i = 0; i < 8; ++i)
                values << query->value(i).toString();
            rows << values.join(' ');
        }
        return rows;
    }
    // Builds the same texts as `dump` from the case's rows: the eight values must stay in the
    // order of the SELECT there. The type and widths come from the kind, so a confirmed case also
    // checks that the model wrote the column's own attributes. The list is taken by value because
    // it is sorted here.
    static QStringList expected(const KindSpec& kind, QList<Stored> rows)
    {
        std::sort(rows.begin(), rows.end(), [](const Stored& a, const Stored& b) { return a.name < b.name; });
        QStringList texts;
        for (const Stored& s : rows) {
            const RowAttributes a = attributesOf(kind, s.name);
            texts << QStringList{s.name, s.caption, s.findType, QString::number(s.order), s.orderType, a.type,
                                 QString::number(a.width), QString::number(a.displayWidth)}
                         .join(' ');
        }
        return texts;
    }

    std::unique_ptr<TestDatabase> database;
};

// Plays the dialog without a window: show, the user's entries, the pool change notice, then
// confirm. The model is const and the whole dialog state travels in `state`.
TEST_P(SlotDialogTest, ConfirmsOrRefusesAsTheTableSays)
{
    const SlotCase& c = slotCase();
    const KindSpec& kind = kindOf(c.kind);
    store(kind, c.before);
    // Taken after the starting rows are stored, so a refusal can be held against exactly this
    // table.
    const QStringList before = dump(kind);

    const SlotDialogModel model(kind, c.slot, c.input);
    SlotDialogState state = model.show();
    state.caption = c.caption;
    // The change notice is sent by hand, as no combo box is there to do it, and just for cases
    // that touch the pool. The others keep the text that show() supplied.
    if (c.clearPool || !c.poolText.isEmpty()) {
        state.poolText = c.clearPool ? QString() : c.poolText;
        model.onPoolTextChanged(state);
    }
    // The input way comes after the pool choice, because that choice may set and lock it. A locked
    // way wins over the case: ADateStaysADate asks for 直接输入, but 1日期字段 locks the way, and the row
    // is still stored as D.
    if (!c.mode.isNull() && !state.modeLocked)
        state.mode = c.mode;
    const SlotDialogResult result = model.confirm(state);

    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.ok, c.message.isEmpty());
    // A refusal must leave every row as it was. The vacated slot and the returned field are
    // checked for confirmed cases alone, hence the early return.
    if (!result.ok) {
        EXPECT_EQ(dump(kind), before);
        return;
    }
    EXPECT_EQ(dump(kind), expected(kind, c.after));
    EXPECT_EQ(result.vacatedSlot, c.vacatedSlot);
    // The caption comes back trimmed, so "  新名 " gives 新名. A cleared slot comes back as 未定义.
    EXPECT_EQ(result.out.displayName, c.caption.trimmed().isEmpty() ? QString("未定义") : c.caption.trimmed());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SlotDialogTest,
                         ::testing::Combine(::testing::ValuesIn(EnginesUnderTest()), ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<std::tuple<Engine, SlotCase>>& info) {
                             // The engine is part of the name because each case occurs once per
                             // engine, and GoogleTest requires unique names within a suite.
                             return std::string(std::get<1>(info.param).name) +
                                    (std::get<0>(info.param) == Engine::SQLite ? "_SQLite" : "_PostgreSQL");
                         });

// Holds what the case table cannot express: a write the database rejects, a second workstation
// saving at the same time, and the state of the dialog before it is confirmed.
class SlotDialogWriteTest : public SchemaDatabaseTest {};

// The exchange deletes the old row and writes the new one in one transaction: a refused write
// leaves the old row.
TEST_P(SlotDialogWriteTest, ARefusedWriteKeepsTheSlotsOldRow)
{
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD2', '甲', 'T', 5)");
    // Makes the database turn down the one row the exchange is about to write, so the failure
    // falls inside the exchange.
    refuseInserts("SYS_ROOM_FIELD_TABLE", "NEW.FIELD_NAME = 'ROOM_TEXT_FIELD3'");
    const SlotDialogModel model(RoomKind(), 5, {"ROOM_TEXT_FIELD2", "甲", "T"});
    SlotDialogState state = model.show();
    state.poolText = "3字符字段";
    // A database failure leaves confirm as an exception, whereas the dialog's own refusals come
    // back as a message in the result.
    EXPECT_THROW(model.confirm(state), EDatabaseError);
    // If the old row had been deleted, the missing value would read as 0 and not 5.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT FIELD_ORDER FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME = ?",
                               {"ROOM_TEXT_FIELD2"})
                  .toInt(),
              5);
}

// The caption check is made where the design is written: a caption another workstation is saving
// meanwhile is found once its save commits, and refused.
TEST_P(SlotDialogWriteTest, ACaptionSavedMeanwhileElsewhereIsRefused)
{
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD2', '甲', 'T', 5)");
    // The model and its state are made while 乙 is still free, so nothing the dialog was opened
    // with can reveal the clash.
    const SlotDialogModel model(RoomKind(), 5, {"ROOM_TEXT_FIELD2", "甲", "T"});
    SlotDialogState state = model.show();
    state.caption = "乙";
    // The other save is started before confirm and finished after it, so the two overlap. It works
    // under the lock name the model gives for the rooms' design, which is what makes confirm wait
    // for its commit.
    const auto other = OtherWorkstationSaves(
        database(), {SlotDialogModel::designLockName(RoomKind())},
        {"INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD3', '乙', 'T', 7)"});
    const SlotDialogResult result = model.confirm(state);
    // Checked before the message: had the other save failed, 乙 would not be taken and the refusal
    // would mean nothing.
    ASSERT_TRUE(other->finish()) << other->output().toStdString();
    EXPECT_EQ(result.message, "字段名称重复");
    // The one row is the other workstation's. A count of 2 would mean both saves went through.
    EXPECT_EQ(SelectFirstNumber(kMainDatabaseName,
                                "SELECT COUNT(*) FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_DISPLAY_NAME = '乙'")
                  .toInt(),
              1);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName,
                               "SELECT FIELD_DISPLAY_NAME FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME = 'ROOM_TEXT_FIELD2'")
                  .toString(),
              "甲");
}

// The field the dialog opened with is removed from its slot only while it stands there: moved to
// another slot meanwhile, it stays, and the exchange (or the clearing) is refused.
TEST_P(SlotDialogWriteTest, AFieldMovedMeanwhileIsNotRemoved)
{
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD2', '甲', 'T', 5)");
    // The first pass exchanges the column, the second clears the slot. Both remove the old row, so
    // both need the check that it still stands in the slot.
    for (const bool clearing : {false, true}) {
        const SlotDialogModel model(RoomKind(), 5, {"ROOM_TEXT_FIELD2", "甲", "T"});
        SlotDialogState state = model.show();
        if (clearing)
            state.caption.clear();
        else
            state.poolText = "3字符字段";
        const auto other = OtherWorkstationSaves(
            database(), {SlotDialogModel::designLockName(RoomKind())},
            {"UPDATE SYS_ROOM_FIELD_TABLE SET FIELD_ORDER = 7 WHERE FIELD_NAME = 'ROOM_TEXT_FIELD2'"}, 300);
        // Unlike in the caption test, the other save is finished before confirm starts. What is
        // stale here is the model's input, which still places the field in slot 5 after it has
        // moved to 7.
        ASSERT_TRUE(other->finish()) << other->output().toStdString();
        const SlotDialogResult result = model.confirm(state);
        EXPECT_EQ(result.message, SlotDialogModel::kSlotChangedMessage) << clearing;
        // Counts the old and the new column together. 0 would mean the moved field was removed, 2
        // that the new column was written beside it.
        EXPECT_EQ(SelectFirstNumber(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_ROOM_FIELD_TABLE WHERE FIELD_NAME "
                                                       "IN ('ROOM_TEXT_FIELD2', 'ROOM_TEXT_FIELD3')")
                      .toInt(),
                  1)
            << clearing;
        // Puts the field back into slot 5, so the clearing pass starts from the same table.
        exec("UPDATE SYS_ROOM_FIELD_TABLE SET FIELD_ORDER = 5 WHERE FIELD_NAME = 'ROOM_TEXT_FIELD2'");
    }
}

// How the dialog shows a slot and what a pool choice does to the input way.
TEST_P(SlotDialogWriteTest, ShowAndPoolChoiceSetTheInputWay)
{
    const KindSpec& rooms = RoomKind();
    // Slot 1 belongs to the number, so neither the column nor the input way can be changed there.
    SlotDialogState fixed = SlotDialogModel(rooms, 1, {"ROOM_ID", "房号", "T"}).show();
    EXPECT_EQ(fixed.poolText, "编号字段");
    EXPECT_TRUE(fixed.poolLocked && fixed.modeLocked);
    EXPECT_EQ(fixed.mode, "直接输入");
    // An area is an ordinary choice in a free slot: its column stays open to change, unlike the
    // number's.
    SlotDialogState area = SlotDialogModel(rooms, 6, {"ROOM_PUBLIC_AREA", "公摊面积", "T"}).show();
    EXPECT_EQ(area.poolText, "公摊面积");
    EXPECT_FALSE(area.poolLocked);
    // Find type DT is shown as 选择输入, where T gave 直接输入 above.
    const SlotDialogModel model(rooms, 5, {"ROOM_TEXT_FIELD1", "甲", "DT"});
    SlotDialogState s = model.show();
    EXPECT_EQ(s.mode, "选择输入");
    EXPECT_FALSE(s.modeLocked);
    // The same state runs through all the rows, so their order matters: 3数据字段 must undo the 选择输入
    // left by the date, and 7字符字段 must release the lock left by the note. 随便 names no column and
    // leaves the way unlocked.
    const std::tuple<const char*, const char*, bool> choices[] = {
        {"1日期字段", "选择输入", true}, {"3数据字段", "直接输入", true}, {"建筑面积", "直接输入", true},
        {"备注字段", "直接输入", true},  {"7字符字段", "直接输入", false}, {"随便", "直接输入", false}};
    for (const auto& [text, mode, locked] : choices) {
        s.poolText = text;
        model.onPoolTextChanged(s);
        EXPECT_EQ(s.mode, mode) << text;
        EXPECT_EQ(s.modeLocked, locked) << text;
    }
    // The date-and-time pair behaves like a date: it is locked to 选择输入. A second model made from
    // the same arguments handles the first one's state, which works because the state is passed in
    // and not kept in the model.
    SlotDialogState pair = SlotDialogModel(RepairKind(), 2, {}).show();
    pair.poolText = "1时间字段";
    SlotDialogModel(RepairKind(), 2, {}).onPoolTextChanged(pair);
    EXPECT_EQ(pair.mode, "选择输入");
    EXPECT_TRUE(pair.modeLocked);
}

TENEMO_ON_EVERY_ENGINE(SlotDialogWriteTest);

}  // namespace
