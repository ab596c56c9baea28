// Fills the room status map of a project with 20,000 rooms under 40 children (the read of the
// project's rooms and children and the layout of the cells) and, in the same run, reads the same
// rooms' columns with one bare forward-only query. Prints the medians of interleaved runs and their
// ratio; with --check it fails when the fill takes more than twice the bare read.
#include "BenchSupport.h"

#include "foundation/Errors.h"
#include "foundation/SessionStart.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "roommap/RoomMapData.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

// The fill may take at most twice the time of the bare read; a ratio of exactly 2.0 still passes.
constexpr double kLimitRatio = 2.0;
constexpr int kRooms = 20000;
constexpr int kChildren = 40;

// The child's number is padded to three digits behind the project's id: child 0 gives 001001,
// child 39 gives 001040.
QString childId(int child) { return QString("001%1").arg(child + 1, 3, 10, QChar('0')); }

BenchRow roomRow(int row)
{
    // The remainder runs from 0 to 40, and 40 stands for the project itself, so some rooms hang
    // directly under 001. Row 40 goes to 001, row 41 to 001001 again.
    const int child = row % (kChildren + 1);
    const QString project = child == kChildren ? QString("001") : childId(child);
    // The values stand in the order of the column list given to BulkInsert in measure(). Every
    // fourth row, starting with row 0, has a null client name.
    return {QString("R%1").arg(row, 11, 10, QChar('0')).toUtf8(), project.toUtf8(),
            QString("%1栋%2室").arg(row % 12 + 1).arg(row % 3000 + 101).toUtf8(),
            QByteArray::number(row), QByteArray(row % 3 ? "已出租" : "未审核"),
            row % 4 ? std::optional<QByteArray>("张伟") : std::nullopt};
}

struct Figures {
    double fillMs = 0;
    double bareMs = 0;
};

Figures measure(BenchEngine engine, int rounds)
{
    ScratchDatabase scratch(engine, kMainDatabaseName);
    // The copy of the connection is declared after scratch and so is released before it, as Qt
    // wants no copy left when the connection is removed.
    QSqlDatabase db = scratch.db();
    CreateSchema(kMainDatabaseName);
    ExecSqlText(kMainDatabaseName, "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                                   "VALUES ('001', '甲苑', 'G001', 1)");
    for (int child = 0; child < kChildren; ++child)
        ExecSqlText(kMainDatabaseName,
                    "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) VALUES (?, ?, '001', ?)",
                    {childId(child), QString("%1栋").arg(child + 1), child});
    BulkInsert(db, "KX_ROOM_TABLE", {"ROOM_RECORD_ID", "ROOM_TYPE_ID", "ROOM_ID", "ROOM_ORDER", "STATUS", "CLIENT_NAME"},
               0, kRooms, roomRow);
    // Runs after the inserts, so that the engine's planner knows the filled tables.
    GatherStatistics(db);
    const QList<RoomListStatus> statuses = ReadRoomListStatuses();
    const RoomMapRequest request{"001", "甲苑", 1, {}, {}};
    const auto fill = [&] {
        const RoomMapCells cells = LayOutRoomMap(ReadRoomMapSegments(request, kMainDatabaseName), 9,
                                                 [&](const QString& s) { return RoomMapStatusColour(statuses, s); });
        // One cell for each room plus one for each child and one for the project: 20,000 + 40 + 1
        // = 20,041. A map that lost rooms would otherwise look fast.
        if (cells.cells.size() != static_cast<std::size_t>(kRooms + kChildren + 1))
            throw EDatabaseError("bench", "the map did not place every room");
    };
    const auto bare = [&] {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec("SELECT ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ID, CLIENT_NAME, STATUS FROM KX_ROOM_TABLE "
                        "ORDER BY ROOM_ORDER, ROOM_ID"))
            throw EDatabaseError(query.lastError());
        int rows = 0;
        while (query.next()) {
            // Each of the five columns is converted to a string, so that the bare side also pays
            // for handing its values over.
            for (int i = 0; i < 5; ++i)
                (void)query.value(i).toString();
            ++rows;
        }
        if (rows != kRooms)
            throw EDatabaseError("bench", "the bare read did not read every room");
    };
    // Both sides run once untimed, so that no sample carries the cost of a first run and a wrong
    // count stops the benchmark early.
    fill();
    bare();
    const std::vector<double> medians = InterleavedMedians(rounds, {
        [&] { return MillisecondsOf(fill); },
        [&] { return MillisecondsOf(bare); },
    });
    // The medians keep the order of the two lambdas, whichever side ran first in a round: the
    // fill, then the bare read.
    return {medians[0], medians[1]};
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitSessionGlobals();
    return RunEngines("roommap_bench", argc, argv, [](BenchEngine engine, bool check) {
        // Both counts are odd, so the median is one measured sample and no mean of two.
        const int rounds = check ? 5 : 9;
        const Figures f = measure(engine, rounds);
        std::printf("%s: map of %d rooms under %d children: fill %.1f ms, bare forward-only read %.1f ms\n",
                    BenchEngineName(engine), kRooms, kChildren, f.fillMs, f.bareMs);
        return std::vector<BenchRatio>{{"room map fill against a bare read", f.fillMs / f.bareMs, kLimitRatio}};
    });
}
