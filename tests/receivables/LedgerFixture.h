#pragma once
// Receivables of two rooms of 阳光花园 and one elsewhere, charged, partly paid and owing, with a
// metered item, an occupant change, two receivables of one item in one month and one without an
// item.

#include "LedgerWindowSteps.h"
#include "ReceivableFixture.h"
#include "foundation/schema/UniqueKeys.h"

struct FixtureReceivable {
    const char* id;
    const char* room;
    const char* month;
    const char* item;  // null: none
    const char* client;
    const char* money;
    const char* paid;  // null: empty
    const char* owed;
    const char* status;
    const char* start = nullptr;
    const char* end = nullptr;
    const char* usage = nullptr;
    const char* endDate = "2024-01-31";
};

class LedgerTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        room("R1", "001001", "张三", "1");
        room("R2", "001002", "李四", "2");
        room("R3", "002", "王五", "3");
        exec("INSERT INTO KX_CHARGE_TYPE_TABLE (CHARGE_TYPE_ID, CHARGE_TYPE_NAME, PRIOR_ID) VALUES ('02', '管理', 'G001')");
        // The duplicates stand for a database written before one receivable per room, period and
        // item was a key, which keeps its rows until users resolve them: the ledgers read them too.
        exec(QString("DROP INDEX ") + schema::kReceivableKey);
        const auto v = [](const char* text) { return text ? QVariant(QString::fromUtf8(text)) : QVariant(); };
        for (const FixtureReceivable& r : fixture())
            exec("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_TYPE_ID, "
                 "CHARGE_ITEM_NAME, CLIENT_NAME, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, STATUS, "
                 "CHARGE_START_DATA, CHARGE_END_DATA, CHARGE_MOVE_DATA, CHARGE_END_DATE) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {v(r.id), v(r.room), v(r.month), QString(r.item && QString::fromUtf8(r.item) == "物业费" ? "02" : "01"),
                  v(r.item), v(r.client), v(r.money), v(r.paid), v(r.owed), v(r.status), v(r.start), v(r.end),
                  v(r.usage), v(r.endDate)});
    }

    static QList<FixtureReceivable> fixture()
    {
        return {
            {"O01", "R1", "2024年01月", "物业费", "张三", "100", "100", "0", "已审核"},
            {"O02", "R1", "2024年01月", "水费", "张三", "30", "0", "30", "未审核", "10", "25", "15"},
            {"O03", "R1", "2024年02月", "物业费", "张三", "100", "40", "60", "已审核", nullptr, nullptr, nullptr,
             "2024-02-29"},
            {"O04", "R1", "2024年02月", "水费", "张三", "30", "30", "0", "已审核", "25", "40", "15", "2024-02-29"},
            {"O05", "R1", "2024年02月", "物业费", "李五", "50", nullptr, "50", "已审核"},
            {"O06", "R1", "2024年02月", nullptr, "李五", "999", "0", "999", "已审核"},
            {"O07", "R2", "2024年01月", "物业费", "李四", "80", "80", "0", "已审核"},
            {"O08", "R2", "2024年01月", "物业费", "李四", "10.25", "0", "10.25", "已审核"},
            {"O09", "R2", "2024年01月", "电费", "李四", "20.5", "0", "20.5", "未审核"},
            {"O10", "R2", "2024年01月", "水费", "李四", "20", "0", "20", "已审核", "100", "110", "10", "2024-01-15"},
            {"O11", "R2", "2024年01月", "水费", "李四", "40", "0", "40", "已审核", "110", "130", "20", "2024-01-31"},
            {"O12", "R3", "2024年01月", "物业费", "王五", "500", "0", "500", "已审核"},
        };
    }
};
