#pragma once
// The default templates of a bill and of a room's bills as receipts: the office and the title, a
// head with the room, the payer and the bill's number, date and pay mode, the lines with their
// months and periods, their totals, then the bill's amounts and its collector. Money prints at two
// places. Fields are named by their data set and column, so that a room design's captions do not
// matter.

#include <QByteArray>

// One bill with its lines ("M" the head, "D" the lines) on a half-A4 slip (A5 across).
QByteArray BillReceiptBody(const QString& title);
// A room ("M") and its bills ("D") on an A4 page across.
QByteArray RoomBillsReceiptBody(const QString& title);
