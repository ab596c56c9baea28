#pragma once
// What the benchmarks share: a scratch database on either engine, medians of interleaved runs and
// the heap in use.

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class BenchEngine { SQLite, PostgreSQL };

const char* BenchEngineName(BenchEngine engine);

// SQLite always; PostgreSQL when the test script's server is named (TENEMO_TEST_PGHOST and
// TENEMO_TEST_PGUSER), else a note is printed once.
std::vector<BenchEngine> BenchEngines();

// A fresh database of its own opened as `connectionName` with the program's session settings: a
// file in a temporary folder, or a database created on the test server. Removed again at the end.
class ScratchDatabase {
public:
    ScratchDatabase(BenchEngine engine, const QString& connectionName);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_connectionName, false); }

private:
    BenchEngine m_engine;
    QString m_connectionName;
    QString m_location;
};

// One row's values as UTF-8 text in the order of the columns; nullopt for a null.
using BenchRow = std::vector<std::optional<QByteArray>>;

// Stores the rows `from` to `to` (not included) that `rowAt` gives, in one transaction through the
// engine's own bulk path (a prepared insert on SQLite, COPY on PostgreSQL, then ANALYZE). The values
// hold no tab, newline or backslash.
void BulkInsert(const QSqlDatabase& db, const QString& table, const QStringList& columns, int from, int to,
                const std::function<BenchRow(int row)>& rowAt);

// After the bulk loads, what the engine plans by: statistics of every table (ANALYZE) and, on
// PostgreSQL, of the room type's first levels that project filters compare (SUBSTRING of the
// first 3, 6 and 9 characters), which ANALYZE alone leaves to a fixed guess. A baseline is then
// the engine's best for its result, not a plan chosen blind.
void GatherStatistics(const QSqlDatabase& db);

// Runs every measure `rounds` times, the order turned about each round so that neither gains from
// going first, and gives each one's median.
std::vector<double> InterleavedMedians(int rounds, const std::vector<std::function<double()>>& measures);
// The same, giving every run of each measure, round by round.
std::vector<std::vector<double>> InterleavedSamples(int rounds,
                                                    const std::vector<std::function<double()>>& measures);
// The median over the rounds of a / b, each pair measured side by side: a machine that slows down
// for a while slows both sides of a pair alike.
double MedianRatio(const std::vector<double>& a, const std::vector<double>& b);
double MedianOf(std::vector<double> values);

// Milliseconds that `work` takes.
double MillisecondsOf(const std::function<void()>& work);

// Reads the select into a dataset, as a window opens its list, and gives the number of rows.
int OpenedRowCount(const QString& sql, const QVariantList& values);

// The milliseconds of `build`, a measure for InterleavedSamples; throws when it reads another number
// of rows than `expected`.
std::function<double()> RowCountMeasure(int expected, std::function<int()> build);

// Bytes malloc has handed out, mmapped blocks included.
std::size_t HeapInUse();

// The most memory the process held while `work` ran beyond what it held before: the growth of its
// resident set to the peak the kernel records (reset first through /proc/self/clear_refs).
std::size_t PeakResidentGrowth(const std::function<void()>& work);

// True when the program was started with --check.
bool CheckRequested(int argc, char** argv);

// One measured ratio against its limit; a limit of 0 is printed as "limit none", not checked.
struct BenchRatio {
    std::string label;
    double ratio = 0;
    double limit = 0;
};

// Prints each ratio as "<label>: ratio R (limit L)", the line scripts/test reads, and says whether
// one is over its limit.
bool PrintRatios(const std::vector<BenchRatio>& ratios);

// What a benchmark measures on one engine: it prints its own figures and gives its ratios, whose
// labels the engine's name is put before.
using EngineMeasure = std::function<std::vector<BenchRatio>(BenchEngine engine, bool check)>;

// Runs `measure` on every engine in turn and gives main's exit code: 1 when a run threw (its
// message printed under the benchmark's name) or, in checking mode, when a ratio is over its limit.
int RunEngines(const char* bench, int argc, char** argv, const EngineMeasure& measure);
