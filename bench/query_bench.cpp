// Opens a TKXQuery over every column of KX_ROOM_TABLE (rows of about 550 bytes of mixed Chinese and
// ASCII text) and, in the same run, copies the same rows with the bare engine into memory: sqlite3
// on SQLite, libpq on PostgreSQL (when the test server is named). Prints the medians of interleaved
// runs, their ratio, and the heap the query holds per row against the rows' UTF-8 text. With --check
// it measures fewer rows and fails when a ratio is over its limit.
#include "BenchSupport.h"

#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/KXQuery.h"
#include "framework/dataset/PostgresFetcher.h"
#include "framework/dataset/SqliteFetcher.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <cstring>
#include <libpq-fe.h>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr double kLimitRatio = 1.3;
constexpr double kLimitMemory = 1.5;

const char* const kPhrases[] = {"朝南两室一厅", "精装修带车位", "业主自住", "出租中", "物业费按季度交",
                                "东区花园景观房", "临街商铺", "阳台已封闭", "水电表已更换", "待验收"};
const char* const kNames[] = {"张伟", "王芳", "李娜", "刘洋", "陈静", "杨帆", "赵磊", "黄敏"};

// Values of one stored room, the same on both engines; nullopt for a null.
BenchRow roomValues(const QStringList& columns, int row)
{
    auto phrase = [row](int salt) { return QByteArray(kPhrases[(row * 7 + salt * 3) % 10]); };
    auto name = [row](int salt) { return QByteArray(kNames[(row + salt) % 8]); };
    auto number = [row](int salt, int scale) {
        return QByteArray::number(10 + ((row * 31 + salt * 17) % 99991) / 16.0, 'f', scale);
    };
    BenchRow values;
    for (int c = 0; c < columns.size(); ++c) {
        const QString& column = columns[c];
        std::optional<QByteArray> v;
        if (column == "ROOM_RECORD_ID")
            v = QString("R%1").arg(row, 11, 10, QChar('0')).toUtf8();
        else if (column == "ROOM_TYPE_ID")
            v = QString("G001%1").arg(row % 40, 3, 10, QChar('0')).toUtf8();
        else if (column == "ROOM_ID")
            v = QString("%1栋%2单元%3室").arg(row % 12 + 1).arg(row % 4 + 1).arg(row % 3000 + 101).toUtf8();
        else if (column == "CLIENT_NAME" || column.endsWith("_NAME"))
            v = name(c);
        else if (column == "ROOM_ORDER")
            v = QByteArray::number(row);
        else if (column.contains("AREA") || column.contains("NUMBER_FIELD"))
            v = number(c, 4);
        else if (column == "CLIENT_PAY_SURPLUS")
            v = number(c, 2);
        else if (column.contains("DATE"))
            v = row % 3 ? std::optional<QByteArray>(QString("2007-%1-%2 00:00:00")
                                                        .arg(1 + row % 12, 2, 10, QChar('0'))
                                                        .arg(1 + row % 28, 2, 10, QChar('0'))
                                                        .toUtf8())
                        : std::nullopt;
        else if (column == "STATUS")
            v = QByteArray(row % 2 ? "已审核" : "未审核");
        else if (column == "ROOM_TEXT_FIELD11" || column == "ROOM_TEXT_FIELD12")
            v = phrase(c) + "，" + phrase(c + 1) + "，" + phrase(c + 2) + " No." + QByteArray::number(row % 977);
        else if (column == "ROOM_TEXT_NOTE")
            v = "Note " + QByteArray::number(row) + ": " + phrase(c) + "；" + phrase(c + 5) + " (checked)";
        else if (column == "ROOM_ADD")
            v = "幸福路" + QByteArray::number(row % 300 + 1) + "号" + phrase(c);
        else if (column.contains("TEXT_FIELD"))
            v = row % 5 == 0 ? std::nullopt : std::optional<QByteArray>(phrase(c) + "-" + QByteArray::number(row % 97));
        else
            v = column.left(6).toUtf8() + "-" + QByteArray::number(row % 1000);
        values.push_back(v);
    }
    return values;
}

QStringList roomColumns(const QSqlDatabase& db)
{
    QStringList names;
    QSqlQuery query(db);
    if (!query.exec("SELECT * FROM KX_ROOM_TABLE WHERE 1 = 0"))
        throw EDatabaseError(query.lastError());
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i).toUpper());
    return names;
}

// The bare copy: every value's bytes behind a length, in large chunks, and where each row starts.
class RawRows {
public:
    void add(const char* data, int size)
    {
        const std::size_t need = sizeof(int) + static_cast<std::size_t>(size > 0 ? size : 0);
        if (need > m_left) {
            const std::size_t chunk = std::max<std::size_t>(need, 1 << 20);
            m_chunks.push_back(std::make_unique<char[]>(chunk));
            m_free = m_chunks.back().get();
            m_left = chunk;
        }
        std::memcpy(m_free, &size, sizeof(int));
        if (size > 0) {
            std::memcpy(m_free + sizeof(int), data, static_cast<std::size_t>(size));
            m_textBytes += static_cast<std::size_t>(size);
        }
        m_free += need;
        m_left -= need;
    }
    void rowStarts() { m_rows.push_back(m_free); }
    std::size_t rows() const { return m_rows.size(); }
    std::size_t textBytes() const { return m_textBytes; }

private:
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::vector<const char*> m_rows;
    char* m_free = nullptr;
    std::size_t m_left = 0;
    std::size_t m_textBytes = 0;
};

const char* const kSelect = "SELECT * FROM KX_ROOM_TABLE";

void rawSqliteCopy(sqlite3* handle, RawRows& out)
{
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(handle, kSelect, -1, &select, nullptr) != SQLITE_OK)
        throw EDatabaseError("bench", sqlite3_errmsg(handle));
    const int columns = sqlite3_column_count(select);
    while (sqlite3_step(select) == SQLITE_ROW) {
        out.rowStarts();
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(select, i) == SQLITE_NULL) {
                out.add(nullptr, -1);
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, i));
            out.add(text, sqlite3_column_bytes(select, i));
        }
    }
    sqlite3_finalize(select);
}

void rawLibpqCopy(PGconn* connection, RawRows& out)
{
    PGresult* result = PQexec(connection, kSelect);
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        PQclear(result);
        throw EDatabaseError("bench", PQerrorMessage(connection));
    }
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    for (int row = 0; row < rows; ++row) {
        out.rowStarts();
        for (int i = 0; i < columns; ++i) {
            if (PQgetisnull(result, row, i))
                out.add(nullptr, -1);
            else
                out.add(PQgetvalue(result, row, i), PQgetlength(result, row, i));
        }
    }
    PQclear(result);
}

// The share of the rows' text bytes that are not ASCII, from a sample of rows.
double nonAsciiShare(const QStringList& columns)
{
    double all = 0;
    double wide = 0;
    for (int row = 0; row < 1000; ++row)
        for (const auto& value : roomValues(columns, row))
            if (value) {
                all += static_cast<double>(value->size());
                for (char c : *value)
                    wide += static_cast<unsigned char>(c) >= 0x80 ? 1 : 0;
            }
    return all > 0 ? wide / all : 0;
}

struct Figures {
    double nonAscii = 0;
    double rawMs = 0;
    double queryMs = 0;
    double textBytesPerRow = 0;
    double heapBytesPerRow = 0;
};

Figures measure(BenchEngine engine, int rows, int rounds)
{
    ScratchDatabase scratch(engine, kMainDatabaseName);
    QSqlDatabase db = scratch.db();
    CreateSchema(kMainDatabaseName);
    const QStringList columns = roomColumns(db);
    sqlite3* lite = NativeSqliteHandle(db);
    PGconn* pg = NativePostgresHandle(db);
    BulkInsert(db, "KX_ROOM_TABLE", columns, 0, rows, [&](int row) { return roomValues(columns, row); });

    Figures figures;
    figures.nonAscii = nonAsciiShare(columns);
    auto rawCopy = [&](RawRows& out) {
        if (lite)
            rawSqliteCopy(lite, out);
        else
            rawLibpqCopy(pg, out);
    };
    {
        RawRows warm;  // also brings the pages into the cache
        rawCopy(warm);
        if (static_cast<int>(warm.rows()) != rows)
            throw EDatabaseError("bench", "the bare copy did not read every row");
        figures.textBytesPerRow = static_cast<double>(warm.textBytes()) / rows;
    }
    {
        const std::size_t before = HeapInUse();
        TKXQuery query(nullptr);
        query.setSql(kSelect);
        query.OpenData();
        if (query.recordCount() != rows)
            throw EDatabaseError("bench", "the query did not read every row");
        figures.heapBytesPerRow = static_cast<double>(HeapInUse() - before) / rows;
    }
    const std::vector<double> medians = InterleavedMedians(rounds, {
        [&] {
            RawRows out;
            return MillisecondsOf([&] { rawCopy(out); });
        },
        [&] {
            TKXQuery query(nullptr);
            query.setSql(kSelect);
            return MillisecondsOf([&] { query.OpenData(); });
        },
    });
    figures.rawMs = medians[0];
    figures.queryMs = medians[1];
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunEngines("query_bench", argc, argv, [](BenchEngine engine, bool check) {
        const int rows = check ? 20000 : 100000;
        const int rounds = check ? 5 : 7;
        const Figures f = measure(engine, rows, rounds);
        const char* bare = engine == BenchEngine::SQLite ? "sqlite3" : "libpq";
        std::printf("%s, %d rows, medians of %d: bare %s copy %.1f ms, TKXQuery open %.1f ms\n", BenchEngineName(engine),
                    rows, rounds, bare, f.rawMs, f.queryMs);
        std::printf("%s per row: UTF-8 text %.0f bytes (%.0f%% not ASCII), query heap %.0f bytes\n",
                    BenchEngineName(engine), f.textBytesPerRow, 100 * f.nonAscii, f.heapBytesPerRow);
        return std::vector<BenchRatio>{
            {std::string("TKXQuery open against a bare ") + bare + " copy", f.queryMs / f.rawMs, kLimitRatio},
            {"query heap against the UTF-8 text per row", f.heapBytesPerRow / f.textBytesPerRow, kLimitMemory}};
    });
}
