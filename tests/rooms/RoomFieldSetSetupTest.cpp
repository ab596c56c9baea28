// The first-run setup writes the room field set the office chooses, once, into an empty table.
#include "component/pick/SelectItemBaseForm.h"
#include "foundation/SessionCaptions.h"
#include "foundation/PasswordVerifier.h"
#include "rooms/RoomKind.h"
#include "rooms/RoomWindows.h"
#include "shell/EnrolForm.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/ScriptedPresenter.h"

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Runs the setup step of the enrol form against a database with an empty room field table,
// answering its choice dialog by script.
class RoomFieldSetSetupTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        InstallRoomWindows();
    }
    void TearDown() override
    {
        // The writer sits behind a static accessor and would outlast the fixture, so it is cleared
        // before the next test.
        TEnrolForm::RoomFieldSetWriter() = {};
        SchemaDatabaseTest::TearDown();
    }
    // Queues the answer first, because the setup call opens the choice modally. Option 1 is the
    // general set and option 2 the rental set.
    void choose(int option)
    {
        dialogs.then(Acting<SelectItemBaseForm>([option](SelectItemBaseForm& choice) {
            // The temporary byte array lives until the end of the whole statement, so the pointer
            // from constData() is still valid inside findChild.
            Click(choice.findChild<QRadioButton*>(QString("Option%1").arg(option).toLatin1().constData()));
            QTest::mouseClick(choice.findChild<QPushButton*>("Button_ok"), Qt::LeftButton);
        }));
        form.SetupRoomFieldProfile();
    }
    // Gives one line per row: order, name, caption and find type, sorted by slot so that it can be
    // compared with a plain list.
    QStringList stored()
    {
        QStringList rows;
        auto query = OpenSelectQuery(kMainDatabaseName, "SELECT FIELD_ORDER, FIELD_NAME, FIELD_DISPLAY_NAME, "
                                                        "FIELD_FIND_TYPE FROM SYS_ROOM_FIELD_TABLE ORDER BY FIELD_ORDER");
        // The query is already on its first row when it is returned; starting with next() would
        // lose that row.
        for (bool more = query->isValid(); more; more = query->next())
            rows << QStringList{query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                                query->value(3).toString()}
                        .join(' ');
        return rows;
    }

    // Members are destroyed in reverse order, so the form goes first, while the message and dialog
    // scripts are still in place.
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TEnrolForm form;
};

TEST_P(RoomFieldSetSetupTest, TheGeneralSetForOrdinaryProperty)
{
    choose(1);
    EXPECT_EQ(GClientNameCaption, "住户名称");
    EXPECT_EQ(stored(), (QStringList{"1 ROOM_ID 房号 T", "2 CLIENT_NAME 住户名称 T", "4 ROOM_TEXT_FIELD1 物业类型 DT",
                                     "5 ROOM_BUILD_AREA 建筑面积 T", "6 ROOM_INSIDE_AREA 套内面积 T",
                                     "7 ROOM_PUBLIC_AREA 公摊面积 T", "8 ROOM_TEXT_FIELD2 产权状况 DT",
                                     "9 ROOM_DATE_FIELD1 入住日期 D", "10 ROOM_TEXT_FIELD4 联系电话 T",
                                     "11 ROOM_TEXT_FIELD11 联系地址 T", "21 ROOM_TEXT_NOTE 备注 T"}));
}

TEST_P(RoomFieldSetSetupTest, TheRentalSetIsTheRoomsDefaultDesign)
{
    choose(2);
    EXPECT_EQ(GClientNameCaption, "租户名称");
    const QStringList rows = stored();
    // Keeps the at() calls below within range. Slot 3 is free in this set, so slot 8 is found at
    // index 6.
    ASSERT_EQ(rows.size(), 13);
    EXPECT_EQ(rows.at(1), "2 CLIENT_NAME 租户名称 T");
    EXPECT_EQ(rows.at(6), "8 ROOM_TEXT_FIELD2 租金 DT");
    EXPECT_EQ(rows.last(), "21 ROOM_TEXT_NOTE 备注 T");
}

TEST_P(RoomFieldSetSetupTest, AStoredDesignIsKeptWhileTheCaptionFollowsTheAnswer)
{
    // A single stored row is enough to count as a design; nothing of the chosen set may be added
    // to it.
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD7', '车位', 'T', 9)");
    choose(2);
    EXPECT_EQ(GClientNameCaption, "租户名称");
    EXPECT_EQ(stored(), QStringList{"9 ROOM_TEXT_FIELD7 车位 T"});
}

TEST_P(RoomFieldSetSetupTest, AFailedWriteIsReportedAndLeavesNoPartOfTheSet)
{
    // Refuses just the note's row, which has the highest slot, while the other rows of the set are
    // accepted. The empty table afterwards shows that they were rolled back with it.
    refuseInserts("SYS_ROOM_FIELD_TABLE", "NEW.FIELD_NAME = 'ROOM_TEXT_NOTE'");
    choose(1);
    EXPECT_TRUE(stored().isEmpty());
    // Stops the test before boxes[0] is read from an empty list.
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes[0].text, "数据库操作错误");
}

TEST_P(RoomFieldSetSetupTest, TheChosenSetEmptiesTheLayoutsInTheSameTransaction)
{
    // A table name cannot be a bound parameter, so it is put into the SQL text.
    const auto layout = [this](const char* table) {
        exec(QString("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('U1', 'F', 'DBGrid1', "
                     "'ROOM_ID')")
                 .arg(table));
    };
    const auto count = [](const char* table) {
        return SelectFirstNumber(kMainDatabaseName, QString("SELECT COUNT(*) FROM %1").arg(table)).toInt();
    };
    const char* tables[] = {"SYS_ROOM_DBGRID_TABLE", "SYS_CHARGE_ITEM_DBGRID_TABLE", "SYS_SUM_CLIENT_PAY_BILL_TABLE"};
    for (const char* table : tables)
        layout(table);
    // A failed set write keeps the layouts too.
    refuseInserts("SYS_ROOM_FIELD_TABLE", "NEW.FIELD_NAME = 'ROOM_TEXT_NOTE'");
    // The write of the set fails, and with it the emptying of the layouts must be undone, so every
    // table still counts its one row.
    choose(2);
    for (const char* table : tables)
        EXPECT_EQ(count(table), 1) << table;
    EXPECT_TRUE(stored().isEmpty());
}

TEST_P(RoomFieldSetSetupTest, TheLayoutsAreEmptiedAlsoOverAStoredDesign)
{
    exec("INSERT INTO SYS_ROOM_FIELD_TABLE (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_FIND_TYPE, FIELD_ORDER) "
         "VALUES ('ROOM_TEXT_FIELD7', '车位', 'T', 9)");
    // The stored design keeps the set from being written, but the layouts must go all the same.
    for (const char* table : {"SYS_ROOM_DBGRID_TABLE", "SYS_SELECT_ROOM_FILE_TABLE"})
        exec(QString("INSERT INTO %1 (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME) VALUES ('U1', 'F', 'DBGrid1', "
                     "'ROOM_ID')")
                 .arg(table));
    choose(1);
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_ROOM_DBGRID_TABLE"));
    EXPECT_FALSE(SelectRowExists(kMainDatabaseName, "SELECT USE_ID FROM SYS_SELECT_ROOM_FILE_TABLE"));
    EXPECT_EQ(stored(), QStringList{"9 ROOM_TEXT_FIELD7 车位 T"});
}

TENEMO_ON_EVERY_ENGINE(RoomFieldSetSetupTest);

}  // namespace
