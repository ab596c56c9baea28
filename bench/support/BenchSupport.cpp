/*
 * Creates throwaway databases, fills them quickly, times work on them and turns the times into a
 * pass or a failure. RunEngines drives a benchmark: for each available engine it calls the given
 * measure, which typically makes a ScratchDatabase, loads it with BulkInsert and returns ratios,
 * and then prints these against their limits. PostgreSQL takes part only when the environment
 * names a host. The timing helpers alternate the order of the competing sides, so that drift of
 * the machine does not favour one of them. Two further helpers read the memory use of the process
 * on Linux.
 */
#include "BenchSupport.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"
#include "framework/dataset/PostgresFetcher.h"
#include "framework/dataset/SqliteFetcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <libpq-fe.h>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <sqlite3.h>

namespace {
// An empty host means that no test server runs; BenchEngines() then leaves PostgreSQL out.
QString pgHost() { return qEnvironmentVariable("TENEMO_TEST_PGHOST"); }
QString pgUser() { return qEnvironmentVariable("TENEMO_TEST_PGUSER", "postgres"); }

QSqlDatabase openDatabase(BenchEngine engine, const QString& location, const QString& connectionName)
{
    // The location is a file path for SQLite and a database name for PostgreSQL. The connection
    // stays registered under its name after the returned copy is gone.
    QSqlDatabase db = QSqlDatabase::addDatabase(engine == BenchEngine::SQLite ? "QSQLITE" : "QPSQL", connectionName);
    db.setDatabaseName(location);
    if (engine == BenchEngine::PostgreSQL) {
        db.setHostName(pgHost());
        db.setUserName(pgUser());
    }
    if (!db.open())
        throw EDatabaseError(db.lastError());
    PrepareConnection(db);
    return db;
}

void onMaintenance(const QString& sql)
{
    // Databases are created and dropped from a separate connection to the server's postgres
    // database, because PostgreSQL does not drop the database a session is connected to.
    const QString name = "bench_maintenance";
    {
        // The inner block ends the lives of the query and the connection object before
        // removeDatabase, which needs the connection to be unused.
        QSqlDatabase db = openDatabase(BenchEngine::PostgreSQL, "postgres", name);
        QSqlQuery query(db);
        if (!query.exec(sql))
            throw EDatabaseError(query.lastError(), sql);
    }
    QSqlDatabase::removeDatabase(name);
}

void insertWithSqlite(sqlite3* handle, const QString& table, const QStringList& columns, int from, int to,
                      const std::function<BenchRow(int)>& rowAt)
{
    // One placeholder for each column: three columns give ?,?,?. The table and column names go
    // into the text as they are, only the values are bound.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append("?");
    const QByteArray sql = ("INSERT INTO " + table + " (" + columns.join(",") + ") VALUES (" + marks.join(",") + ")").toUtf8();
    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), -1, &insert, nullptr) != SQLITE_OK)
        throw EDatabaseError("bench", sqlite3_errmsg(handle));
    // One transaction around all rows spares SQLite a commit for each insert.
    sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);
    // The range is half open: from 0 to 300 inserts the rows 0 to 299.
    for (int row = from; row < to; ++row) {
        const BenchRow values = rowAt(row);
        for (int c = 0; c < static_cast<int>(values.size()); ++c) {
            // An empty optional becomes a null, while an empty text stays an empty text. SQLite
            // copies the bound bytes, so they need not outlive this pass.
            const auto& value = values[static_cast<std::size_t>(c)];
            if (value)
                sqlite3_bind_text(insert, c + 1, value->constData(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
            else
                sqlite3_bind_null(insert, c + 1);
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            sqlite3_finalize(insert);
            throw EDatabaseError("bench", sqlite3_errmsg(handle));
        }
        // The statement has to be reset before the next row can be bound and stepped.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
}

void execWithLibpq(PGconn* connection, const QByteArray& sql, ExecStatusType expected)
{
    // The result is freed before the check, so it does not leak when the error is thrown. The
    // message is still there afterwards, since it belongs to the connection.
    PGresult* result = PQexec(connection, sql.constData());
    const bool ok = PQresultStatus(result) == expected;
    PQclear(result);
    if (!ok)
        throw EDatabaseError("bench", PQerrorMessage(connection));
}

void insertWithLibpq(PGconn* connection, const QString& table, const QStringList& columns, int from, int to,
                     const std::function<BenchRow(int)>& rowAt)
{
    // COPY answers with its own status, PGRES_COPY_IN, after which the connection accepts row data
    // until the copy is ended.
    execWithLibpq(connection, ("COPY " + table + " (" + columns.join(",") + ") FROM STDIN").toUtf8(), PGRES_COPY_IN);
    QByteArray line;
    for (int row = from; row < to; ++row) {
        line.clear();
        const BenchRow values = rowAt(row);
        // Builds one line of COPY's text format: tabs between the values, \N for a null and a line
        // feed at the end. The values are not escaped, so rowAt has to give texts without tabs,
        // line breaks or backslashes.
        for (std::size_t c = 0; c < values.size(); ++c) {
            if (c)
                line += '\t';
            line += values[c] ? *values[c] : QByteArray("\\N");
        }
        line += '\n';
        if (PQputCopyData(connection, line.constData(), static_cast<int>(line.size())) != 1)
            throw EDatabaseError("bench", PQerrorMessage(connection));
    }
    // A null message ends the copy normally. Whether the server took the rows shows only in the
    // result fetched next.
    PQputCopyEnd(connection, nullptr);
    PGresult* done = PQgetResult(connection);
    const bool copied = PQresultStatus(done) == PGRES_COMMAND_OK;
    PQclear(done);
    // libpq accepts no further command until PQgetResult has returned null, so the remaining
    // results are drained even after a failed copy.
    while (PGresult* rest = PQgetResult(connection))
        PQclear(rest);
    if (!copied)
        throw EDatabaseError("bench", PQerrorMessage(connection));
    execWithLibpq(connection, ("ANALYZE " + table).toUtf8(), PGRES_COMMAND_OK);
}

QTemporaryDir& scratchFolder()
{
    // Made at the first use and shared by all SQLite scratch files. Its destructor at the end of
    // the program deletes the folder with whatever is left in it.
    static QTemporaryDir folder;
    return folder;
}
}  // namespace

const char* BenchEngineName(BenchEngine engine) { return engine == BenchEngine::SQLite ? "SQLite" : "PostgreSQL"; }

std::vector<BenchEngine> BenchEngines()
{
    if (!pgHost().isEmpty())
        return {BenchEngine::SQLite, BenchEngine::PostgreSQL};
    std::printf("PostgreSQL not measured: TENEMO_TEST_PGHOST names no server (scripts/test starts one)\n");
    return {BenchEngine::SQLite};
}

ScratchDatabase::ScratchDatabase(BenchEngine engine, const QString& connectionName)
    : m_engine(engine), m_connectionName(connectionName)
{
    // The process id and 12 hex digits of a random UUID keep simultaneous runs apart. The name
    // consists of lower-case letters, digits and underscores, so it can stand unquoted in CREATE
    // DATABASE.
    const QString unique = QString("bench_%1_%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    if (engine == BenchEngine::SQLite) {
        m_location = scratchFolder().filePath(unique + ".db");
    } else {
        m_location = unique;
        // template0 is used because PostgreSQL lets a copy of it have an encoding that differs
        // from the server's default.
        onMaintenance(QString("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(m_location));
    }
    openDatabase(engine, m_location, connectionName);
    // The disk's flush at each commit would outweigh what is measured, the work around the
    // statements, on both sides alike; the test server runs without flushes too.
    if (engine == BenchEngine::SQLite)
        ExecSqlText(connectionName, "PRAGMA synchronous = OFF");
}

ScratchDatabase::~ScratchDatabase()
{
    // The false keeps Qt from opening the connection just to close it. The close comes before the
    // drop, which PostgreSQL refuses while a session is connected. Other copies of the connection
    // should be gone by now.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
    try {
        if (m_engine == BenchEngine::PostgreSQL)
            onMaintenance("DROP DATABASE IF EXISTS " + m_location);
        else
            QFile::remove(m_location);
    } catch (const std::exception& e) {
        // An exception that left a destructor would end the program, so a failed drop is only
        // reported, with the name needed to remove the database by hand.
        std::fprintf(stderr, "scratch database %s left behind: %s\n", qPrintable(m_location), e.what());
    }
}

void BulkInsert(const QSqlDatabase& db, const QString& table, const QStringList& columns, int from, int to,
                const std::function<BenchRow(int row)>& rowAt)
{
    // The handle decides the way in: a prepared insert for SQLite, COPY for PostgreSQL. Both
    // bypass Qt's query layer, and both take the rows from rowAt in ascending order.
    if (sqlite3* lite = NativeSqliteHandle(db))
        insertWithSqlite(lite, table, columns, from, to, rowAt);
    else if (PGconn* pg = NativePostgresHandle(db))
        insertWithLibpq(pg, table, columns, from, to, rowAt);
    else
        throw EDatabaseError("bench", "no native handle for the bulk insert");
}

void GatherStatistics(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (db.driverName() == "QPSQL") {
        // Plain column statistics say nothing about the first 3, 6 or 9 characters of a room type
        // id, so PostgreSQL is told to keep some for these expressions. They are filled only by
        // the ANALYZE below, which therefore comes last. KX_ROOM_TABLE has to exist.
        for (int digits : {3, 6, 9}) {
            const QString name = QString("bench_room_type_%1").arg(digits);
            if (!query.exec(QString("CREATE STATISTICS IF NOT EXISTS %1 ON (SUBSTRING(ROOM_TYPE_ID, 1, %2)) "
                                    "FROM KX_ROOM_TABLE")
                                .arg(name)
                                .arg(digits)))
                throw EDatabaseError(query.lastError());
        }
    }
    if (!query.exec("ANALYZE"))
        throw EDatabaseError(query.lastError());
}

double MedianOf(std::vector<double> values)
{
    // The list is taken by value because it gets sorted. An empty list gives 0; 3, 1, 2 gives 2;
    // 4, 1, 3, 2 gives the mean of the middle two, 2.5.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::vector<std::vector<double>> InterleavedSamples(int rounds,
                                                    const std::vector<std::function<double()>>& measures)
{
    std::vector<std::vector<double>> samples(measures.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < measures.size(); ++k) {
            // Odd rounds run backwards: two measures over three rounds run as 0 1, 1 0, 0 1. Each
            // sample is still stored under its measure's own index, so samples[0][r] and
            // samples[1][r] come from the same round, which MedianRatio relies on.
            const std::size_t i = round % 2 ? measures.size() - 1 - k : k;
            samples[i].push_back(measures[i]());
        }
    }
    return samples;
}

std::vector<double> InterleavedMedians(int rounds, const std::vector<std::function<double()>>& measures)
{
    std::vector<double> medians;
    // Gives one median for each measure, in the order the measures were passed.
    for (std::vector<double>& s : InterleavedSamples(rounds, measures))
        medians.push_back(MedianOf(std::move(s)));
    return medians;
}

double MedianRatio(const std::vector<double>& a, const std::vector<double>& b)
{
    std::vector<double> ratios;
    // Pairs the samples by index and ignores the surplus of a longer list. For a = 10, 40, 12 and
    // b = 5, 20, 4 the ratios are 2, 2, 3 and the result is 2, while the medians 12 and 5 would
    // give 2.4. No value of b may be 0.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        ratios.push_back(a[i] / b[i]);
    return MedianOf(std::move(ratios));
}

double MillisecondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // Nanoseconds are divided by a million, so 2,500,000 give 2.5. If the work throws, the
    // exception passes through and there is no time.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // glibc counts large blocks that it maps directly apart from those in its arenas, so both
    // figures are needed for the whole.
    return info.uordblks + info.hblkhd;
}

namespace {

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM").
std::size_t statusBytes(const char* name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    // The colon makes the name match as a whole. A line such as "VmRSS: 1234 kB" loses its key and
    // blanks, the first word is read as a number, and 1234 times 1024 gives 1,263,616 bytes.
    const QByteArray key = QByteArray(name) + ":";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toULongLong() * 1024;
    throw std::runtime_error(std::string("no ") + name + " in /proc/self/status");
}

}  // namespace

std::size_t PeakResidentGrowth(const std::function<void()>& work)
{
    QFile reset("/proc/self/clear_refs");
    // Writing 5 to this file makes Linux set the process's peak back to its present resident size.
    // Otherwise a higher peak from earlier work would hide the growth.
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        throw std::runtime_error("cannot reset the resident peak");
    // QFile buffers the byte, so it reaches the kernel here at the latest, before the starting
    // size is read.
    reset.close();
    const std::size_t before = statusBytes("VmRSS");
    work();
    const std::size_t peak = statusBytes("VmHWM");
    // The sizes are unsigned, so a peak below the start has to be caught before the subtraction.
    return peak > before ? peak - before : 0;
}

bool CheckRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check") == 0)
            return true;
    return false;
}

std::function<double()> RowCountMeasure(int expected, std::function<int()> build)
{
    // Returns a measure that can be run repeatedly. The row count is compared after the timer has
    // stopped, and a build with a wrong count throws, so that incomplete work never yields a time.
    return [expected, build = std::move(build)] {
        int rows = 0;
        const double ms = MillisecondsOf([&] { rows = build(); });
        if (rows != expected)
            throw std::runtime_error("a build gave " + std::to_string(rows) + " rows, not " + std::to_string(expected));
        return ms;
    };
}

bool PrintRatios(const std::vector<BenchRatio>& ratios)
{
    bool over = false;
    for (const BenchRatio& r : ratios) {
        if (r.limit > 0)
            std::printf("%s: ratio %.2f (limit %.1f)\n", r.label.c_str(), r.ratio, r.limit);
        else
            std::printf("%s: ratio %.2f (limit none, not checked)\n", r.label.c_str(), r.ratio);
        // A limit of 0 or less means that the ratio is only shown. A ratio equal to its limit is
        // not over it.
        over = over || (r.limit > 0 && r.ratio > r.limit);
    }
    // Flushed so that the figures come out before messages written later to the error stream.
    std::fflush(stdout);
    return over;
}

int RunEngines(const char* bench, int argc, char** argv, const EngineMeasure& measure)
{
    const bool check = CheckRequested(argc, argv);
    bool over = false;
    for (BenchEngine engine : BenchEngines()) {
        std::vector<BenchRatio> ratios;
        try {
            ratios = measure(engine, check);
        } catch (const std::exception& e) {
            // A failure on one engine ends the whole run with 1, with or without --check, and the
            // engines after it are not measured.
            std::fprintf(stderr, "%s on %s: %s\n", bench, BenchEngineName(engine), e.what());
            return 1;
        }
        for (BenchRatio& r : ratios)
            r.label = std::string(BenchEngineName(engine)) + ": " + r.label;
        // PrintRatios stands first on purpose: with the operands swapped, an engine over its limit
        // would keep the next engine's ratios from being printed.
        over = PrintRatios(ratios) || over;
    }
    // An exceeded limit changes the exit code only with --check; a plain run prints the ratios and
    // returns 0.
    if (check && over) {
        std::fprintf(stderr, "%s: over the limit\n", bench);
        return 1;
    }
    return 0;
}

int OpenedRowCount(const QString& sql, const QVariantList& values)
{
    // The dataset lives only for this call, so each run opens afresh, and its release counts
    // towards a time taken around the call.
    TDataSet rows;
    rows.setSql(sql);
    rows.setPositionalParams(values);
    rows.open();
    return rows.recordCount();
}
