/*
 * Writes a small office's data into the main database, partly with plain SQL and partly through
 * the program's own routines for generating, auditing, moving and settling. FillTheOffice and
 * DoTheMonthsWork run their steps in a fixed order, because later steps read what earlier ones
 * stored: bills are built from receivables, and receivables from the rooms' charge items. The
 * rooms themselves must be stored between the two calls. The flag ok is shared by all steps; the
 * first failure clears it, after which exec and generate do nothing and both functions return
 * false.
 */
#include "DemoData.h"

#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "framework/RightsRecord.h"
#include "payments/BillStatus.h"
#include "payments/Settlement.h"
#include "receivables/BatchGeneration.h"
#include "receivables/ReceivableRecords.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

// The bills list's program, whose rights a batch move of a bill needs.
const UserRight kBillsProgram{{}, "物业收费管理", "物业收费单据录入编辑"};

// Nothing sets it back to true, so a failure in FillTheOffice also makes a later DoTheMonthsWork
// return false.
bool ok = true;

// Prints and marks the failure but does not leave the caller: code that goes on after it must test
// ok or work through exec, which does.
void fail(const QString& what)
{
    std::fprintf(stderr, "demonstration data: %s\n", qPrintable(what));
    ok = false;
}

void exec(const QString& sql, const SqlParams& params = {})
{
    // After a failure the remaining statements are skipped, so the first message is not buried
    // under errors that merely follow from it.
    if (!ok)
        return;
    QSqlQuery query(QSqlDatabase::database(kMainDatabaseName));
    query.prepare(sql);
    // Bound by position: params must stand in the order of the question marks in sql.
    for (const QVariant& param : params)
        query.addBindValue(param);
    if (!query.exec())
        fail(query.lastError().text() + "\n  " + sql);
}

QDate today()
{
    // A text that does not parse gives an invalid QDate rather than an error, and the computer's
    // own date is used instead.
    const QDate server = QDate::fromString(GServerDate, "yyyy-MM-dd");
    return server.isValid() ? server : QDate::currentDate();
}

QDate firstOf(const QDate& day) { return QDate(day.year(), day.month(), 1); }
// daysInMonth takes care of short months and leap years: 10 February 2024 gives 29 February.
QDate lastOf(const QDate& day) { return QDate(day.year(), day.month(), day.daysInMonth()); }
// This text is the key of a charging month: generate stores receivables under it and receivablesOf
// compares CHARGE_MONTH with it, so the format must stay the same for both. A day in March 2024
// gives 2024年03月.
QString month(const QDate& date) { return date.toString("yyyy年MM月"); }
QString isoDate(const QDate& date) { return date.toString("yyyy-MM-dd"); }

// The order counts: serviceRecords takes entries 0 and 3 by index, and fixedItems raises the meter
// readings from one entry to the next.
const QList<DemoRoom> kRooms = {
    {"001001", "一号楼", "1-101", "张明", "住宅", "89.50"},     {"001001", "一号楼", "1-102", "李华", "住宅", "89.50"},
    {"001001", "一号楼", "1-201", "王芳", "住宅", "120.00"},    {"001002", "二号楼", "2-101", "赵强", "住宅", "76.20"},
    {"001002", "二号楼", "2-102", "陈静", "住宅", "76.20"},     {"001003", "沿街商铺", "商铺-01", "刘洋便利店", "商铺", "45.00"},
};

// The record id the rooms window gave the room.
QString roomId(const DemoRoom& room)
{
    const QString id = SelectFirstValue(kMainDatabaseName,
                                        "SELECT ROOM_RECORD_ID FROM KX_ROOM_TABLE WHERE ROOM_TYPE_ID = ? AND ROOM_ID = ?",
                                        {room.project, room.number})
                           .toString();
    // The empty id is still returned; the caller's next exec does nothing because ok is now false.
    if (id.isEmpty())
        fail(QString("the rooms window did not store room %1").arg(room.number));
    return id;
}

void projects()
{
    // PRIOR_ID names the parent: 001 hangs under G001, and 001001 to 001003 under 001, their ids
    // extending the parent's by three digits. ORDER_ID counts among the children of one parent.
    // The ids of the three children are the ones kRooms refers to.
    const QString project = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                            "VALUES (?, ?, ?, ?)";
    exec(project, {"001", "阳光花园", "G001", 1});
    exec(project, {"001001", "一号楼", "001", 1});
    exec(project, {"001002", "二号楼", "001", 2});
    exec(project, {"001003", "沿街商铺", "001", 3});
    exec(project, {"002", "翠湖苑", "G001", 2});
}

// The status colours an office sets in its status-colour window, one per status, so that the
// status map tells the rooms apart.
void statusColours()
{
    // An UPDATE, so the status rows must exist already; a status that is absent changes no row and
    // raises no error.
    const QString colour = "UPDATE KX_ROOM_STATUS_TABLE SET STATUS_COLOR = ? WHERE ROOM_STATUS = ?";
    exec(colour, {"$00F0FFE1", "未审核"});
    exec(colour, {"$0080E0FF", "未出租"});
    exec(colour, {"$00FFC080", "已出租"});
    exec(colour, {"$0090EE90", "已入住"});
}

void catalogue()
{
    // The new database's charge types: 001 物业费, 002 电费, 003 水费, 004 租金. The formulas are the
    // charge window's codes: area times price, the water bands, usage times price.
    const QString item = "INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                         "CHARGE_CYCLE, CHARGE_PRICE, CHARGE_EXPLAIN, CHARGE_MODULUS, CHARGE_MIN_NUMBER, CALCULATE_EXP, "
                         "CHARGE_ITEM_ORDER) VALUES (?, ?, ?, '按月', ?, ?, 1, 0, ?, ?)";
    // The type ids do not follow the item order: water, I02, has type 003 and electricity, I03,
    // has type 002. Later steps refer to an item by its name, so a name changed here must change
    // in fixedItems, generate's callers and the reading update too.
    exec(item, {"I01", "物业管理费", "001", "1.80", "按建筑面积", 107, 1});
    exec(item, {"I02", "水费", "003", "3.20", "按用量", 106, 2});
    exec(item, {"I03", "电费", "002", "0.68", "按用量", 101202, 3});
    exec(item, {"I04", "商铺租金", "004", "3000", "按月", 0, 4});
    const QString band = "INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE, NOTE) "
                         "VALUES ('I02', ?, ?, ?, ?)";
    // Each band starts where the one before it ends, and the last has a NULL end, which leaves it
    // open above. A usage of 20 lies in the second band, at 4.10.
    exec(band, {"0", "15", "3.20", "第一阶梯"});
    exec(band, {"15", "25", "4.10", "第二阶梯"});
    exec(band, {"25", NullVariant(), "5.50", "第三阶梯"});
}

void staffAndCashBookTypes()
{
    // Departments come first, since the employees below carry their ids. bills and serviceRecords
    // refer to the employees by name as plain text, so names must be changed in all three places.
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('001', 'G001', '客户服务部', 1)");
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('002', 'G001', '工程维修部', 2)");
    const QString employee = "INSERT INTO KX_EMPLOYEE_TABLE (COMPANY_ID, EMPLOYEE_RECORD_ID, EMPLOYEE_ID, EMPLOYEE_NAME, "
                             "EMPLOYEE_ORDER_ID, EMPLOYEE_TEXT_FIELD1) VALUES (?, ?, ?, ?, ?, ?)";
    exec(employee, {"001", "Y01", "001", "周敏", 1, "收费员"});
    exec(employee, {"002", "Y02", "002", "孙伟", 2, "维修工"});
    exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('现金')");
    exec("INSERT INTO KX_CLIENT_PAY_MODEL_TABLE (CLIENT_PAY_MODEL) VALUES ('转账')");
    const QString type = "INSERT INTO KX_MONEY_INTO_OUT_TYPE_TABLE (MONEY_TYPE_ID, PRIOR_ID, MONEY_TYPE_NAME, ORDER_ID) "
                         "VALUES (?, ?, ?, ?)";
    // The same parent scheme as the projects. The cash records in serviceRecords are booked on the
    // two leaves, 001001 and 002001.
    exec(type, {"001", "G001", "经营收入", 1});
    exec(type, {"001001", "001", "停车收入", 1});
    exec(type, {"002", "G001", "日常支出", 2});
    exec(type, {"002001", "002", "维修材料", 1});
}

// Each room's fixed items: the management fee by area and the water meter, read last month.
void fixedItems()
{
    const QString item = "INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                         "CHARGE_MOVE_DATA, CHARGE_MIN_NUMBER, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_PRICE, "
                         "CHARGE_MODULUS, CHARGE_START_DATA, CHARGE_END_DATA, CHARGE_START_DATE, CHARGE_END_DATE, "
                         "CHARGE_EXPLAIN) VALUES (?, ?, ?, ?, 0, 0, 1, ?, 1, ?, ?, ?, ?, ?)";
    // Start values of the invented meters. Usage rises by 4 per room, 12, 16, 20, 24, 28 and 32,
    // so the six rooms spread over all three water price bands. The first meter runs from 120 to
    // 132, the second from 157 to 173.
    int reading = 120;
    int used = 12;
    for (const DemoRoom& room : kRooms) {
        const QString id = roomId(room);
        // The area stands in the usage column and both readings are 0, as this fee has no meter.
        exec(item, {id, "物业管理费", "001", room.area, "1.80", "0", "0", firstOf(today()), lastOf(today()), "按建筑面积"});
        const QDate last = today().addMonths(-1);
        // The usage must equal end reading minus start reading, because the update in
        // DoTheMonthsWork adds the same usage once more to get the next reading. The item is dated
        // last month until then.
        exec(item, {id, "水费", "003", used, "3.20", reading, reading + used, firstOf(last), lastOf(last), "按用量"});
        reading += 37;
        used += 4;
    }
}

// Creates one item's receivables under project 001 for the whole calendar month around period, so
// it does not matter which day of the month is passed.
void generate(const QString& item, const QDate& period)
{
    if (!ok)
        return;
    BatchParameters p;
    p.month = month(period);
    p.chargeItemName = item;
    p.startDate = isoDate(firstOf(period));
    p.endDate = isoDate(lastOf(period));
    p.count = "1";
    // The first plus 14 days is the 15th of the month.
    p.limitDate = isoDate(firstOf(period).addDays(14));
    if (const QString problem = BatchParameterProblem(p); !problem.isEmpty())
        return fail(problem);
    const std::optional<BatchOutcome> outcome =
        GenerateBatchReceivables(p, "001", "阳光花园", MoneyRounding{}, kMainDatabaseName);
    // Writing nothing counts as a failure as well as getting no outcome: the audits and bills that
    // follow would have no receivables to work on.
    if (!outcome || outcome->written == 0)
        fail("no receivables generated for " + item + " " + p.month);
}

// The amount stays the text the database gave; bills converts it to Decimal when it adds up.
struct Receivable {
    QString id, room, item, money;
};

// The sort order is part of the result: auditReceivables takes the first rooms from it, and bills
// gives each room its treatment by its place in it.
QList<Receivable> receivablesOf(const QDate& period)
{
    QList<Receivable> found;
    auto rows = OpenSelectQuery(kMainDatabaseName,
                                "SELECT O.CHARGE_OUGHT_ID, O.ROOM_RECORD_ID, O.CHARGE_ITEM_NAME, O.CHARGE_MONEY "
                                "FROM KX_CLIENT_OUGHT_MONEY_TABLE O, KX_ROOM_TABLE R WHERE O.ROOM_RECORD_ID = R.ROOM_RECORD_ID "
                                "AND O.CHARGE_MONTH = ? ORDER BY R.ROOM_ORDER, O.CHARGE_ITEM_NAME",
                                {month(period)});
    // The query arrives standing on its first row, hence isValid before the first next; with no
    // rows the loop ends at once.
    for (bool row = rows->isValid(); row; row = rows->next())
        found << Receivable{rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toString(),
                            rows->value(3).toString()};
    return found;
}

// Last month's receivables all audited, this month's management fees of the first rooms too.
void auditReceivables()
{
    for (const Receivable& r : receivablesOf(today().addMonths(-1)))
        if (ok && !AuditStoredReceivable(kMainDatabaseName, r.id, r.room, "未审核", "已审核", r.room))
            fail("receivable " + r.id + " not audited");
    // Counts management fees, not rows: && stops before n++ for other items. The first three fees
    // in room order are audited and the later ones stay 未审核.
    int n = 0;
    for (const Receivable& r : receivablesOf(today()))
        if (ok && r.item == "物业管理费" && n++ < 3 && !AuditStoredReceivable(kMainDatabaseName, r.id, r.room, "未审核", "已审核", r.room))
            fail("receivable " + r.id + " not audited");
}

QString clientOf(const QString& roomRecordId)
{
    return SelectFirstValue(kMainDatabaseName, "SELECT CLIENT_NAME FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?",
                            {roomRecordId})
        .toString();
}

// A bill per room for last month's management fee and water, as the bill editor stores it (未审核,
// one line per receivable, the number typed from the office's receipt book); most are then
// settled at the cash desk's settlement, one reconciled, one left awaiting collection and one
// unaudited.
void bills()
{
    // Room id and client name come from the room's own row, so an unknown room id would insert no
    // head and raise no error. The three bound amounts are the same total, and both surplus
    // columns start at 0.
    const QString head = "INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, "
                         "CLIENT_PAY_DATE, CLIENT_NAME, STATUS, CLIENT_PAY_MODEL, EMPLOYEE_NAME_PAY, "
                         "CLIENT_PAY_MONEY, CLIENT_PRIOR_SURPLUS, CLIENT_SUM_PAY_MONEY, CLIENT_REAL_PAY_MONEY, "
                         "CLIENT_CURRENTLY_SURPLUS) "
                         "SELECT ?, ROOM_RECORD_ID, ?, ?, CLIENT_NAME, '未审核', '现金', '周敏', ?, "
                         "'0', ?, ?, '0' FROM KX_ROOM_TABLE WHERE ROOM_RECORD_ID = ?";
    // Copies the receivable into the bill: owed, currently paid, sum and real amount all take
    // CHARGE_MONEY, with 0 for CHARGE_AMERCEF_MONEY and CHARGE_REDUCTION_MONEY, so the line covers
    // it in full. CHARGE_OUGHT_ID keeps the link back.
    const QString line = "INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, "
                         "CHARGE_ITEM_NAME, CHARGE_MOVE_DATA, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_SUM_DATA, "
                         "CHARGE_MONEY, CHARGE_OWE_MONEY, CURRENTLY_PAY_MONEY, CHARGE_AMERCEF_MONEY, CHARGE_SUM_MONEY, "
                         "CHARGE_REDUCTION_MONEY, CHARGE_REAL_MONEY, CHARGE_OUGHT_ID, CHARGE_START_DATE, CHARGE_END_DATE, "
                         "CHARGE_START_DATA, CHARGE_END_DATA, CHARGE_PRICE, CHARGE_LIMIT_DATE) "
                         "SELECT ?, ?, CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CHARGE_MOVE_DATA, 0, 1, "
                         "CHARGE_SUM_DATA, CHARGE_MONEY, CHARGE_MONEY, CHARGE_MONEY, 0, CHARGE_MONEY, 0, CHARGE_MONEY, "
                         "CHARGE_OUGHT_ID, CHARGE_START_DATE, CHARGE_END_DATE, CHARGE_START_DATA, CHARGE_END_DATA, "
                         "CHARGE_PRICE, CHARGE_LIMIT_DATE FROM KX_CLIENT_OUGHT_MONEY_TABLE "
                         "WHERE CHARGE_OUGHT_ID = ? AND ROOM_RECORD_ID = ?";
    const QDate last = today().addMonths(-1);
    // A QHash has no order, so this list keeps the rooms in the order they first appear; the cases
    // below depend on it.
    QStringList rooms;
    QHash<QString, QList<Receivable>> due;
    for (const Receivable& r : receivablesOf(last)) {
        if (!rooms.contains(r.room))
            rooms << r.room;
        due[r.room] << r;
    }
    // These rights are granted here rather than loaded for a user; SettleBill receives them with
    // each entry.
    TRightsRecord collector;
    collector.Edit = collector.Verify = collector.Currency = collector.Browse = collector.Found = true;
    int n = 0;
    for (const QString& room : rooms) {
        if (!ok)
            return;
        // The first room gets P0001, receipt number 0012301 and the 5th of last month as its date;
        // the sixth gets P0006, 0012306 and the 10th.
        const BillKey key{QString("P%1").arg(n + 1, 4, 10, QChar('0')), room};
        const QDate paid(last.year(), last.month(), 5 + n);
        Decimal total;
        for (const Receivable& r : due[room])
            total = total + MoneyTextToDecimal(r.money);
        const QString money = RoundByMode(2, "", total);
        exec(head, {key.payRecordId, QString("00123%1").arg(n + 1, 2, 10, QChar('0')), paid, money, money, money, room});
        int detail = 0;
        for (const Receivable& r : due[room])
            exec(line, {key.payRecordId, ++detail, r.id, room});
        // Taken before the cases part, so numbering goes on for bills that are skipped. Places 0,
        // 1, 2 and 5 are settled, 1 is reconciled as well, 3 moves to 待收款 and 4 stays 未审核.
        // photographBillSteps in Road.cpp selects rows 3 and 4 of the bills window for these two
        // states, so a change here must be matched there.
        const int which = n++;
        if (!ok || which == 4)
            continue;  // left unaudited
        if (which == 3) {
            if (!MoveListedBill(kMainDatabaseName, key, "未审核", "待收款", kBillsProgram))
                fail("bill " + key.payRecordId + " not moved");
            continue;
        }
        SettlementEntry entry;
        entry.bill = key;
        entry.shownStatus = "未审核";
        entry.total = total;
        entry.prior = RoomCarriedBalance(kMainDatabaseName, room, clientOf(room));
        // A carried balance lowers what is due: a total of 200 with 20 carried leaves 180.
        entry.due = entry.total - entry.prior;
        // Every other room pays a round figure and carries the change forward.
        entry.paid = which % 2 == 0 ? MoneyTextToDecimal(QString::number(money.toDouble() + 20, 'f', 0)) : entry.due;
        entry.payModel = "现金";
        entry.payDate = isoDate(paid);
        entry.collector = "周敏";
        // A settlement returns the reason for its refusal, or an empty text when it went through.
        // Reconciling starts from 已付款, so it is tried after a successful settlement and not
        // otherwise.
        if (const QString refused = SettleBill(kMainDatabaseName, entry, collector); !refused.isEmpty())
            fail("bill " + key.payRecordId + ": " + refused);
        else if (which == 1 && !MoveListedBill(kMainDatabaseName, key, "已付款", "已对账", kBillsProgram))
            fail("bill " + key.payRecordId + " not reconciled");
    }
}

// One or two records of each service kind, as their editors store them: unaudited.
void serviceRecords()
{
    const DemoRoom& first = kRooms.at(0);
    // Entry 3 is the first room of 二号楼, so the records fall in two buildings.
    const DemoRoom& second = kRooms.at(3);
    const QString a = roomId(first), b = roomId(second);
    // Three days back, so the follow-up dates one and two days later are past too, while the roof
    // work, ending ten days after it, still has a week to run.
    const QDate day = today().addDays(-3);
    exec("INSERT INTO KX_CLIENT_FAMILY_TABLE (ROOM_RECORD_ID, FAMILY_RECORD_ID, FAMILY_NAME, FAMILY_TEXT_FIELD1) VALUES (?, 'F01', '张小明', '男')", {a});
    exec("INSERT INTO KX_CLIENT_FAMILY_TABLE (ROOM_RECORD_ID, FAMILY_RECORD_ID, FAMILY_NAME, FAMILY_TEXT_FIELD1) VALUES (?, 'F02', '赵丽', '女')", {b});
    exec("INSERT INTO KX_CLIENT_DEMAND_TABLE (ROOM_RECORD_ID, DEMAND_RECORD_ID, DEMAND_ID, DEMAND_DATE, TRANSACT_DATE, "
         "DEMAND_TEXT_FIELD1, DEMAND_TEXT_NOTE, STATUS) VALUES (?, 'D01', '0001', ?, ?, '孙伟', '厨房水龙头漏水', '未审核')",
         {a, day, day.addDays(1)});
    exec("INSERT INTO KX_CLIENT_TRUCK_TABLE (ROOM_RECORD_ID, TRUCK_RECORD_ID, TRUCK_ID, TRUCK_DATE, FINISH_DATE, "
         "TRUCK_TEXT_FIELD1, TRUCK_TEXT_NOTE, STATUS) VALUES (?, 'T01', '0001', ?, ?, '周敏', '楼道照明不亮', '未审核')",
         {b, day, day.addDays(2)});
    exec("INSERT INTO KX_CLIENT_SECURITY_TABLE (ROOM_TYPE_ID, SECURITY_RECORD_ID, SECURITY_ID, SECURITY_START_DATE, "
         "SECURITY_END_DATE, SECURITY_EMPLOYEE_NAME, SECURITY_TEXT_NOTE, STATUS) "
         "VALUES ('001001', 'S01', '0001', ?, ?, '孙伟', '单元门禁损坏，已临时看守', '未审核')",
         {day, day});
    exec("INSERT INTO KX_CLIENT_PARKING_SPACE_TABLE (ROOM_TYPE_ID, PARKING_SPACE_RECORD_ID, PARKING_SPACE_ID, "
         "PARKING_SPACE_START_DATE, PARKING_SPACE_END_DATE, PARKING_SPACE_ROOM_ADD, PARKING_SPACE_TEXT_FIELD1, STATUS) "
         "VALUES ('001', 'C01', 'A-012', ?, ?, '阳光花园一号楼1-101', '粤B12345', '未审核')",
         {firstOf(today()), lastOf(today()).addYears(1)});
    // The building B01 goes in before its project W01, which refers to it by EDIFICE_RECORD_ID.
    exec("INSERT INTO KX_EDIFICE_TABLE (EDIFICE_RECORD_ID, ROOM_TYPE_ID, EDIFICE_NAME, EDIFICE_ORDER, EDIFICE_TEXT_NOTE, STATUS) "
         "VALUES ('B01', '001001', '一号楼主体', 1, '砖混结构，六层', '未审核')");
    exec("INSERT INTO KX_EDIFICE_PROJECT_TABLE (PROJECT_RECORD_ID, EDIFICE_RECORD_ID, PROJECT_NAME, PROJECT_START_DATE, "
         "PROJECT_END_DATE, PROJECT_TEXT_NOTE, STATUS) VALUES ('W01', 'B01', '屋面防水维修', ?, ?, '孙伟负责', '未审核')",
         {day, day.addDays(10)});
    // Each record fills one side and puts 0 on the other: M01 and M03 are income, M02 is an
    // expense. They start as 未审核, and auditCashBook in Road.cpp later audits two of them.
    const QString money = "INSERT INTO KX_INTO_OUT_MONEY_TABLE (MONEY_RECORD_ID, MONEY_TYPE_ID, MONEY_ID, STATUS, MONEY_DATE, "
                          "MONEY_INTO_NUMBER, MONEY_OUT_NUMBER, MONEY_DEPT_NAME, MONEY_EMPLOYEE_NAME, MONEY_TEXT_NOTE) "
                          "VALUES (?, ?, ?, '未审核', ?, ?, ?, ?, ?, ?)";
    exec(money, {"M01", "001001", "0001", firstOf(today()).addDays(1), "1200.00", "0", "客户服务部", "周敏", "本月临时停车费"});
    exec(money, {"M02", "002001", "0002", firstOf(today()).addDays(2), "0", "356.50", "工程维修部", "孙伟", "水龙头、灯管"});
    exec(money, {"M03", "001001", "0003", firstOf(today()).addDays(3), "800.00", "0", "客户服务部", "周敏", "月租车位"});
}

}  // namespace

const QList<DemoRoom>& DemoRooms() { return kRooms; }

// Must run before the rooms are added, because Road.cpp looks for these projects by name in the
// rooms window's tree.
bool FillTheOffice()
{
    projects();
    statusColours();
    catalogue();
    staffAndCashBookTypes();
    return ok;
}

// Needs the rooms of kRooms in the database, as fixedItems looks up their ids. Last month is
// generated before the reading update because a room's water item holds a single pair of readings,
// which the update overwrites.
bool DoTheMonthsWork()
{
    fixedItems();
    generate("物业管理费", today().addMonths(-1));
    generate("水费", today().addMonths(-1));
    // This month's reading takes over where last month's ended.
    exec("UPDATE KX_ROOM_CHARGE_ITEM_TABLE SET CHARGE_START_DATA = CHARGE_END_DATA, "
         "CHARGE_END_DATA = CHARGE_END_DATA + CHARGE_MOVE_DATA, CHARGE_START_DATE = ?, CHARGE_END_DATE = ? "
         "WHERE CHARGE_ITEM_NAME = '水费'",
         {firstOf(today()), lastOf(today())});
    // The first room's meter now stands at 132 to 144, again a usage of 12.
    generate("物业管理费", today());
    generate("水费", today());
    // Audits come before bills, so last month's receivables are already 已审核 when the bills pay
    // them.
    auditReceivables();
    bills();
    serviceRecords();
    return ok;
}
