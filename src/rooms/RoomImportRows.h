#pragma once
// Rooms made from the rows of a worksheet: the first row holds the headers, which the stored
// mapping ties to room columns; every other row that is not blank becomes a room of the project,
// with the initial status, its own order among the project's rooms and the project's address.
// A row whose date, number or text does not fit its column is listed by row and column and the
// others go on; the rooms are written in one transaction, so a database failure leaves none and
// a stop keeps the rooms made so far.

#include "component/dialog/BatchRun.h"
#include "component/import/WorkbookReader.h"

#include <QList>
#include <QString>

class TKXThread;

// Rows imported between two looks at the progress window's stop button.
inline constexpr int kRoomImportEventsEvery = 256;

struct RoomImportPair {
    QString header;  // EXCEL_FIELD_NAME
    QString field;   // TABLE_FIELD_NAME
};

struct RoomImportResult {
    BatchReport report;  // done: imported; skipped: blank rows; failures: the rows not imported
    QString fatal;       // set when nothing was imported because the database refused
};

// The stored mapping in its order.
QList<RoomImportPair> ReadRoomImportMapping(const QString& connectionName);

RoomImportResult ImportRoomRows(const WorkbookSheet& sheet, const QList<RoomImportPair>& mapping,
                                const QString& projectId, TKXThread& progress,
                                const QString& connectionName = QStringLiteral("TenemoSQLDataBase"));
