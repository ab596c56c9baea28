// Reads two hostile workbooks, small files that unpack to far more than they show, and measures the
// most memory the reading takes: 2 GiB of blanks between two elements of a sheet, and one cell of
// 256 MiB of text. Both must be refused with memory far below what they unpack to. With --check it
// fails when a peak is over its limit.
#include "BenchSupport.h"

#include "component/import/WorkbookReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <zip.h>

namespace {

constexpr double kLimitBytes = 200.0 * 1024 * 1024;

// The bytes of an entry: a head, `fill` repeated `count` times, a tail, made as they are read.
struct RepeatedEntry {
    QByteArray head;
    char fill = ' ';
    zip_uint64_t count = 0;
    QByteArray tail;
    zip_uint64_t at = 0;

    zip_uint64_t size() const { return static_cast<zip_uint64_t>(head.size()) + count + tail.size(); }
};

zip_int64_t readRepeated(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* entry = static_cast<RepeatedEntry*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        entry->at = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        auto* out = static_cast<char*>(data);
        zip_uint64_t written = 0;
        const zip_uint64_t head = static_cast<zip_uint64_t>(entry->head.size());
        while (written < length && entry->at < entry->size()) {
            const zip_uint64_t at = entry->at;
            if (at < head) {
                out[written] = entry->head[static_cast<qsizetype>(at)];
            } else if (at < head + entry->count) {
                const zip_uint64_t run = std::min(length - written, head + entry->count - at);
                std::memset(out + written, entry->fill, run);
                written += run;
                entry->at += run;
                continue;
            } else {
                out[written] = entry->tail[static_cast<qsizetype>(at - head - entry->count)];
            }
            ++written;
            ++entry->at;
        }
        return static_cast<zip_int64_t>(written);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = entry->size();
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return 2 * sizeof(int);
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

void addBytes(zip_t* archive, const char* name, const QByteArray& bytes)
{
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0)
        throw std::runtime_error("cannot add a part to the workbook");
}

// A workbook of one sheet whose XML is the entry; the entry stays alive until the archive is written.
void writeBomb(const QString& file, RepeatedEntry& sheet)
{
    int error = 0;
    zip_t* archive = zip_open(file.toLocal8Bit().constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create the workbook");
    const QByteArray book = "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>";
    const QByteArray relations = "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/></Relationships>";
    addBytes(archive, "xl/workbook.xml", book);
    addBytes(archive, "xl/_rels/workbook.xml.rels", relations);
    zip_source_t* source = zip_source_function(archive, readRepeated, &sheet);
    const zip_int64_t index = source ? zip_file_add(archive, "xl/s.xml", source, ZIP_FL_OVERWRITE) : -1;
    // The fastest deflate: the file is made for each run, and its size does not matter.
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0 ||
        zip_close(archive) < 0)
        throw std::runtime_error("cannot write the workbook");
}

struct Bomb {
    const char* label;
    RepeatedEntry sheet;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool check = CheckRequested(argc, argv);
    QTemporaryDir folder;
    Bomb bombs[] = {
        {"2 GiB of blanks", {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", ' ',
                             zip_uint64_t(2) << 30, "<row r=\"2\"/></sheetData></worksheet>"}},
        {"a cell of 256 MiB", {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>", 'x',
                               zip_uint64_t(256) << 20, "</t></is></c></row></sheetData></worksheet>"}},
    };
    std::vector<BenchRatio> ratios;
    for (Bomb& bomb : bombs) {
        const QString file = folder.filePath("bomb.xlsx");
        writeBomb(file, bomb.sheet);
        QString refusal;
        const std::size_t peak = PeakResidentGrowth([&] {
            try {
                OpenWorkbook(file)->readSheet(0);
            } catch (const EWorkbookError& e) {
                refusal = e.Reason;
            }
        });
        std::printf("a workbook of %s (%lld KB): peak %.1f MB, %s\n", bomb.label,
                    static_cast<long long>(QFileInfo(file).size() / 1024), peak / 1048576.0,
                    refusal.isEmpty() ? "read" : qPrintable("refused: " + refusal));
        if (refusal.isEmpty()) {
            std::fprintf(stderr, "workbook_peak_bench: the workbook of %s was read, not refused\n", bomb.label);
            return 1;
        }
        ratios.push_back({std::string("peak memory reading a workbook of ") + bomb.label + " against 200 MB",
                          static_cast<double>(peak) / kLimitBytes, 1.0});
    }
    const bool over = PrintRatios(ratios);
    return check && over ? 1 : 0;
}
