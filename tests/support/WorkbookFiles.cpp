/*
 * Turns lists of TestSheet rows into .xls and .xlsx files. Both writers work from the Cell that
 * parse makes of each marked text. For .xls, workbookStream lays out the records and compoundFile
 * wraps them in the container; for .xlsx, TestXlsxEntries makes the XML parts and WriteZipEntries
 * packs them with libzip. Both number their date formats by dateStyle and take date values from
 * TestSerialOf, so a change to either must fit both. Failures are raised through gtest, whose
 * ASSERT macros leave only the helper: the calling test runs on.
 */
#include "support/WorkbookFiles.h"

#include <QDate>
#include <QTime>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

enum class CellKind { None, Shared, Number, Date, Boolean, Inline };

struct Cell {
    CellKind kind = CellKind::None;
    QString text;
};

Cell parse(const QString& text)
{
    if (text.isEmpty())
        return {};
    // The first character alone decides: "#88.5" gives Number with "88.5". A text that itself
    // starts with a mark cannot be Shared; "!#1" gives an Inline cell reading "#1".
    switch (text[0].unicode()) {
    case u'#':
        return {CellKind::Number, text.mid(1)};
    case u'@':
        return {CellKind::Date, text.mid(1)};
    case u'?':
        return {CellKind::Boolean, text.mid(1)};
    case u'!':
        return {CellKind::Inline, text.mid(1)};
    default:
        return {CellKind::Shared, text};
    }
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// The cell format of a date cell: 1 a date, 2 a time of day alone, 3 a date and time.
int dateStyle(const Cell& cell)
{
    // "2024-03-05" gives 1, "08:30:00" gives 2 and "2024-03-05 08:30:00" gives 3.
    if (!cell.text.contains(u':'))
        return 1;
    return cell.text.contains(u'-') ? 3 : 2;
}

QString reference(int row, int column)
{
    QString letters;
    // Column letters have no zero digit, hence n - 1 in each step: column 25 gives Z; column 26
    // starts at n = 27, gives A, goes on with n = 1 and gives A again, so row 0 there is AA1.
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row + 1);
}

// --- .xls ----------------------------------------------------------------------------------------

void put16(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}
void put32(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}
void putDouble(QByteArray& b, double v)
{
    quint64 bits;
    // Takes the double's bit pattern as an integer, so that it goes out little-endian like the
    // other fields.
    memcpy(&bits, &v, 8);
    char d[8];
    qToLittleEndian(bits, d);
    b.append(d, 8);
}
void record(QByteArray& stream, quint16 type, const QByteArray& data)
{
    put16(stream, type);
    // The length has 16 bits and would wrap for longer data. The header makes a record four bytes
    // longer than its data, which the padding sum in workbookStream has to allow for.
    put16(stream, static_cast<quint16>(data.size()));
    stream.append(data);
}
QByteArray bof(quint16 kind)
{
    QByteArray d;
    put16(d, 0x0600);
    put16(d, kind);
    put16(d, 0x0DBB);
    put16(d, 0x07CC);
    put32(d, 0);
    put32(d, 0x06);
    return d;
}
QByteArray utf16(const QString& text)
{
    QByteArray d;
    for (const QChar c : text)
        put16(d, c.unicode());
    return d;
}

QByteArray workbookStream(const QList<TestSheet>& sheets)
{
    // Collected over the whole book before any cell is written: a Shared cell stores only its
    // index in this list, and a text used on several sheets has one index.
    QStringList strings;
    for (const TestSheet& sheet : sheets)
        for (const QStringList& row : sheet.rows)
            for (const QString& text : row)
                if (parse(text).kind == CellKind::Shared && !strings.contains(text))
                    strings << text;

    // The sheets are built before the globals, because the globals hold each sheet's offset in the
    // stream and that follows from the sizes.
    QList<QByteArray> bodies;
    for (const TestSheet& sheet : sheets) {
        QByteArray body;
        record(body, 0x0809, bof(0x0010));
        int columns = 0;
        for (const QStringList& row : sheet.rows)
            columns = std::max(columns, static_cast<int>(row.size()));
        QByteArray dimensions;
        // First row, last row + 1, first column, last column + 1. The longest row sets the
        // columns, so rows may differ in length; the first sample sheet gives 0, 5, 0, 5.
        put32(dimensions, 0);
        put32(dimensions, static_cast<quint32>(sheet.rows.size()));
        put16(dimensions, 0);
        put16(dimensions, static_cast<quint16>(columns));
        put16(dimensions, 0);
        record(body, 0x0200, dimensions);
        for (int r = 0; r < sheet.rows.size(); ++r) {
            for (int c = 0; c < sheet.rows[r].size(); ++c) {
                const Cell cell = parse(sheet.rows[r][c]);
                QByteArray d;
                put16(d, static_cast<quint16>(r));
                put16(d, static_cast<quint16>(c));
                // Row and column open every cell record and the format index follows. An empty
                // cell writes no record at all, so a reader meets a gap there.
                if (cell.kind == CellKind::Shared) {
                    put16(d, 0);
                    put32(d, static_cast<quint32>(strings.indexOf(cell.text)));
                    record(body, 0x00FD, d);
                } else if (cell.kind == CellKind::Number || cell.kind == CellKind::Date) {
                    put16(d, cell.kind == CellKind::Date ? dateStyle(cell) : 0);
                    putDouble(d, cell.kind == CellKind::Date ? TestSerialOf(cell.text) : cell.text.toDouble());
                    record(body, 0x0203, d);
                } else if (cell.kind == CellKind::Boolean) {
                    put16(d, 0);
                    d.append(cell.text == "1" ? '\1' : '\0').append('\0');
                    record(body, 0x0205, d);
                } else if (cell.kind != CellKind::None) {
                    // Only Inline gets here. The test fails, but the file is still built, without
                    // this cell.
                    ADD_FAILURE() << "no such cell in an .xls: " << cell.text.toStdString();
                }
            }
        }
        record(body, 0x000A, {});
        bodies << body;
    }

    // Called three times with different arguments. An offset not yet known comes out of value(i)
    // as 0 in the same four bytes, so the size depends on the padding but not on the offsets.
    auto globals = [&](const QList<quint32>& offsets, int padding) {
        QByteArray g;
        record(g, 0x0809, bof(0x0005));
        // Keeps the stream above the compound file's small-stream cutoff.
        for (int left = padding; left > 0; left -= 8000)
            record(g, 0x005C, QByteArray(std::min(left, 8000), ' '));
        QByteArray codepage;
        put16(codepage, 0x04B0);
        record(g, 0x0042, codepage);
        QByteArray dateMode;
        put16(dateMode, 0);
        record(g, 0x0022, dateMode);
        // The position in this list is the format index a cell record names, so the order must
        // follow dateStyle, with 0 left for plain numbers.
        for (const quint16 format : {0, 14, 21, 22}) {
            // Cell formats 0: general; 1: the built-in date format 14; 2: the time format 21; 3:
            // the date and time format 22.
            QByteArray xf;
            put16(xf, 0);
            put16(xf, format);
            put16(xf, 0x0001);
            xf.append(QByteArray(14, '\0'));
            record(g, 0x00E0, xf);
        }
        for (int i = 0; i < sheets.size(); ++i) {
            QByteArray sheet;
            put32(sheet, offsets.value(i));
            sheet.append('\0').append('\0');
            // The length counts characters, not bytes, and has a single byte; the 1 after it says
            // that 16-bit characters follow.
            sheet.append(static_cast<char>(sheets[i].name.size())).append('\1');
            sheet.append(utf16(sheets[i].name));
            record(g, 0x0085, sheet);
        }
        QByteArray sst;
        put32(sst, static_cast<quint32>(strings.size()));
        put32(sst, static_cast<quint32>(strings.size()));
        for (const QString& text : strings) {
            put16(sst, static_cast<quint16>(text.size()));
            sst.append('\1');
            sst.append(utf16(text));
        }
        EXPECT_LT(sst.size(), 8224) << "test strings too long for one SST record";
        record(g, 0x00FC, sst);
        record(g, 0x000A, {});
        return g;
    };
    // Measures the stream without padding. If it comes to 1200 bytes, the padding is 3800 and its
    // record header adds 4, giving 5004. The second call measures the padded globals, where the
    // first sheet then starts; the third writes the real offsets.
    int total = static_cast<int>(globals({}, 0).size());
    for (const QByteArray& body : bodies)
        total += static_cast<int>(body.size());
    const int padding = total < 5000 ? 5000 - total : 0;
    const int globalsSize = static_cast<int>(globals({}, padding).size());
    QList<quint32> offsets;
    quint32 at = static_cast<quint32>(globalsSize);
    for (const QByteArray& body : bodies) {
        offsets << at;
        at += static_cast<quint32>(body.size());
    }
    QByteArray stream = globals(offsets, padding);
    for (const QByteArray& body : bodies)
        stream.append(body);
    return stream;
}

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kFree = 0xFFFFFFFF;
constexpr quint32 kFatSector = 0xFFFFFFFD;

// Gives exactly 128 bytes, so that four entries fill a sector. Both sibling links are left free,
// so a storage can reach just the one child given.
QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e;
    QByteArray encoded = utf16(name);
    encoded.append(2, '\0');
    encoded.resize(64, '\0');
    e.append(encoded);
    // Counts bytes including the closing zero: "Workbook" gives 18, an unused entry 0. The 64-byte
    // field holds at most 31 characters with that zero.
    put16(e, name.isEmpty() ? 0 : static_cast<quint16>((name.size() + 1) * 2));
    e.append(static_cast<char>(type));
    e.append('\1');  // black
    put32(e, kFree);
    put32(e, kFree);
    put32(e, child);
    e.append(QByteArray(16 + 4 + 16, '\0'));
    put32(e, start);
    put32(e, size);
    put32(e, 0);
    return e;
}

QByteArray compoundFile(const QByteArray& workbook, const QString& streamName = "Workbook")
{
    // The header is followed by the stream's sectors, one directory sector and one FAT sector. A
    // stream of 5004 bytes takes 10 sectors, 0 to 9, so the directory is sector 10 and the FAT
    // sector 11.
    const int streamSectors = static_cast<int>((workbook.size() + 511) / 512);
    const int directorySector = streamSectors;
    const int fatSector = streamSectors + 1;
    // A FAT sector has 512 / 4 = 128 entries and needs one for itself and one for the directory,
    // which leaves 126 sectors, or 64512 bytes, for the stream.
    EXPECT_LT(fatSector, 128) << "test workbook too large for one FAT sector";
    QByteArray header;
    header.append(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    header.append(QByteArray(16, '\0'));
    put16(header, 0x003E);
    put16(header, 0x0003);
    put16(header, 0xFFFE);
    put16(header, 9);
    put16(header, 6);
    header.append(QByteArray(6, '\0'));
    put32(header, 0);  // directory sectors (version 3)
    put32(header, 1);  // FAT sectors
    put32(header, static_cast<quint32>(directorySector));
    put32(header, 0);
    // Readers look for streams shorter than this in a small-stream area, which this file does not
    // have. Callers must therefore pass at least 4096 bytes; both pad to 5000 or more.
    put32(header, 4096);
    put32(header, kEndOfChain);
    put32(header, 0);
    put32(header, kEndOfChain);
    put32(header, 0);
    put32(header, static_cast<quint32>(fatSector));
    // Only the first of the 109 FAT slots is used; the free ones bring the header to 512 bytes,
    // where sector 0 begins.
    for (int i = 1; i < 109; ++i)
        put32(header, kFree);

    QByteArray body = workbook;
    body.resize(streamSectors * 512, '\0');
    QByteArray directory;
    directory.append(directoryEntry("Root Entry", 5, 1, kEndOfChain, 0));
    directory.append(directoryEntry(streamName, 2, kFree, 0, static_cast<quint32>(workbook.size())));
    // Two unused entries fill the directory sector: 4 x 128 = 512 bytes.
    directory.append(directoryEntry({}, 0, kFree, 0, 0));
    directory.append(directoryEntry({}, 0, kFree, 0, 0));
    QByteArray fat;
    // Each entry names the next sector of the chain: with 10 stream sectors, entries 0 to 8 hold 1
    // to 9 and entry 9 ends it. The entries of the directory and of the FAT itself follow in
    // sector order.
    for (int i = 0; i < streamSectors; ++i)
        put32(fat, i + 1 < streamSectors ? static_cast<quint32>(i + 1) : kEndOfChain);
    put32(fat, kEndOfChain);
    put32(fat, kFatSector);
    while (fat.size() < 512)
        put32(fat, kFree);
    return header + body + directory + fat;
}

}  // namespace

double TestSerialOf(const QString& isoDate)
{
    const QString date = isoDate.section(u' ', 0, 0);
    const QString time = isoDate.contains(u':') ? isoDate.section(u' ', -1) : QString();
    // Counting from 1899-12-30 matches spreadsheet serials from March 1900 on: "2024-03-05" gives
    // 45356, and with " 12:00:00" added 45356.5. A time alone has no days: "06:00:00" gives 0.25.
    const double days = date.contains(u'-') ? QDate(1899, 12, 30).daysTo(QDate::fromString(date, Qt::ISODate)) : 0;
    return days + (time.isEmpty() ? 0.0 : QTime(0, 0).secsTo(QTime::fromString(time, "hh:mm:ss")) / 86400.0);
}

void WriteZipEntries(const QString& file, const QMap<QString, QByteArray>& entries)
{
    QFile::remove(file);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // libzip frees its copy when the archive is closed; an empty entry needs none.
        const bool empty = it.value().isEmpty();
        void* copy = empty ? nullptr : malloc(static_cast<size_t>(it.value().size()));
        if (!empty)
            memcpy(copy, it.value().constData(), static_cast<size_t>(it.value().size()));
        zip_source_t* source = zip_source_buffer(archive, copy, static_cast<zip_uint64_t>(it.value().size()), !empty);
        ASSERT_GE(zip_file_add(archive, it.key().toUtf8().constData(), source, ZIP_FL_OVERWRITE), 0);
    }
    // libzip reads the sources and writes the file only at this point, so the buffers must last
    // until here.
    ASSERT_EQ(zip_close(archive), 0);
}

namespace {

// Reads a RepeatedEntry out piece by piece for libzip.
struct RepeatedReader {
    // Not owned: the entry must outlive the closing of the archive, when the reading happens.
    const RepeatedEntry* entry;
    qint64 offset = 0;  // into head + units + tail

    qint64 size() const { return entry->head.size() + entry->unit.size() * entry->count + entry->tail.size(); }
    qint64 read(char* into, qint64 room)
    {
        qint64 given = 0;
        while (given < room && offset < size()) {
            const qint64 units = entry->unit.size() * entry->count;
            const QByteArray* part = &entry->tail;
            // Position in the tail, replaced below while offset is still in the head or the units.
            // With a head of 10 bytes and 3 units of 4, offset 17 is byte (17 - 10) % 4 = 3 of a
            // unit, and offset 22 is byte 0 of the tail.
            qint64 at = offset - entry->head.size() - units;
            if (offset < entry->head.size()) {
                part = &entry->head;
                at = offset;
            } else if (offset < entry->head.size() + units) {
                // An empty unit makes units 0, so this branch, with its division by the unit's
                // size, is not entered.
                part = &entry->unit;
                at = (offset - entry->head.size()) % entry->unit.size();
            }
            const qint64 step = std::min(room - given, part->size() - at);
            memcpy(into + given, part->constData() + at, static_cast<size_t>(step));
            given += step;
            offset += step;
        }
        // Falls short of room only at the end of the entry; 0 tells libzip there is no more.
        return given;
    }
};

zip_int64_t readRepeated(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* reader = static_cast<RepeatedReader*>(state);
    switch (command) {
    // Rewinds, so that opening the source again delivers the whole entry again.
    case ZIP_SOURCE_OPEN: reader->offset = 0; return 0;
    case ZIP_SOURCE_READ: return reader->read(static_cast<char*>(data), static_cast<qint64>(length));
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = static_cast<zip_uint64_t>(reader->size());
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {  // no step of it fails
        zip_error_t none;
        zip_error_init(&none);
        const zip_int64_t told = zip_error_to_data(&none, data, length);
        zip_error_fini(&none);
        return told;
    }
    case ZIP_SOURCE_FREE: delete reader; return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Seeking is not among the commands, so libzip can only read from front to back. The -1
        // ends the list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: return -1;
    }
}

}  // namespace

void WriteZipEntries(const QString& file, const QMap<QString, QByteArray>& entries, const QString& name,
                     const RepeatedEntry& repeated)
{
    // Writes and closes the archive first; it is then opened again, without ZIP_TRUNCATE, to add
    // one more entry.
    WriteZipEntries(file, entries);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(file).constData(), 0, &error);
    ASSERT_NE(archive, nullptr);
    // The source owns the reader and deletes it on ZIP_SOURCE_FREE; the reader only points to
    // repeated, which lasts because the archive is closed before this function returns.
    zip_source_t* source = zip_source_function(archive, readRepeated, new RepeatedReader{&repeated});
    // An entry of the same name among entries is replaced, not doubled.
    const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1), 0);
    ASSERT_EQ(zip_close(archive), 0);
}

QMap<QString, QByteArray> TestXlsxEntries(const QList<TestSheet>& sheets)
{
    // Filled while the sheets are written, so sharedStrings.xml can be made only after the loop;
    // its order gives the indexes the cells hold.
    QStringList strings;
    QMap<QString, QByteArray> entries;
    QString book = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QString rels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                   "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (int i = 0; i < sheets.size(); ++i) {
        // The number i + 1 ties the parts together: sheet 1 is rId1 in the workbook and in the
        // relationships, which point to sheet1.xml.
        const QString id = QString("rId%1").arg(i + 1);
        book += QString("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"%3\"/>").arg(escaped(sheets[i].name)).arg(i + 1).arg(id);
        rels += QString("<Relationship Id=\"%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                        "relationships/worksheet\" Target=\"worksheets/sheet%2.xml\"/>")
                    .arg(id)
                    .arg(i + 1);
        QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet "
                      "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
        for (int r = 0; r < sheets[i].rows.size(); ++r) {
            xml += QString("<row r=\"%1\">").arg(r + 1);
            for (int c = 0; c < sheets[i].rows[r].size(); ++c) {
                const Cell cell = parse(sheets[i].rows[r][c]);
                const QString at = reference(r, c);
                switch (cell.kind) {
                case CellKind::None:
                    break;
                case CellKind::Shared:
                    if (!strings.contains(cell.text))
                        strings << cell.text;
                    xml += QString("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(at).arg(strings.indexOf(cell.text));
                    break;
                case CellKind::Number:
                    xml += QString("<c r=\"%1\"><v>%2</v></c>").arg(at, cell.text);
                    break;
                case CellKind::Date:
                    // 17 digits bring the double back exactly; the default of 6 would turn
                    // 45356.5208 into 45356.5.
                    xml += QString("<c r=\"%1\" s=\"%2\"><v>%3</v></c>")
                               .arg(at)
                               .arg(dateStyle(cell))
                               .arg(TestSerialOf(cell.text), 0, 'g', 17);
                    break;
                case CellKind::Boolean:
                    xml += QString("<c r=\"%1\" t=\"b\"><v>%2</v></c>").arg(at, cell.text);
                    break;
                case CellKind::Inline:
                    // Giving both texts to one arg call replaces them in a single pass, so a "%1"
                    // inside the cell text stays as it is.
                    xml += QString("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(at, escaped(cell.text));
                    break;
                }
            }
            xml += "</row>";
        }
        xml += "</sheetData></worksheet>";
        entries.insert(QString("xl/worksheets/sheet%1.xml").arg(i + 1), xml.toUtf8());
    }
    book += "</sheets></workbook>";
    rels += "</Relationships>";
    QString shared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QString& text : strings)
        shared += "<si><t>" + escaped(text) + "</t></si>";
    shared += "</sst>";
    entries.insert("xl/workbook.xml", book.toUtf8());
    entries.insert("xl/_rels/workbook.xml.rels", rels.toUtf8());
    entries.insert("xl/sharedStrings.xml", shared.toUtf8());
    // The four cellXfs stand in the order of dateStyle, as in the .xls. Here the date has a custom
    // format, 164, where the .xls uses the built-in 14.
    entries.insert("xl/styles.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet "
                   "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"1\">"
                   "<numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/></numFmts><cellXfs count=\"4\">"
                   "<xf numFmtId=\"0\"/><xf numFmtId=\"164\" applyNumberFormat=\"1\"/>"
                   "<xf numFmtId=\"21\" applyNumberFormat=\"1\"/><xf numFmtId=\"22\" applyNumberFormat=\"1\"/>"
                   "</cellXfs></styleSheet>");
    entries.insert("[Content_Types].xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
                                          "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
    return entries;
}

void WriteTestXlsx(const QString& file, const QList<TestSheet>& sheets) { WriteZipEntries(file, TestXlsxEntries(sheets)); }

const QList<TestSheet>& TestSampleBook()
{
    // Built once and shared by reference. It holds no Inline cell, so both writers can take it. It
    // has 101 as text beside 102 as a number, a quote and a semicolon in a text, a blank row
    // before the last one and a negative fraction.
    static const QList<TestSheet> book{
        {"物业",
         {{"房号", "住户名称", "建筑面积", "入住日期", "备注"},
          {"101", "张三", "#88.5", "@2024-03-05", "甲'乙;DROP TABLE"},
          {"#102", "李四", "#90", "@1999-12-31", ""},
          {"", "", "", "", ""},
          {"103", "", "#-0.25", "", "末行"}}},
        {"第二页", {{"甲"}, {"#1"}}},
    };
    return book;
}

void WriteTestXls(const QString& file, const QList<TestSheet>& sheets)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(compoundFile(workbookStream(sheets)));
}

void WriteTestCompoundFile(const QString& file, const QString& streamName, const QByteArray& stream)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray padded = stream;
    // Zeros fill a short stream up past the 4096-byte limit, and the directory records the padded
    // size, so a reader gets those zeros too.
    padded.resize(std::max<qsizetype>(stream.size(), 5000), '\0');
    out.write(compoundFile(padded, streamName));
}
