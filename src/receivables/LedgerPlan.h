#pragma once
// The column plan of a ledger and its one grouped statement. The columns are found among the
// source rows of the project (the find narrows them only where the source says so); a metered
// item gets its reading and usage columns when the options ask for them. Every cell and the row
// total are sums under the same filters, so a row's amount cells add up to its total.

#include "foundation/CodedTree.h"
#include "receivables/LedgerSource.h"

#include <QList>
#include <QString>
#include <optional>

inline constexpr int kLedgerColumnLimit = 34;

enum class LedgerColumnKind { Amount, PriorReading, Reading, Usage };

struct LedgerItem {
    QString key;
    QString caption;
    bool metered = false;  // any of its readings is not 0
};

struct LedgerColumn {
    QString key;
    QString caption;
    LedgerColumnKind kind = LedgerColumnKind::Amount;
    bool meteredItem = false;
};

struct LedgerDisplay {
    bool showReadings = false;
    bool showUsage = false;
};

struct LedgerRequest {
    LedgerSource source;
    QString amount;         // the money a cell sums: "A.CHARGE_MONEY"
    SqlCondition project;   // limits the rooms; empty: no build
    SqlCondition find;      // the find dialog's condition; empty: none
    LedgerDisplay display;
};

// The items among the project's source rows, ordered by the source's column order, then by key;
// rows without a key are left out.
QList<LedgerItem> FindLedgerItems(const LedgerRequest& request, const QString& databaseName);

// The columns in item order; none when more than `limit` would be needed.
std::optional<QList<LedgerColumn>> LayOutLedgerColumns(const QList<LedgerItem>& items, const LedgerDisplay& display,
                                                       int limit = kLedgerColumnLimit);

struct LedgerStatement {
    QString sql;
    SqlParams values;
};

// One row per room, occupant (and month) with a source row under the filters: ROOM_RECORD_ID,
// ROOM_ORDER, ROOM_ADD, ROOM_ID, CLIENT_NAME, CHARGE_MONTH (when the source has months),
// CLIENT_ROOM_ADD, SUM_DATA1.. for the columns and SUM_DATA35, the row's total. Amounts and
// usage are summed, the readings are those of the group's latest source row.
LedgerStatement LedgerRowsStatement(const LedgerRequest& request, const QList<LedgerColumn>& columns,
                                    const QString& databaseName);

// The whole plan of a build: the columns found and laid out, and the statement of the rows.
struct LedgerPlan {
    enum Outcome { Built, NoProject, NoColumns, TooManyColumns } outcome = NoProject;
    QList<LedgerColumn> columns;
    LedgerStatement statement;
};
LedgerPlan PlanLedger(const LedgerRequest& request, const QString& databaseName);

// SUM(expr) of money, exact; with `filter`, of the rows that meet it.
class SqlDialect;
QString MoneySumSql(const QString& expr, const SqlDialect& dialect, const QString& filter = {});

// "SUM_DATA1" ...; the total is "SUM_DATA35".
QString LedgerColumnField(int index);
inline constexpr const char* kLedgerTotalField = "SUM_DATA35";
