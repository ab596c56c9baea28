// Recalculates a grid's "@Sum" footer over 100,000 rows of a NUMERIC(20,2) column on SQLite and,
// in the same run, sums the same column with a bare loop that reads each stored cell's text as a
// double (strtod, no rounding, no exact decimals). Prints
// both times and their ratio. With --check it measures once and fails when the footer is slower
// than 3x the bare loop or its sum differs from the exact total.
#include "component/grid/FooterSums.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SqlHelpers.h"
#include "framework/dataset/DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The recursive INSERT in fill() spells this count out again as 100000, so the two change
// together; otherwise main() throws at its recordCount() check.
constexpr int kRows = 100000;
constexpr double kLimitRatio = 3.0;

void fill(QSqlDatabase& db)
{
    QSqlQuery query(db);
    for (const char* sql :
         {"CREATE TABLE BENCH_PAY (PAY_ID INTEGER, ROOM_NAME VARCHAR(20), PAY_MONEY NUMERIC(20,2))",
          "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000) "
          "INSERT INTO BENCH_PAY SELECT I, 'R' || I, (I % 997) * 1.25 + 0.05 FROM N"})
        if (!query.exec(sql))
            throw EDatabaseError(query.lastError(), sql);
}

double bareSum(TDataSet& data, int column, double* total)
{
    QElapsedTimer timer;
    timer.start();
    double sum = 0;
    char text[64];
    for (int row = 0; row < data.recordCount(); ++row) {
        const CellView cell = data.storedCell(row, column);
        if (cell.null)
            continue;
        // The cell comes as a pointer and a size, while strtod needs a terminated string, hence
        // the copy. At most 63 bytes are taken, which leaves room for the terminator.
        const size_t size = std::min(static_cast<size_t>(cell.size), sizeof text - 1);
        std::memcpy(text, cell.data, size);
        text[size] = '\0';
        sum += std::strtod(text, nullptr);
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    *total = sum;
    return ms;
}

// The column must be among those given to setSummedFields(), because the result of sumOf() is
// dereferenced without a test.
double footerSum(TFooterSums& sums, int column, Decimal* total)
{
    QElapsedTimer timer;
    timer.start();
    sums.recalculate();
    *total = *sums.sumOf(column);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool check = false;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;

    // The times start far above any expected run, so the first round's std::min replaces them.
    double bareMs = 1e9, footerMs = 1e9, bareTotal = 0;
    Decimal footerTotal;
    Decimal exact;
    try {
        QTemporaryDir folder;
        {
            // The connection handle, dataset and sums live in this inner block so that they are
            // gone before removeDatabase(), which Qt wants called with no handle or query left on
            // the connection. The folder outlives them and is deleted last.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kMainDatabaseName);
            db.setDatabaseName(folder.filePath("grid_footer_bench.db"));
            if (!db.open())
                throw EDatabaseError(db.lastError());
            PrepareConnection(db);
            fill(db);
            // Counted in whole hundredths, so no binary rounding enters: i = 1 gives 130, which is
            // 1.30.
            for (int i = 1; i <= kRows; ++i)
                exact += Decimal::fromParts((i % 997) * 125 + 5, -2);
            TDataSet data;
            data.setSql("SELECT PAY_ID, ROOM_NAME, PAY_MONEY FROM BENCH_PAY");
            data.open();
            if (data.recordCount() != kRows)
                throw EDatabaseError("bench", "the dataset did not read every row");
            TFooterSums sums(data);
            // Fields count from zero: 2 is PAY_MONEY in the SELECT above.
            sums.setSummedFields({2});
            const int rounds = check ? 1 : 5;
            // Both loops run in every round and each keeps its fastest time, which damps passing
            // load on the machine.
            for (int round = 0; round < rounds; ++round) {
                bareMs = std::min(bareMs, bareSum(data, 2, &bareTotal));
                footerMs = std::min(footerMs, footerSum(sums, 2, &footerTotal));
            }
        }
        QSqlDatabase::removeDatabase(kMainDatabaseName);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grid_footer_bench: %s\n", e.what());
        return 1;
    }

    const double ratio = footerMs / bareMs;
    std::printf("rows %d: bare loop %.1f ms (sum %.2f), footer recalculation %.1f ms (sum %s), ratio %.2f (limit %.1f)\n",
                kRows, bareMs, bareTotal, footerMs, footerTotal.toString().c_str(), ratio, kLimitRatio);
    // A wrong sum fails the run even without --check; the time limit below counts only with it.
    if (footerTotal != exact) {
        std::fprintf(stderr, "grid_footer_bench: the footer sum is not the exact total %s\n", exact.toString().c_str());
        return 1;
    }
    if (check && ratio > kLimitRatio) {
        std::fprintf(stderr, "grid_footer_bench: over the limit\n");
        return 1;
    }
    return 0;
}
