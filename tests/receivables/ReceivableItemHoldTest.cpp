// A receivable names its charge item and holds it, whether the editor saves it or a batch run
// writes it: refused when another workstation deleted the item meanwhile, and the item's delete
// waits for the write. The other workstation is a peer process.
#include "ReceivableFixture.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "receivables/BatchGeneration.h"
#include "receivables/ReceivableRecords.h"
#include "support/OwnedRowSave.h"
#include "support/PeerWait.h"
#include "support/SqlPeer.h"

namespace {

class ReceivableItemHoldTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        room("R1", "001001", "张三", "1");
    }
    void seed()
    {
        for (const char* table : {"KX_CLIENT_OUGHT_MONEY_TABLE", "KX_ROOM_CHARGE_ITEM_TABLE", "KX_CHARGE_ITEM_TABLE"})
            exec(QString("DELETE FROM %1").arg(table));
        catalogue("物业费", "1010");
        fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
        boxes->boxes.clear();
    }

    struct Write {
        const char* name;
        QString gone;
        // The write, its refusal as the user reads it.
        std::function<QString()> write;
    };
    std::vector<Write> writes()
    {
        return {
            {"the editor's receivable", "收费项目 物业费 已被其它用户删除，不能保存应收费用",
             [] {
                 try {
                     SaveNewRow(ReceivableStatements(), "KX_CLIENT_OUGHT_MONEY_TABLE",
                                {{"CHARGE_OUGHT_ID", "O1"},
                                 {"ROOM_RECORD_ID", "R1"},
                                 {"CHARGE_MONTH", "2024年05月"},
                                 {"CHARGE_ITEM_NAME", "物业费"},
                                 {"CHARGE_TYPE_ID", "01"},
                                 {"STATUS", "未审核"}});
                 } catch (const ERefused& refused) {
                     return refused.engineText();
                 }
                 return QString();
             }},
            {"a batch run", "收费项目 物业费 已被其它用户删除，不能生成应收费用",
             [this] {
                 BatchParameters p;
                 p.month = "2024年05月";
                 p.chargeItemName = "物业费";
                 p.startDate = "2024-05-01";
                 p.endDate = "2024-05-31";
                 p.limitDate = "2024-06-15";
                 GenerateBatchReceivables(p, "001", "阳光花园", {2, "四舍五入"}, kMainDatabaseName);
                 const QStringList said = boxes->texts();
                 return said.isEmpty() ? QString() : said.last();
             }},
        };
    }
    const QString removal = "DELETE FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = '物业费'";
};

TEST_P(ReceivableItemHoldTest, AReceivableOfAnItemDeletedMeanwhileIsRefusedAndLeavesNothing)
{
    for (const Write& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        SqlPeer remover(database(), {removal});
        ASSERT_TRUE(remover.finish()) << remover.output().toStdString();
        EXPECT_EQ(c.write(), c.gone);
        EXPECT_EQ(count(), 0);
    }
}

// The write is kept open in the test's transaction; the item's delete must wait for it. On SQLite
// that transaction's write lock holds every row anyway, so only PostgreSQL shows the item's row
// held.
TEST_P(ReceivableItemHoldTest, TheItemsDeleteWaitsForAReceivableBeingWritten)
{
    for (const Write& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        SqlTransaction around(kMainDatabaseName);
        EXPECT_EQ(c.write(), QString());
        EXPECT_EQ(count(), 1);
        EXPECT_TRUE(PeerIsHeldOff(database(), around, {removal}));
    }
}

// The name the receivable stores is no key of the item, so a hold by key alone would let a rename
// through and leave the receivable naming no item: the rename waits for the write as well.
TEST_P(ReceivableItemHoldTest, TheItemsRenameWaitsForAReceivableBeingWritten)
{
    for (const Write& c : writes()) {
        SCOPED_TRACE(c.name);
        seed();
        SqlTransaction around(kMainDatabaseName);
        EXPECT_EQ(c.write(), QString());
        EXPECT_TRUE(PeerIsHeldOff(database(), around,
                                  {"UPDATE KX_CHARGE_ITEM_TABLE SET CHARGE_ITEM_NAME = '管理费' WHERE "
                                   "CHARGE_ITEM_NAME = '物业费'"}));
    }
}

TENEMO_ON_EVERY_ENGINE(ReceivableItemHoldTest);

}  // namespace
