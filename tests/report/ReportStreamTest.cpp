/*
 * Checks that template streams survive writing and reading, that older versions still load and
 * that damaged input is refused without touching the template. Good streams come from the
 * program's writer or from the separate encoder in the samples, so that a mistake shared by reader
 * and writer would still show. Damage is done by patching bytes at known offsets, by cutting the
 * stream, or by setting false links in a model before it is encoded. The last tests cover picture
 * lengths, picture conversion and template files.
 */
#include "FixedTextMeasure.h"
#include "ReportModelCompare.h"
#include "ReportSamples.h"
#include "report/ReportBitmap.h"
#include "report/ReportErrors.h"
#include "report/ReportPicture.h"
#include "report/ReportStreamFormat.h"
#include "report/ReportStreamReader.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplateFiles.h"
#include "support/ScriptedPresenter.h"
#include "support/TestDatabase.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QByteArray streamOf(const TReportTemplate& model) { return WriteReportStream(model, model.LineList()); }

// Overwrites four existing bytes, lowest first, and leaves the length alone. The value becomes
// unsigned before the shift, so -1 gives four bytes of FF.
void putInt32(QByteArray& bytes, qsizetype at, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

std::int32_t int32At(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t v = 0;
    // Goes from the highest byte down. The cast to unsigned char matters: a plain char of 0x96 may
    // be negative and would spoil the bits above it.
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(v);
}

class ReportStream : public ::testing::Test {
protected:
    // A member, so that it is in place before a test body measures its first text and goes only
    // after the body ends.
    ScopedFixedTextMeasure measure;
};

TEST_F(ReportStream, WrittenAndReadBackIsTheSameTemplateAndTheSameBytes)
{
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    const QByteArray written = streamOf(sample);

    TReportTemplate read;
    std::uint16_t version = 0;
    ASSERT_EQ(ReadReportTemplate(written, 0, read, true, &version), TReportReadStatus::Read);
    EXPECT_EQ(version, kTemplateVersion57);
    ExpectSameTemplate(sample, read);
    // Equal bytes also catch stored fields that the comparison of templates might pass over.
    EXPECT_EQ(streamOf(read), written);

    // The encoding field by field agrees with the writer.
    EXPECT_EQ(EncodeTemplateStream(sample, kTemplateVersion57), written);
    // The picture, the merge and the line break came through.
    EXPECT_TRUE(read.Line(1)->Cell(2)->HasPicture);
    // The owner must be a cell of the template just read: places in the stream have been turned
    // back into pointers.
    EXPECT_EQ(read.Line(2)->Cell(0)->OwnerCell, read.Line(1)->Cell(0));
    EXPECT_TRUE(read.Line(0)->Cell(0)->CellText.endsWith("\r\n\xC3\xF7\xCF\xB8"));
    EXPECT_EQ(read.Line(0)->Cell(1)->BackColor, static_cast<int>(0xFF00000F));
}

TEST_F(ReportStream, HeaderFieldsStandWhereTheFormatPutsThem)
{
    TReportTemplate model;
    model.AppendLine()->CreateLine(model.LeftMargin, 1, 100);
    model.UpdateLines();
    model.Line(0)->Cell(0)->SetCellText("");
    const QByteArray bytes = streamOf(model);
    // 59 header bytes, one cell count, a 32-byte line record, a 181-byte cell, a 20-byte trailer.
    ASSERT_EQ(bytes.size(), 59 + 4 + 32 + 181 + 20);
    // The version is the 16-bit number 0xAA57 with its low byte first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x57);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xAA);
    EXPECT_EQ(int32At(bytes, 2), 100);
    EXPECT_EQ(int32At(bytes, 14), model.LeftMargin);
    EXPECT_EQ(int32At(bytes, 18), model.TopMargin);
    EXPECT_EQ(int32At(bytes, 22), model.RightMargin);
    // From here four margins in millimetres: left, top, right, bottom. The ones before, from 14
    // on, are in pixels.
    EXPECT_EQ(int32At(bytes, 30), 20);
    EXPECT_EQ(int32At(bytes, 34), 20);
    EXPECT_EQ(int32At(bytes, 38), 10);
    EXPECT_EQ(int32At(bytes, 42), 15);
    EXPECT_EQ(bytes[46], 1);
    EXPECT_EQ(int32At(bytes, 47), 2000);
    EXPECT_EQ(int32At(bytes, 55), 1);
    EXPECT_EQ(int32At(bytes, 59), 1);
    // The cell starts at 59 + 4 + 32 = 95 and has 100 bytes before its text, which puts the count
    // at 195.
    EXPECT_EQ(int32At(bytes, 195), 0);  // an empty text is a count of 0 and no bytes
    EXPECT_EQ(int32At(bytes, 264), -1);  // no owner
    EXPECT_EQ(int32At(bytes, 272), 0);
}

TEST_F(ReportStream, OlderVersionsLoadAndAreWrittenAsTheNewest)
{
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    for (const std::uint16_t version : {kTemplateVersion55, kTemplateVersion56}) {
        SCOPED_TRACE(version);
        TReportTemplate read;
        ASSERT_EQ(ReadReportTemplate(EncodeTemplateStream(sample, version), 0, read), TReportReadStatus::Read);
        EXPECT_EQ(read.Line(1)->Cell(1)->DisplayFormat, version == kTemplateVersion55 ? "" : "0.00");
        EXPECT_EQ(read.Line(0)->Cell(1)->DisplayFormat, version == kTemplateVersion55 ? "" : "0,.00");
        EXPECT_FALSE(read.Line(1)->Cell(2)->HasPicture);
        EXPECT_TRUE(read.Line(1)->Cell(2)->Picture.isEmpty());

        // What the old version can't hold is taken out of a second sample, so the comparison shows
        // that everything else came through.
        TReportTemplate expected;
        BuildSampleTemplate(expected);
        expected.Line(1)->Cell(2)->HasPicture = false;
        expected.Line(1)->Cell(2)->Picture.clear();
        if (version == kTemplateVersion55)
            for (const auto& line : expected.Lines)
                for (const auto& cell : line->Cells)
                    cell->DisplayFormat.clear();
        ExpectSameTemplate(expected, read);
        const QByteArray rewritten = streamOf(read);
        EXPECT_EQ(static_cast<unsigned char>(rewritten[0]), 0x57);
        EXPECT_EQ(rewritten, streamOf(expected));
    }
}

TEST_F(ReportStream, ZoomIsReadAsOneHundredByTheDesignerAndKeptOtherwise)
{
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    QByteArray bytes = streamOf(sample);
    // Offset 2 is the zoom, right after the version.
    putInt32(bytes, 2, 150);
    TReportTemplate designer;
    ASSERT_TRUE(LoadTemplateFromStream(designer, bytes));
    EXPECT_EQ(designer.Zoom, 100);
    TReportTemplate kept;
    // The false is what differs from the designer's way of loading: the stored zoom stays at 150
    // and the lines get no owner.
    ASSERT_EQ(ReadReportTemplate(bytes, 0, kept, false), TReportReadStatus::Read);
    EXPECT_EQ(kept.Zoom, 150);
    // Lines read without a page keep their own left edges.
    EXPECT_EQ(kept.Line(0)->OwnerControl, nullptr);
    EXPECT_EQ(designer.Line(0)->OwnerControl, &designer);
}

TEST_F(ReportStream, StreamsAreReadAndWrittenFromAStartPosition)
{
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    // The 17 bytes in front must stay as they are, and the text appended behind must not disturb
    // the reader, which stops at the end of the template.
    QByteArray buffer(17, 'x');
    SaveTemplateToStream(sample, buffer, 17);
    buffer.append("trailing bytes after the template");
    TReportTemplate read;
    ASSERT_EQ(ReadReportTemplate(buffer, 17, read), TReportReadStatus::Read);
    ExpectSameTemplate(sample, read);
    EXPECT_TRUE(buffer.startsWith(QByteArray(17, 'x')));
}

TEST_F(ReportStream, MergeOwnersInLaterLinesAreFound)
{
    // An owner below the cells it owns: the reference points forward in the stream.
    TReportTemplate model;
    for (int i = 0; i < 3; ++i)
        model.AppendLine()->CreateLine(model.LeftMargin, 2, 200);
    TReportCell* owner = model.Line(2)->Cell(1);
    owner->AddOwnedCell(model.Line(0)->Cell(1));
    owner->AddOwnedCell(model.Line(1)->Cell(0));
    model.UpdateLines();
    TReportTemplate read;
    ASSERT_EQ(ReadReportTemplate(streamOf(model), 0, read), TReportReadStatus::Read);
    EXPECT_EQ(read.Line(0)->Cell(1)->OwnerCell, read.Line(2)->Cell(1));
    // The order of the owned cells is kept as well, since the vectors are compared element by
    // element.
    EXPECT_EQ(read.Line(2)->Cell(1)->OwnedCells,
              (std::vector<TReportCell*>{read.Line(0)->Cell(1), read.Line(1)->Cell(0)}));
}

TEST_F(ReportStream, WrongVersionIsRefusedAndTheTemplateStays)
{
    ScopedPresenter boxes;
    TReportTemplate shown;
    BuildSampleTemplate(shown);
    const QByteArray before = streamOf(shown);
    QByteArray bytes = before;
    // Only the low version byte changes, making 0xAA58; the rest is a good stream, so the refusal
    // comes from the version alone.
    bytes[0] = static_cast<char>(0x58);
    EXPECT_EQ(ReadReportTemplate(bytes, 0, shown), TReportReadStatus::WrongVersion);
    EXPECT_FALSE(LoadTemplateFromStream(shown, bytes));
    // One message for two refusals: ReadReportTemplate only returns its status, and
    // LoadTemplateFromStream tells the user.
    EXPECT_EQ(boxes->texts(), QStringList{"格式不正确"});
    EXPECT_EQ(streamOf(shown), before);
    // A single byte is too short for the 16-bit version and counts as a wrong version, not as
    // damage.
    EXPECT_EQ(ReadReportTemplate(QByteArray("\x57"), 0, shown), TReportReadStatus::WrongVersion);
}

TEST_F(ReportStream, EveryCutStreamIsRefusedAndTheTemplateStays)
{
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    const QByteArray whole = streamOf(sample);
    TReportTemplate shown;
    shown.AppendLine()->CreateLine(0, 2, 100);
    const QByteArray before = streamOf(shown);
    // Cuts of 0 and 1 byte fail on the version and longer ones elsewhere, so the test asks only
    // that none is read.
    for (qsizetype length = 0; length < whole.size(); ++length)
        ASSERT_NE(ReadReportTemplate(whole.left(length), 0, shown), TReportReadStatus::Read) << length;
    EXPECT_EQ(streamOf(shown), before);
}

// Offsets in the stream of one line of one cell with empty texts and no picture.
constexpr qsizetype kLineCount = 55, kCellCount = 59, kTextCount = 195, kHasPicture = 203, kOwner = 264, kOwned = 272;

QByteArray oneCellStream()
{
    TReportTemplate model;
    model.AppendLine()->CreateLine(0, 1, 100);
    model.UpdateLines();
    return streamOf(model);
}

TEST_F(ReportStream, DamagedCountsAndReferencesAreRefused)
{
    struct Case {
        const char* what;
        qsizetype at;
        std::int32_t value;
        qsizetype alsoAt = -1;  // a second patch, for the owner pair
        std::int32_t alsoValue = 0;
    };
    // Counts have to be checked before they are used for sizes: 0x40000000 counts of four bytes
    // are 2^32, which 32 bits can't hold. 3001 breaks the limit for texts, while 2000 is within it
    // and fails only because the bytes aren't there. The owner pairs 1, 0 and 0, 1 each miss the
    // one existing cell at 0, 0.
    const Case cases[] = {
        {"negative line count", kLineCount, -1},
        {"huge line count", kLineCount, 0x7FFFFFFF},
        {"more lines than bytes", kLineCount, 2},
        {"line without cells", kCellCount, 0},
        {"negative cell count", kCellCount, -5},
        {"huge cell count", kCellCount, 0x40000000},
        {"negative text count", kTextCount, -1},
        {"text over 3000 bytes", kTextCount, 3001},
        {"text longer than the stream", kTextCount, 2000},
        {"owner line beyond the lines", kOwner, 1, kOwner + 4, 0},
        {"owner cell beyond the cells", kOwner, 0, kOwner + 4, 1},
        {"owned count beyond the cells", kOwned, 2},
        {"negative owned count", kOwned, -1},
        {"huge owned count", kOwned, 0x7FFFFFFF},
    };
    const QByteArray good = oneCellStream();
    TReportTemplate check;
    // The unpatched stream must be good, or the refusals below would prove nothing.
    ASSERT_EQ(ReadReportTemplate(good, 0, check), TReportReadStatus::Read);
    for (const Case& c : cases) {
        QByteArray bytes = good;
        putInt32(bytes, c.at, c.value);
        if (c.alsoAt >= 0)
            putInt32(bytes, c.alsoAt, c.alsoValue);
        TReportTemplate model;
        EXPECT_EQ(ReadReportTemplate(bytes, 0, model), TReportReadStatus::Damaged) << c.what;
        // Nothing read before the damage was met may be left in the template.
        EXPECT_EQ(model.LineCount(), 0) << c.what;
    }

    // A picture flag with no BMP file after it.
    QByteArray picture = good;
    picture[kHasPicture] = 1;
    TReportTemplate model;
    EXPECT_EQ(ReadReportTemplate(picture, 0, model), TReportReadStatus::Damaged);
    // A text count of 3000 is allowed when the bytes are there.
    QByteArray longText = good;
    putInt32(longText, kTextCount, 3000);
    // The bytes go in right behind the count, at 199, and push the later fields back, so the
    // stream stays whole.
    longText.insert(kTextCount + 4, QByteArray(3000, 'a'));
    EXPECT_EQ(ReadReportTemplate(longText, 0, model), TReportReadStatus::Read);
    EXPECT_EQ(model.Line(0)->Cell(0)->CellText.size(), 3000);
}

TEST_F(ReportStream, MergesWhoseSidesDisagreeAreRefused)
{
    using Damage = void (*)(TReportCell* a, TReportCell* b, TReportCell* c);
    const std::pair<const char*, Damage> cases[] = {
        {"owner that does not list the cell", [](TReportCell* a, TReportCell* b, TReportCell*) { b->OwnerCell = a; }},
        {"listed cell that names no owner", [](TReportCell* a, TReportCell* b, TReportCell*) { a->OwnedCells = {b}; }},
        {"cell that owns itself",
         [](TReportCell* a, TReportCell*, TReportCell*) {
             a->OwnedCells = {a};
             a->OwnerCell = a;
         }},
        {"owned cell that owns cells",
         [](TReportCell* a, TReportCell* b, TReportCell* c) {
             a->AddOwnedCell(b);
             b->OwnedCells = {c};
             c->OwnerCell = b;
         }},
        {"cell owned twice",
         [](TReportCell* a, TReportCell* b, TReportCell*) {
             a->AddOwnedCell(b);
             a->OwnedCells.push_back(b);
         }},
        {"two owners of one cell",
         [](TReportCell* a, TReportCell* b, TReportCell* c) {
             a->AddOwnedCell(b);
             c->OwnedCells = {b};
         }},
    };
    for (const auto& [what, damage] : cases) {
        TReportTemplate model;
        for (int i = 0; i < 3; ++i)
            model.AppendLine()->CreateLine(0, 1, 100);
        damage(model.Line(0)->Cell(0), model.Line(1)->Cell(0), model.Line(2)->Cell(0));
        // The separate encoder writes the links just as they stand, false ones included.
        const QByteArray bytes = EncodeTemplateStream(model, kTemplateVersion57);
        for (const auto& line : model.Lines) {
            // The bytes are taken by now, so the false links are undone before the model is
            // destroyed.
            line->Cell(0)->OwnedCells.clear();
            line->Cell(0)->OwnerCell = nullptr;
        }
        TReportTemplate read;
        EXPECT_EQ(ReadReportTemplate(bytes, 0, read), TReportReadStatus::Damaged) << what;
    }
}

TEST_F(ReportStream, BmpLengthsAreWorkedOutFromTheHeaders)
{
    const SampleBmpKind kinds[] = {SampleBmpKind::Palette8, SampleBmpKind::Rgb24, SampleBmpKind::BitFields16,
                                   SampleBmpKind::Rgb32TopDown, SampleBmpKind::Core24, SampleBmpKind::SizedRgb24};
    for (const SampleBmpKind kind : kinds) {
        const QByteArray bmp = SampleBmp(kind, 5, 3);
        // For Rgb24 at 5 by 3 a row takes 16 bytes, so the length is 14 + 40 + 48 = 102. Bytes
        // behind the picture don't count, and one byte too few gives -1.
        EXPECT_EQ(BmpFileLength(bmp.constData(), bmp.size() + 0), bmp.size()) << int(kind);
        QByteArray more = bmp + "tail";
        EXPECT_EQ(BmpFileLength(more.constData(), more.size()), bmp.size()) << int(kind);
        EXPECT_EQ(BmpFileLength(bmp.constData(), bmp.size() - 1), -1) << int(kind);
        // They are pictures that Qt draws.
        EXPECT_FALSE(QImage::fromData(bmp, "BMP").isNull()) << int(kind);
    }
    QByteArray bad = SampleBmp(SampleBmpKind::Rgb24, 2, 2);
    // Offsets in the file: 18 is the width, 28 the bits per pixel, 30 the compression. The high
    // bytes there are 0, so patching the low one sets the field.
    bad[28] = 7;  // no such depth
    EXPECT_EQ(BmpFileLength(bad.constData(), bad.size()), -1);
    bad = SampleBmp(SampleBmpKind::Rgb24, 2, 2);
    bad[0] = 'P';
    EXPECT_EQ(BmpFileLength(bad.constData(), bad.size()), -1);
    bad = SampleBmp(SampleBmpKind::Rgb24, 2, 2);
    bad[30] = 1;  // run-length compressed without a size
    EXPECT_EQ(BmpFileLength(bad.constData(), bad.size()), -1);
    bad = SampleBmp(SampleBmpKind::Rgb24, 2, 2);
    // At 24 bits a pixel this width makes a row of over 51 billion bits, so the sum must not be
    // done in 32 bits.
    putInt32(bad, 18, 0x7FFFFFFF);  // rows far beyond the bytes
    EXPECT_EQ(BmpFileLength(bad.constData(), bad.size()), -1);
}

TEST_F(ReportStream, PicturesOfEveryKindAreReadWithTheirOwnLength)
{
    for (const auto& [name, bytes] : SampleStreams()) {
        TReportTemplate read;
        std::uint16_t version = 0;
        ASSERT_EQ(ReadReportTemplate(bytes, 0, read, true, &version), TReportReadStatus::Read) << name.toStdString();
        // Older versions are written back as the newest, so only a version 57 stream can return
        // byte for byte.
        if (version == kTemplateVersion57) {
            EXPECT_EQ(streamOf(read), bytes) << name.toStdString();
        }
    }
}

TEST_F(ReportStream, DataPicturesBecomeBmpFiles)
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30));
    QByteArray png;
    QBuffer buffer(&png);
    // The buffer has to be open for writing before the image is saved into it; the bytes land in
    // png.
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    const QByteArray bmp = BmpFromPicture(png);
    ASSERT_TRUE(IsWholeBmp(bmp));
    EXPECT_EQ(QImage::fromData(bmp, "BMP").pixelColor(1, 1), QColor(10, 20, 30));
    const QByteArray stored = SampleBmp(SampleBmpKind::Palette8, 2, 2);
    // A picture that is already a BMP is kept as it is and only loses the bytes behind its end.
    EXPECT_EQ(BmpFromPicture(stored + "junk"), stored);
    EXPECT_TRUE(BmpFromPicture("not a picture").isEmpty());
}

TEST_F(ReportStream, TemplateFilesAreWrittenAndReadWhole)
{
    // The folder is made here because saving doesn't create one, as the last throw below shows.
    const QString folder = TestScratchFolder() + "/report-files";
    QDir().mkpath(folder);
    const QString file = folder + "/收费.Rep";
    TReportTemplate sample;
    BuildSampleTemplate(sample);
    SaveTemplateToFile(sample, file);
    TReportTemplate read;
    ASSERT_TRUE(LoadTemplateFromFile(read, file));
    ExpectSameTemplate(sample, read);
    EXPECT_THROW(LoadTemplateFromFile(read, folder + "/missing.Rep"), EReportError);
    EXPECT_THROW(SaveTemplateToFile(sample, folder + "/no/such/folder/x.Rep"), EReportError);
    // The failed load above must have left the template as it was.
    ExpectSameTemplate(sample, read);
}

}  // namespace
