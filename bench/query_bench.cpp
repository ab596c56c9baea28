// Opens a TKXQuery over 100,000 rows of KX_ROOM_TABLE (every column) on SQLite and, in the same
// run, fetches the same rows with a bare forward-only QSqlQuery into memory. Prints both times,
// their ratio, and the heap the query holds per row against the rows' text size. With --check it
// measures once and fails when the query is slower than 1.5x the bare fetch or holds more than 2x
// the text size per row.
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/KXQuery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr double kLimitRatio = 1.5;
constexpr double kLimitMemory = 2.0;

void fillRooms(QSqlDatabase& db)
{
    const QStringList columns = db.record("KX_ROOM_TABLE").isEmpty() ? QStringList() : [&] {
        QStringList names;
        const QSqlRecord record = db.record("KX_ROOM_TABLE");
        for (int i = 0; i < record.count(); ++i)
            names.append(record.fieldName(i).toUpper());
        return names;
    }();
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append("?");
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO KX_ROOM_TABLE (" + columns.join(",") + ") VALUES (" + marks.join(",") + ")");
    for (int row = 0; row < kRows; ++row) {
        for (const QString& column : columns) {
            if (column == "ROOM_RECORD_ID")
                insert.addBindValue(QString("R%1").arg(row, 11, 10, QChar('0')));
            else if (column == "ROOM_TYPE_ID")
                insert.addBindValue(QString("G001%1").arg(row % 40, 3, 10, QChar('0')));
            else if (column.contains("AREA") || column.contains("NUMBER_FIELD"))
                insert.addBindValue(QString::number(50 + (row % 997) * 0.25, 'f', 4));
            else if (column == "CLIENT_PAY_SURPLUS")
                insert.addBindValue(QString::number((row % 5000) * 1.5, 'f', 2));
            else if (column.contains("DATE"))
                insert.addBindValue(row % 3 ? QVariant(QString("2007-05-%1 00:00:00").arg(1 + row % 28, 2, 10, QChar('0')))
                                            : QVariant());
            else if (column == "CLIENT_NAME")
                insert.addBindValue(QString("住户%1").arg(row));
            else if (column == "STATUS")
                insert.addBindValue(row % 2 ? "已审核" : "未审核");
            else if (column.contains("TEXT_FIELD") && row % 4)
                insert.addBindValue(QVariant());
            else
                insert.addBindValue(QString("%1-%2").arg(column.left(6)).arg(row % 1000));
        }
        if (!insert.exec())
            throw EDatabaseError(insert.lastError());
    }
    db.commit();
}

struct Measure {
    double bareMs = 1e9;
    double queryMs = 1e9;
    double textBytesPerRow = 0;
    double heapBytesPerRow = 0;
};

double bareFetch(QSqlDatabase& db, double* textBytesPerRow)
{
    QElapsedTimer timer;
    timer.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec("SELECT * FROM KX_ROOM_TABLE"))
        throw EDatabaseError(query.lastError());
    const int columns = query.record().count();
    std::vector<QVariant> values;
    values.reserve(static_cast<size_t>(kRows) * static_cast<size_t>(columns));
    while (query.next())
        for (int i = 0; i < columns; ++i)
            values.push_back(query.value(i));
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (textBytesPerRow) {
        double bytes = 0;
        for (const QVariant& value : values)
            bytes += value.isNull() ? 0 : static_cast<double>(value.toString().toUtf8().size());
        *textBytesPerRow = bytes / kRows;
    }
    return ms;
}

double queryOpen(double* heapBytesPerRow)
{
    const size_t before = mallinfo2().uordblks;
    QElapsedTimer timer;
    timer.start();
    TKXQuery query(nullptr);
    query.setSql("SELECT * FROM KX_ROOM_TABLE");
    query.OpenData();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (query.recordCount() != kRows)
        throw EDatabaseError("bench", "the query did not read every row");
    if (heapBytesPerRow)
        *heapBytesPerRow = static_cast<double>(mallinfo2().uordblks - before) / kRows;
    return ms;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool check = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;

    Measure m;
    try {
        QTemporaryDir folder;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kMainDatabaseName);
            db.setDatabaseName(folder.filePath("query_bench.db"));
            if (!db.open())
                throw EDatabaseError(db.lastError());
            PrepareConnection(db);
            CreateSchema(kMainDatabaseName);
            fillRooms(db);
            bareFetch(db, &m.textBytesPerRow);  // warms the page cache for both
            const int rounds = check ? 1 : 5;
            for (int round = 0; round < rounds; ++round) {
                m.bareMs = std::min(m.bareMs, bareFetch(db, nullptr));
                m.queryMs = std::min(m.queryMs, queryOpen(round == 0 ? &m.heapBytesPerRow : nullptr));
            }
        }
        QSqlDatabase::removeDatabase(kMainDatabaseName);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "query_bench: %s\n", e.what());
        return 1;
    }

    const double ratio = m.queryMs / m.bareMs;
    const double memory = m.heapBytesPerRow / m.textBytesPerRow;
    std::printf("rows %d: bare QSqlQuery fetch %.1f ms, TKXQuery open %.1f ms, ratio %.2f (limit %.1f)\n", kRows,
                m.bareMs, m.queryMs, ratio, kLimitRatio);
    std::printf("per row: text %.0f bytes, query heap %.0f bytes, ratio %.2f (limit %.1f)\n", m.textBytesPerRow,
                m.heapBytesPerRow, memory, kLimitMemory);
    if (check && (ratio > kLimitRatio || memory > kLimitMemory)) {
        std::fprintf(stderr, "query_bench: over the limit\n");
        return 1;
    }
    return 0;
}
