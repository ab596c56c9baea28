/*
 * Runs the batch generation of one month's receivables against a live database and compares the
 * stored rows, the message boxes and the returned counts with figures worked out by hand. The base
 * fixture lays out the rooms, and its helpers build the parameters, the shared water meter and a
 * second writer; the two derived fixtures add a total meter below its rooms and a race over one
 * item. Concurrent work comes from an SqlPeer or a second connection, started before the run, from
 * its row callback or while a question is on screen. So the tests pin down when the run locks,
 * what it reads again and what a rollback takes with it. Message boxes are answered and recorded
 * through `boxes`, which a test clears itself when it repeats a run.
 */
#include "receivables/BatchGeneration.h"
#include "ReceivableFixture.h"
#include "framework/KXQuery.h"
#include "rooms/RoomMove.h"
#include "rooms/RoomRecordStatements.h"
#include "support/SqlPeer.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QWidget>
#include <utility>

namespace {

// Two places, halves rounded up: 5.35 units at 0.5 make 2.675, which the first test expects as
// 2.68.
const MoneyRounding kPlain{2, "四舍五入"};

// The override fields are left empty, which is not the same as 0: an empty one keeps the room
// item's own figure, so a test sets just the one it is about. With `count` empty, an item whose
// count is 2 is billed for 2.
BatchParameters may(const QString& item = "物业费")
{
    BatchParameters p;
    p.month = "2024年05月";
    p.chargeItemName = item;
    p.startDate = "2024-05-01";
    p.endDate = "2024-05-31";
    p.count = "";
    p.limitDate = "2024-06-15";
    return p;
}

// The project is matched by the start of its code: R1 and R2 in 001001 and R3 in 001002 belong to
// project 001, while R9 in 002 is the outsider that a run over 001 must leave out.
class BatchGenerationTest : public ReceivableTest {
protected:
    void SetUp() override
    {
        ReceivableTest::SetUp();
        room("R1", "001001", "张三", "1");
        room("R2", "001001", "李四", "2");
        room("R3", "001002", "王五", "3");
        room("R9", "002", "别人", "9");
    }

    // An empty result is a refusal, whose reason is then in `boxes`; a failure of the database
    // itself is thrown instead. Tests that need the row callback call GenerateBatchReceivables
    // directly.
    std::optional<BatchOutcome> generate(const BatchParameters& p, const QString& project = "001")
    {
        return GenerateBatchReceivables(p, project, "阳光花园", kPlain, kMainDatabaseName);
    }

    // 水费, whose loss the total meter of project 001 shares, read in May in rooms as given.
    struct MeterRoom {
        // The readings run from 0 to `usage`, so usage and readings agree. The default coefficient
        // of 0 is replaced by the sharing; a test that must see whether it was written sets
        // another value first.
        const char* room;
        const char* usage;
        const char* price = "1";
        const char* coefficient = "0";
        const char* item = "水费";
    };
    // The coefficient follows from these figures as (total - sum of usages) / sum of usages: a
    // total of 1100 over 400 and 600 gives 100 / 1000 = 0.1. The item name comes from each room's
    // entry, so a room can hold it spelled with a blank while the catalogue and the total meter
    // keep the plain name.
    void sharedWater(const char* total, std::initializer_list<MeterRoom> rooms)
    {
        catalogue("水费", "101201");
        for (const MeterRoom& r : rooms)
            fixedItem(r.room, r.item, {r.usage, "0", "0", "1", r.price, r.coefficient}, {"0", r.usage});
        exec("INSERT INTO KX_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, CHARGE_START_DATE, "
             "CHARGE_END_DATE, CHARGE_MOVE_DATA) VALUES ('001', '水费', '01', '2024-05-01', '2024-05-31', ?)",
             {QString(total)});
    }
    // What the rooms were billed for 水费 together.
    QString billedWater()
    {
        // CHARGE_SUM_DATA is usage plus loss, so over the project it must come back to the total
        // meter's figure. The sum goes through a decimal so that the comparison does not hang on
        // how an engine prints the column.
        const QVariant sum = SelectFirstValue(kMainDatabaseName, "SELECT SUM(CHARGE_SUM_DATA) FROM "
                                                                 "KX_CLIENT_OUGHT_MONEY_TABLE WHERE CHARGE_ITEM_NAME = '水费'");
        return QString::fromStdString(MoneyTextToDecimal(sum.toString()).toString());
    }
    // Another workstation's `statements`, committed while the run shares: with them a history row
    // of the month, stored and moved to April in the same transaction. The run's own history row
    // waits on its key for this commit, so that without a hold the commit comes after the run
    // summed the rooms and before it reads them.
    void generateWhileAnotherCommits(const QStringList& statements)
    {
        // The history table has to be empty of the month before this is called: a May row left by
        // an earlier run would collide with the peer's insert, and the UPDATE, having no WHERE,
        // moves whatever rows it finds. Moving the peer's row to April frees the May key again, so
        // the run's own history row can be stored once the peer has committed.
        SqlPeer other(database(),
                      statements + QStringList{"INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, "
                                               "CHARGE_ITEM_NAME, CHARGE_TYPE_ID, STATUS) "
                                               "VALUES ('001', '2024年05月', '水费', '01', '未审核')",
                                               "UPDATE KX_MONTH_TOTAL_METER_TABLE SET CHARGE_MONTH = '2024年04月'"},
                      1500);
        // The run may start only when the peer has its statements done and its transaction open;
        // otherwise the two would not overlap and the test would prove nothing.
        ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
        ASSERT_TRUE(generate(may("水费"))) << boxes->texts().join("\n").toStdString();
        ASSERT_TRUE(other.finish()) << other.output().toStdString();
    }
    // The statement that holds a row as a writer under it holds it (none on SQLite, whose write
    // lock holds the whole file).
    QStringList holding(const QString& select) const
    {
        // Given as a list so that a caller can put it in front of the peer's write with +, where
        // the empty one simply vanishes. SQLite has no FOR SHARE clause, so the statement could
        // not be run there.
        return engine() == Engine::PostgreSQL ? QStringList{select} : QStringList{};
    }
};

// The four items differ in what decides the amount: a minimum above the usage, no usage at all, a
// half to be rounded, and a room outside the project.
TEST_P(BatchGenerationTest, PricesEveryRoomOfTheProjectFromItsFixedItem)
{
    catalogue("物业费", "1010");
    // usage, minimum, loss, count, price
    fixedItem("R1", "物业费", {"8", "10", "0", "2", "1.5"}, {"100", "108"});  // a meter item
    fixedItem("R2", "物业费", {"0", "0", "0", "0", "2.675"});                // no readings: one unit
    fixedItem("R3", "物业费", {"5.35", "0", "0", "1", "0.5"}, {"1", "6.35"});
    fixedItem("R9", "物业费", {"1", "0", "0", "1", "1"});                    // another project
    const std::optional<BatchOutcome> outcome = generate(may());
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->written, 3);
    EXPECT_EQ(count(), 3) << "only the project's rooms";
    // R1: the minimum 10 replaces the usage 8, times the count 2 is 20, at 1.5 is 30, while the
    // usage column keeps the 8. R2: no usage and no count become one unit and a count of 1, so
    // 2.675 rounds to 2.68. R3: 5.35 x 0.5 = 2.675, again 2.68.
    const struct {
        const char* room;
        const char* total;
        const char* money;
        const char* usage;
        const char* count;
    } rows[] = {{"R1", "20", "30", "8", "2"}, {"R2", "1", "2.68", "1", "1"}, {"R3", "5.35", "2.68", "5.35", "1"}};
    for (const auto& r : rows) {
        EXPECT_EQ(amount(r.room, "CHARGE_SUM_DATA"), r.total) << r.room;
        EXPECT_EQ(amount(r.room, "CHARGE_MONEY"), r.money) << r.room;
        EXPECT_EQ(amount(r.room, "CHARGE_OWE_MONEY"), r.money) << r.room;
        EXPECT_EQ(amount(r.room, "CHARGE_PAY_MONEY"), "0") << r.room;
        EXPECT_EQ(amount(r.room, "CHARGE_MOVE_DATA"), r.usage) << r.room;
        EXPECT_EQ(amount(r.room, "CHARGE_MONTH_NUMBER"), r.count) << r.room;
        EXPECT_EQ(ought(r.room, "STATUS"), "未审核");
        EXPECT_EQ(ought(r.room, "CHARGE_LIMIT_DATE").left(10), "2024-06-15");
    }
    EXPECT_EQ(ought("R2", "CLIENT_NAME"), "李四");
    EXPECT_EQ(ought("R2", "CHARGE_START_DATE").left(10), "2024-05-01") << "the window's dates for a non-meter item";
    EXPECT_EQ(ought("R1", "CHARGE_START_DATE").left(10), "2024-05-01");
    QStringList ids;
    QSqlQuery q(db());
    q.exec("SELECT CHARGE_OUGHT_ID FROM KX_CLIENT_OUGHT_MONEY_TABLE");
    while (q.next())
        ids << q.value(0).toString();
    // Three ids must still be left after the duplicates are dropped, so the rows of one run may
    // not share an id.
    ids.removeDuplicates();
    EXPECT_EQ(ids.size(), 3);
    for (const QString& id : ids)
        EXPECT_LE(id.size(), 15);
}

// The money is (usage + loss) x price, with the loss depending on the formula code. Under 101203
// the coefficient is a rate: 30 x 0.05 = 1.5, so 31.5. Under 101204 it is the loss itself: 30 + 5
// = 35. A typed loss replaces the computed one: 2 instead of 30 x 0.1 = 3.
TEST_P(BatchGenerationTest, OverridesAndLossCodes)
{
    const struct {
        const char* what;
        const char* formula;
        QStringList figures;  // usage, minimum, loss, count, price, coefficient
        const char* price;
        const char* modulus;
        const char* loss;
        const char* expectedLoss;
        const char* expectedMoney;
    } cases[] = {
        {"a price of 0 overrides", "1010", {"10", "0", "0", "1", "3", "0"}, "0", "", "", "0", "0"},
        {"an empty price keeps the item's", "1010", {"10", "0", "0", "1", "3", "0"}, "", "", "", "0", "30"},
        {"203 with a typed coefficient", "101203", {"30", "0", "0", "1", "1", "0.1"}, "", "0.05", "", "1.5", "31.5"},
        {"203 with the item's coefficient", "101203", {"30", "0", "0", "1", "1", "0.1"}, "", "", "", "3", "33"},
        {"204 takes the typed coefficient", "101204", {"30", "0", "0", "1", "1", "0.1"}, "", "5", "", "5", "35"},
        {"a typed loss wins", "101203", {"30", "0", "0", "1", "1", "0.1"}, "", "", "2", "2", "32"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new item for each case keeps R1's receivables apart, so no case rewrites the row of
        // the one before and `amount` can pick the right one by item.
        const QString item = QString("项%1").arg(++n);
        catalogue(item, c.formula);
        fixedItem("R1", item, c.figures, {"0", "30"});
        BatchParameters p = may(item);
        p.price = c.price;
        p.modulus = c.modulus;
        p.loss = c.loss;
        ASSERT_TRUE(generate(p)) << c.what;
        EXPECT_EQ(amount("R1", "CHARGE_WEAR", item), c.expectedLoss) << c.what;
        EXPECT_EQ(amount("R1", "CHARGE_MONEY", item), c.expectedMoney) << c.what;
    }
}

// The coefficient is (1100 - 1000) / 1000 = 0.1, so the losses are 40 and 60 and R3 owes (600 +
// 60) x 2 = 1320. The typed loss of 7 must leave no trace, since with it the rooms would no longer
// add up to the total meter.
TEST_P(BatchGenerationTest, TheTotalMetersLossIsSharedAndAlwaysWins)
{
    sharedWater("1100", {{"R1", "400", "2"}, {"R3", "600", "2"}});
    BatchParameters p = may("水费");
    p.loss = "7";
    ASSERT_TRUE(generate(p));
    EXPECT_EQ(amount("R1", "CHARGE_WEAR", "水费"), "40");
    EXPECT_EQ(amount("R3", "CHARGE_WEAR", "水费"), "60");
    EXPECT_EQ(amount("R3", "CHARGE_MONEY", "水费"), "1320");
}

TEST_P(BatchGenerationTest, AReadingSavedWhileTheLossIsSharedIsBilledWithTheCoefficientMadeFromIt)
{
    // With the corrected reading the coefficient is (1320 - 1100) / 1100 = 0.2, giving losses of
    // 80 and 140. Sharing over the old 600 would give 0.32, and billing 400 and 700 with that
    // would come to 1452 instead of 1320.
    sharedWater("1320", {{"R1", "400"}, {"R2", "600"}});
    // Another workstation corrects R2's reading to 700; its transaction holds the row while the
    // run sums the rooms, and commits while the run is under way.
    SqlPeer other(database(),
                  {"UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_END_DATA = 700, CHARGE_MOVE_DATA = 700 "
                   "WHERE ROOM_RECORD_ID = 'R2' AND CHARGE_ITEM_NAME = '水费'"},
                  1500);
    ASSERT_TRUE(other.waitHeld()) << other.output().toStdString();
    ASSERT_TRUE(generate(may("水费")));
    ASSERT_TRUE(other.finish()) << other.output().toStdString();
    EXPECT_EQ(amount("R2", "CHARGE_MOVE_DATA", "水费"), "700") << "the corrected reading is billed";
    EXPECT_EQ(billedWater(), "1320") << "the rooms billed add up to the total meter";
    EXPECT_EQ(amount("R1", "CHARGE_WEAR", "水费"), "80");
    EXPECT_EQ(amount("R2", "CHARGE_WEAR", "水费"), "140");
}

TEST_P(BatchGenerationTest, AHistoryMonthOrRoomItemStoredWithBlanksIsTheRunsOwn)
{
    // R3's item stored before periods and names were kept trimmed.
    sharedWater("1100", {{"R1", "400"}, {.room = "R3", .usage = "600", .item = "水费 "}});
    const struct {
        const char* status;
        const char* refusal;  // empty: the run goes on
    } cases[] = {
        {"已审核", "阳光花园 的该收费项目的总表抄表的历史数据中该年月的抄表记录的状态是 已审核，不能生成应收费用"},
        {"未审核", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Each case starts with one history row of its own. The refused case comes first, so the
        // check that no receivable exists is made before the second case stores some.
        exec("DELETE FROM KX_MONTH_TOTAL_METER_TABLE");
        // The month is stored with a leading blank and the figure 900 differs from the total
        // meter's 1100, so the checks can tell a row left alone from one rewritten.
        exec("INSERT INTO KX_MONTH_TOTAL_METER_TABLE (ROOM_TYPE_ID, CHARGE_MONTH, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
             "CHARGE_MOVE_DATA, STATUS) VALUES ('001', ' 2024年05月', '水费', '01', 900, ?)",
             {c.status});
        boxes->boxes.clear();
        const std::optional<BatchOutcome> outcome = generate(may("水费"));
        // Month, status and figure are read as one text. It is compared by its beginning because
        // an engine may print decimals after the figure.
        const QString history = SelectFirstValue(kMainDatabaseName,
                                                 "SELECT CHARGE_MONTH || '/' || STATUS || '/' || "
                                                 "CAST(CHARGE_MOVE_DATA AS TEXT) FROM KX_MONTH_TOTAL_METER_TABLE")
                                    .toString();
        // Had the run missed the row because of its blank, it would have added a second one for
        // the month; the count also makes sure that the text read above is that of the sole row.
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE").toInt(), 1);
        if (QString(c.refusal).isEmpty()) {
            ASSERT_TRUE(outcome) << boxes->texts().join("\n").toStdString();
            EXPECT_TRUE(history.startsWith("2024年05月/未审核/1100")) << "the month's row rewritten: " << history.toStdString();
            EXPECT_EQ(amount("R3", "CHARGE_WEAR", "水费"), "60") << "the room item with a blank is shared over";
            EXPECT_EQ(amount("R1", "CHARGE_WEAR", "水费"), "40");
            continue;
        }
        EXPECT_FALSE(outcome);
        EXPECT_EQ(boxes->texts(), QStringList{c.refusal});
        EXPECT_EQ(count(), 0);
        EXPECT_TRUE(history.startsWith(" 2024年05月/已审核/900")) << history.toStdString();
    }
}

TEST_P(BatchGenerationTest, ARoomItemAddedWhileTheLossIsSharedIsSummedBeforeItIsBilled)
{
    // With R3's 100 the coefficient is (1320 - 1100) / 1100 = 0.2, so R3 bears 20. If the run
    // summed two rooms and then billed three, 0.32 over 1100 would bill 1452.
    sharedWater("1320", {{"R1", "400"}, {"R2", "600"}});
    // The holds of the item that the room-item writers take: the room's items window by name,
    // adding an item to rooms by its record.
    const struct {
        // The two holds differ in strength. In PostgreSQL, FOR KEY SHARE gives way to everything
        // but FOR UPDATE, so a row lock of the run on the item has to be that strong for the
        // second writer to be waited for.
        const char* writer;
        const char* hold;
    } cases[] = {
        {"the room's items window", "SELECT 1 FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_NAME = '水费' FOR SHARE"},
        {"adding the item to rooms",
         "SELECT 1 FROM KX_CHARGE_ITEM_TABLE WHERE CHARGE_ITEM_RECORD_ID = 'I水费' FOR KEY SHARE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.writer);
        // Back to the start: R3 must be without the item, or the peer's insert would add it twice
        // and the first sum would already include it. The history row has to go for the peer's own
        // insert of that month.
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        exec("DELETE FROM KX_MONTH_TOTAL_METER_TABLE");
        exec("DELETE FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R3'");
        generateWhileAnotherCommits(
            holding(c.hold) +
            QStringList{"INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                        "CHARGE_MOVE_DATA, CHARGE_MONTH_NUMBER, CHARGE_PRICE, CHARGE_START_DATA, CHARGE_END_DATA, "
                        "CHARGE_START_DATE, CHARGE_END_DATE) "
                        "VALUES ('R3', '水费', '01', 100, 1, 1, 0, 100, '2024-05-01', '2024-05-31')"});
        EXPECT_EQ(billedWater(), "1320") << "the rooms billed add up to the total meter";
        EXPECT_EQ(amount("R3", "CHARGE_WEAR", "水费"), "20") << "the added room is summed and billed";
    }
}

// A room moved into the project or out of it while the loss is shared: the rooms summed are the
// rooms billed. The mover holds the project it moves the room into, as the rooms window's move does.
TEST_P(BatchGenerationTest, ARoomMovedWhileTheLossIsSharedIsBilledAsItWasSummed)
{
    // R9 has the item with 100 but stands outside the project, so it counts only once it is moved
    // in. Either way the bills meet the total: 1100 x 1.2 and 400 x 3.3 are both 1320.
    sharedWater("1320", {{"R1", "400"}, {"R2", "600"}, {"R9", "100"}});
    const struct {
        const char* what;
        const char* room;
        const char* project;
        const char* billed;  // the rooms billed
        const char* loss;    // R1's
    } cases[] = {
        // (1320 - 1100) / 1100 = 0.2
        {"moved in", "R9", "001002", "R1,R2,R9", "80"},
        // (1320 - 400) / 400 = 2.3
        {"moved out", "R2", "002", "R1", "920"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        exec("DELETE FROM KX_MONTH_TOTAL_METER_TABLE");
        // The case before has moved a room for good, so the three are put back where SetUp placed
        // them; otherwise R9 would still count in the second case and the coefficient would not be
        // 2.3.
        exec("UPDATE KX_ROOM_TABLE SET ROOM_TYPE_ID = '001001' WHERE ROOM_RECORD_ID IN ('R1', 'R2')");
        exec("UPDATE KX_ROOM_TABLE SET ROOM_TYPE_ID = '002' WHERE ROOM_RECORD_ID = 'R9'");
        // The project held is the one the room moves into, also when that is 002, which the run
        // does not bill. The hold comes before the room's UPDATE, in the order the mover takes
        // them.
        generateWhileAnotherCommits(
            holding(QString("SELECT 1 FROM KX_ROOM_TYPE_TABLE WHERE ROOM_TYPE_ID = '%1' FOR KEY SHARE").arg(c.project)) +
            QStringList{QString("UPDATE KX_ROOM_TABLE SET ROOM_TYPE_ID = '%1' WHERE ROOM_RECORD_ID = '%2'")
                            .arg(c.project, c.room)});
        EXPECT_EQ(billedWater(), "1320") << "the rooms billed add up to the total meter";
        QStringList billed;
        QSqlQuery rooms(db());
        ASSERT_TRUE(rooms.exec("SELECT ROOM_RECORD_ID FROM KX_CLIENT_OUGHT_MONEY_TABLE ORDER BY ROOM_RECORD_ID"));
        while (rooms.next())
            billed << rooms.value(0).toString();
        EXPECT_EQ(billed.join(','), c.billed);
        EXPECT_EQ(amount("R1", "CHARGE_WEAR", "水费"), c.loss);
    }
}

// The rooms window's own move, from another workstation while the run shares the loss: a room
// moved into the project or out of it waits for the run (here it gives up on its lock timeout).
TEST_P(BatchGenerationTest, TheRoomsWindowsMoveWaitsForTheSharingOfTheProjectsLoss)
{
    sharedWater("1320", {{"R1", "400"}, {"R2", "600"}, {"R9", "100"}});
    database().openSecondConnection("rooms_other_workstation");
    // The move is made inside the run's row callback, on the same thread. Without a short timeout
    // it would wait for a lock that the run cannot release until the callback returns, and the
    // test would hang.
    ASSERT_TRUE(ExecSqlText("rooms_other_workstation",
                            engine() == Engine::PostgreSQL ? "SET lock_timeout = '300ms'" : "PRAGMA busy_timeout = 50"));
    const struct {
        const char* what;
        const char* room;
        const char* from;
        const char* into;
    } cases[] = {{"into the project", "R9", "002", "001002"}, {"out of the project", "R2", "001001", "002"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The history row may stay here, as no peer inserts one: the first run leaves it unaudited
        // and the second rewrites it.
        exec("DELETE FROM KX_CLIENT_OUGHT_MONEY_TABLE");
        QWidget window;
        TKXQuery rooms(&window);
        rooms.connectionName = "rooms_other_workstation";
        const TUpdateSql statements = RoomRecordStatements();
        // The query is given a pointer, so `statements` has to live through both moves below, the
        // one that fails and the one repeated after the run.
        rooms.updateObject = &statements;
        rooms.SetTableName("KX_ROOM_TABLE");
        rooms.setSql(QString("SELECT * FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = '%1'").arg(c.room));
        rooms.OpenData();
        bool moved = false;
        const auto outcome = GenerateBatchReceivables(may("水费"), "001", "阳光花园", kPlain, kMainDatabaseName,
                                                      [&](int row, int) {
                                                          // One attempt is enough. By the first row the run
                                                          // has shared the loss and holds its locks. The
                                                          // timeout arrives as an exception, which is expected
                                                          // and leaves `moved` false; letting it out would
                                                          // break off the run.
                                                          if (row != 1)
                                                              return;
                                                          try {
                                                              MoveRoomToProject(rooms, c.into);
                                                              moved = true;
                                                          } catch (const std::exception&) {
                                                          }
                                                      });
        ASSERT_TRUE(outcome) << boxes->texts().join("\n").toStdString();
        EXPECT_FALSE(moved) << "the move did not wait for the run";
        // The room is billed by where it stood when the run began: R9, coming from 002, has no
        // receivable, while R2 has one although it is about to leave.
        EXPECT_EQ(ought(c.room, "CHARGE_ITEM_NAME", "2024年05月", "水费").isEmpty(), QString(c.from) == "002");
        EXPECT_EQ(billedWater(), "1320");
        // The same move goes through once the run has committed, which shows that it had failed on
        // the lock and not on its own statements. It also leaves R9 in the project for the second
        // case, where the total is still 1320.
        MoveRoomToProject(rooms, c.into);
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT ROOM_TYPE_ID FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?",
                                   {QString(c.room)})
                      .toString(),
                  c.into)
            << "moved once the run is done";
    }
}

// Three rows, three fates: R1 is audited and skipped, R2 is partly paid and repriced, R3 has a new
// occupant. R2 now costs 10 x 3 = 30; the 20 paid stays and 10 is owed.
TEST_P(BatchGenerationTest, ASecondRunRewritesOnlyUnauditedRowsAndKeepsWhatWasPaid)
{
    catalogue("物业费", "1010");
    fixedItem("R1", "物业费", {"10", "0", "0", "1", "2"});
    fixedItem("R2", "物业费", {"10", "0", "0", "1", "2"});
    fixedItem("R3", "物业费", {"10", "0", "0", "1", "2"});
    ASSERT_TRUE(generate(may()));
    // The price 9 is neither the old 2 nor the new 3, so finding it afterwards proves that the
    // audited row was not written at all.
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET STATUS = '已审核', CHARGE_PRICE = 9 WHERE ROOM_RECORD_ID = 'R1'");
    exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_PAY_MONEY = 20 WHERE ROOM_RECORD_ID = 'R2'");
    exec("UPDATE KX_ROOM_TABLE SET CLIENT_NAME = '新住户' WHERE ROOM_RECORD_ID = 'R3'");
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_PRICE = 3");
    const std::optional<BatchOutcome> outcome = generate(may());
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->skipped, 1);
    EXPECT_EQ(count(), 3) << "an occupant change rewrites the room's receivable, it does not add one";
    EXPECT_EQ(amount("R1", "CHARGE_PRICE"), "9") << "the audited one is left alone";
    EXPECT_EQ(amount("R2", "CHARGE_MONEY"), "30");
    EXPECT_EQ(amount("R2", "CHARGE_PAY_MONEY"), "20");
    EXPECT_EQ(amount("R2", "CHARGE_OWE_MONEY"), "10");
    EXPECT_EQ(ought("R3", "CLIENT_NAME"), "新住户");
    EXPECT_EQ(ought("R2", "EDIT_NAME"), "U1");
}

TEST_P(BatchGenerationTest, AReceivablePaidByAnotherWorkstationDuringTheRunKeepsThePayment)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite lets no second writer in while the run holds its transaction";
    catalogue("物业费", "1010");
    for (const char* room : {"R1", "R2", "R3"})
        fixedItem(room, "物业费", {"10", "0", "0", "1", "2"});
    ASSERT_TRUE(generate(may()));
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_PRICE = 3");
    QSqlDatabase other = database().openSecondConnection("batch_other_workstation");
    // The callback comes for each row, but the payment must be made once, at the first, when R2's
    // turn is still ahead.
    bool paid = false;
    // The other workstation pays R2 after the run read the period's receivables.
    const auto outcome = GenerateBatchReceivables(may(), "001", "阳光花园", kPlain, kMainDatabaseName, [&](int, int) {
        if (!std::exchange(paid, true)) {
            // Executed outside a transaction, the payment is committed at once. When the run
            // reaches R2, the row is no longer the one it read; writing from the old reading would
            // put the payment back to 0 and the debt to 30. It is counted as skipped instead.
            ASSERT_TRUE(QSqlQuery(other).exec("UPDATE KX_CLIENT_OUGHT_MONEY_TABLE SET CHARGE_PAY_MONEY = 5, "
                                              "CHARGE_OWE_MONEY = 15 WHERE ROOM_RECORD_ID = 'R2'"));
        }
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->written, 2);
    EXPECT_EQ(outcome->skipped, 1);
    EXPECT_EQ(amount("R1", "CHARGE_MONEY"), "30");
    EXPECT_EQ(amount("R2", "CHARGE_MONEY"), "20") << "the row paid meanwhile is not rewritten";
    EXPECT_EQ(amount("R2", "CHARGE_PAY_MONEY"), "5");
    EXPECT_EQ(amount("R2", "CHARGE_OWE_MONEY"), "15");
}

// Under 1070 a usage of 0 is not turned into one unit, as it is for R2 in the first test: the room
// comes to 0 and is reported by its address. R2 pays 88.5 x 2 = 177.
TEST_P(BatchGenerationTest, AnAreaItemWithoutAnAreaIsListedNotCharged)
{
    catalogue("面积费", "1070");
    fixedItem("R1", "面积费", {"0", "0", "0", "1", "2"});
    fixedItem("R2", "面积费", {"88.5", "0", "0", "1", "2"});
    const std::optional<BatchOutcome> outcome = generate(may("面积费"));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->unpricedRooms, QStringList{"幸福路R1室"});
    EXPECT_EQ(amount("R1", "CHARGE_MONEY", "面积费"), "0");
    EXPECT_EQ(amount("R2", "CHARGE_MONEY", "面积费"), "177");
}

TEST_P(BatchGenerationTest, RefusalsAndAFailureMidwayLeaveNothing)
{
    // Several fields are missing here, and the month is the one named. The second check has just
    // the end date missing, to reach its own message.
    EXPECT_EQ(BatchParameterProblem({}), "必须有要批量生成的费用年月");
    BatchParameters noEnd = may();
    noEnd.endDate.clear();
    EXPECT_EQ(BatchParameterProblem(noEnd), "必须有要批量生成的物业收费项目的终止日期");

    catalogue("物业费", "1010");
    // The item is in the catalogue but no room has it yet, so the run is refused before anything
    // is written.
    EXPECT_FALSE(generate(may()));
    EXPECT_EQ(boxes->texts(), QStringList{"收费项目：物业费\r\n物业的固定收费项目里没有该名称的收费项目"});

    // The preset coefficient 9 is far from the 0.1 the sharing writes, so the last check can tell
    // a rollback from a value that happens to match.
    sharedWater("1100", {{"R1", "400", "2", "9"}, {"R3", "600", "2", "9"}});
    // The second room's receivable cannot be stored.
    if (engine() == Engine::PostgreSQL) {
        // The trigger lets R1 through and fails at R3, so the run breaks off with the history row,
        // the coefficients and one receivable already written. A trigger that refused the first
        // room would prove less.
        exec("CREATE FUNCTION refuse_r3() RETURNS trigger AS $$ BEGIN IF NEW.ROOM_RECORD_ID = 'R3' THEN "
             "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        exec("CREATE TRIGGER refuse BEFORE INSERT ON KX_CLIENT_OUGHT_MONEY_TABLE FOR EACH ROW EXECUTE FUNCTION refuse_r3()");
    } else {
        exec("CREATE TRIGGER refuse BEFORE INSERT ON KX_CLIENT_OUGHT_MONEY_TABLE WHEN NEW.ROOM_RECORD_ID = 'R3' "
             "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    // A database error leaves the run as an exception, not as an empty outcome; the transaction
    // must be undone on that path too.
    EXPECT_ANY_THROW(generate(may("水费")));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE").toInt(), 0);
    EXPECT_EQ(MoneyTextToDecimal(SelectFirstValue(kMainDatabaseName, "SELECT CHARGE_MODULUS FROM "
                                                  "KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = 'R1'")
                                     .toString())
                  .toString(),
              "9")
        << "the sharing's coefficients are rolled back with the run";
}

// Called without its window, the run checks its texts itself: one a byte wider than the column it
// is written into is refused by name on both engines, and nothing is stored.
TEST_P(BatchGenerationTest, ATextWiderThanItsColumnIsRefusedWithoutTheWindow)
{
    catalogue("物业费", "1010");
    fixedItem("R1", "物业费", {"0", "0", "0", "0", "2"});
    // The width is taken from the column's own description, so the test follows a change of the
    // schema. It counts bytes; 'x' takes one, so here the number of characters is the same.
    const int width = BatchTextColumn("CHARGE_EXPLAIN").width;
    ASSERT_GT(width, 0);
    BatchParameters wide = may();
    wide.explain = QString(width + 1, 'x');
    EXPECT_EQ(BatchParameterProblem(wide), TextRefusal(wide.explain, width, "收费说明"));
    EXPECT_FALSE(generate(wide));
    EXPECT_EQ(boxes->texts(), QStringList{TextRefusal(wide.explain, width, "收费说明")});
    EXPECT_EQ(count(), 0);
    // The limit itself is allowed: a text of exactly the column's width is stored whole.
    wide.explain = QString(width, 'x');
    EXPECT_TRUE(generate(wide));
    EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT CHARGE_EXPLAIN FROM KX_CLIENT_OUGHT_MONEY_TABLE").toString(),
              wide.explain);
}

// The first amount is 1000000.01 x 12345678.123456 = 12345678246912.78 after rounding, fourteen
// digits and two decimals. The second is 10^20, which has 21 digits.
TEST_P(BatchGenerationTest, AFigureNoEngineKeepsExactlyStopsTheRunAndLeavesNothing)
{
    const struct {
        const char* item;
        const char* usage;
        const char* price;
        const char* refusal;
    } cases[] = {
        // Sixteen significant digits at two places.
        {"物业费", "1000000.01", "12345678.123456", "的收费金额的有效数字超过15位,不能准确保存，没有生成应收费用"},
        // Twenty-one integer digits, where the amount's column takes eighteen.
        {"卫生费", "10000000000", "10000000000", "的收费金额超出范围,整数部分最多18位，没有生成应收费用"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        catalogue(c.item, "1010");
        // R1 is an ordinary amount and comes before R2, so finding no receivable shows that the
        // run did not keep the rooms it had already priced.
        fixedItem("R1", c.item, {"1", "0", "0", "1", "1"});
        fixedItem("R2", c.item, {c.usage, "0", "0", "1", c.price});
        EXPECT_FALSE(generate(may(c.item)));
        ASSERT_FALSE(boxes->texts().isEmpty());
        // The texts of both cases pile up in `boxes`, so the last one is looked at; the check
        // above it guards `last()` against an empty list.
        EXPECT_TRUE(boxes->texts().last().endsWith(QString::fromUtf8(c.refusal))) << boxes->texts().last().toStdString();
        EXPECT_TRUE(boxes->texts().last().startsWith("幸福路R2室")) << "names the room";
        EXPECT_EQ(count(), 0);
    }
}

// A TEST_P suite runs only when it is instantiated, and a derived fixture is a suite of its own,
// so the two below each repeat this line.
TENEMO_ON_EVERY_ENGINE(BatchGenerationTest);

// A project whose total meter shows less than its rooms together: the sharing asks first.
class BatchQuestionTest : public BatchGenerationTest {
protected:
    void SetUp() override
    {
        BatchGenerationTest::SetUp();
        // (900 - 1000) / 1000 = -0.1 makes the run ask. The coefficient 0.3 stands for "not yet
        // written": a refused run must leave it.
        sharedWater("900", {{"R1", "400", "2", "0.3"}, {"R3", "600", "2", "0.3"}});
    }
    const QString question = "阳光花园 的该收费项目的总表用量小于户表用量合计，分摊系数是 -0.1，是否继续生成应收费用 ?";

    // The query names the room but not the item, so it relies on each room having just the one
    // item that this fixture gives it.
    QString modulus(const QString& room)
    {
        return QString::fromStdString(
            MoneyTextToDecimal(SelectFirstValue(kMainDatabaseName,
                                                "SELECT CHARGE_MODULUS FROM KX_ROOM_CHARGE_ITEM_TABLE WHERE ROOM_RECORD_ID = ?",
                                                {room})
                                   .toString())
                .toString());
    }
};

// The question has to be asked with no lock held, since a user may leave it on screen for as long
// as he likes. On SQLite a single open write transaction would stop the other workstation's save
// altogether.
TEST_P(BatchQuestionTest, AnotherWorkstationSavesWhileTheQuestionIsOnScreen)
{
    bool saved = false;
    QString peerSaid;
    // The answer has to be set before the run, which asks from inside `generate`; the callback
    // then works during the time the question is shown.
    boxes->answer(true);
    boxes->onQuestion = [&](const QString& asked) {
        EXPECT_EQ(asked, question);
        // Another workstation's receivable of another project, in a process of its own.
        SqlPeer other(database(), {"INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, "
                                   "CHARGE_MONTH, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, STATUS) "
                                   "VALUES ('P1', 'R9', '2024年05月', '01', '水费', '未审核')"});
        // The peer must be through within five seconds while the question is still unanswered. The
        // result is kept and checked after the run, together with what the peer printed.
        saved = other.finish(5000);
        peerSaid = other.output();
    };
    ASSERT_TRUE(generate(may("水费")));
    EXPECT_TRUE(saved) << "the other save waited on the question: " << peerSaid.toStdString();
    EXPECT_EQ(ought("R9", "CHARGE_OUGHT_ID", "2024年05月", "水费"), "P1");
    EXPECT_EQ(amount("R1", "CHARGE_WEAR", "水费"), "-40") << "the run went on after the answer";
    EXPECT_EQ(amount("R3", "CHARGE_WEAR", "水费"), "-60");
}

// The confirmation covers the coefficient shown and no other, so the run works it out again after
// the answer. At 800 it is (800 - 1000) / 1000 = -0.2 and the run is refused; at 1100 it is 0.1,
// which needs no consent, and R1 bears 40.
TEST_P(BatchQuestionTest, ReadingsChangedWhileTheQuestionIsOnScreenRefuseTheRun)
{
    const struct {
        const char* what;
        const char* totalMeter;
        const char* refusal;  // empty: the run goes on
        const char* loss;
    } cases[] = {
        {"another negative coefficient than the one confirmed", "800",
         "阳光花园 的该收费项目的抄表数据已被其他用户修改，分摊系数变成 -0.2，请重新生成应收费用", nullptr},
        {"a coefficient that needs no question", "1100", "", "40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs the -0.1 question to come up, so the meter is set back to 900. The
        // refused case runs first, while the coefficients are still 0.3 and the history is empty.
        exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_MOVE_DATA = 900");
        boxes->boxes.clear();
        boxes->answer(true);
        boxes->onQuestion = [&](const QString&) {
            exec("UPDATE KX_TOTAL_METER_TABLE SET CHARGE_MOVE_DATA = ?", {c.totalMeter});
        };
        const std::optional<BatchOutcome> outcome = generate(may("水费"));
        if (QString(c.refusal).isEmpty()) {
            ASSERT_TRUE(outcome);
            EXPECT_EQ(amount("R1", "CHARGE_WEAR", "水费"), c.loss);
            continue;
        }
        EXPECT_FALSE(outcome);
        EXPECT_EQ(boxes->texts(), (QStringList{question, c.refusal}));
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(modulus("R1"), "0.3") << "no coefficient written";
        EXPECT_EQ(SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM KX_MONTH_TOTAL_METER_TABLE").toInt(), 0);
    }
}

TENEMO_ON_EVERY_ENGINE(BatchQuestionTest);

// Another workstation at the rooms the run writes under.
class BatchRaceTest : public BatchGenerationTest {
protected:
    // The three receivables are alike, 10 x 2 = 20, so the rows differ only in their room and the
    // callback's row number says which one is next.
    void SetUp() override
    {
        BatchGenerationTest::SetUp();
        catalogue("物业费", "1010");
        for (const char* room : {"R1", "R2", "R3"})
            fixedItem(room, "物业费", {"10", "0", "0", "1", "2"});
    }
    // Runs the generation; `atRow` is told each row (R1, R2, R3) before it is written.
    std::optional<BatchOutcome> generateWith(const std::function<void(int row)>& atRow)
    {
        return GenerateBatchReceivables(may(), "001", "阳光花园", kPlain, kMainDatabaseName,
                                        [&](int row, int) { atRow(row); });
    }
    static QString otherReceivable(const char* id, const char* room)
    {
        // Same room, month, type and item as the run's own row, so that the two collide on the key
        // although their ids differ. The money, 99, tells whose row was kept.
        return QString("INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                       "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_MONEY, STATUS) "
                       "VALUES ('%1', '%2', '2024年05月', '01', '物业费', 99, '未审核')")
            .arg(id, room);
    }
};

// At row 2 the run has stored R1 but not committed it. The peer's insert for R1 must therefore
// wait, and fail on the key once the run commits.
TEST_P(BatchRaceTest, AReceivableSavedWhileTheRunHoldsItsTransactionIsRefusedByTheKey)
{
    std::unique_ptr<SqlPeer> other;
    const auto outcome = generateWith([&](int row) {
        if (row != 2)
            return;
        other = std::make_unique<SqlPeer>(database(), QStringList{otherReceivable("P1", "R1")});
        // Not finished after 700 ms means still waiting. The second `finish` below is false for
        // another reason, that the statement ended in an error, which is why the output is checked
        // as well.
        EXPECT_FALSE(other->finish(700)) << "the other save did not wait for the run: " << other->output().toStdString();
    });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->written, 3);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->finish()) << other->output().toStdString();
    EXPECT_TRUE(other->output().contains("ERROR")) << other->output().toStdString();
    EXPECT_EQ(count("ROOM_RECORD_ID = 'R1'"), 1) << "one receivable of the room, period and item";
    EXPECT_EQ(amount("R1", "CHARGE_MONEY"), "20") << "the run's";
}

// The reverse order: the peer stores R2 first and holds it for 800 ms while the run writes R1. The
// run then waits at R2's key and, when the peer commits, gives up with a message instead of an
// exception.
TEST_P(BatchRaceTest, TheRunWaitsForAReceivableStoredMeanwhileAndNamesIt)
{
    if (engine() != Engine::PostgreSQL)
        GTEST_SKIP() << "SQLite lets no second writer in while the run holds its transaction";
    std::unique_ptr<SqlPeer> other;
    const auto outcome = generateWith([&](int row) {
        if (row == 1) {
            other = std::make_unique<SqlPeer>(database(), QStringList{otherReceivable("P2", "R2")}, 800);
            ASSERT_TRUE(other->waitHeld()) << other->output().toStdString();
        }
    });
    EXPECT_FALSE(outcome);
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->finish()) << other->output().toStdString();
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_EQ(boxes->texts().last(), "物业位置: 幸福路R2室\r\n费用年月: 2024年05月\r\n收费项目: 物业费\r\n"
                                     "该物业的该费用年月的该收费项目的应收费用已被其他用户录入，没有生成应收费用");
    // R1 had been written before the collision, so a count of 1 shows that it was rolled back.
    EXPECT_EQ(count(), 1) << "only the other workstation's receivable; the run's rows went with it";
    EXPECT_EQ(ought("R2", "CHARGE_OUGHT_ID"), "P2");
}

TEST_P(BatchRaceTest, ARoomsDeleteWaitsForTheRunThatWritesUnderIt)
{
    // The last room, not yet written when the delete comes: the run holds every room it read.
    std::unique_ptr<SqlPeer> remover;
    // The peer lives outside the callback because its delete outlasts it: it is started at the
    // first row, blocked for the length of the run, and finished only after the commit.
    const auto outcome = generateWith([&](int row) {
        if (row != 1)
            return;
        remover = std::make_unique<SqlPeer>(database(), QStringList{"DELETE FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = 'R3'"});
        EXPECT_FALSE(remover->finish(700)) << "the delete did not wait: " << remover->output().toStdString();
    });
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(remover);
    // The delete was held up, not refused: it succeeds after the run, and the receivable written
    // for R3 remains.
    EXPECT_TRUE(remover->finish()) << remover->output().toStdString();
    EXPECT_EQ(count("ROOM_RECORD_ID = 'R3'"), 1) << "written while its room stood";
}

TENEMO_ON_EVERY_ENGINE(BatchRaceTest);

}  // namespace
