/*
 * Checks the batch run that gives a charge item to many rooms or takes it away again. The fixture
 * stores three rooms, the tests store catalogue items, and the run gets an item id with an SQL
 * condition that picks the rooms. It returns how many rooms it changed, and the tests read the
 * room items back to check figures and untouched rows. Several tests let a second connection
 * delete the item, the user or a room first, to see the run refuse, skip or make the other side
 * wait. The last test stores a document for an item through its window.
 */
#include "charges/ChargeItemAssignment.h"
#include "charges/ChargeItemAttachments.h"
#include "component/kind/AttachmentActions.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXBasePopEditShowForm.h"
#include "framework/KXQuery.h"
#include "framework/RecordKeyDraw.h"
#include "framework/dataset/DataSet.h"
#include "support/AttachmentEditorScript.h"
#include "support/DialogScript.h"
#include "support/SchemaDatabase.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"
#include "support/UserGoneElsewhere.h"
#include "support/ScriptedPresenter.h"
#include "support/UserFixture.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Two decimals, rounded half up.
const MoneyRounding kPlain{2, "四舍五入"};

// Has no scripted boxes or dialogs, since most of the tests call the functions directly; the
// document test brings its own.
class ChargeItemAssignmentTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        ForgetDrawnKeys(kMainDatabaseName);
        LogOnAs("U1", "张三");
        GServerDate = "2026-12-26";
        // R1 and R2 belong to project 001 and R3 to 002, so a run limited to one project leaves a
        // room to check. The areas differ so that the computed amounts do too.
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER, ROOM_BUILD_AREA) VALUES "
             "('R1', '001001', '101', '1', 88.5), ('R2', '001001', '102', '2', 60), ('R3', '002001', '201', '3', 70)");
    }

    void item(const QString& id, const QString& name, const QString& formula, const QString& price,
              const QString& modulus = "0")
    {
        // The formula code, price and modulus are bound as texts, and the type is the same for all
        // items.
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CALCULATE_EXP, "
             "CHARGE_PRICE, CHARGE_MODULUS, CHARGE_EXPLAIN) VALUES (?, ?, '01', ?, ?, ?, '按月')",
             {id, name, formula, price, modulus});
    }

    // The value goes through Decimal and back, so a stored 531.0000 reads "531" whatever scale the
    // column gives. The column name is put into the SQL text because a name cannot be bound as a
    // value; the callers pass literals.
    QString roomItem(const QString& room, const QString& name, const char* column)
    {
        return QString::fromStdString(
            MoneyTextToDecimal(SelectFirstValue(kMainDatabaseName,
                                                QString("SELECT %1 FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ? "
                                                        "AND CHARGE_ITEM_NAME = ?")
                                                    .arg(column),
                                                {room, name})
                                   .toString())
                .toString());
    }
    // Counts over all rooms, so a row written for the wrong room shows up too.
    int rows(const QString& name)
    {
        return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = ?",
                                {name})
            .toInt();
    }

    // The first three characters of the room type id name the project. The condition carries its
    // bound value with it.
    const SqlCondition project001{"SUBSTR(ROOM_TYPE_ID, 1, 3) = ?", {"001"}};
};

TEST_P(ChargeItemAssignmentTest, AddsTheItemToTheChosenRoomsPricedThroughTheCore)
{
    item("I1", "面积费", "1070", "2");
    item("I2", "固定费", "101204", "3", "5");
    // R1 had the area item already, with a reading and a count of 3.
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MONTH_NUMBER, "
         "CHARGE_END_DATA, CHARGE_PRICE) VALUES ('R1', '面积费', '01', 3, 120, 9)");
    const SqlCondition r2{"ROOM_RECORD_ID = ?", {"R2"}};
    // Two rooms counted: R1, whose row is updated, and R2, which gets a new one. Two rows
    // afterwards mean that R1's row was not doubled.
    EXPECT_EQ(AddChargeItemToRooms({"I1", project001}, kPlain, kMainDatabaseName), 2);
    EXPECT_EQ(rows("面积费"), 2) << "only the project's rooms";
    // The area 88.5 times the row's count of 3 gives 265.5, and times the catalogue price 2 gives
    // 531. With the row's old price of 9 it would be 2389.5.
    EXPECT_EQ(roomItem("R1", "面积费", "CHARGE_SUM_DATA"), "265.5");
    EXPECT_EQ(roomItem("R1", "面积费", "CHARGE_MONEY"), "531") << "the count of the existing row counts";
    EXPECT_EQ(roomItem("R1", "面积费", "CHARGE_END_DATA"), "120") << "its reading stays";
    EXPECT_EQ(roomItem("R1", "面积费", "CHARGE_PRICE"), "2") << "the catalogue's price";
    // A new row starts with a count of 1: 60 × 1 × 2 = 120.
    EXPECT_EQ(roomItem("R2", "面积费", "CHARGE_MONEY"), "120");
    EXPECT_EQ(roomItem("R2", "面积费", "CHARGE_MONTH_NUMBER"), "1");

    EXPECT_EQ(AddChargeItemToRooms({"I2", r2}, kPlain, kMainDatabaseName), 1);
    // The coefficient 5 is taken as the loss itself. With no usage yet the sum is 0 + 5 = 5, and
    // times the price 3 it is 15.
    EXPECT_EQ(roomItem("R2", "固定费", "CHARGE_WEAR"), "5");
    EXPECT_EQ(roomItem("R2", "固定费", "CHARGE_SUM_DATA"), "5");
    EXPECT_EQ(roomItem("R2", "固定费", "CHARGE_MONEY"), "15");

    // A condition that no room meets is no error: the run returns 0.
    EXPECT_EQ(AddChargeItemToRooms({"I1", {"ROOM_ID = ?", {"999"}}}, kPlain, kMainDatabaseName), 0);
}

// The stored loss is 400 × 0.1 = 40, so the sum is 440 and the amount 880. The catalogue item has
// the coefficient 0; working the loss out again from that would give 0 and an amount of 800,
// losing what the total meter had shared.
TEST_P(ChargeItemAssignmentTest, AssigningAgainKeepsTheLossATotalMeterShared)
{
    item("I1", "水费", "101201", "2");
    // R1 has the item, its loss shared from a total meter with the coefficient 0.1.
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_MOVE_DATA, "
         "CHARGE_WEAR, CHARGE_MODULUS, CHARGE_MONTH_NUMBER, CHARGE_SUM_DATA, CHARGE_PRICE, CHARGE_MONEY) VALUES "
         "('R1', '水费', '01', 400, 40, 0.1, 1, 440, 2, 880)");
    EXPECT_EQ(AddChargeItemToRooms({"I1", project001}, kPlain, kMainDatabaseName), 2);
    EXPECT_EQ(roomItem("R1", "水费", "CHARGE_MOVE_DATA"), "400");
    EXPECT_EQ(roomItem("R1", "水费", "CHARGE_WEAR"), "40");
    EXPECT_EQ(roomItem("R1", "水费", "CHARGE_SUM_DATA"), "440");
    EXPECT_EQ(roomItem("R1", "水费", "CHARGE_MONEY"), "880");
    EXPECT_EQ(roomItem("R2", "水费", "CHARGE_WEAR"), "0") << "a new row has no shared loss yet";
}

TEST_P(ChargeItemAssignmentTest, RemovesTheItemFromTheChosenRoomsOnly)
{
    item("I1", "面积费", "1070", "2");
    // An empty condition picks all rooms, R3 of the other project included.
    ASSERT_EQ(AddChargeItemToRooms({"I1", {}}, kPlain, kMainDatabaseName), 3);
    // R3 keeps its item, which is the one row counted next and the one removed by the unrestricted
    // run.
    EXPECT_EQ(RemoveChargeItemFromRooms({"I1", project001}, kMainDatabaseName), 2);
    EXPECT_EQ(rows("面积费"), 1);
    EXPECT_EQ(RemoveChargeItemFromRooms({"I1", {}}, kMainDatabaseName), 1);
    EXPECT_EQ(rows("面积费"), 0);
}

// Another workstation deleted the item after its list was read: removing it from rooms says so
// instead of a removal done.
TEST_P(ChargeItemAssignmentTest, RemovingAnItemDeletedMeanwhileSaysItIsGone)
{
    item("I1", "面积费", "1070", "2");
    SqlPeer other(database(), {"DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'I1'"});
    // The peer has to finish before the run starts, so that its delete is in effect by then.
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    try {
        RemoveChargeItemFromRooms({"I1", project001}, kMainDatabaseName);
        // Reached when nothing was thrown; without it a removal that went through would pass
        // unnoticed.
        ADD_FAILURE() << "the removal went through";
    } catch (const ERefused& refused) {
        // The message is built from the session's word for a room, so the expected text is put
        // together in the same way.
        EXPECT_EQ(refused.engineText(), "该收费项目已被其它用户删除，不能从" + GRoomWord + "删除");
    }
}

// The clerk chose the rooms before another workstation deleted or stopped him: the run adds and
// removes nothing for him.
TEST_P(ChargeItemAssignmentTest, AClerkDeletedOrStoppedMeanwhileAssignsNothing)
{
    item("I1", "面积费", "1070", "2");
    // The price 9 differs from the catalogue's 2, so both a deletion and a repricing of this row
    // would be seen.
    exec("INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_PRICE) "
         "VALUES ('R3', '面积费', '01', 9)");
    GUserFromTable = true;
    for (const UserGoneCase& c : UserGoneElsewhereCases("U1", "张三")) {
        SCOPED_TRACE(c.what);
        // Each case spoils the user's row in its own way, so the row is written afresh before the
        // next one.
        exec("DELETE FROM SYS_USER_TABLE");
        InsertTestUser({"U1", "张三", "pw"});
        SqlPeer other(database(), c.elsewhere);
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
        // Both runs are tried in each case, as functions in a list, so that the same refusal and
        // the same untouched row are expected of adding and of removing.
        for (const auto& run : std::initializer_list<std::function<void()>>{
                 [&] { AddChargeItemToRooms({"I1", {}}, kPlain, kMainDatabaseName); },
                 [&] { RemoveChargeItemFromRooms({"I1", {}}, kMainDatabaseName); }}) {
            try {
                run();
                ADD_FAILURE() << "the run went through";
            } catch (const ERefused& refused) {
                EXPECT_EQ(refused.engineText(), c.refusal);
            }
            // Still the one row of R3 at its old price: nothing was added for R1 and R2, nothing
            // repriced and nothing removed.
            EXPECT_EQ(rows("面积费"), 1);
            EXPECT_EQ(roomItem("R3", "面积费", "CHARGE_PRICE"), "9");
        }
    }
}

// A room another workstation deleted before the run gets no item; the rooms the run gives it to
// are held until it ends, so their delete waits for it.
TEST_P(ChargeItemAssignmentTest, TheRunSkipsARoomDeletedMeanwhileAndHoldsTheRoomsItWritesUnder)
{
    item("I1", "面积费", "1070", "2");
    SqlPeer remover(database(), {"DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R2'"});
    ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
    // Opened around the run so that whatever the run holds is still held when it returns. The
    // peer's delete is then tried before the commit.
    SqlTransaction transaction(kMainDatabaseName);
    // One room is left: R2 is gone and R3 lies outside the project.
    EXPECT_EQ(AddChargeItemToRooms({"I1", project001}, kPlain, kMainDatabaseName), 1);
    EXPECT_TRUE(
        PeerWaitsUntilCommit(database(), transaction, {"DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R1'"}));
    // 88.5 × 1 × 2 = 177.
    EXPECT_EQ(roomItem("R1", "面积费", "CHARGE_MONEY"), "177");
    EXPECT_EQ(rows("面积费"), 1) << "none for the deleted room";
}

// The window takes its item from the data set of the list behind it, and the stored bytes must
// equal those of the file chosen.
TEST_P(ChargeItemAssignmentTest, ADocumentIsStoredForTheItem)
{
    item("I1", "面积费", "1070", "2");
    TDataSet items;
    items.setSql("SELECT * FROM KX_CHARGE_ITEM_TABLE");
    items.open();
    QTemporaryDir folder;
    const QString path = folder.filePath("价格表.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("价目");
    // Closed before the window reads the file, so that the buffered bytes are on disk.
    file.close();
    ScopedPresenter boxes;
    ScopedModalScript dialogs;
    TSelectChargeItemFileForm list;
    EXPECT_EQ(list.windowTitle(), "物业收费项目电子文档保存浏览窗口");
    list.OwnerDataSet = &items;
    // The rights are set on the window directly, so no rights rows are needed.
    list.Rights.Add = list.Rights.Edit = list.Rights.Delete = true;
    list.show();
    EXPECT_EQ(list.Label24->text(), "收费项目: 面积费");
    // Queued before the click, because the click itself opens the dialog.
    dialogs.then(ChooseFileAndSave(path));
    Click(list, "button_add");
    EXPECT_EQ(boxes->texts(), QStringList{});
    // The item's id is in the master row and the file's bytes are in the detail row, so the two
    // are joined by the file's record id.
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT B.FILE_SAVE_NAME FROM KX_CHARGE_ITEM_MASTER_FILE_TABLE A "
                                                  "JOIN KX_CHARGE_ITEM_DETAIL_FILE_TABLE B ON A.FILE_RECORD_ID = "
                                                  "B.FILE_RECORD_ID WHERE A.CHARGE_ITEM_RECORD_ID = 'I1'")
                  .toByteArray(),
              QByteArray("价目"));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT FILE_ORDER FROM KX_CHARGE_ITEM_MASTER_FILE_TABLE").toInt(), 1);
    // This fixture's base does not check it, so the test does.
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TENEMO_ON_EVERY_ENGINE(ChargeItemAssignmentTest);

}  // namespace
