// Reads every hostile workbook of the memory test, small files that unpack to far more than they
// show, and measures the most memory each reading takes against 200 MB. With --check it fails when
// a peak is over its limit or a workbook is read or refused otherwise than it must be.
#include "BenchSupport.h"

#include "component/import/WorkbookReader.h"
#include "support/HostileWorkbooks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool check = CheckRequested(argc, argv);
    QTemporaryDir folder;
    constexpr double kLimitBytes = 200.0 * 1024 * 1024;
    std::vector<BenchRatio> ratios;
    bool wrong = false;
    for (const HostileWorkbook& shape : HostileWorkbooks()) {
        const QString file = folder.filePath("hostile.xlsx");
        shape.write(file);
        QString refusal;
        const std::size_t peak = PeakResidentGrowth([&] {
            try {
                OpenWorkbook(file)->readSheet(0);
            } catch (const EWorkbookError& e) {
                refusal = e.Reason;
            }
        });
        std::printf("a workbook of %s (%lld KB): peak %.1f MB, %s\n", qPrintable(shape.label),
                    static_cast<long long>(QFileInfo(file).size() / 1024), peak / 1048576.0,
                    refusal.isEmpty() ? "read" : qPrintable("refused: " + refusal));
        if (refusal != shape.refusal) {
            std::fprintf(stderr, "workbook_peak_bench: the workbook of %s was %s\n", qPrintable(shape.label),
                         shape.refusal.isEmpty() ? "refused" : "not refused as it must be");
            wrong = true;
        }
        ratios.push_back({"peak memory reading a workbook of " + shape.label.toStdString() + " against 200 MB",
                          static_cast<double>(peak) / kLimitBytes, 1.0});
        QFile::remove(file);
    }
    const bool over = PrintRatios(ratios);
    return check && (over || wrong) ? 1 : 0;
}
