#include "DemoData.h"

#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SessionWorkstation.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

bool ok = true;

void exec(const QString& sql, const SqlParams& params = {})
{
    if (!ok)
        return;
    QSqlQuery query(QSqlDatabase::database(kMainDatabaseName));
    query.prepare(sql);
    for (const QVariant& param : params)
        query.addBindValue(param);
    if (!query.exec()) {
        std::fprintf(stderr, "demonstration data: %s\n  %s\n", qPrintable(query.lastError().text()), qPrintable(sql));
        ok = false;
    }
}

struct Room {
    const char* id;
    const char* project;
    const char* number;
    const char* client;
    const char* kind;
    const char* area;
};

const Room kRooms[] = {
    {"R0001", "001001", "1-101", "张明", "住宅", "89.50"},
    {"R0002", "001001", "1-102", "李华", "住宅", "89.50"},
    {"R0003", "001001", "1-201", "王芳", "住宅", "120.00"},
    {"R0004", "001002", "2-101", "赵强", "住宅", "76.20"},
    {"R0005", "001002", "2-102", "陈静", "住宅", "76.20"},
    {"R0006", "001003", "商铺-01", "刘洋便利店", "商铺", "45.00"},
};

QString month(const QDate& date) { return date.toString("yyyy年MM月"); }

void projects()
{
    const QString project = "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                            "VALUES (?, ?, ?, ?)";
    exec(project, {"001", "阳光花园", "G001", 1});
    exec(project, {"001001", "一号楼", "001", 1});
    exec(project, {"001002", "二号楼", "001", 2});
    exec(project, {"001003", "沿街商铺", "001", 3});
    exec(project, {"002", "翠湖苑", "G001", 2});
    int order = 0;
    for (const Room& room : kRooms)
        exec("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, ROOM_ORDER, ROOM_ADD, "
             "ROOM_TEXT_FIELD1, ROOM_BUILD_AREA, STATUS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '已审核')",
             {room.id, room.project, room.number, room.client, ++order, "幸福路88号", room.kind, room.area});
}

void catalogue()
{
    // The new database's charge types: 001 物业费, 002 电费, 003 水费, 004 租金.
    const QString item = "INSERT INTO KX_CHARGE_ITEM_TABLE (CHARGE_ITEM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                         "CHARGE_CYCLE, CHARGE_PRICE, CHARGE_EXPLAIN, CHARGE_MODULUS, CHARGE_MIN_NUMBER, CALCULATE_EXP, "
                         "CHARGE_ITEM_ORDER) VALUES (?, ?, ?, '按月', ?, ?, 1, 0, ?, ?)";
    exec(item, {"I01", "物业管理费", "001", "1.80", "按建筑面积", 0, 1});
    exec(item, {"I02", "水费", "003", "3.20", "按用量", 1, 2});
    exec(item, {"I03", "电费", "002", "0.68", "按用量", 1, 3});
    exec(item, {"I04", "商铺租金", "004", "3000", "按月", 0, 4});
    const QString band = "INSERT INTO KX_CHARGE_ITEM_PRICE_TABLE (CHARGE_ITEM_RECORD_ID, START_DATA, END_DATA, CHARGE_PRICE, NOTE) "
                         "VALUES ('I02', ?, ?, ?, ?)";
    exec(band, {"0", "15", "3.20", "第一阶梯"});
    exec(band, {"15", "25", "4.10", "第二阶梯"});
    exec(band, {"25", NullVariant(), "5.50", "第三阶梯"});
}

void fixedItems(const QDate& start, const QDate& end)
{
    const QString item = "INSERT INTO KX_ROOM_CHARGE_ITEM_TABLE (ROOM_RECORD_ID, CHARGE_ITEM_NAME, CHARGE_TYPE_ID, "
                         "CHARGE_MOVE_DATA, CHARGE_MIN_NUMBER, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_PRICE, "
                         "CHARGE_MODULUS, CHARGE_START_DATA, CHARGE_END_DATA, CHARGE_START_DATE, CHARGE_END_DATE, "
                         "CHARGE_EXPLAIN) VALUES (?, ?, ?, ?, 0, 0, 1, ?, 1, ?, ?, ?, ?, ?)";
    int reading = 120;
    for (const Room& room : kRooms) {
        exec(item, {room.id, "物业管理费", "001", room.area, "1.80", "0", "0", start, end, "按建筑面积"});
        exec(item, {room.id, "水费", "003", "18", "3.20", reading, reading + 18, start, end, "按用量"});
        reading += 37;
    }
}

void receivables(const QDate& today)
{
    const QString ought = "INSERT INTO KX_CLIENT_OUGHT_MONEY_TABLE (CHARGE_OUGHT_ID, ROOM_RECORD_ID, CHARGE_MONTH, "
                          "CHARGE_TYPE_ID, CHARGE_ITEM_NAME, CLIENT_NAME, CHARGE_MONEY, CHARGE_PAY_MONEY, CHARGE_OWE_MONEY, "
                          "STATUS, CHARGE_START_DATE, CHARGE_END_DATE) VALUES (?, ?, ?, '001', '物业管理费', ?, ?, ?, ?, ?, ?, ?)";
    const QDate last = today.addMonths(-1);
    int n = 0;
    for (const Room& room : kRooms) {
        const QString money = QString::number(QString(room.area).toDouble() * 1.8, 'f', 2);
        exec(ought, {QString("O%1").arg(++n, 4, 10, QChar('0')), room.id, month(last), room.client, money, money, "0",
                     "已审核", QDate(last.year(), last.month(), 1), QDate(last.year(), last.month(), last.daysInMonth())});
        exec(ought, {QString("O%1").arg(++n, 4, 10, QChar('0')), room.id, month(today), room.client, money, "0", money,
                     n % 4 == 0 ? "已审核" : "未审核", QDate(today.year(), today.month(), 1),
                     QDate(today.year(), today.month(), today.daysInMonth())});
    }
}

void bills(const QDate& today)
{
    const QString bill = "INSERT INTO KX_CLIENT_PAY_MASTER_TABLE (PAY_RECORD_ID, ROOM_RECORD_ID, CLIENT_PAY_ID, "
                         "CLIENT_PAY_DATE, CLIENT_NAME, STATUS, CLIENT_PAY_MODEL, EMPLOYEE_NAME_PAY, CLIENT_PAY_MONEY, "
                         "CLIENT_PRIOR_SURPLUS, CLIENT_SUM_PAY_MONEY, CLIENT_REAL_PAY_MONEY, CLIENT_CURRENTLY_SURPLUS) "
                         "VALUES (?, ?, ?, ?, ?, ?, '现金', '周敏', ?, '0', ?, ?, ?)";
    const QString line = "INSERT INTO KX_CLIENT_PAY_DETAIL_TABLE (PAY_RECORD_ID, DETAIL_RECORD_ID, CHARGE_TYPE_ID, "
                         "CHARGE_ITEM_NAME, CHARGE_MOVE_DATA, CHARGE_WEAR, CHARGE_MONTH_NUMBER, CHARGE_SUM_DATA, "
                         "CHARGE_MONEY, CHARGE_OWE_MONEY, CURRENTLY_PAY_MONEY, CHARGE_AMERCEF_MONEY, CHARGE_SUM_MONEY, "
                         "CHARGE_REDUCTION_MONEY, CHARGE_REAL_MONEY, CHARGE_OUGHT_ID, CHARGE_START_DATE, CHARGE_END_DATE) "
                         "VALUES (?, 1, '001', '物业管理费', ?, 0, 1, ?, ?, ?, ?, 0, ?, 0, ?, ?, ?, ?)";
    const QDate last = today.addMonths(-1);
    const char* statuses[] = {"已付款", "已对账", "已付款", "待收款", "未审核", "已付款"};
    int n = 0;
    for (const Room& room : kRooms) {
        const QString money = QString::number(QString(room.area).toDouble() * 1.8, 'f', 2);
        const QString paid = n % 2 == 0 ? QString::number(money.toDouble() + 20, 'f', 2) : money;
        const QString balance = QString::number(paid.toDouble() - money.toDouble(), 'f', 2);
        const QString id = QString("P%1").arg(n + 1, 4, 10, QChar('0'));
        exec(bill, {id, room.id, last.toString("yyyyMM") + QString("%1").arg(n + 1, 6, 10, QChar('0')),
                    QDate(last.year(), last.month(), 5 + n), room.client, statuses[n], money, money, paid, balance});
        exec(line, {id, room.area, room.area, money, money, money, money, money,
                    QString("O%1").arg(2 * n + 1, 4, 10, QChar('0')), QDate(last.year(), last.month(), 1),
                    QDate(last.year(), last.month(), last.daysInMonth())});
        ++n;
    }
}

void staff()
{
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('001', 'G001', '客户服务部', 1)");
    exec("INSERT INTO SYS_COMPANY_TABLE (COMPANY_ID, PRIOR_ID, COMPANY_NAME, ORDER_ID) VALUES ('002', 'G001', '工程维修部', 2)");
}

}  // namespace

bool FillDemonstrationData()
{
    const QDate today = QDate::fromString(GServerDate, "yyyy-MM-dd").isValid()
                            ? QDate::fromString(GServerDate, "yyyy-MM-dd")
                            : QDate::currentDate();
    const QDate start(today.year(), today.month(), 1);
    projects();
    catalogue();
    fixedItems(start, QDate(today.year(), today.month(), today.daysInMonth()));
    receivables(today);
    bills(today);
    staff();
    return ok;
}
