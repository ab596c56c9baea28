/*
 * Unpacks the needed entries of an .xlsx with libzip and parses them with QXmlStreamReader into an
 * XlsxSheet. The shared strings and the style formats are read first into lists, because a cell
 * holds only indexes into them. A file that cannot be opened gives a sheet with valid still false.
 */
#include "support/XlsxReader.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QXmlStreamReader>

#include <zip.h>

namespace {

// Gives the whole unpacked entry, or an empty array when it is missing, cannot be opened or reads
// short. An empty array parses as a premature end of document, so a missing worksheet ends as an
// invalid sheet, while missing shared strings just give an empty list.
QByteArray entry(zip_t* archive, const char* name)
{
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) != 0)
        return {};
    zip_file_t* file = zip_fopen(archive, name, 0);
    if (!file)
        return {};
    QByteArray bytes(static_cast<qsizetype>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    return read == static_cast<zip_int64_t>(stat.size) ? bytes : QByteArray();
}

QList<QString> sharedStrings(const QByteArray& xml)
{
    QList<QString> strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Each si adds a string even when it has no text, so list positions stay equal to the
        // indexes the cells use. The t elements of one si are joined, which puts a text split into
        // formatted runs back together.
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            strings.append(QString());
        else if (reader.isStartElement() && reader.name() == QLatin1String("t") && !strings.isEmpty())
            strings.last() += reader.readElementText();
    }
    return strings;
}

// The number format code of each cell style, in style order: the sheet's own formats or the
// built-in ones a writer may refer to by number; empty for General.
QList<QString> styleNumberFormats(const QByteArray& xml)
{
    QList<QString> formats;
    QMap<int, QString> codes{{1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {49, "@"}};
    QXmlStreamReader reader(xml);
    bool inCellStyles = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("numFmt"))
            codes.insert(reader.attributes().value("numFmtId").toInt(), reader.attributes().value("formatCode").toString());
        // xf elements also occur under cellStyleXfs; only those inside cellXfs are counted, since
        // a cell's s attribute indexes that list. An xf with numFmtId 2 adds "0.00", one with 0 is
        // not in the map and adds an empty code.
        if (reader.name() == QLatin1String("cellXfs"))
            inCellStyles = reader.isStartElement();
        else if (inCellStyles && reader.isStartElement() && reader.name() == QLatin1String("xf"))
            formats.append(codes.value(reader.attributes().value("numFmtId").toInt()));
    }
    return formats;
}

}  // namespace

XlsxSheet ReadFirstSheet(const QString& file)
{
    XlsxSheet sheet;
    int error = 0;
    zip_t* archive = zip_open(file.toUtf8().constData(), ZIP_RDONLY, &error);
    if (!archive)
        return sheet;
    const QList<QString> strings = sharedStrings(entry(archive, "xl/sharedStrings.xml"));
    const QList<QString> formats = styleNumberFormats(entry(archive, "xl/styles.xml"));
    const QByteArray workbook = entry(archive, "xl/workbook.xml");
    const QByteArray cells = entry(archive, "xl/worksheets/sheet1.xml");
    // The entries are already copied into byte arrays, so the archive can be closed before
    // parsing.
    zip_close(archive);

    QXmlStreamReader names(workbook);
    while (!names.atEnd()) {
        names.readNext();
        if (names.isStartElement() && names.name() == QLatin1String("sheet")) {
            sheet.name = names.attributes().value("name").toString();
            break;
        }
    }
    QXmlStreamReader reader(cells);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("c"))
            continue;
        const QString ref = reader.attributes().value("r").toString();
        const QString type = reader.attributes().value("t").toString();
        XlsxCell cell;
        // A cell without an s attribute gives 0 and so takes the first style; an index past the
        // list gives an empty format.
        cell.numberFormat = formats.value(reader.attributes().value("s").toInt());
        cell.textFormat = cell.numberFormat == QLatin1String("@");
        // Stops at the end of the c element. Every branch must consume its child element wholly,
        // or the loop would step into it.
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("v")) {
                const QString value = reader.readElementText();
                // For type "s" the value is a zero-based index: "3" takes the fourth shared
                // string, and an index out of range gives an empty text.
                cell.text = type == "s" ? strings.value(value.toInt()) : value;
                cell.isNumber = type.isEmpty() || type == "n";
            } else if (reader.name() == QLatin1String("is")) {
                while (reader.readNextStartElement())
                    cell.text += reader.readElementText();
            } else {
                reader.skipCurrentElement();
            }
        }
        sheet.cells.insert(ref, cell);
    }
    // Only the worksheet's own XML decides this; errors in the workbook, styles or strings entries
    // do not show here.
    sheet.valid = !reader.hasError();
    return sheet;
}
