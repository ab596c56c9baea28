/*
 * Puts a unique index on room, month and item over the receivables of a database that may already
 * hold duplicates. At a start KeepReceivableKey looks for the index by name and, if it is absent,
 * has AddReceivableKey search for duplicates and create it in one transaction. Duplicates found
 * there stop the creation and become the text shown to the user. A separate check tells a write
 * refused by this index from other database errors. The only lasting state is the index in the
 * database itself.
 */
#include "foundation/schema/ReceivableKey.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaCatalogue.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

constexpr const char* kTable = "KX_CLIENT_OUGHT_MONEY_TABLE";
// HasReceivableKey finds the index by this name alone. With another name here, a database that
// already has the index would look as if it lacked it.
constexpr const char* kIndexName = "KX_CLIENT_OUGHT_MONEY_TABLE_MONTH_ITEM_INDEX";
// A box of every duplicate of a large database would not fit the screen.
constexpr int kListedDuplicates = 40;

QString twoPlaces(const QVariant& value)
{
    return QString::fromStdString(MoneyTextToDecimal(value.toString()).toFixed(2));
}

}  // namespace

// These columns must stay the same as the GROUP BY in DuplicateReceivables, or creating the index
// could fail on rows that the search didn't report.
schema::IndexDef ReceivableKeyIndex() { return {kIndexName, {"ROOM_RECORD_ID", "CHARGE_MONTH", "CHARGE_ITEM_NAME"}, true, {}}; }

bool HasReceivableKey(const QString& connectionName)
{
    // PostgreSQL keeps unquoted names in lower case.
    const QString lookup = SqlDialect::of(connectionName).engine() == SqlEngine::PostgreSQL
                               ? "SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = LOWER(?)"
                               : "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE";
    return SelectRowExists(connectionName, lookup, {QString(kIndexName)});
}

QList<DuplicateReceivable> DuplicateReceivables(const QString& connectionName)
{
    // Grouped once rather than each row looked for again: the table may hold years of receivables.
    // Rows without an item are no duplicates to a unique key on either engine.
    QSqlQuery rows = ExecBound(
        connectionName,
        "SELECT O.ROOM_RECORD_ID, R.ROOM_ADD, R.ROOM_ID, O.CHARGE_MONTH, O.CHARGE_ITEM_NAME, O.CHARGE_OUGHT_ID, "
        "O.CHARGE_MONEY, O.CHARGE_OWE_MONEY, O.STATUS FROM KX_CLIENT_OUGHT_MONEY_TABLE O "
        "JOIN (SELECT ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_ITEM_NAME FROM KX_CLIENT_OUGHT_MONEY_TABLE "
        "WHERE CHARGE_ITEM_NAME IS NOT NULL GROUP BY ROOM_RECORD_ID, CHARGE_MONTH, CHARGE_ITEM_NAME "
        "HAVING COUNT(*) > 1) D ON D.ROOM_RECORD_ID = O.ROOM_RECORD_ID AND D.CHARGE_MONTH = O.CHARGE_MONTH "
        "AND D.CHARGE_ITEM_NAME = O.CHARGE_ITEM_NAME "
        "LEFT JOIN KX_ROOM_TABLE R ON R.ROOM_RECORD_ID = O.ROOM_RECORD_ID "
        "ORDER BY O.ROOM_RECORD_ID, O.CHARGE_MONTH, O.CHARGE_ITEM_NAME, O.CHARGE_OUGHT_ID");
    QList<DuplicateReceivable> duplicates;
    while (rows.next()) {
        // The left join keeps receivables whose room is gone; both parts are then null and read as
        // empty text. An address 3栋 and number 502 give 3栋502.
        const QString room = rows.value(1).toString() + rows.value(2).toString();
        duplicates.append({room.isEmpty() ? rows.value(0).toString() : room, rows.value(3).toString(),
                           rows.value(4).toString(), rows.value(5).toString(), twoPlaces(rows.value(6)),
                           twoPlaces(rows.value(7)), rows.value(8).toString()});
    }
    return duplicates;
}

QList<DuplicateReceivable> AddReceivableKey(const QString& connectionName)
{
    SqlTransaction transaction(connectionName);
    // Checked again inside the transaction, since the index may have appeared after the caller
    // looked. An empty result therefore means that the key stands, whether it was added now or
    // before.
    if (HasReceivableKey(connectionName))
        return {};
    const QList<DuplicateReceivable> duplicates = DuplicateReceivables(connectionName);
    if (!duplicates.isEmpty())
        return duplicates;
    const schema::TableDef* table = schema::FindTable(kTable);
    ExecBound(connectionName, SqlDialect::of(connectionName).createIndex(*table, ReceivableKeyIndex()));
    transaction.commit();
    return {};
}

QString KeepReceivableKey(const QString& connectionName)
{
    try {
        if (HasReceivableKey(connectionName))
            return {};
        return HeldBackReceivableKeyText(AddReceivableKey(connectionName));
    } catch (const EDatabaseError&) {
        // Another workstation writing, or one adding the key at the same moment: the next start tries again.
        return {};
    }
}

QString HeldBackReceivableKeyText(const QList<DuplicateReceivable>& duplicates)
{
    if (duplicates.isEmpty())
        return {};
    QStringList lines;
    for (const DuplicateReceivable& d : duplicates.mid(0, kListedDuplicates))
        lines << QString("%1  %2  %3  序号 %4  收费金额 %5  未交金额 %6  %7")
                     .arg(d.room, d.month, d.item, d.id, d.amount, d.owed, d.status);
    // The closing line gives the total, not the remainder: 55 duplicates show 40 lines and then 共
    // 55 条.
    if (duplicates.size() > kListedDuplicates)
        lines << QString("……共 %1 条").arg(duplicates.size());
    return "应收费用里有同一物业、同一费用年月、同一收费项目的多条记录，数据库暂不加入“每个物业每个费用年月每个收费项目"
           "只有一条应收费用”的唯一约束，所有记录都保留。请删除或合并下列重复的应收费用，本软件下次启动时将加入该约束：\r\n" +
           lines.join("\r\n");
}

bool IsReceivableKeyViolation(const EDatabaseError& error)
{
    // PostgreSQL names the index; SQLite names the key's columns.
    const QString& code = error.nativeCode();
    // 23505 is PostgreSQL's unique violation and 2067 SQLite's for a unique index. PostgreSQL
    // reports a primary key conflict under the same code, so the text has to decide.
    if (code != "23505" && code != "2067")
        return false;
    const QString& text = error.engineText();
    return text.contains(kIndexName, Qt::CaseInsensitive) || text.contains(".CHARGE_MONTH", Qt::CaseInsensitive);
}
