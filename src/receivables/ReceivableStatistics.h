#pragma once
// The statement of the receivable statistics: per room and occupant name, the sums of the charged,
// paid and owed money of the receivables under the find and project conditions (empty money
// counts 0), with the room's order, address and number.

#include "foundation/CodedTree.h"
#include "foundation/SqlHelpers.h"

#include <QStringList>

class SqlDialect;

struct ReceivableStatisticsStatement {
    QString sql;
    SqlParams values;
};

ReceivableStatisticsStatement StatisticsStatement(const SqlCondition& find, const SqlCondition& project,
                                                  const QString& order, const SqlDialect& dialect);

// The sort choices "物业位置", "收费金额", "已交金额", "未交金额", and the order when none is chosen.
QStringList StatisticsSortCaptions();
QStringList StatisticsSortOrders();
inline constexpr const char* kStatisticsDefaultOrder =
    "B.ROOM_ORDER, B.ROOM_ADD, B.ROOM_ID, A.CLIENT_NAME, CHARGE_MONEY";
