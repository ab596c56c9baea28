/*
 * Works directly on the fields of the data set row being edited, so that both meter editors roll,
 * subtract and advance alike. The end date of the saved row passes through the caller's
 * carriedEndDate: MoveToNextReading fills it, and RollMeterRow puts it into the row rolled next.
 */
#include "charges/MeterReadingRun.h"

#include "charges/MeterRoll.h"
#include "component/edit/TypedEntry.h"
#include "foundation/DateHelpers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "framework/dataset/DataSet.h"

#include <QLabel>

bool RollMeterRow(TDataSet& row, const QDate& carriedEndDate)
{
    // The old end values must be read before the writes below, which overwrite the end date. The
    // end reading is left untouched, so it equals the new start reading and the usage begins at 0.
    MeterPeriod old;
    old.endDate = StoredDate(row.fieldByName("CHARGE_END_DATE").value());
    old.endReading = MoneyTextToDecimal(row.fieldByName("CHARGE_END_DATA").asString());
    const MeterPeriod next = RollMeterPeriod(old, carriedEndDate);
    auto putDate = [&row](const char* column, const QDate& date) {
        if (date.isValid())
            row.fieldByName(column).setAsString(date.toString("yyyy-MM-dd"));
        else
            row.fieldByName(column).clear();
    };
    putDate("CHARGE_START_DATE", next.startDate);
    row.fieldByName("CHARGE_START_DATA").setAsString(QString::fromStdString(next.startReading.toString()));
    putDate("CHARGE_END_DATE", next.endDate);
    return next.endDate.isValid();
}

std::optional<Decimal> TypedUsage(TDataSet& row)
{
    const std::optional<Decimal> start = TypedFigure(row.fieldByName("CHARGE_START_DATA").asString());
    const std::optional<Decimal> end = TypedFigure(row.fieldByName("CHARGE_END_DATA").asString());
    if (!start || !end)
        return std::nullopt;
    return *end - *start;
}

bool MoveToNextReading(TDataSet& list, QDate& carriedEndDate)
{
    // Taken before the move, while the list still stands on the saved row.
    carriedEndDate = StoredDate(list.fieldByName("CHARGE_END_DATE").value());
    const int at = list.recNo();
    list.next();
    // An unchanged record number after next() means that the last row was already reached.
    if (list.recNo() != at)
        return true;
    ShowInfoBox("已到最后一条记录");
    return false;
}

QLabel* MakeTitleStrip(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("HeaderLabel");
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
