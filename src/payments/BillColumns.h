#pragma once
// The columns of the bills list and of a bill's lines: captions, kinds, footers, find inputs, the
// select lists in the columns' order and the row colours by status and by line source.

#include "component/kind/DesignedColumns.h"
#include "framework/KXQueryTypes.h"

#include <QString>

class SqlDialect;
class TDataSet;
struct TCellCanvas;
struct TGridCell;

TFieldsDataArray BillHeadColumns();
// The heads as "A", the room as "B"; the room joined left, since a new head has none yet.
QString BillHeadSelect(const SqlDialect& dialect);

// The heads of one room's bills: the same select, the room's address and occupant in one column
// and no find for "已对账".
TFieldsDataArray RoomBillHeadColumns();

TFieldsDataArray BillLineColumns();
// The lines of one bill ("?" its key) with their charge type's name, in line order.
QString BillLineSelect();
// The month of the receivable a bill line collects ("费用年月"), so that two months of one item
// read apart: its column, and its select expression over the lines' alias.
TFieldsData ReceivableMonthColumn();
bool IsReceivableMonthColumn(const TFieldsData& field);
QString ReceivableMonthSelect(const QString& lineAlias);

// The head fields a bill prints: the list's shown columns with the room's address.
TPrintFieldsArray BillHeadPrintFields();
// A bill printed with its lines: the line fields ("D") before the head fields ("M").
TPrintFieldsArray BillPrintFields();

// The list's rows by status; a bill's lines by whether they pay a receivable.
void PaintBillRow(const TDataSet& rows, const TGridCell& cell, TCellCanvas& canvas, bool selected);
void PaintBillLineRow(const TDataSet& lines, const QString& billStatus, const TGridCell& cell, TCellCanvas& canvas,
                      bool selected);
