#pragma once
// The statistics of a kind owned by rooms: one line per room with the number of its records that
// match the find condition within the chosen project, and the sum of each number column. The
// condition that chose a line's records is kept as one object, so that the list of the records
// behind the line reads exactly those it counted.

#include "component/kind/KindListQuery.h"

struct KindStatisticsStatement {
    QString sql;
    SqlParams values;
    // The find and project conditions on the records "A" and their owners "B"; empty for none.
    SqlCondition records;
};

// `request.owner` is not used; `columnOrder` names the line's columns in the order the grid shows
// them (the owner's text, the count and the sums), and every other column follows.
KindStatisticsStatement BuildKindStatistics(const KindSpec& kind, const KindListRequest& request,
                                            const SqlDialect& dialect, const QStringList& columnOrder = {});

// The records behind one line: the statistics' condition and the line's owner.
SqlCondition StatisticsLineCondition(const KindSpec& kind, const SqlCondition& records, const QString& ownerKey);
