/*
 * Turns worksheet rows into KX_ROOM_TABLE records for one project. ReadRoomImportMapping supplies
 * the header pairs, mappedColumns ties them to sheet positions and schema columns, and converted
 * brings a cell into the form its column stores. ImportRoomRows builds one INSERT from these
 * columns and gives RunBatch a step per data row, which refuses its own row or, on a database
 * error, ends the batch. The run shares one transaction, one order series and one key series, so
 * its outcome is settled only after RunBatch returns.
 */
#include "rooms/RoomImportRows.h"

#include "component/dialog/KXThread.h"
#include "foundation/CodedTree.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/PreparedStatement.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/StoredValueText.h"
#include "foundation/TextHelpers.h"
#include "foundation/ValueCheck.h"
#include "foundation/schema/SchemaCatalogue.h"
#include "foundation/UserStanding.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/RoomKeySeries.h"
#include "rooms/RoomOrder.h"
#include "rooms/RoomProjectHold.h"
#include "rooms/RoomStatusRecords.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Columns the import fills itself; a mapping that names one is not followed.
const QStringList kOwnColumns{"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ADD",    "STATUS",      "ROOM_ORDER",
                              "CREATE_NAME",    "CREATE_DATE",  "EDIT_NAME",   "EDIT_DATE",   "VERIFY_NAME",
                              "VERIFY_DATE",    "CLIENT_PAY_SURPLUS"};

// One sheet column to import: its zero-based position, its trimmed header for the refusal
// messages, and the schema column that decides the conversion.
struct MappedColumn {
    int sheetColumn;
    QString header;
    schema::ColumnDef column;
};

// Walks the headers from left to right, so the result follows the sheet and not the mapping. A
// room column is taken once: if two headers are both mapped to CLIENT_NAME, the left one fills it
// and the right one is ignored, which keeps the INSERT from naming a column twice.
QList<MappedColumn> mappedColumns(const QStringList& headers, const QList<RoomImportPair>& mapping)
{
    const schema::TableDef* table = schema::FindTable("KX_ROOM_TABLE");
    QList<MappedColumn> columns;
    QStringList taken;
    for (int c = 0; c < headers.size(); ++c) {
        const QString header = headers[c].trimmed();
        if (header.isEmpty())
            continue;
        for (const RoomImportPair& pair : mapping) {
            if (pair.header.trimmed() != header)
                continue;
            const QString field = pair.field.trimmed().toUpper();
            if (!taken.contains(field) && !kOwnColumns.contains(field))
                for (const schema::ColumnDef& column : table->columns)
                    if (column.name == field) {
                        columns.append({c, header, column});
                        taken << field;
                    }
            // The first pair with this header decides, even when its field was unknown or already
            // taken; later pairs for the same header are not tried.
            break;
        }
    }
    return columns;
}

// The stored form of a cell for its column; a reason when it does not fit.
QVariant converted(const QString& text, const schema::ColumnDef& column, QString* reason)
{
    switch (column.spec.type) {
    // With a width of 50, a text of 25 characters passes uncounted, while one of 26 is counted and
    // still fits if its GBK form has 50 bytes or fewer.
    case schema::ColumnType::Text:
        *reason = TextRefusal(text, 0, {});
        // A character takes at most two bytes, so only long texts are counted.
        if (reason->isEmpty() && column.spec.width > 0 && text.size() * 2 > column.spec.width &&
            GbkByteLength(text) > column.spec.width)
            *reason = QString("文字超过%1个字节").arg(column.spec.width);
        return text;
    case schema::ColumnType::Numeric:
    case schema::ColumnType::Integer: {
        if (text.isEmpty())
            return NullVariant();
        // A fraction such as 3.5 differs from its rounded value and is refused; a whole number
        // beyond 64 bits fails in toLongLong and gets the same message.
        if (column.spec.type == schema::ColumnType::Integer) {
            const std::optional<Decimal> number = ReadTypedNumber(text);
            bool ok = number && *number == number->rounded(0);
            const qint64 integer = ok ? QString::fromStdString(number->toString()).toLongLong(&ok) : 0;
            if (!number)
                *reason = ValueFaultText(ValueFault::NotANumber, {});
            else if (!ok)
                *reason = "不是整数";
            return QVariant(integer);
        }
        const NumberReading reading = ReadNumber(text, {column.spec.width, column.spec.scale, 0}, {});
        *reason = reading.refusal;
        // A value is returned even on a refusal; the caller looks at the reason first and drops
        // the row.
        return QString::fromStdString(reading.value.toFixed(column.spec.scale));
    }
    case schema::ColumnType::DateTime: {
        if (text.isEmpty())
            return NullVariant();
        const QDateTime moment = ReadDateText(text);
        if (moment.isValid())
            return StoredDateText(moment);
        *reason = ValueFaultText(ValueFault::NotADate, {});
        return QVariant();
    }
    // The reason is set without looking at the text, so a mapping to such a column refuses even
    // rows where its cell is empty.
    default:
        *reason = "不能导入";
        return QVariant();
    }
}

// "物业资料:" and the first two cells, the third too on a sheet of more than three columns.
QString rowName(const WorkbookSheet& sheet, int row)
{
    QString name = "物业资料:" + sheet.cell(row, 0).trimmed() + "\n" + sheet.cell(row, 1).trimmed();
    if (sheet.columnCount() > 3)
        name += "\n" + sheet.cell(row, 2).trimmed();
    return name;
}

}  // namespace

// The order matters: when a header is stored twice, mappedColumns follows the pair that comes
// first.
QList<RoomImportPair> ReadRoomImportMapping(const QString& connectionName)
{
    QSqlQuery rows = ExecBound(connectionName, "SELECT EXCEL_FIELD_NAME, TABLE_FIELD_NAME FROM KX_INTO_ROOM_FIELD_TABLE "
                                               "ORDER BY FIELD_ORDER");
    QList<RoomImportPair> mapping;
    while (rows.next())
        mapping.append({rows.value(0).toString(), rows.value(1).toString()});
    return mapping;
}

RoomImportResult ImportRoomRows(const WorkbookSheet& sheet, const QList<RoomImportPair>& mapping,
                                const QString& projectId, TKXThread& progress, const QString& connectionName)
{
    RoomImportResult result;
    if (sheet.rowCount() == 0)
        return result;
    const QList<MappedColumn> columns = mappedColumns(sheet.rowTexts(0), mapping);

    // These seven names and the values put together in the step must keep the same order, because
    // binding goes by position; the mapped columns follow in both.
    QStringList names{"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ADD", "STATUS", "ROOM_ORDER", "CREATE_NAME", "CREATE_DATE"};
    for (const MappedColumn& column : columns)
        names << column.column.name;
    const QString sql = "INSERT INTO KX_ROOM_TABLE (" + names.join(", ") + ") VALUES (" +
                        QStringList(names.size(), "?").join(", ") + ")";

    UserWriteTransaction transaction(connectionName);
    HoldRoomProject(connectionName, projectId);
    const QString initialStatus = HoldStoredInitialRoomStatus(connectionName);
    QString address;
    RoomTypeNamePath(projectId, address);
    PreparedStatement insert(QSqlDatabase::database(connectionName, false), sql);
    RoomOrderSeries orders(transaction, projectId, connectionName);
    // Starting at 0 gives each base 1000 ids, 0 to 999, where the default start of 1 gives 999.
    RoomKeySeries keys(connectionName, 0);

    BatchRun run;
    run.caption = "正在导入.....";
    run.count = sheet.rowCount() - 1;
    run.eventsEvery = kRoomImportEventsEvery;
    run.step = [&](int index) {
        // Row 0 holds the headers, so index 0 is sheet row 1; the messages count from one and call
        // it 第2行, hence index + 2.
        const int row = index + 1;
        if (sheet.rowIsBlank(row))
            return BatchStep::Skip();
        // The row's cells are checked before it draws its order number, so a refused row uses none.
        QVariantList cells;
        for (const MappedColumn& column : columns) {
            QString reason;
            cells << converted(sheet.cell(row, column.sheetColumn).trimmed(), column.column, &reason);
            if (!reason.isEmpty())
                return BatchStep::Fail(rowName(sheet, row), QString("第%1行 %2: %3,该物业资料导入过程发生错误，没能导入到物业资料库中")
                                                           .arg(index + 2)
                                                           .arg(column.header, reason));
        }
        const std::optional<QString> order = orders.next();
        if (!order)
            return BatchStep::Fail(rowName(sheet, row), QString("第%1行: %2,该物业资料导入过程发生错误，没能导入到物业资料库中")
                                                       .arg(index + 2)
                                                       .arg(kRoomOrderRefusal));
        // The key is drawn after the order number was granted, so a refused row uses up no id.
        QVariantList values{keys.next(), projectId, address, initialStatus, *order, GCurrentUserName, GServerDate};
        values << cells;
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values[i]);
        try {
            insert.exec();
        } catch (const EDatabaseError& e) {
            // End instead of Fail: the rows share one transaction, so a database error stops the
            // run and is not listed as one bad row among others.
            return BatchStep::End(rowName(sheet, row), QString("第%1行: ").arg(index + 2) + e.engineText());
        }
        return BatchStep{};
    };
    result.report = RunBatch(progress, run);
    // Rooms counted before the error vanish with the rollback, so the count goes back to 0; the
    // last failure is the one that ended the run.
    if (result.report.ended) {
        transaction.rollback();
        result.fatal = result.report.failures.last();
        result.report.done = 0;
        return result;
    }
    transaction.commit();
    return result;
}
