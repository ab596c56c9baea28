/*
 * Runs EnsureDefaultDesign against the test database and reads SYS_ROOM_FIELD_TABLE back as text
 * to see what was stored. The call returns true when it fills an empty table, returns false when
 * rows are already there, and throws when the database refuses a row. The last test reaches that
 * same failure through the room card, which reports it in message boxes and still opens.
 */
#include "foundation/Errors.h"
#include "component/kind/DesignSeeding.h"
#include "rooms/RoomKind.h"
#include "rooms/ShowRoomForm.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QLabel>

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class RoomDefaultFieldSetTest : public SchemaDatabaseTest {
protected:
    // Every stored definition as "order name caption type find width displayWidth sortFlag", by slot.
    QStringList storedRows()
    {
        QStringList rows;
        auto query = OpenSelectQuery(kMainDatabaseName,
                                     "SELECT FIELD_ORDER, FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
                                     "FIELD_WIDTH, FIELD_DISPLAY_WIDTH, FIELD_ORDER_TYPE FROM SYS_ROOM_FIELD_TABLE "
                                     "ORDER BY FIELD_ORDER");
        // The query comes back already standing on its first row, so isValid starts the loop and
        // next runs only after a row is read. Calling next first would lose slot 1. An empty table
        // gives an empty list.
        for (bool ok = query->isValid(); ok; ok = query->next()) {
            QStringList values;
            for (int i = 0; i < 8; ++i)
                values << (query->value(i).isNull() ? "NULL" : query->value(i).toString());
            rows << values.join(' ');
        }
        return rows;
    }
    // The last row of the set is refused by the database.
    void refuseTheNoteDefinition()
    {
        refuseInserts("SYS_ROOM_FIELD_TABLE", "NEW.FIELD_NAME = 'ROOM_TEXT_NOTE'");
    }
};

TEST_P(RoomDefaultFieldSetTest, AnEmptyTableGetsTheThirteenRowsOnce)
{
    EXPECT_TRUE(EnsureDefaultDesign(RoomKind()));
    // Slots are positions, not a running count: 3 and 14 to 20 stay undefined, so thirteen rows
    // reach up to slot 21.
    const QStringList expected{
        "1 ROOM_ID 房号 String T 50 10 NULL",
        "2 CLIENT_NAME 租户名称 String T 50 20 NULL",
        "4 ROOM_TEXT_FIELD1 物业类型 String DT 10 10 NULL",
        "5 ROOM_BUILD_AREA 建筑面积 Float T 0 10 NULL",
        "6 ROOM_INSIDE_AREA 套内面积 Float T 0 10 NULL",
        "7 ROOM_PUBLIC_AREA 公摊面积 Float T 0 10 NULL",
        "8 ROOM_TEXT_FIELD2 租金 String DT 10 10 NULL",
        "9 ROOM_TEXT_FIELD3 合同编号 String T 50 20 NULL",
        "10 ROOM_DATE_FIELD1 合同起日 Date D 0 10 NULL",
        "11 ROOM_DATE_FIELD2 合同止日 Date D 0 10 NULL",
        "12 ROOM_TEXT_FIELD4 联系电话 String T 50 20 NULL",
        "13 ROOM_TEXT_FIELD11 联系地址 String T 160 80 NULL",
        "21 ROOM_TEXT_NOTE 备注 String T 160 80 NULL",
    };
    EXPECT_EQ(storedRows(), expected);

    // A second window opening later writes nothing more.
    EXPECT_FALSE(EnsureDefaultDesign(RoomKind()));
    EXPECT_EQ(storedRows(), expected);
}

TEST_P(RoomDefaultFieldSetTest, ATableWithRowsIsLeftAsItIs)
{
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_FIND_TYPE, "
         "FIELD_ORDER_TYPE, FIELD_ORDER) VALUES ('ROOM_TEXT_FIELD7', '车位', 'String', 'T', '是', 9)");
    EXPECT_FALSE(EnsureDefaultDesign(RoomKind()));
    // The insert named no widths, so both read NULL, while its own sort flag survives.
    EXPECT_EQ(storedRows(), QStringList{"9 ROOM_TEXT_FIELD7 车位 String T NULL NULL 是"});
}

TEST_P(RoomDefaultFieldSetTest, AFailingRowLeavesNoPartOfTheSet)
{
    refuseTheNoteDefinition();
    EXPECT_THROW(EnsureDefaultDesign(RoomKind()), EDatabaseError);
    // Twelve rows come before the refused one; a set written without a transaction would leave
    // them here.
    EXPECT_TRUE(storedRows().isEmpty());
}

TEST_P(RoomDefaultFieldSetTest, TheCardReportsAFailedWriteAndOpensWithoutDefinitions)
{
    refuseTheNoteDefinition();
    ScopedPresenter boxes;
    TShowRoomForm card;
    card.show();
    EXPECT_TRUE(storedRows().isEmpty());
    // An assertion that stops the test, because the next lines index both boxes.
    ASSERT_EQ(boxes->boxes.size(), size_t(2));
    EXPECT_EQ(boxes->boxes[0].text, "数据库操作错误");
    EXPECT_TRUE(boxes->boxes[1].text.contains("refused"));
    // Laid out as an empty design: the note right under the first row.
    EXPECT_EQ(static_cast<QLabel*>(card.SlotControls.caption(1))->text(), "资料编号");
    EXPECT_EQ(card.SlotControls.control("KXDBEdit_ROOM_TEXT_NOTE")->y(), 30);
}

TENEMO_ON_EVERY_ENGINE(RoomDefaultFieldSetTest);

}  // namespace
