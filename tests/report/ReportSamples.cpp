/*
 * Builds report templates, BMP files and template streams with known contents for tests to read
 * back. The Bytes helper collects little-endian fields; SampleBmp uses it for picture files and
 * EncodeTemplateStream for whole templates. BuildSampleTemplate fills a model that SampleStreams
 * then turns into one stream per version, the newest through the program's writer and the older
 * two through the encoder here. The encoder's order of fields is the format itself, so moving one
 * write shifts everything after it.
 */
#include "ReportSamples.h"

#include "report/ReportStreamFormat.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplate.h"

#include <QHash>

namespace {

struct Bytes {
    QByteArray data;
    void u8(int v) { data.append(static_cast<char>(v & 0xFF)); }
    void u16(int v)
    {
        u8(v);
        u8(v >> 8);
    }
    // Takes 64 bits so that sizes can be passed without a cast, but writes the low 32 only, lowest
    // byte first. Negative values come out in two's complement: -1 is four bytes of FF.
    void i32(std::int64_t v)
    {
        for (int i = 0; i < 4; ++i)
            u8(static_cast<int>(v >> (8 * i)));
    }
    void rect(const TReportRect& r)
    {
        i32(r.left);
        i32(r.top);
        i32(r.right);
        i32(r.bottom);
    }
    // The count goes before the bytes and no terminator follows, so an empty text is four zero
    // bytes.
    void text(const QByteArray& t)
    {
        i32(t.size());
        data.append(t);
    }
};

}  // namespace

QByteArray SampleBmp(SampleBmpKind kind, int width, int height)
{
    const bool core = kind == SampleBmpKind::Core24;
    const int bits = kind == SampleBmpKind::Palette8      ? 8
                     : kind == SampleBmpKind::BitFields16 ? 16
                     : kind == SampleBmpKind::Rgb32TopDown ? 32
                                                            : 24;
    const int headerSize = core ? 12 : 40;
    const int masks = kind == SampleBmpKind::BitFields16 ? 12 : 0;
    const int table = bits == 8 ? 256 * 4 : 0;
    // BMP rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31)
    // / 32 = 3 words, 12 bytes.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    const int image = rowBytes * height;
    Bytes b;
    b.u8('B');
    b.u8('M');
    // For a 3 by 2 Rgb24 picture this is 14 + 40 + 0 + 0 + 24 = 78 bytes. The offset of the
    // pixels, two fields on, is the same sum without the image.
    b.i32(14 + headerSize + masks + table + image);
    b.i32(0);
    b.i32(14 + headerSize + masks + table);
    b.i32(headerSize);
    if (core) {
        // The 12-byte core header holds width and height in 16 bits, the 40-byte one in 32.
        b.u16(width);
        b.u16(height);
        b.u16(1);
        b.u16(bits);
    } else {
        b.i32(width);
        // A negative height marks rows stored from the top down; their number is its absolute
        // value.
        b.i32(kind == SampleBmpKind::Rgb32TopDown ? -height : height);
        b.u16(1);
        b.u16(bits);
        // Compression 3 says that three colour masks follow the header, so it must go together
        // with the masks written below.
        b.i32(masks ? 3 : 0);
        // An uncompressed picture may give 0 as its image size. Only SizedRgb24 states it; for the
        // other kinds a reader has to work it out from width, height and depth.
        b.i32(kind == SampleBmpKind::SizedRgb24 ? image : 0);
        b.i32(3780);
        b.i32(3780);
        b.i32(0);
        b.i32(0);
    }
    if (masks) {
        b.i32(0xF800);
        b.i32(0x07E0);
        b.i32(0x001F);
    }
    for (int i = 0; i < table / 4; ++i) {
        b.u8(i);
        b.u8(255 - i);
        b.u8(i / 2);
        b.u8(0);
    }
    for (int i = 0; i < image; ++i)
        b.u8(i * 37 + 11);
    return b.data;
}

void BuildSampleTemplate(TReportTemplate& model)
{
    model.SetMargin(15, 12, 10, 8);
    model.SetPageSize(700, 990);
    // A fresh template has the flag set and 2000 as the first value, so the differing ones here
    // show up a reader that skips these fields.
    model.ReservedFlag = false;
    model.ReservedValue1 = 1999;
    model.ReservedValue2 = 7;
    model.PaperSize = 256;
    model.PaperOrientation = 2;
    model.PaperLength = 2970;
    model.PaperWidth = 2100;

    TReportLine* heading = model.AppendLine();
    heading->CreateLine(model.LeftMargin, 2, 400);
    TReportCell* title = heading->Cell(0);
    // Cell texts are GBK bytes, hence the escapes. A hex escape swallows every hex digit after it,
    // so a text going on with 0-9 or A-F needs the literal split.
    title->CellText = QByteArray("\xCE\xEF\xD2\xB5\xCA\xD5\xB7\xD1\r\n\xC3\xF7\xCF\xB8");  // 物业收费 CR LF 明细
    title->HorzAlign = 1;
    TLogFont font = TLogFont::Default();
    font.SetHeight(-20);
    font.SetWeight(700);
    font.SetItalic(true);
    font.SetFaceName(QStringLiteral("黑体"));
    title->LogFont = font;
    TReportCell* money = heading->Cell(1);
    money->CellText = "{\xBD\xF0\xB6\xEE}";  // {金额}
    money->DisplayFormat = "0,.00";
    // The value is above the largest int, so the cast makes it negative; the stream must keep all
    // 32 bits.
    money->BackColor = static_cast<int>(0xFF00000F);
    money->TextColor = 0x0000FF;
    money->Diagonal = 0x101;

    TReportLine* body = model.AppendLine();
    body->CreateLine(model.LeftMargin, 3, 450);
    body->Cell(0)->CellText = "\xBA\xCF\xB2\xA2";  // 合并
    body->Cell(1)->CellText = "[\xCA\xFD\xC1\xBF]";  // [数量]
    body->Cell(1)->DisplayFormat = "0.00";
    body->Cell(2)->HasPicture = true;
    body->Cell(2)->Picture = SampleBmp(SampleBmpKind::Rgb24, 3, 2);
    body->Cell(2)->TextMargin = 2;

    TReportLine* tail = model.AppendLine();
    tail->CreateLine(model.LeftMargin, 3, 450);
    tail->UserHeight = 40;
    tail->Cell(1)->CellText = "`SUM(2)";
    TReportCell* company = tail->Cell(2);
    company->CellText = "<\xB5\xA5\xCE\xBB\xC3\xFB\xB3\xC6>";  // <单位名称>
    company->LeftLine = false;
    company->RightLineWidth = 2;
    company->BottomLineWidth = 2;
    company->VertAlign = 2;
    company->MinHeight = 30;

    // The merge links cells of two lines, so both must exist first. Heights are worked out after
    // it, once the texts, fonts and merge are in place.
    body->Cell(0)->AddOwnedCell(tail->Cell(0));
    for (const auto& line : model.Lines)
        for (const auto& cell : line->Cells)
            cell->CalcMinHeight();
    model.UpdateLines();
    model.UpdateLines();
}

QByteArray EncodeTemplateStream(const TReportTemplate& model, std::uint16_t version)
{
    // Pointers can't be stored, so merges are written as line and cell numbers. All places are
    // gathered beforehand because an owner may stand in a later line than its cells.
    QHash<const TReportCell*, std::pair<int, int>> places;
    for (int l = 0; l < model.LineCount(); ++l)
        for (int c = 0; c < model.Line(l)->CellCount(); ++c)
            places.insert(model.Line(l)->Cell(c), {l, c});

    Bytes b;
    b.u16(version);
    for (const int v : {model.Zoom, model.PageWidth, model.PageHeight, model.LeftMargin, model.TopMargin,
                        model.RightMargin, model.BottomMargin, model.LeftMarginMm, model.TopMarginMm,
                        model.RightMarginMm, model.BottomMarginMm})
        b.i32(v);
    b.u8(model.ReservedFlag ? 1 : 0);
    b.i32(model.ReservedValue1);
    b.i32(model.ReservedValue2);
    b.i32(model.LineCount());
    // The cell counts of all lines come before the first line record, so a reader can create every
    // cell before it meets a reference to one.
    for (const auto& line : model.Lines)
        b.i32(line->CellCount());
    for (const auto& line : model.Lines) {
        for (const int v : {line->LineIndex, line->RequiredHeight, line->UserHeight, line->LineTop})
            b.i32(v);
        b.rect(line->LineRect);
        for (const auto& cell : line->Cells) {
            for (const int v : {cell->TextMargin, cell->CellIndex, cell->CellLeft, cell->CellWidth})
                b.i32(v);
            b.rect(cell->CellRect);
            b.rect(cell->TextRect);
            for (const int v : {cell->MinHeight, cell->RequiredHeight, cell->MergedTextHeight})
                b.i32(v);
            const std::pair<bool, int> borders[] = {{cell->LeftLine, cell->LeftLineWidth},
                                                    {cell->TopLine, cell->TopLineWidth},
                                                    {cell->RightLine, cell->RightLineWidth},
                                                    {cell->BottomLine, cell->BottomLineWidth}};
            for (const auto& [shown, width] : borders) {
                b.u8(shown ? 1 : 0);
                b.i32(width);
            }
            for (const int v : {cell->Diagonal, cell->TextColor, cell->BackColor, cell->HorzAlign, cell->VertAlign})
                b.i32(v);
            b.text(cell->CellText);
            // Version 55 has no display format and only version 57 has the picture flag; in the
            // others the field is absent, not empty.
            if (version != kTemplateVersion55)
                b.text(cell->DisplayFormat);
            if (version == kTemplateVersion57) {
                b.u8(cell->HasPicture ? 1 : 0);
                // No length is written before the picture: a reader has to get it from the BMP
                // headers to find the font that follows.
                if (cell->HasPicture)
                    b.data.append(cell->Picture);
            }
            b.data.append(reinterpret_cast<const char*>(cell->LogFont.raw.data()), TLogFont::kSize);
            // The pair -1, -1 means no owner, since 0, 0 is a real place, the first cell of the
            // first line.
            const auto owner = cell->OwnerCell ? places.value(cell->OwnerCell) : std::pair<int, int>(-1, -1);
            b.i32(owner.first);
            b.i32(owner.second);
            b.i32(static_cast<std::int64_t>(cell->OwnedCells.size()));
            for (const TReportCell* owned : cell->OwnedCells) {
                b.i32(places.value(owned).first);
                b.i32(places.value(owned).second);
            }
        }
    }
    for (const int v : {model.PaperSize, model.PaperOrientation, model.PaperLength, model.PaperWidth, model.TailLineIndex})
        b.i32(v);
    return b.data;
}

std::vector<std::pair<QString, QByteArray>> SampleStreams()
{
    std::vector<std::pair<QString, QByteArray>> streams;
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    streams.emplace_back("sample-aa57", WriteReportStream(sample, sample.LineList()));
    streams.emplace_back("sample-aa56", EncodeTemplateStream(sample, kTemplateVersion56));
    streams.emplace_back("sample-aa55", EncodeTemplateStream(sample, kTemplateVersion55));

    TReportTemplate single;
    single.AppendLine()->CreateLine(single.LeftMargin, 1, 100);
    single.UpdateLines();
    streams.emplace_back("single-cell", WriteReportStream(single, single.LineList()));

    // Rgb24 is left out as the sample template already carries one. The number in the name is the
    // enum's value, so reordering the enum renames the streams.
    const SampleBmpKind kinds[] = {SampleBmpKind::Palette8, SampleBmpKind::BitFields16, SampleBmpKind::Rgb32TopDown,
                                   SampleBmpKind::Core24, SampleBmpKind::SizedRgb24};
    for (const SampleBmpKind kind : kinds) {
        single.Line(0)->Cell(0)->HasPicture = true;
        // The same cell is used again each time; the earlier streams are finished bytes and don't
        // change with it.
        single.Line(0)->Cell(0)->Picture = SampleBmp(kind, 2, 2);
        streams.emplace_back(QStringLiteral("picture-%1").arg(static_cast<int>(kind)),
                             WriteReportStream(single, single.LineList()));
    }
    return streams;
}
