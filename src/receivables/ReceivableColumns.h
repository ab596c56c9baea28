#pragma once
// The columns of the receivable lists (the list window, the per-room window): captions, kinds,
// footers, find inputs and the row colours of unaudited and owing receivables.

#include "component/kind/DesignedColumns.h"
#include "foundation/Decimal.h"
#include "framework/KXQueryTypes.h"

#include <QColor>
#include <QString>
#include <optional>

#include <QStringList>

// The hidden keys of the lists, and the columns their footers sum.
inline const QStringList kReceivableKeyColumns{"CHARGE_TYPE_ID", "ROOM_RECORD_ID", "CHARGE_OUGHT_ID"};
inline const QStringList kReceivableSummedColumns{"CHARGE_MOVE_DATA", "CHARGE_WEAR", "CHARGE_SUM_DATA",
                                                  "CHARGE_MONEY", "CHARGE_PAY_MONEY", "CHARGE_OWE_MONEY"};

// A money column in the financial format when the option asks for it, wide enough for its boxes.
void ApplyMoneyFormat(TFieldsData& column);

// `roomColumns`: the list window's join supplies the room's address and number.
TFieldsDataArray ReceivableColumns(bool roomColumns);
// The columns the print dialog offers: all but the ids.
TPrintFieldsArray ReceivablePrintFields(bool roomColumns);

class SqlDialect;

// The select list of the lists' query in the columns' order (the grid shows the query's columns
// in their order): the receivable as "A", the room as "B", the charge type's name as "T".
QString ReceivableSelectList(bool roomColumns, const SqlDialect& dialect);

// "未审核" rows, and audited ones owing more than 0.05 either way.
std::optional<QColor> ReceivableRowColour(const QString& status, const Decimal& owed);

// The grid's painting of a receivables list: the row's colour as its background, or in its text
// on the selected row.
struct TGridCell;
struct TCellCanvas;
class TDataSet;
void PaintReceivableRow(const TDataSet& rows, const TGridCell& cell, TCellCanvas& canvas, bool selected);
