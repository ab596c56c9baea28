// Opens a list of rooms as a window does and measures the most memory the open takes against what
// the opened query keeps: a result held whole by the engine's library while it is copied would
// show as a peak of twice the kept rows. With --check it measures fewer rows and fails when the
// ratio is over its limit.
#include "BenchSupport.h"
#include "RoomRows.h"

#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/KXQuery.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

namespace {

constexpr double kLimitPeak = 1.3;

// The notice of more rows than a list shows, which the larger run brings, printed: the benchmark
// has no window to show a box over.
class PrintedBoxes final : public MessagePresenter {
public:
    bool present(BoxKind, const QString&, const QString& text, QWidget*) override
    {
        std::printf("notice: %s\n", qPrintable(text));
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SetMessagePresenter(std::make_shared<PrintedBoxes>());
    return RunEngines("list_peak_bench", argc, argv, [](BenchEngine engine, bool check) {
        const int rows = check ? 100000 : 400000;
        ScratchDatabase scratch(engine, kMainDatabaseName);
        CreateSchema(kMainDatabaseName);
        StoreRooms(scratch.db(), rows);
        {
            TKXQuery warm(nullptr);  // the engine's caches and the program's statements in place
            warm.setSql("SELECT * FROM KX_ROOM_TABLE");
            warm.OpenData();
        }
        TKXQuery query(nullptr);
        query.setSql("SELECT * FROM KX_ROOM_TABLE");
        const std::size_t heapBefore = HeapInUse();
        const std::size_t peak = PeakResidentGrowth([&] { query.OpenData(); });
        const std::size_t kept = HeapInUse() - heapBefore;
        if (query.recordCount() != rows)
            throw EDatabaseError("bench", "the query did not read every row");
        std::printf("%s, %d rows: the open peaked at %.0f MB, the query keeps %.0f MB\n", BenchEngineName(engine),
                    rows, peak / 1048576.0, kept / 1048576.0);
        return std::vector<BenchRatio>{
            {"peak memory of a list's open against what it keeps", static_cast<double>(peak) / kept, kLimitPeak}};
    });
}
