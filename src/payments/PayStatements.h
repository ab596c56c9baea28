#pragma once
// The statements of the payment statistics and of their drill-downs. Sums are taken by the
// database (grouped, NULL counted as 0, each rounded to its column's scale); the drill-downs
// restrict the same filtered rows to one statistics row, a NULL key matching NULL.

#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"

#include <QString>
#include <QVariantList>

// What the statistics windows filter by: the find conditions in their parentheses (empty: all
// data) with their values, and the project condition.
struct PayFilter {
    QString find;
    QVariantList findValues;
    SqlCondition project;
};

// The statistics count only paid bills ("已付款" and "已对账") unless the find names the status.
QString PaidStatusCondition(const QString& headAlias);
bool FindNamesStatus(const QString& find, const QString& headAlias);
// The text the find line shows after the find's own when the paid default applies.
QString PaidDefaultNote(const QString& find, const QString& headAlias);

struct PayStatement {
    QString sql;
    QVariantList values;
};

// Bill lines "C" of heads "A" of rooms "B" (charge types "T"), grouped per item, room and occupant.
PayStatement LineStatisticsStatement(const PayFilter& filter, const QString& order, const SqlDialect& dialect);
// The same lines one by one.
PayStatement LineListStatement(const PayFilter& filter, const QString& order, const SqlDialect& dialect);
// The lines of one statistics row (its room, occupant and item).
PayStatement StatisticsRowLinesStatement(const PayFilter& filter, const QString& room, const QVariant& client,
                                         const QVariant& item, const SqlDialect& dialect);

// The lines "A" of bills "B" in every status that `subject` names (a condition with its values),
// narrowed by the find; in the order they were paid.
PayStatement SubjectLinesStatement(const QString& subject, const QVariantList& subjectValues, const QString& find,
                                   const QVariantList& findValues, const SqlDialect& dialect);

// Bill heads "A" of rooms "B", grouped per room and occupant.
PayStatement BillStatisticsStatement(const PayFilter& filter, const QString& order, const SqlDialect& dialect);
// The bills of one statistics row (its room and occupant).
PayStatement StatisticsRowBillsStatement(const PayFilter& filter, const QString& room, const QVariant& client,
                                         const SqlDialect& dialect);
