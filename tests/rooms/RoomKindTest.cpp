/*
 * Checks a KindSpec, the set of names that tells the field-layout code which tables and columns a
 * record kind uses, against the real schema. The first tests take the room kind as it is and then
 * with wrong names added. The last builds an employee kind by hand, stores field definitions for
 * it and follows them through ReadUserFieldDefinitions and placeFields to the slots they occupy.
 */
#include "component/kind/LayoutPlan.h"
#include "rooms/RoomKind.h"
#include "support/SchemaDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomKindTest, PoolAndValueListsAreSchemaNames)
{
    const KindSpec& kind = RoomKind();
    EXPECT_EQ(KindSpecProblems(kind), QStringList());
    EXPECT_EQ(kind.pool.size(), 28);

    int texts = 0;
    for (const PoolEntry& e : kind.pool) {
        const UserFieldValueList list = ValueListOf(kind, e.column);
        if (e.role == UserFieldRole::Text) {
            ++texts;
            EXPECT_EQ(list.table, "KX_" + e.column + "_TABLE");
            EXPECT_EQ(list.valueColumn, e.column);
        } else {
            EXPECT_TRUE(list.isNull()) << e.column.toStdString();
        }
    }
    // Counted so that the loop cannot pass by finding no text entries.
    EXPECT_EQ(texts, 12);
    // Twelve is the last text field; thirteen must give a null list and not a made-up table name.
    EXPECT_EQ(ValueListOf(kind, "ROOM_TEXT_FIELD12").table, "KX_ROOM_TEXT_FIELD12_TABLE");
    EXPECT_TRUE(ValueListOf(kind, "ROOM_TEXT_FIELD13").isNull());
}

// A kind made of names the schema lacks is caught before any of them reaches a statement.
TEST(RoomKindTest, NamesOutsideTheSchemaAreReported)
{
    // A copy, so the changes below do not touch the kind other tests use.
    KindSpec kind = RoomKind();
    kind.definitionTable = "SYS_NO_SUCH_FIELD_TABLE";
    // One extra entry causes two of the problems, as both its column and its value list are
    // missing.
    kind.pool << TextPoolEntry("ROOM", 13);
    EXPECT_EQ(KindSpecProblems(kind),
              QStringList({"no definition table SYS_NO_SUCH_FIELD_TABLE", "no column KX_ROOM_TABLE.ROOM_TEXT_FIELD13",
                           "no value list for ROOM_TEXT_FIELD13"}));
    EXPECT_THROW(ReadUserFieldDefinitions(kind), std::logic_error);
}

class UserFieldOtherKindTest : public SchemaDatabaseTest {};

// The same machinery serves another record kind given only its names.
TEST_P(UserFieldOtherKindTest, EmployeeFieldsLayOutFromTheirOwnTable)
{
    KindSpec kind;
    kind.prefix = "EMPLOYEE";
    kind.recordTable = "KX_EMPLOYEE_TABLE";
    kind.definitionTable = "SYS_EMPLOYEE_FIELD_TABLE";
    // Three text and three date fields; the note follows separately.
    for (int n = 1; n <= 3; ++n)
        kind.pool << TextPoolEntry(kind.prefix, n) << DatePoolEntry(kind.prefix, n);
    kind.pool << NotePoolEntry("EMPLOYEE_TEXT_NOTE");
    kind.fixedSlots = {{.slot = 21, .column = "EMPLOYEE_TEXT_NOTE", .storedOrder = 22, .role = FixedRole::Note,
                        .control = "KXDBEdit_EMPLOYEE_TEXT_NOTE"}};
    ASSERT_EQ(KindSpecProblems(kind), QStringList());

    const QString insert = "INSERT INTO SYS_EMPLOYEE_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, "
                           "FIELD_ORDER) VALUES (?, ?, ?, ?)";
    // The last value, FIELD_ORDER, is the slot the field is expected in: 7 here, 3 for the date.
    exec(insert, {"EMPLOYEE_TEXT_FIELD2", "技术职称", "DT", 7});
    exec(insert, {"EMPLOYEE_DATE_FIELD1", "出生日期", "D", 3});
    // A room column is no column of the employee table.
    exec(insert, {"ROOM_TEXT_FIELD1", "物业类型", "T", 4});
    // A valid definition, but in the room table. Slot 8 must stay empty, which shows that the
    // kind's own definition table is read.
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD3', '合同编号', 'T', 8)");

    const LayoutPlan layout = placeFields(kind, ReadUserFieldDefinitions(kind), LayoutMode::Editor);
    // Fatal, since the next line dereferences the occupant.
    ASSERT_NE(layout.occupant(7), nullptr);
    EXPECT_EQ(layout.occupant(7)->objectName, "KXDBComboEdit_EMPLOYEE_TEXT_FIELD2");
    EXPECT_EQ(layout.caption(7).caption, "技术职称");
    EXPECT_EQ(layout.occupant(3)->objectName, "KXDBComboEdit_EMPLOYEE_DATE_FIELD1");
    EXPECT_EQ(layout.occupant(4), nullptr);
    EXPECT_EQ(layout.occupant(8), nullptr);
    EXPECT_EQ(ValueListOf(kind, "EMPLOYEE_TEXT_FIELD2").table, "KX_EMPLOYEE_TEXT_FIELD2_TABLE");
}

TENEMO_ON_EVERY_ENGINE(UserFieldOtherKindTest);

}  // namespace
