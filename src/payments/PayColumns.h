#pragma once
// The described columns of the payment statistics, their line and bill lists and the bill viewer:
// captions, kinds, footers and find inputs. The bill lines are "C" (or "A" in the lists of one
// room or receivable), the heads "A" (or "B"), the rooms "B".

#include "framework/KXQueryTypes.h"

class SqlDialect;

// The bill lines of a room or a receivable: lines "A", heads "B". `roomList`: the room's list,
// whose pay mode and item are picked; `typeSearchable`: the room's list for all its items.
TFieldsDataArray BillLineListColumns(bool roomList, bool typeSearchable);
// The lines of one row of the bill-line statistics: line columns only, lines "C".
TFieldsDataArray StatisticsRowLineColumns();
// The bill-line statistics grid, one row per item, room and occupant.
TFieldsDataArray LineStatisticsColumns();
// The line view of the bill-line statistics and its find dialog.
TFieldsDataArray LineQueryColumns();
// The bill statistics grid and its find dialog; the head columns it does not return are there to
// be searched.
TFieldsDataArray BillStatisticsColumns();
// The bills of one row of the bill statistics.
TFieldsDataArray StatisticsBillColumns();
// The find inputs of the paid-charge ledger: lines "A", heads "B", rooms "D".
TFieldsDataArray PaidLedgerFindColumns();
// The line grid of the bill viewer.
TFieldsDataArray BillViewerLineColumns();

// The select list of the described columns in their order (the grid shows the query's columns in
// their order): CLIENT_ROOM_ADD is the room's address, number, a blank and the head's occupant,
// CHARGE_TYPE_NAME the charge type's name ("T"); `sums` sums the numeric columns of the lines.
QString PaySelectList(const TFieldsDataArray& fields, const QString& headAlias, const SqlDialect& dialect,
                      bool sums = false);
