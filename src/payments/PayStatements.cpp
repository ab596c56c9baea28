/*
 * Builds the SQL text and the positional values of the statistics, their drill-downs and the line
 * list of a subject. The statistics and drill-downs pass through where(), which joins the find,
 * the paid default and the project condition, and then select(), which puts the column list in
 * front. Each value must be appended in the order its placeholder appears in the text, so the
 * drill-downs add their row keys after the filter's values.
 */
#include "payments/PayStatements.h"

#include "payments/PayColumns.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The inner joins drop lines without a head or room; the left join keeps a line whose charge type
// is not found, with a NULL type name.
constexpr const char* kLineJoin =
    " FROM KX_CLIENT_PAY_DETAIL_TABLE C JOIN KX_CLIENT_PAY_MASTER_TABLE A ON C.PAY_RECORD_ID = A.PAY_RECORD_ID "
    "JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID "
    "LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = C.CHARGE_TYPE_ID";
constexpr const char* kBillJoin =
    " FROM KX_CLIENT_PAY_MASTER_TABLE A JOIN KX_ROOM_TABLE B ON A.ROOM_RECORD_ID = B.ROOM_RECORD_ID";

// The filter's conditions and values, each condition after " AND ".
PayStatement where(const PayFilter& filter, const QString& from)
{
    // The always-true condition lets every later one be appended with " AND ", whichever of them
    // are present. The find goes in as it stands, so one containing OR must bring its own
    // parentheses.
    PayStatement s{from + " WHERE 1 = 1", {}};
    if (!filter.find.isEmpty()) {
        s.sql += " AND " + filter.find;
        s.values += filter.findValues;
    }
    // Even an empty find gets the paid default; only a find that mentions A.STATUS replaces it.
    if (!FindNamesStatus(filter.find, "A"))
        s.sql += " AND " + PaidStatusCondition("A");
    if (!filter.project.isEmpty()) {
        s.sql += " AND " + filter.project.text;
        s.values += filter.project.values;
    }
    return s;
}

// Only the text changes, so `list` must not contain placeholders: their values would have to
// precede the filter's.
PayStatement select(const QString& list, PayStatement body)
{
    body.sql = "SELECT " + list + body.sql;
    return body;
}

}  // namespace

QString PaidStatusCondition(const QString& headAlias)
{
    return headAlias + ".STATUS IN ('已付款', '已对账')";
}

bool FindNamesStatus(const QString& find, const QString& headAlias)
{
    // The word boundaries keep other names out: for head "A", "a.status = ?" matches, while
    // "AA.STATUS" and "A.STATUS_X" do not.
    const QRegularExpression named("\\b" + QRegularExpression::escape(headAlias) + "\\.STATUS\\b",
                                   QRegularExpression::CaseInsensitiveOption);
    return named.match(find).hasMatch();
}

QString PaidDefaultNote(const QString& find, const QString& headAlias)
{
    // Uses the same test as where(), so the note appears exactly when the paid condition is added.
    return FindNamesStatus(find, headAlias) ? QString() : QString("（只统计已付款和已对账的单据）");
}

PayStatement LineStatisticsStatement(const PayFilter& filter, const QString& order, const SqlDialect& dialect)
{
    PayStatement s = select(PaySelectList(LineStatisticsColumns(), "A", dialect, true), where(filter, kLineJoin));
    // Room address, number and occupant go unsummed into CLIENT_ROOM_ADD, so they are grouped
    // beside the room's key. One room with two occupants therefore gives two rows per item.
    s.sql += " GROUP BY C.CHARGE_ITEM_NAME, A.ROOM_RECORD_ID, B.ROOM_ORDER, B.ROOM_ADD, B.ROOM_ID, A.CLIENT_NAME";
    if (!order.isEmpty())
        s.sql += " ORDER BY " + order;
    return s;
}

PayStatement LineListStatement(const PayFilter& filter, const QString& order, const SqlDialect& dialect)
{
    PayStatement s = select(PaySelectList(LineQueryColumns(), "A", dialect), where(filter, kLineJoin));
    if (!order.isEmpty())
        s.sql += " ORDER BY " + order;
    return s;
}

PayStatement StatisticsRowLinesStatement(const PayFilter& filter, const QString& room, const QVariant& client,
                                         const QVariant& item, const SqlDialect& dialect)
{
    PayStatement s = select(PaySelectList(StatisticsRowLineColumns(), "A", dialect) +
                                ", A.STATUS, A.CLIENT_PAY_ID, A.CLIENT_PAY_DATE, A.CLIENT_NAME, A.CLIENT_PAY_MODEL, "
                                "B.ROOM_ADD, B.ROOM_ID",
                            where(filter, kLineJoin));
    // A plain "=" is enough for the room, since the inner join has already excluded NULL keys;
    // occupant and item may be NULL. With one find value F and one project value P the values end
    // up as F, P, room, client, item.
    s.sql += " AND A.ROOM_RECORD_ID = ? AND " + dialect.nullSafeEquals("A.CLIENT_NAME") + " AND " +
             dialect.nullSafeEquals("C.CHARGE_ITEM_NAME") + " ORDER BY A.CLIENT_PAY_DATE, A.CLIENT_PAY_ID";
    s.values << room << client << item;
    return s;
}

PayStatement BillStatisticsStatement(const PayFilter& filter, const QString& order, const SqlDialect& dialect)
{
    PayStatement s = select(PaySelectList(BillStatisticsColumns(), "A", dialect, true), where(filter, kBillJoin));
    s.sql += " GROUP BY A.ROOM_RECORD_ID, B.ROOM_ORDER, B.ROOM_ADD, B.ROOM_ID, A.CLIENT_NAME";
    if (!order.isEmpty())
        s.sql += " ORDER BY " + order;
    return s;
}

PayStatement StatisticsRowBillsStatement(const PayFilter& filter, const QString& room, const QVariant& client,
                                         const SqlDialect& dialect)
{
    PayStatement s = select(PaySelectList(StatisticsBillColumns(), "A", dialect), where(filter, kBillJoin));
    // The same keys as the grouping of BillStatisticsStatement, so the bills listed are those
    // summed in that row.
    s.sql += " AND A.ROOM_RECORD_ID = ? AND " + dialect.nullSafeEquals("A.CLIENT_NAME") +
             " ORDER BY A.CLIENT_PAY_DATE, A.CLIENT_PAY_ID";
    s.values << room << client;
    return s;
}

PayStatement SubjectLinesStatement(const QString& subject, const QVariantList& subjectValues, const QString& find,
                                   const QVariantList& findValues, const SqlDialect& dialect)
{
    // Here the lines are "A" and the heads "B", the reverse of the joins above, and no paid
    // default is added. `subject` follows WHERE directly: it must not be empty, and needs
    // parentheses if it contains OR and a find follows.
    PayStatement s{"SELECT " + PaySelectList(BillLineListColumns(true, true), "B", dialect) +
                       ", A.CHARGE_EXPLAIN, A.CHARGE_LIMIT_DATE, A.CHARGE_OWE_MONEY"
                       " FROM KX_CLIENT_PAY_DETAIL_TABLE A JOIN KX_CLIENT_PAY_MASTER_TABLE B ON A.PAY_RECORD_ID = "
                       "B.PAY_RECORD_ID LEFT JOIN KX_CHARGE_TYPE_TABLE T ON T.CHARGE_TYPE_ID = A.CHARGE_TYPE_ID WHERE " +
                       subject,
                   subjectValues};
    if (!find.isEmpty()) {
        s.sql += " AND " + find;
        s.values += findValues;
    }
    // The line key comes last to give lines of the same bill a fixed order.
    s.sql += " ORDER BY B.CLIENT_PAY_DATE, B.CLIENT_PAY_ID, A.DETAIL_RECORD_ID";
    return s;
}
