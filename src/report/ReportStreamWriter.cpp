/*
 * Writes a model or a filled page in the field order the reader expects, as version 57 whatever
 * version it was read from. WriteReportStream first picks the lines that have cells and notes the
 * place of each cell, then writes header, records and trailer into an Output. writeCell turns the
 * merge pointers into those places. SaveTemplateToStream lays the result into an existing array.
 */
#include "report/ReportStreamWriter.h"

#include "report/ReportBitmap.h"
#include "report/ReportStreamFormat.h"
#include "report/ReportTemplate.h"

#include <QHash>
#include <utility>

namespace {

// Only appends, low byte first, so the stream does not depend on the machine's byte order.
class Output {
public:
    QByteArray bytes;

    void byte(std::uint8_t value) { bytes.append(static_cast<char>(value)); }
    void boolean(bool value) { byte(value ? 1 : 0); }
    void word(std::uint16_t value)
    {
        byte(static_cast<std::uint8_t>(value));
        byte(static_cast<std::uint8_t>(value >> 8));
    }
    void int32(std::int32_t value)
    {
        // Shifted as unsigned so that negative numbers come out in two's complement: -1 is four FF
        // bytes, 100 is 64 00 00 00.
        const auto u = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            byte(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    void rect(const TReportRect& r)
    {
        int32(r.left);
        int32(r.top);
        int32(r.right);
        int32(r.bottom);
    }
    void text(const QByteArray& gbk)
    {
        // The count is taken from the limited text, not from the one passed in, so count and bytes
        // agree.
        const QByteArray limited = LimitReportText(gbk);
        int32(static_cast<std::int32_t>(limited.size()));
        bytes.append(limited);
    }
};

using Places = QHash<const TReportCell*, std::pair<int, int>>;

// The mirror of readCell plus the merge references; a change to the order here must be made there
// too. An option that is not set falls back to the cell's own text or format.
void writeCell(Output& out, const TReportCell& cell, const Places& places, const TReportWriteOptions& options)
{
    out.int32(cell.TextMargin);
    out.int32(cell.CellIndex);
    out.int32(cell.CellLeft);
    out.int32(cell.CellWidth);
    out.rect(cell.CellRect);
    out.rect(cell.TextRect);
    out.int32(cell.MinHeight);
    out.int32(cell.RequiredHeight);
    out.int32(cell.MergedTextHeight);
    out.boolean(cell.LeftLine);
    out.int32(cell.LeftLineWidth);
    out.boolean(cell.TopLine);
    out.int32(cell.TopLineWidth);
    out.boolean(cell.RightLine);
    out.int32(cell.RightLineWidth);
    out.boolean(cell.BottomLine);
    out.int32(cell.BottomLineWidth);
    out.int32(cell.Diagonal);
    out.int32(cell.TextColor);
    out.int32(cell.BackColor);
    out.int32(cell.HorzAlign);
    out.int32(cell.VertAlign);
    out.text(options.cellText ? options.cellText(cell) : cell.CellText);
    out.text(options.displayFormat ? options.displayFormat(cell) : cell.DisplayFormat);
    // A picture that is not a whole BMP file could not be read back: it is not written.
    const bool picture = cell.HasPicture && IsWholeBmp(cell.Picture);
    // The flag tells whether picture bytes follow, not what HasPicture says, so a cell whose
    // picture is left out reads back as one without a picture.
    out.boolean(picture);
    if (picture)
        out.bytes.append(cell.Picture);
    out.bytes.append(reinterpret_cast<const char*>(cell.LogFont.raw.data()), TLogFont::kSize);

    // No owner and an owner outside the written lines both end at constEnd, and both are written
    // as -1, -1.
    const auto owner = cell.OwnerCell ? places.constFind(cell.OwnerCell) : places.constEnd();
    out.int32(owner == places.constEnd() ? -1 : owner->first);
    out.int32(owner == places.constEnd() ? -1 : owner->second);
    // Collected first because the count precedes the places and must leave out unknown cells: of
    // three owned cells with one outside the lines, the count is 2 and two pairs follow.
    std::vector<std::pair<int, int>> owned;
    for (const TReportCell* c : cell.OwnedCells)
        if (const auto place = places.constFind(c); place != places.constEnd())
            owned.push_back(*place);
    out.int32(static_cast<std::int32_t>(owned.size()));
    for (const auto& [line, index] : owned) {
        out.int32(line);
        out.int32(index);
    }
}

}  // namespace

QByteArray WriteReportStream(const TReportPageSettings& settings, const std::vector<TReportLine*>& allLines,
                             const TReportWriteOptions& options)
{
    // A line without cells could not be read back; the layout never keeps one.
    std::vector<const TReportLine*> lines;
    for (const TReportLine* line : allLines)
        if (line->CellCount() > 0)
            lines.push_back(line);
    // Must be complete before the first cell is written, since a merge can refer to a later line.
    Places places;
    for (size_t l = 0; l < lines.size(); ++l)
        for (int c = 0; c < lines[l]->CellCount(); ++c)
            places.insert(lines[l]->Cell(c), {static_cast<int>(l), c});

    Output out;
    out.word(kTemplateVersion57);
    out.int32(100);
    out.int32(settings.PageWidth);
    out.int32(settings.PageHeight);
    out.int32(settings.LeftMargin);
    out.int32(settings.TopMargin);
    out.int32(settings.RightMargin);
    out.int32(settings.BottomMargin);
    out.int32(settings.LeftMarginMm);
    out.int32(settings.TopMarginMm);
    out.int32(settings.RightMarginMm);
    out.int32(settings.BottomMarginMm);
    out.boolean(settings.ReservedFlag);
    out.int32(settings.ReservedValue1);
    out.int32(settings.ReservedValue2);
    out.int32(static_cast<std::int32_t>(lines.size()));
    // The counts stand together ahead of the records so that the reader can make each cell before
    // it meets a reference.
    for (const TReportLine* line : lines)
        out.int32(line->CellCount());

    for (const TReportLine* line : lines) {
        out.int32(line->LineIndex);
        out.int32(line->RequiredHeight);
        out.int32(line->UserHeight);
        out.int32(line->LineTop);
        out.rect(line->LineRect);
        for (const auto& cell : line->Cells)
            writeCell(out, *cell, places, options);
    }

    out.int32(settings.PaperSize);
    out.int32(settings.PaperOrientation);
    out.int32(settings.PaperLength);
    out.int32(settings.PaperWidth);
    out.int32(settings.TailLineIndex);
    return out.bytes;
}

void SaveTemplateToStream(TReportTemplate& model, QByteArray& stream, qsizetype start)
{
    model.Zoom = 100;
    const QByteArray written = WriteReportStream(model, model.LineList());
    // A start outside the stream is moved to its nearest end. The stream grows when needed but is
    // not shortened: 300 bytes written at 900 make 1000 bytes into 1200, while of 2000 bytes the
    // last 800 stay.
    start = qBound<qsizetype>(0, start, stream.size());
    if (stream.size() < start + written.size())
        stream.resize(start + written.size());
    std::copy(written.begin(), written.end(), stream.begin() + start);
}
