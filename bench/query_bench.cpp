// Opens a TKXQuery over every column of KX_ROOM_TABLE (rows of about 550 bytes of mixed Chinese and
// ASCII text) and, in the same run, copies the same rows with the bare engine into memory: sqlite3
// on SQLite, libpq on PostgreSQL (when the test server is named). Prints the medians of interleaved
// runs, their ratio, and the heap the query holds per row against the rows' UTF-8 text. With --check
// it measures fewer rows and fails when a ratio is over its limit.
#include "BenchSupport.h"
#include "RoomRows.h"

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

// Ratio of the two medians: with a bare copy of 100 ms, the query may take up to 130 ms.
constexpr double kLimitRatio = 1.3;
// Heap bytes for each byte of UTF-8 text: rows of 550 text bytes allow 825 bytes of heap each.
constexpr double kLimitMemory = 1.5;

// The bare copy: every value's bytes behind a length, in large chunks, and where each row starts.
class RawRows {
public:
    // Appends one value as an int length followed by its bytes. A negative size marks NULL and
    // stores the length alone, so NULL (-1) stays distinct from an empty string (0). A 5-byte
    // value takes 9 bytes where int is 4.
    void add(const char* data, int size)
    {
        const std::size_t need = sizeof(int) + static_cast<std::size_t>(size > 0 ? size : 0);
        if (need > m_left) {
            // At least 1 MiB, or the whole entry when that is larger, so an entry never spans two
            // chunks. What was left of the previous chunk stays unused.
            const std::size_t chunk = std::max<std::size_t>(need, 1 << 20);
            m_chunks.push_back(std::make_unique<char[]>(chunk));
            m_free = m_chunks.back().get();
            m_left = chunk;
        }
        // Entries are packed without padding, so the length may fall on an unaligned address;
        // memcpy writes it where a plain int store would not be allowed.
        std::memcpy(m_free, &size, sizeof(int));
        if (size > 0) {
            std::memcpy(m_free + sizeof(int), data, static_cast<std::size_t>(size));
            // Counts value bytes only, without lengths or chunk slack, because this total becomes
            // the divisor of the memory ratio.
            m_textBytes += static_cast<std::size_t>(size);
        }
        m_free += need;
        m_left -= need;
    }
    void rowStarts() { m_rows.push_back(m_free); }
    std::size_t rows() const { return m_rows.size(); }
    std::size_t textBytes() const { return m_textBytes; }

private:
    // Growing this vector moves the owning pointers but not the buffers, so m_free stays valid.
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
            // The type has to be read before the text call below, since a conversion to text
            // leaves the column's reported type undefined.
            if (sqlite3_column_type(select, i) == SQLITE_NULL) {
                out.add(nullptr, -1);
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, i));
            // Asked after the text call, so the count is that of the UTF-8 form just produced. The
            // bytes are copied here because the next step invalidates the pointer.
            out.add(text, sqlite3_column_bytes(select, i));
        }
    }
    sqlite3_finalize(select);
}

void rawLibpqCopy(PGconn* connection, RawRows& out)
{
    // PQexec returns only once the whole result is in client memory, so the measured time covers
    // that transfer as well as the copy into RawRows.
    PGresult* result = PQexec(connection, kSelect);
    if (PQresultStatus(result) != PGRES_TUPLES_OK) {
        PQclear(result);
        // The message belongs to the connection, so it is still readable after the result is
        // cleared.
        throw EDatabaseError("bench", PQerrorMessage(connection));
    }
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    for (int row = 0; row < rows; ++row) {
        out.rowStarts();
        for (int i = 0; i < columns; ++i) {
            // PQgetvalue gives an empty string for NULL, so only this test keeps the two apart.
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
        for (const auto& value : RoomValues(columns, row))
            if (value) {
                all += static_cast<double>(value->size());
                // In UTF-8 every byte of a multi-byte character is 0x80 or above, so a Chinese
                // character of three bytes counts as three: "张A" gives 3 of 4, or 0.75. The cast
                // matters where char is signed.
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

// Fills the table, then takes text size, heap and times in that order, all on one scratch
// database.
Figures measure(BenchEngine engine, int rows, int rounds)
{
    ScratchDatabase scratch(engine, kMainDatabaseName);
    QSqlDatabase db = scratch.db();
    CreateSchema(kMainDatabaseName);
    const QStringList columns = RoomColumns(db);
    sqlite3* lite = NativeSqliteHandle(db);
    PGconn* pg = NativePostgresHandle(db);
    BulkInsert(db, "KX_ROOM_TABLE", columns, 0, rows, [&](int row) { return RoomValues(columns, row); });

    Figures figures;
    figures.nonAscii = nonAsciiShare(columns);
    // Chooses by the SQLite handle alone, so that handle must be null when the engine is
    // PostgreSQL.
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
        // Taken after the warm copy's block has released its chunks and before the query exists,
        // so the difference covers the query object as well as its rows. It is read again while
        // the query is still open.
        const std::size_t before = HeapInUse();
        TKXQuery query(nullptr);
        query.setSql(kSelect);
        query.OpenData();
        if (query.recordCount() != rows)
            throw EDatabaseError("bench", "the query did not read every row");
        figures.heapBytesPerRow = static_cast<double>(HeapInUse() - before) / rows;
    }
    // Each run gets a fresh target, built before its clock starts and destroyed after it stops, so
    // setup and release stay out of both times. The medians come back in the order of these two
    // lambdas.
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
        // Both ratios put the query over its baseline, so lower is better: 120 ms against 100 ms
        // gives 1.2 and passes the limit of 1.3.
        return std::vector<BenchRatio>{
            {std::string("TKXQuery open against a bare ") + bare + " copy", f.queryMs / f.rawMs, kLimitRatio},
            {"query heap against the UTF-8 text per row", f.heapBytesPerRow / f.textBytesPerRow, kLimitMemory}};
    });
}
