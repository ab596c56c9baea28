#pragma once
// The steps the meter editors share (rooms' meters and total meters): rolling the row being edited
// into its next period, and moving a run of readings on to the next row after a save by Enter.

#include "foundation/Decimal.h"

#include <QDate>
#include <optional>

class QLabel;
class QWidget;
class TDataSet;

// Start date := old end date + 1 day (empty stays empty), start reading := old end reading, end
// date := the carried one. True when the end date is now set.
bool RollMeterRow(TDataSet& row, const QDate& carriedEndDate);

// The usage of the row's readings as they are typed (end − start), each read whole; nullopt while
// either is no number, so that the usage shown stays as it was and the save names the reading.
std::optional<Decimal> TypedUsage(TDataSet& row);

// After a save by Enter: the saved end date is carried, and the list moves to its next row. False,
// with "已到最后一条记录" shown, at the end of the list.
bool MoveToNextReading(TDataSet& list, QDate& carriedEndDate);

// The bold, centred title strip over a meter editor's fields.
QLabel* MakeTitleStrip(QWidget* parent);
