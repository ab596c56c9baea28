/*
 * Turns the bytes of a template stream into a model that is either complete or not handed over at
 * all. ReadReportTemplate reads the version word, which decides the shape of the cell records, and
 * readTemplate then fills a fresh model through the bounds-checked Cursor. The lines and cells are
 * all made from the header's counts before the first record is read, so a cell may refer to one
 * that comes later. Whatever does not hold throws BadStream, which ends as a status in
 * ReadReportTemplate and does not reach the caller.
 */
#include "report/ReportStreamReader.h"

#include "report/ReportBitmap.h"
#include "report/ReportStreamFormat.h"
#include "report/ReportTemplate.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// Carries no detail: the place that catches it decides the status, WrongVersion at the version
// word and Damaged after it.
struct BadStream {};

// Reads forward only, and each read checks its length before it touches the bytes. It points into
// the caller's array, which must stay alive and unchanged meanwhile.
class Cursor {
public:
    // The start is not checked here; ReadReportTemplate has refused one outside the stream, so
    // remaining() is not negative.
    Cursor(const QByteArray& bytes, qsizetype start) : m_data(bytes.constData()), m_size(bytes.size()), m_pos(start) {}

    qsizetype remaining() const { return m_size - m_pos; }
    // Takes 64 bits so that products such as a line count times 4 arrive without wrapping, and
    // compares with what remains instead of adding to the position.
    void need(std::int64_t count) const
    {
        if (count < 0 || count > remaining())
            throw BadStream{};
    }
    std::uint8_t byte()
    {
        need(1);
        return static_cast<std::uint8_t>(m_data[m_pos++]);
    }
    bool boolean() { return byte() != 0; }
    std::uint16_t word()
    {
        need(2);
        // The low byte comes first: the bytes 55 AA read as 0xAA55.
        const auto* p = reinterpret_cast<const unsigned char*>(m_data + m_pos);
        m_pos += 2;
        return static_cast<std::uint16_t>(p[0] | p[1] << 8);
    }
    std::int32_t int32()
    {
        need(4);
        const auto* p = reinterpret_cast<const unsigned char*>(m_data + m_pos);
        m_pos += 4;
        // Each byte is widened to unsigned before the shift, because a top byte of 0x80 or more
        // would not fit a signed int. Four FF bytes give -1.
        return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                         std::uint32_t(p[3]) << 24);
    }
    TReportRect rect()
    {
        TReportRect r;
        r.left = int32();
        r.top = int32();
        r.right = int32();
        r.bottom = int32();
        return r;
    }
    QByteArray bytes(qsizetype count)
    {
        need(count);
        QByteArray result(m_data + m_pos, count);
        m_pos += count;
        return result;
    }
    // Returns the GBK bytes undecoded. A length of 0 is an empty text; a negative one or one over
    // the limit is refused before anything is copied.
    QByteArray text()
    {
        const std::int32_t count = int32();
        if (count < 0 || count > kReportTextLimit)
            throw BadStream{};
        return bytes(count);
    }
    // The stream holds no length for a picture: it is worked out from the bitmap's own bytes,
    // within what remains.
    QByteArray bitmap()
    {
        const qsizetype length = BmpFileLength(m_data + m_pos, remaining());
        if (length < 0)
            throw BadStream{};
        return bytes(length);
    }
    // `out` must have room for `count` bytes; only the stream's side is checked.
    void raw(std::uint8_t* out, qsizetype count)
    {
        need(count);
        std::memcpy(out, m_data + m_pos, static_cast<size_t>(count));
        m_pos += count;
    }

private:
    const char* m_data;
    qsizetype m_size;
    qsizetype m_pos;
};

// The place of a cell as the stream stores it, line first, both counted from 0.
struct CellRef {
    std::int32_t line;
    std::int32_t cell;
};

// Works only once the lines and cells exist. The pointer it returns does not own the cell; the
// line does.
TReportCell* cellAt(const TReportTemplate& model, const CellRef& ref)
{
    if (ref.line < 0 || ref.line >= model.LineCount())
        throw BadStream{};
    const TReportLine& line = *model.Line(ref.line);
    if (ref.cell < 0 || ref.cell >= line.CellCount())
        throw BadStream{};
    return line.Cell(ref.cell);
}

// The fields carry no tags, so this order must match writeCell exactly: one field moved shifts all
// that follow. The merge references after the font are read by readTemplate, which has the model
// to look them up in.
void readCell(Cursor& in, std::uint16_t version, TReportCell& cell)
{
    cell.TextMargin = in.int32();
    cell.CellIndex = in.int32();
    cell.CellLeft = in.int32();
    cell.CellWidth = in.int32();
    cell.CellRect = in.rect();
    cell.TextRect = in.rect();
    cell.MinHeight = in.int32();
    cell.RequiredHeight = in.int32();
    cell.MergedTextHeight = in.int32();
    cell.LeftLine = in.boolean();
    cell.LeftLineWidth = in.int32();
    cell.TopLine = in.boolean();
    cell.TopLineWidth = in.int32();
    cell.RightLine = in.boolean();
    cell.RightLineWidth = in.int32();
    cell.BottomLine = in.boolean();
    cell.BottomLineWidth = in.int32();
    cell.Diagonal = in.int32();
    cell.TextColor = in.int32();
    cell.BackColor = in.int32();
    cell.HorzAlign = in.int32();
    cell.VertAlign = in.int32();
    cell.CellText = in.text();
    if (version != kTemplateVersion55)
        cell.DisplayFormat = in.text();
    if (version == kTemplateVersion57) {
        cell.HasPicture = in.boolean();
        if (cell.HasPicture)
            cell.Picture = in.bitmap();
    }
    in.raw(cell.LogFont.raw.data(), TLogFont::kSize);
}

// A merge is one level deep and both of its sides agree: an owner is not owned, owns no cell twice
// and not itself, every cell it owns names it as owner and owns nothing, and every owned cell is in
// its owner's list. Layout relies on this to end.
void checkMerges(const TReportTemplate& model)
{
    for (const auto& line : model.Lines)
        for (const auto& cell : line->Cells) {
            // Tests the link from the owned cell's side; the loop over OwnedCells below tests it
            // from the owner's. Either alone would let a one-sided link through.
            if (cell->OwnerCell) {
                const auto& list = cell->OwnerCell->OwnedCells;
                if (std::find(list.begin(), list.end(), cell.get()) == list.end())
                    throw BadStream{};
            }
            if (!cell->IsOwner())
                continue;
            if (cell->OwnerCell)
                throw BadStream{};
            // insert reports false for a cell already met, which catches an owner listing the same
            // cell twice.
            std::unordered_set<const TReportCell*> seen;
            for (const TReportCell* owned : cell->OwnedCells)
                if (owned == cell.get() || owned->OwnerCell != cell.get() || owned->IsOwner() || !seen.insert(owned).second)
                    throw BadStream{};
        }
}

// Starts after the version word and expects an empty model. A throw leaves that model half filled,
// so it must not be one the caller still needs.
void readTemplate(Cursor& in, std::uint16_t version, TReportTemplate& model, bool attachLines)
{
    model.Zoom = in.int32();
    model.PageWidth = in.int32();
    model.PageHeight = in.int32();
    // With the cache filled from the stream, a later UpdatePageSize keeps the stored size and does
    // not measure a printer.
    model.PageSizeCacheWidth = model.PageWidth;
    model.PageSizeCacheHeight = model.PageHeight;
    model.LeftMargin = in.int32();
    model.TopMargin = in.int32();
    model.RightMargin = in.int32();
    model.BottomMargin = in.int32();
    model.LeftMarginMm = in.int32();
    model.TopMarginMm = in.int32();
    model.RightMarginMm = in.int32();
    model.BottomMarginMm = in.int32();
    model.ReservedFlag = in.boolean();
    model.ReservedValue1 = in.int32();
    model.ReservedValue2 = in.int32();

    const std::int32_t lineCount = in.int32();
    if (lineCount < 0)
        throw BadStream{};
    // Comes before the vector is made, so a false count cannot ask for memory that the stream's
    // length does not justify.
    in.need(std::int64_t(lineCount) * 4);
    std::vector<std::int32_t> cellCounts(static_cast<size_t>(lineCount));
    std::int64_t cells = 0;
    for (auto& count : cellCounts) {
        count = in.int32();
        if (count < 1)
            throw BadStream{};
        // Summed in 64 bits for the check below. One line of two cells in version 57 needs 32 + 2
        // * 181 + 20 = 414 bytes.
        cells += count;
    }
    // Every line and cell needs its smallest record still to come: nothing is made for more.
    in.need(std::int64_t(lineCount) * kTemplateLineRecordSize + cells * TemplateCellRecordMinimum(version) +
            kTemplateTrailerSize);

    model.Lines.reserve(cellCounts.size());
    for (std::int32_t count : cellCounts) {
        TReportLine* line = model.AppendLine();
        // Detached before the layout runs; TakeFrom leaves such a line without an owner too.
        if (!attachLines)
            line->OwnerControl = nullptr;
        // Made for its cells; the positions and widths given here are replaced by those in the
        // records.
        line->CreateLine(0, count, count * 10);
    }

    for (const auto& line : model.Lines) {
        line->LineIndex = in.int32();
        line->RequiredHeight = in.int32();
        line->UserHeight = in.int32();
        line->LineTop = in.int32();
        line->LineRect = in.rect();
        for (const auto& cell : line->Cells) {
            readCell(in, version, *cell);
            // Line and cell are read in two statements to fix their order. A negative number in
            // either means the cell has no owner.
            CellRef owner{in.int32(), 0};
            owner.cell = in.int32();
            cell->OwnerCell = owner.line < 0 || owner.cell < 0 ? nullptr : cellAt(model, owner);
            const std::int32_t ownedCount = in.int32();
            // No cell can own more cells than there are. This and the byte check stand before the
            // reserve, which trusts the count.
            if (ownedCount < 0 || ownedCount > cells)
                throw BadStream{};
            in.need(std::int64_t(ownedCount) * 8);
            cell->OwnedCells.reserve(static_cast<size_t>(ownedCount));
            for (std::int32_t i = 0; i < ownedCount; ++i) {
                CellRef ref{in.int32(), 0};
                ref.cell = in.int32();
                cell->OwnedCells.push_back(cellAt(model, ref));
            }
        }
    }

    model.PaperSize = in.int32();
    model.PaperOrientation = in.int32();
    model.PaperLength = in.int32();
    model.PaperWidth = in.int32();
    model.TailLineIndex = in.int32();

    // Has to wait for the last record, since both sides of a merge are known only then.
    checkMerges(model);
}

}  // namespace

TReportReadStatus ReadReportTemplate(const QByteArray& stream, qsizetype start, TReportTemplate& into,
                                     bool attachLines, std::uint16_t* version)
{
    // A start exactly at the end passes here and gives WrongVersion, as no version word can be
    // read.
    if (start < 0 || start > stream.size())
        return TReportReadStatus::Damaged;
    Cursor in(stream, start);
    std::uint16_t word = 0;
    try {
        word = in.word();
    } catch (const BadStream&) {
        return TReportReadStatus::WrongVersion;
    }
    if (!IsTemplateVersion(word))
        return TReportReadStatus::WrongVersion;
    // Set as soon as the version is known, so it is also filled when the result is Damaged;
    // WrongVersion leaves it untouched.
    if (version)
        *version = word;

    TReportTemplate fresh;
    try {
        readTemplate(in, word, fresh, attachLines);
    } catch (const BadStream&) {
        return TReportReadStatus::Damaged;
    }
    // Layout follows merges, so it runs only after checkMerges has passed. TakeFrom then destroys
    // the lines `into` held, and pointers to them or their cells end here.
    fresh.UpdateLines();
    into.TakeFrom(fresh);
    return TReportReadStatus::Read;
}
