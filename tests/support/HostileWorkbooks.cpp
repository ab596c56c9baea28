/*
 * Builds a list of workbook shapes, each with a label, a function that writes the file and the
 * refusal expected from the reader, empty where the file must be read. Most shapes go through
 * `bomb`, which keeps the workbook minimal and fills one entry with a repeated piece of XML.
 * Nothing is written while the list is built; a caller passes a file name to `write` when it wants
 * the workbook.
 */
#include "support/HostileWorkbooks.h"

#include "component/import/WorkbookReader.h"
#include "support/WorkbookFiles.h"

#include <QByteArray>
#include <QMap>

namespace {

// The three plain entries hang together by name: the sheet's r:id "a" finds the relation "a",
// whose target s.xml is the entry xl/s.xml. A change to one has to be carried through the others.
const QByteArray kWorkbook = "<workbook><sheets><sheet name=\"S\" r:id=\"a\"/></sheets></workbook>";
const QByteArray kRelations = "<Relationships><Relationship Id=\"a\" Target=\"s.xml\"/></Relationships>";
// The type "s" makes the 0 an index into the shared strings, so the sheet refers to the first of
// them when a shape supplies that entry.
const QByteArray kSheet = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";

// A workbook of one sheet whose entry `name` is made of `repeated`; the other entries are plain.
std::function<void(const QString&)> bomb(const QString& name, RepeatedEntry repeated)
{
    // Both arguments are captured by value, because the function is called long after `bomb` has
    // returned.
    return [name, repeated](const QString& file) {
        QMap<QString, QByteArray> entries{
            {"xl/workbook.xml", kWorkbook}, {"xl/_rels/workbook.xml.rels", kRelations}, {"xl/s.xml", kSheet}};
        // Takes out the plain entry that the repeated one replaces, so that the name is not
        // written twice. For the styles and the shared strings there is none, and the repeated
        // entry simply joins the three.
        entries.remove(name);
        WriteZipEntries(file, entries, name, repeated);
    };
}

// Joins `count` copies in memory, so it suits one row and not a whole sheet: 1000 cells of 15
// bytes make 15000 bytes, and the repeated entry multiplies that row.
QByteArray times(const QByteArray& unit, int count)
{
    QByteArray all;
    all.reserve(unit.size() * count);
    for (int i = 0; i < count; ++i)
        all += unit;
    return all;
}

}  // namespace

// The list is built on the first call and kept until the program ends, so the reference stays
// valid and later calls cost nothing.
const QList<HostileWorkbook>& HostileWorkbooks()
{
    static const QList<HostileWorkbook> shapes = [] {
        // The character takes three bytes in UTF-8, so one text is 32000 characters but 96000
        // bytes.
        const QByteArray longText = QString(32000, QChar(u'字')).toUtf8();
        const QString sheetXml = "xl/s.xml";
        // Shared strings have a bound on their number and one on their characters. The 200000000
        // empty ones can break only the first; 30000 texts of 32000 make 960000000 characters and
        // are expected to break the second.
        const QString strings = "xl/sharedStrings.xml";
        // A repeated entry is an opening, a unit, a count and an ending, and the labels follow
        // from unit times count. 4096 blanks repeated 2^19 times are 2^31 bytes, or 2 GiB; 4096
        // letters repeated 2^16 times are 256 MiB; 20000 rows of 1000 cells are 20000000 cells.
        // Refusals built from the reader's own constants and functions follow a changed bound,
        // whereas the nesting text spells out its 256.
        QList<HostileWorkbook> all{
            {"2 GiB of blanks between two elements",
             bomb(sheetXml, {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", QByteArray(4096, ' '),
                             qint64(1) << 19, "<row r=\"2\"/></sheetData></worksheet>"}),
             kWorkbookTextTooLong},
            {"a cell of 256 MiB",
             bomb(sheetXml, {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>", QByteArray(4096, 'x'),
                             qint64(1) << 16, "</t></is></c></row></sheetData></worksheet>"}),
             kWorkbookTextTooLong},
            {"30000 rows of one inline text of 32000 characters",
             bomb(sheetXml, {"<worksheet><sheetData>", "<row><c t=\"inlineStr\"><is><t>" + longText + "</t></is></c></row>",
                             30'000, "</sheetData></worksheet>"}),
             WorkbookTooMuchTextText()},
            {"20000000 distinct cells",
             bomb(sheetXml, {"<worksheet><sheetData>", "<row>" + times("<c><v>1</v></c>", 1000) + "</row>", 20'000,
                             "</sheetData></worksheet>"}),
             WorkbookTooManyCellsText()},
            {"text past the rows an import takes",
             bomb(sheetXml, {"<worksheet><sheetData>", "<row><c><v>1</v></c></row>", kWorkbookMaxRows,
                             "</sheetData></worksheet>"}),
             WorkbookTooManyRowsText()},
            {"1000000 sheet entries",
             bomb("xl/workbook.xml", {"<workbook><sheets>", "<sheet name=\"S\" r:id=\"a\"/>", 1'000'000, "</sheets></workbook>"}),
             WorkbookTooManySheetsText()},
            {"3000000 sheet entries",
             bomb("xl/workbook.xml", {"<workbook><sheets>", "<sheet name=\"S\" r:id=\"a\"/>", 3'000'000, "</sheets></workbook>"}),
             WorkbookTooManySheetsText()},
            {"200000000 cell formats",
             bomb("xl/styles.xml", {"<styleSheet><cellXfs>", "<xf/>", 200'000'000, "</cellXfs></styleSheet>"}),
             WorkbookTooManyStylesText()},
            {"200000000 empty shared strings", bomb(strings, {"<sst>", "<si/>", 200'000'000, "</sst>"}),
             QString("Excel文件的共享文本超过%1条，不能读取").arg(kWorkbookMaxSharedStrings)},
            {"30000 shared strings of 32000 characters",
             bomb(strings, {"<sst>", "<si><t>" + longText + "</t></si>", 30'000, "</sst>"}),
             QString("Excel文件的共享文本超过%1个字符，不能读取").arg(kWorkbookMaxSharedChars)},
            // Under both bounds of the shared strings: read, in far less than a string object each.
            {"1999999 shared strings of 16 characters",
             bomb(strings, {"<sst>", "<si><t>abcdefghijklmnop</t></si>", 1'999'999, "</sst>"}), QString()},
            {"elements nested 40000000 deep",
             bomb(sheetXml, {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>", "<a>", 40'000'000, ""}),
             "Excel文件里的元素嵌套超过256层，不能读取"},
            {"the largest sheet an import takes",
             bomb(sheetXml, {"<worksheet><sheetData>", "<row>" + times("<c t=\"inlineStr\"><is><t>物业资料</t></is></c>", 20) + "</row>",
                             kWorkbookMaxDataRows + 1, "</sheetData></worksheet>"}),
             QString()},
            // The last write of a place stands, kept once.
            {"one cell written 20000000 times",
             bomb(sheetXml, {"<worksheet><sheetData><row r=\"1\">", "<c r=\"A1\"><v>7</v></c>", 20'000'000,
                             "<c r=\"A1\"><v>8</v></c></row></sheetData></worksheet>"}),
             QString()},
        };
        // Relations of distinct ids, so that none replaces another.
        all.append({"1000000 relations", [](const QString& file) {
                        // The number differs in every element, so a single repeated unit cannot
                        // make this entry and it is put together whole in memory.
                        QByteArray relations = "<Relationships>";
                        for (int i = 0; i < 1'000'000; ++i)
                            relations += "<Relationship Id=\"r" + QByteArray::number(i) + "\" Target=\"s.xml\"/>";
                        relations += "</Relationships>";
                        // The ids run from r0 to r999999 and none is the "a" that the sheet asks
                        // for. The refusal expected is still the one for too many relations, so
                        // their number has to be noticed before the missing one.
                        WriteZipEntries(file, {{"xl/workbook.xml", kWorkbook},
                                               {"xl/_rels/workbook.xml.rels", relations},
                                               {"xl/s.xml", kSheet}});
                    },
                    WorkbookTooManyRelationsText()});
        return all;
    }();
    return shapes;
}
