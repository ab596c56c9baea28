// Imports 999 rooms, the most one project's order numbers take, from an .xlsx written by the
// program's own export (opening the workbook, reading its sheet and writing every row as a room of
// one project) and, in the same run, inserts
// the same rows with one prepared statement in one transaction. Prints the medians of interleaved
// runs and their ratio; with --check it fails when the import takes more than three times the
// insert.
#include "BenchSupport.h"

#include "component/dialog/KXThread.h"
#include "component/export/ExcelSheetWriter.h"
#include "component/import/WorkbookReader.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionStart.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/SchemaScript.h"
#include "framework/RecordKeyDraw.h"
#include "rooms/RoomImportRows.h"

#include <QApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr double kLimitRatio = 3.0;
constexpr int kRooms = 999;
const QStringList kHeaders{"房号", "住户名称", "建筑面积", "联系电话", "备注"};

void writeWorkbook(const QString& file)
{
    TExcelSheetWriter sheet(file, "物业");
    for (int c = 0; c < kHeaders.size(); ++c)
        sheet.writeText(1, c + 1, kHeaders[c], true);
    for (int r = 0; r < kRooms; ++r) {
        sheet.writeText(r + 2, 1, QString("A%1").arg(r, 5, 10, QChar('0')), true);
        sheet.writeText(r + 2, 2, QString("住户%1").arg(r), true);
        sheet.writeNumber(r + 2, 3, 50 + r % 100 + 0.25);
        sheet.writeText(r + 2, 4, QString("1380000%1").arg(r, 4, 10, QChar('0')), true);
        sheet.writeText(r + 2, 5, r % 3 ? QString() : QString("备注%1").arg(r), true);
    }
    if (!sheet.close())
        throw EDatabaseError("bench", "the workbook was not written");
}

struct Figures {
    double importMs = 0;
    double insertMs = 0;
    double readMs = 0;  // of the import, opening and reading the workbook
};

Figures measure(BenchEngine engine, int rounds, const QString& file)
{
    ScratchDatabase scratch(engine, kMainDatabaseName);
    QSqlDatabase db = scratch.db();
    CreateSchema(kMainDatabaseName);
    ExecSqlText(kMainDatabaseName, "INSERT INTO KX_ROOM_TYPE_TABLE (ROOM_TYPE_ID, ROOM_TYPE_NAME, PRIOR_ID, ORDER_ID) "
                                   "VALUES ('001', '甲苑', 'G001', 1)");
    const QList<RoomImportPair> mapping{{"房号", "ROOM_ID"},
                                        {"住户名称", "CLIENT_NAME"},
                                        {"建筑面积", "ROOM_BUILD_AREA"},
                                        {"联系电话", "ROOM_TEXT_FIELD4"},
                                        {"备注", "ROOM_TEXT_NOTE"}};
    TKXThread progress;
    // The rooms go, and with them the orders this process handed out.
    const auto clear = [] {
        ExecSqlText(kMainDatabaseName, "DELETE FROM KX_ROOM_TABLE");
        ForgetDrawnKeys(kMainDatabaseName);
    };
    const auto import = [&] {
        const WorkbookSheet sheet = OpenWorkbook(file)->readSheet(0);
        const RoomImportResult result = ImportRoomRows(sheet, mapping, "001", progress);
        if (result.report.done != kRooms)
            throw EDatabaseError("bench", "the import did not make every room");
    };
    // The same rows, read once beforehand, through one prepared insert.
    const WorkbookSheet rows = OpenWorkbook(file)->readSheet(0);
    const auto insert = [&] {
        SqlTransaction transaction(kMainDatabaseName);
        QSqlQuery query(db);
        if (!query.prepare("INSERT INTO KX_ROOM_TABLE (ROOM_RECORD_ID, ROOM_TYPE_ID, ROOM_ADD, STATUS, ROOM_ORDER, "
                           "CREATE_NAME, CREATE_DATE, ROOM_ID, CLIENT_NAME, ROOM_BUILD_AREA, ROOM_TEXT_FIELD4, "
                           "ROOM_TEXT_NOTE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
            throw EDatabaseError(query.lastError());
        for (int r = 1; r < rows.rowCount(); ++r) {
            // The values the import writes: its ids, project, address, status, order and stamps.
            query.bindValue(0, QString("B%1").arg(r));
            query.bindValue(1, QStringLiteral("001"));
            query.bindValue(2, QStringLiteral("甲苑"));
            query.bindValue(3, GRoomInitialStatus);
            query.bindValue(4, QString("001%1").arg(r, 5, 10, QChar('0')));
            query.bindValue(5, GCurrentUserName);
            query.bindValue(6, GServerDate);
            for (int c = 0; c < 5; ++c)
                query.bindValue(7 + c, rows.cell(r, c));
            if (!query.exec())
                throw EDatabaseError(query.lastError());
        }
        transaction.commit();
    };
    const double readMs = MedianOf({MillisecondsOf([&] { OpenWorkbook(file)->readSheet(0); }),
                                    MillisecondsOf([&] { OpenWorkbook(file)->readSheet(0); }),
                                    MillisecondsOf([&] { OpenWorkbook(file)->readSheet(0); })});
    const std::vector<double> medians = InterleavedMedians(rounds, {
        [&] {
            clear();
            return MillisecondsOf(import);
        },
        [&] {
            clear();
            return MillisecondsOf(insert);
        },
    });
    return {medians[0], medians[1], readMs};
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitSessionGlobals();
    GCurrentUserName = "U";
    GServerDate = "2024-03-05";
    GRoomInitialStatus = "未审核";
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("rooms.xlsx");
    try {
        writeWorkbook(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "roomimport_bench: %s\n", e.what());
        return 1;
    }
    return RunEngines("roomimport_bench", argc, argv, [&file](BenchEngine engine, bool check) {
        const Figures f = measure(engine, check ? 5 : 7, file);
        std::printf("%s: import of %d rooms from an .xlsx %.1f ms (reading the workbook %.1f ms), one prepared "
                    "insert in one transaction %.1f ms\n",
                    BenchEngineName(engine), kRooms, f.importMs, f.readMs, f.insertMs);
        return std::vector<BenchRatio>{{"room import against a prepared insert", f.importMs / f.insertMs, kLimitRatio}};
    });
}
