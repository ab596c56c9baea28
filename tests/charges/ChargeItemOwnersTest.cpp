// A charge item stands under its charge type, its price bands, note and total meters under the
// item: written while the owner is held, refused when another workstation deleted it, and the
// owner's delete takes the owner's row first, so that it waits for a write under way and then
// sees it. What names an item (a room's fixed item, the batch assignment) holds it the same way.
// The other workstation is a peer process, so that the races also run between two SQLite
// processes.
#include "charges/ChargeItemAssignment.h"
#include "charges/ChargeItemRecords.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/ChargeTypeTree.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "support/SchemaDatabase.h"
#include "support/OwnedRowSave.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class ChargeItemOwnersTest : public SchemaDatabaseTest {
protected:
    void SetUp() override
    {
        SchemaDatabaseTest::SetUp();
        GCurrentUserName = "U1";
        for (const char* type : {"G001001", "G001002"})
            exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES (?, '水电', 'G001')",
                 {QString(type)});
    }
    int count(const QString& sql) { return SelectFirstValue(kMainDatabaseName, sql).toInt(); }
    // What a workstation writing under the owner row holds until it commits (on SQLite its write
    // lock, which the insert after it takes).
    QString held(const QString& table, const QString& column, const QString& key)
    {
        return GetParam() == Engine::PostgreSQL
                   ? QString("SELECT 1 FROM %1 WHERE %2 = '%3' FOR KEY SHARE").arg(table, column, key)
                   : QString("SELECT 1");
    }

    QWidget holder;
};

TEST_P(ChargeItemOwnersTest, AnItemUnderATypeDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    const TUpdateSql statements = ChargeItemStatements();
    TKXQuery items(&holder);
    items.updateObject = &statements;
    items.setSql("SELECT * FROM KX_CHARGE_ITEM_TABLE WHERE 1 = 0");
    items.OpenData();
    const auto add = [&](const QString& id, const QString& name) {
        items.append();
        items.fieldByName("CHARGE_ITEM_RECORD_ID").setAsString(id);
        items.fieldByName("CHARGE_TYPE_ID").setAsString("G001001");
        items.fieldByName("CHARGE_ITEM_NAME").setAsString(name);
        items.SaveRecord();
    };
    add("I1", "水费");
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_CHARGE_ITEM_TABLE"), 1);
    SqlPeer remover(database(), {"DELETE FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = 'G001001'"});
    ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
    try {
        add("I2", "电费");
        ADD_FAILURE() << "written under a deleted type";
    } catch (const ERefused& refused) {
        EXPECT_EQ(refused.engineText(), "该收费项目所属的收费类别已被其它用户删除，不能保存");
    }
    items.CancelRecord();
    EXPECT_EQ(count("SELECT COUNT(*) FROM KX_CHARGE_ITEM_TABLE"), 1);
}

// The owner's delete, while another workstation holds the owner and writes under it.
TEST_P(ChargeItemOwnersTest, AnOwnersDeleteWaitsForAWriteUnderItAndSeesIt)
{
    struct Case {
        const char* name;
        QStringList peer;
        std::function<void()> remove;
        int left;  // rows `countLeft` finds afterwards
        QString countLeft;
    };
    const Case cases[] = {
        // The type sees the item written meanwhile and stays.
        {"type with a new item",
         {held("KX_CHARGE_TYPE_TABLE", "CHARGE_TYPE_ID", "G001001"),
          "INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME) VALUES ('I2', "
          "'G001001', '电费')"},
         [] {
             const CodedTreeDeleteResult result = DeleteCodedTreeNode(ChargeTypeTreeKind(), "G001001");
             EXPECT_EQ(result.outcome, CodedTreeDeleteOutcome::InUse);
             EXPECT_EQ(result.message, "有该收费类别的收费项目，该收费类别不能删除");
         },
         1, "SELECT COUNT(*) FROM KX_CHARGE_TYPE_TABLE T, KX_CHARGE_ITEM_TABLE I WHERE T.CHARGE_TYPE_ID = "
            "I.CHARGE_TYPE_ID AND T.CHARGE_TYPE_ID = 'G001001'"},
        // The item takes the price band written meanwhile with it.
        {"item with a new price band",
         {held("KX_CHARGE_ITEM_TABLE", "CHARGE_ITEM_RECORD_ID", "I1"),
          "INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, CHARGE_PRICE) VALUES ('I1', 0, "
          "2)"},
         [] { EXPECT_EQ(DeleteChargeItemRecord("I1"), QString()); }, 0,
         "SELECT COUNT(*) FROM KX_CHARGE_ITEM_PRICE_TABLE"},
        // The item takes the note written meanwhile with it.
        {"item with a new note",
         {held("KX_CHARGE_ITEM_TABLE", "CHARGE_ITEM_RECORD_ID", "I1"),
          "INSERT INTO KX_CHARGE_ITEM_NOTE_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NOTE) VALUES ('I1', 'x')"},
         [] { EXPECT_EQ(DeleteChargeItemRecord("I1"), QString()); }, 0,
         "SELECT COUNT(*) FROM KX_CHARGE_ITEM_NOTE_TABLE"},
        // The item sees the total meter written meanwhile under its name and stays.
        {"item with a new total meter",
         {held("KX_CHARGE_ITEM_TABLE", "CHARGE_ITEM_NAME", "水费"),
          "INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID) VALUES ('001', '水费', "
          "'G001002')"},
         [] { EXPECT_EQ(DeleteChargeItemRecord("I1"), "有该收费项目的总表抄表记录，不能删除该收费项目"); }, 1,
         "SELECT COUNT(*) FROM KX_CHARGE_ITEM_TABLE I, KX_TOTAL_METER_TABLE M WHERE M.CHARGE_ITEM_NAME = "
         "I.CHARGE_ITEM_NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The type to delete has no item yet; the item to delete stands under the other type.
        exec("DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'I1'");
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME) VALUES ('I1', "
             "'G001002', '水费')");
        SqlPeer writer(database(), c.peer, 1500);
        ASSERT_TRUE(writer.waitHeld()) << writer.output().toStdString();
        QElapsedTimer waited;
        waited.start();
        c.remove();
        EXPECT_GE(waited.elapsed(), 1000) << "the delete did not wait for the write";
        ASSERT_TRUE(writer.finish()) << writer.output().toStdString();
        EXPECT_EQ(count(c.countLeft), c.left);
    }
}

TENEMO_ON_EVERY_ENGINE(ChargeItemOwnersTest);

// The writes that store an item's name, with a room 001's R1 to write them under.
class ItemNamingWriteTest : public ChargeItemOwnersTest {
protected:
    void SetUp() override
    {
        ChargeItemOwnersTest::SetUp();
        exec("INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES ('001', '甲苑', "
             "'G001', 1)");
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, ROOM_ORDER) VALUES ('R1', '001', '101', 1)");
    }
    void seed()
    {
        exec("DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE");
        exec("DELETE FROM KX_CHARGE_ITEM_TABLE");
        exec("INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_PRICE) "
             "VALUES ('I1', 'G001001', '水费', 2)");
    }
    int roomItems() { return count("SELECT COUNT(*) FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = '水费'"); }

    struct Write {
        const char* name;
        QString gone;
        std::function<void()> write;
    };
    static std::vector<Write> writes()
    {
        return {
            {"a room's fixed item", "收费项目资料中已没有 水费，请重新选择收费项目",
             [] {
                 static const TUpdateSql statements = RoomChargeItemStatements();
                 SaveNewRow(statements, "KX_ROOM_CHARGE_ITEM_TABLE",
                            {{"ROOM_RECORD_ID", "R1"}, {"CHARGE_ITEM_NAME", "水费"}, {"CHARGE_TYPE_ID", "G001001"}});
             }},
            {"the item given to rooms", "该收费项目已被其它用户删除，不能添加到物业",
             [] { EXPECT_EQ(AddChargeItemToRooms({"I1", {}}, {2, "四舍五入"}, kMainDatabaseName), 1); }},
        };
    }
    const QString removal = "DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = '水费'";
};

TEST_P(ItemNamingWriteTest, AWriteNamingAnItemDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    for (const Write& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        SqlPeer remover(database(), {removal});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        try {
            c.write();
            ADD_FAILURE() << "written under a deleted item";
        } catch (const ERefused& refused) {
            EXPECT_EQ(refused.engineText(), c.gone);
        }
        EXPECT_EQ(roomItems(), 0);
    }
}

// The write is kept open in the test's transaction; the item's delete must wait for it. On SQLite
// that transaction's write lock holds every row anyway, so only PostgreSQL shows the item's row
// held.
TEST_P(ItemNamingWriteTest, TheItemsDeleteWaitsForAWriteNamingIt)
{
    for (const Write& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        SqlTransaction around(kMainDatabaseName);
        c.write();
        EXPECT_EQ(roomItems(), 1);
        EXPECT_TRUE(PeerIsHeldOff(database(), around, {removal}));
    }
}

TENEMO_ON_EVERY_ENGINE(ItemNamingWriteTest);

}  // namespace
