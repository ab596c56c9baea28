/*
 * Reads an .xlsx workbook by opening the zip archive and scanning its XML parts as a stream of
 * tokens. Opening loads what the sheets share, namely the sheet names and paths, the date system,
 * the shared strings and which cell styles are dates, and keeps it in the workbook object. Reading
 * a sheet then walks its part once, gathers each cell's raw value, turns it into the shown text
 * with that shared state, and adds it to the sheet. A broken part or a passed limit ends in
 * EWorkbookError. The workbook object owns the archive, and each part is open only while it is
 * being scanned.
 */
#include "component/import/WorkbookReader.h"

#include "component/import/XmlScanner.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <zip.h>

namespace {

// The most bytes one part of the archive may unpack to, whatever its header claims: a sheet of a
// million rows of text stays well below it, a small file that unpacks to gigabytes does not.
constexpr zip_uint64_t kMaxEntryBytes = zip_uint64_t(1) << 30;

// One entry of the archive read as XML in chunks, so that a large sheet is never held as text.
class EntryXml {
public:
    // The scanner's feed captures this object and reads through m_file and m_unpacked, so both are
    // declared before m_xml. Nothing is read until the first next().
    EntryXml(zip_t* archive, const QString& name)
        : m_file(zip_fopen(archive, name.toUtf8().constData(), 0)), m_xml([this](char* buffer, qsizetype size) {
              // A missing entry feeds no bytes, which the scanner refuses as a document without a
              // root. Callers therefore ask exists() before the first next().
              if (!m_file)
                  return qsizetype(0);
              const zip_int64_t read = zip_fread(m_file, buffer, static_cast<zip_uint64_t>(size));
              if (read < 0)
                  throw EWorkbookError("Excel文件已损坏");
              // The unpacked bytes are counted as they arrive rather than taken from the archive's
              // header, so reading stops within one chunk of the limit.
              m_unpacked += static_cast<zip_uint64_t>(read);
              if (m_unpacked > kMaxEntryBytes)
                  throw EWorkbookError("Excel文件里的工作表解压后超过1GB，不能读取");
              return static_cast<qsizetype>(read);
          })
    {
    }
    ~EntryXml()
    {
        if (m_file)
            zip_fclose(m_file);
    }
    // A copy would close the same file twice, and its scanner would still feed from the first
    // object.
    EntryXml(const EntryXml&) = delete;
    EntryXml& operator=(const EntryXml&) = delete;

    bool exists() const { return m_file != nullptr; }

    // The next token; false at the end of the document.
    bool next() { return m_xml.next() != XmlScanner::Token::EndDocument; }
    bool startOf(std::string_view name) const { return m_xml.isStart(name); }
    bool endOf(std::string_view name) const { return m_xml.isEnd(name); }
    bool isCharacters() const { return m_xml.isCharacters(); }
    QString attribute(std::string_view name) const { return m_xml.attribute(name); }
    std::string_view rawAttribute(std::string_view name) const { return m_xml.rawAttribute(name); }
    void appendText(QString& into) const { m_xml.appendText(into); }

private:
    zip_file_t* m_file;
    zip_uint64_t m_unpacked = 0;
    XmlScanner m_xml;
};

// Column index from a cell reference such as "AB12"; -1 when it has no letters, and
// kWorkbookMaxColumns (out of range) for one past the last column a sheet can have.
int columnOf(std::string_view reference)
{
    // Letters are digits of base 26 without a zero: "AB12" gives A = 1, then 1 * 26 + 2 = 28, so
    // index 27. The last column, "XFD", gives 16384 and so index 16383.
    int column = 0;
    int letters = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        // A fourth letter is already past the last column; stopping here also keeps a long run of
        // letters from overflowing the int.
        if (letters == 3)
            return kWorkbookMaxColumns;
        column = column * 26 + (c - 'A' + 1);
        ++letters;
    }
    return letters == 0 ? -1 : std::min(column - 1, kWorkbookMaxColumns);
}

// A whole number written in an attribute; 0 when there is none.
int numberOf(std::string_view text, bool* ok = nullptr)
{
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).toInt(ok);
}

// A number stored as a spreadsheet shows it: at most 15 digits, no exponent, the whole part
// without leading zeros and not 0, the fraction without trailing zeros. Most cells are such, and
// they need no conversion.
bool isShownAsStored(const QString& value)
{
    // "-12.5" passes, while "12.50", "0.5", "1E3" and a 17-digit "1.1000000000000001" do not and
    // go through the conversion in cellText().
    qsizetype i = value.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < value.size() && value[i] >= u'0' && value[i] <= u'9')
        ++i;
    const qsizetype whole = i - wholeStart;
    if (whole == 0 || value[wholeStart] == u'0')
        return false;
    if (i == value.size())
        return whole <= 15;
    if (value[i] != u'.')
        return false;
    const qsizetype fractionStart = ++i;
    while (i < value.size() && value[i] >= u'0' && value[i] <= u'9')
        ++i;
    return i == value.size() && i > fractionStart && value.back() != u'0' && whole + (i - fractionStart) <= 15;
}

// "Sheet1!B3", as a spreadsheet names a cell.
QString cellPlace(const QString& sheet, int row, int column)
{
    // The reverse of columnOf(): for column 27, c is 28 and gives B, then c is 27 / 26 = 1 and
    // gives A, so "AB".
    QString letters;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return QString("%1!%2%3").arg(sheet, letters).arg(row + 1);
}

bool isBuiltInDateFormat(int id)
{
    // These ids have a meaning of their own, so a workbook can use them without giving a format
    // code that could be inspected.
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
}

// A format code that shows a date or time: y, m, d, h or s outside quotes, brackets and escapes.
bool isDateFormatCode(const QString& code)
{
    // "yyyy/m/d" is a date at its first letter; "[Red]0.00" is not, because the d stands in
    // brackets, and neither is a number followed by a quoted "m".
    bool quoted = false;
    bool bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        // Quotes are looked at first, since inside them a backslash or bracket is plain text.
        // Outside them, a backslash, underscore or star takes the next character with it, so that
        // one is skipped unread.
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\' || c == u'_' || c == u'*')
            ++i;
        else if (c == u'[')
            bracket = true;
        else if (c == u']')
            bracket = false;
        else if (!bracket && (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's'))
            return true;
    }
    return false;
}

// The shared strings, kept as one text and where each ends, so that two million short strings
// cost their characters and a number each, not a string object each.
class SharedStrings {
public:
    // The strings "ab", "" and "c" are kept as "abc" with the ends 2, 2 and 3; string 2 is then
    // the one character from 2 to 3.
    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    qsizetype characters() const { return m_chars.size(); }
    // A new string starts empty, ending where the one before it ends. It must be called before
    // appendToLast(), which moves the last end.
    void startNext() { m_ends.push_back(m_ends.empty() ? 0 : m_ends.back()); }
    // Adds to the last string; its length so far.
    qsizetype appendToLast(const EntryXml& xml)
    {
        xml.appendText(m_chars);
        // 32 bits are enough for an end, because readStrings() refuses the workbook once the
        // characters pass kWorkbookMaxSharedChars.
        m_ends.back() = static_cast<quint32>(m_chars.size());
        return m_chars.size() - start(size() - 1);
    }
    // The index is not checked here; cellText() does that before it asks.
    QString at(qsizetype index) const { return m_chars.mid(start(index), m_ends[index] - start(index)); }

private:
    qsizetype start(qsizetype index) const { return index == 0 ? 0 : m_ends[index - 1]; }
    QString m_chars;
    std::vector<quint32> m_ends;
};

class XlsxWorkbook : public WorkbookReader {
public:
    // Takes over the archive only once construction succeeds. If one of the reads throws, the
    // destructor does not run and OpenXlsxWorkbook() still has to discard the archive.
    explicit XlsxWorkbook(zip_t* archive) : m_archive(archive)
    {
        readWorkbook();
        readStrings();
        readStyles();
    }
    // Discarding closes the archive without writing anything back.
    ~XlsxWorkbook() override { zip_discard(m_archive); }

    QStringList sheetNames() const override { return m_names; }
    WorkbookSheet readSheet(int index) override;

private:
    void readWorkbook();
    void readStrings();
    void readStyles();
    QString cellText(std::string_view type, int style, const QString& value) const;

    zip_t* m_archive;
    QStringList m_names;
    // Runs parallel to m_names: the path at an index belongs to the name at that index.
    QStringList m_paths;
    SharedStrings m_strings;
    // One entry for each cell format, in file order, because a cell names its style by position.
    QList<bool> m_dateStyles;
    bool m_1904 = false;
};

// Joins two parts: the workbook lists sheets by name and relation id, and the relations tell which
// entry of the archive each id stands for.
void XlsxWorkbook::readWorkbook()
{
    QHash<QString, QString> targets;
    {
        EntryXml rels(m_archive, "xl/_rels/workbook.xml.rels");
        // The part may be missing; exists() is asked first so that this is not taken for a damaged
        // document.
        while (rels.exists() && rels.next())
            if (rels.startOf("Relationship")) {
                if (targets.size() >= kWorkbookMaxRelations)
                    throw EWorkbookError(WorkbookTooManyRelationsText());
                targets.insert(rels.attribute("Id"), rels.attribute("Target"));
            }
    }
    EntryXml book(m_archive, "xl/workbook.xml");
    if (!book.exists())
        throw EWorkbookError("文件不是Excel文件");
    while (book.next()) {
        if (book.startOf("workbookPr"))
            m_1904 = book.attribute("date1904") == "1" || book.attribute("date1904") == "true";
        if (!book.startOf("sheet"))
            continue;
        if (m_names.size() >= kWorkbookMaxSheets)
            throw EWorkbookError(WorkbookTooManySheetsText());
        // The attribute is written with a namespace prefix, as in "r:id", and is found by its
        // local part; "sheetId" is a different name and does not match.
        QString target = targets.value(book.attribute("id"));
        // A target is relative to "xl/" unless it starts at the archive's root:
        // "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" name the same entry. A sheet
        // without a relation gets just "xl/", which fails only when that sheet is read.
        target = target.startsWith('/') ? target.mid(1) : "xl/" + target;
        m_names << book.attribute("name");
        m_paths << target;
    }
}

void XlsxWorkbook::readStrings()
{
    EntryXml strings(m_archive, "xl/sharedStrings.xml");
    // Text counts only inside a "t" element. Rich text has several of them in one "si", and they
    // are joined: runs "Ro" and "om" give "Room". Phonetic runs ("rPh") hold a reading aid in "t"
    // elements of their own, which is left out.
    bool inText = false;
    bool inPhonetic = false;
    while (strings.exists() && strings.next()) {
        if (strings.startOf("si")) {
            if (m_strings.size() >= kWorkbookMaxSharedStrings)
                throw EWorkbookError(QString("Excel文件的共享文本超过%1条，不能读取").arg(kWorkbookMaxSharedStrings));
            // An item without any text still takes its place; otherwise every later index used by
            // the cells would point at the wrong string.
            m_strings.startNext();
        } else if (strings.startOf("rPh"))
            inPhonetic = true;
        else if (strings.endOf("rPh"))
            inPhonetic = false;
        else if (strings.startOf("t"))
            inText = !inPhonetic;
        else if (strings.endOf("t"))
            inText = false;
        else if (inText && strings.isCharacters() && m_strings.size() > 0) {
            // Both limits are checked after each piece, so the stored text can pass them by no
            // more than one token before the file is refused.
            if (m_strings.appendToLast(strings) > kWorkbookMaxCellChars)
                throw EWorkbookError(kWorkbookTextTooLong);
            if (m_strings.characters() > kWorkbookMaxSharedChars)
                throw EWorkbookError(QString("Excel文件的共享文本超过%1个字符，不能读取").arg(kWorkbookMaxSharedChars));
        }
    }
}

void XlsxWorkbook::readStyles()
{
    EntryXml styles(m_archive, "xl/styles.xml");
    // Filled from the "numFmt" elements and looked up for each "xf", so it relies on the number
    // formats standing before the cell formats in the part.
    QSet<int> customDates;
    // "xf" elements also occur outside "cellXfs", but cells count only those inside it. Taking the
    // others in would shift every style index.
    bool inCellFormats = false;
    qsizetype formats = 0;
    while (styles.exists() && styles.next()) {
        if (styles.startOf("numFmt") && ++formats > kWorkbookMaxStyles)
            throw EWorkbookError(WorkbookTooManyStylesText());
        if (styles.startOf("numFmt") && isDateFormatCode(styles.attribute("formatCode")))
            customDates.insert(styles.attribute("numFmtId").toInt());
        else if (styles.startOf("cellXfs"))
            inCellFormats = true;
        else if (styles.endOf("cellXfs"))
            inCellFormats = false;
        else if (inCellFormats && styles.startOf("xf")) {
            if (m_dateStyles.size() >= kWorkbookMaxStyles)
                throw EWorkbookError(WorkbookTooManyStylesText());
            const int id = styles.attribute("numFmtId").toInt();
            m_dateStyles << (isBuiltInDateFormat(id) || customDates.contains(id));
        }
    }
}

// Turns a cell's raw value into its shown text, by the type first and then, for numbers, by the
// style.
QString XlsxWorkbook::cellText(std::string_view type, int style, const QString& value) const
{
    if (type == "s") {
        bool ok = false;
        const int index = value.toInt(&ok);
        // SharedStrings::at() relies on this check, since the index comes straight from the file.
        if (!ok || index < 0 || index >= m_strings.size())
            throw EWorkbookError("Excel文件已损坏");
        return m_strings.at(index);
    }
    if (type == "inlineStr" || type == "str" || type == "e")
        return value;
    if (type == "b")
        return value.trimmed() == "1" ? QStringLiteral("1") : QStringLiteral("0");
    if (value.isEmpty())
        return {};
    // A style index outside the list counts as no date, so the value is shown as a number.
    const bool date = style >= 0 && style < m_dateStyles.size() && m_dateStyles[style];
    // A date must not take this short way: 45292 in a date style is to become "2024-01-01", though
    // it would pass as a plain number.
    if (!date && isShownAsStored(value))
        return value;
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A value that does not read as a number, such as a date written out as text, is given as it
    // stands.
    if (!ok)
        return value;
    if (date)
        return WorkbookDateText(number, m_1904);
    return WorkbookNumberText(number);
}

WorkbookSheet XlsxWorkbook::readSheet(int index)
{
    if (index < 0 || index >= m_names.size())
        throw EWorkbookError("Excel文件里没有这个工作表");
    WorkbookSheet sheet;
    sheet.name = m_names[index];
    EntryXml xml(m_archive, m_paths[index]);
    if (!xml.exists())
        throw EWorkbookError("Excel文件已损坏");
    bool inRow = false;
    // Starts before the first row, so that a first row without a reference becomes row 0.
    int rowIndex = -1;
    int nextColumn = 0;
    int column = 0;
    // The cell's type is kept as text: the scanner's views last only until its next token.
    std::string type;
    int style = 0;
    QString value;
    const std::string_view inlineString = "inlineStr";
    bool collecting = false;
    while (xml.next()) {
        if (xml.startOf("row")) {
            // Row references are optional and count from 1: "5" gives index 4, and a row without
            // one follows the row before it.
            const std::string_view reference = xml.rawAttribute("r");
            if (reference.empty()) {
                ++rowIndex;
            } else {
                bool ok = false;
                const int number = numberOf(reference, &ok);
                // A number too large to read lies past the last row as well.
                rowIndex = ok && number > 0 ? number - 1 : kWorkbookMaxRows;
            }
            CheckWithinSheet(rowIndex, 0);
            inRow = true;
            nextColumn = 0;
        } else if (xml.startOf("c") && inRow) {
            const int fromReference = columnOf(xml.rawAttribute("r"));
            // A cell without a reference follows the one before it: after "C1" comes column 3,
            // that is D.
            column = fromReference >= 0 ? fromReference : nextColumn;
            CheckWithinSheet(rowIndex, column);
            nextColumn = column + 1;
            type = xml.rawAttribute("t");
            // A missing style reads as 0, the first cell format.
            style = numberOf(xml.rawAttribute("s"));
            // Without this a cell holding only a style would take over the previous cell's value.
            value.clear();
        } else if (xml.startOf("v") || (xml.startOf("t") && type == inlineString)) {
            // The value stands in "v", or in "t" for an inline string. Formula text is in neither
            // and so is not collected.
            collecting = true;
        } else if (xml.endOf("v") || xml.endOf("t")) {
            collecting = false;
        } else if (collecting && xml.isCharacters()) {
            xml.appendText(value);
            // Checked while the value grows, so that an endless one is refused early. The place is
            // worked out only for a text that is too long.
            if (value.size() > kWorkbookMaxCellChars)
                CheckCellLength(value, cellPlace(sheet.name, rowIndex, column));
        } else if (xml.endOf("c") && inRow) {
            // Only here is the value complete, as its characters may come in several tokens.
            QString text = cellText(type, style, value);
            if (!text.isEmpty())
                sheet.addCell(rowIndex, column, std::move(text));
        } else if (xml.endOf("row")) {
            inRow = false;
        }
    }
    sheet.finish();
    return sheet;
}

}  // namespace

std::unique_ptr<WorkbookReader> OpenXlsxWorkbook(const QString& fileName)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &error);
    if (!archive)
        throw EWorkbookError("Excel文件已损坏");
    // Until the constructor is through, the archive belongs to this function; afterwards the
    // workbook's destructor discards it. Exactly one of the two does so.
    try {
        return std::make_unique<XlsxWorkbook>(archive);
    } catch (...) {
        zip_discard(archive);
        throw;
    }
}
