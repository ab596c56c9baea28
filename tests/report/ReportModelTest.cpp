/*
 * Checks the template model by itself, without a data set: defaults, unit conversion, cell
 * heights, line layout, merged cells, copied lines, page size and colours. A change to a cell's
 * text or borders works out the height it needs, and UpdateLines then turns heights and widths
 * into positions. Tests that expect exact pixels create ScopedFixedTextMeasure before any cell,
 * because heights come from the measure in force when they are calculated. With it a line of text
 * is 16 pixels high, and 2 pixels plus two borders of 1 bring a cell to 20.
 */
#include "FixedTextMeasure.h"
#include "report/ReportColor.h"
#include "report/ReportTemplate.h"
#include "report/ReportTextMeasure.h"

#include <gtest/gtest.h>

namespace {

// One line of one cell, laid out in a fresh template.
struct OneCell {
    TReportTemplate model;
    TReportCell* cell;
    // The cell pointer leads into the model beside it and is good only while that line exists.
    OneCell(int width = 200)
    {
        model.AppendLine()->CreateLine(model.LeftMargin, 1, width);
        cell = model.Line(0)->Cell(0);
    }
};

TEST(ReportModel, NewTemplateHasTheDefaultPageMarginsAndFont)
{
    // For 20 mm the formula gives 76.8 + 0.5, cut to 77; for 10 mm 38.9, cut to 38; for 15 mm
    // 58.1, cut to 58. SetMargin uses other factors, so the same millimetres give other pixels
    // there.
    TReportTemplate model;
    EXPECT_EQ(model.PageWidth, 758);
    EXPECT_EQ(model.PageHeight, 1037);
    int left, top, right, bottom;
    model.GetMargin(left, top, right, bottom);
    EXPECT_EQ(std::make_tuple(left, top, right, bottom), std::make_tuple(20, 20, 10, 15));
    // Trunc(mm × 96 / 25 + 0.5).
    EXPECT_EQ(std::make_tuple(model.LeftMargin, model.TopMargin, model.RightMargin, model.BottomMargin),
              std::make_tuple(77, 77, 38, 58));
    EXPECT_TRUE(model.ReservedFlag);
    EXPECT_EQ(model.ReservedValue1, 2000);
    EXPECT_EQ(model.ReservedValue2, 1);

    const TLogFont font = TLogFont::Default();
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(font.Weight(), 0);
    EXPECT_EQ(font.CharSet(), 1);
    EXPECT_EQ(font.FaceName(), "宋体");
    EXPECT_FALSE(font.Italic() || font.Underline() || font.StrikeOut());
}

TEST(ReportModel, FaceNamesAreCutToWholeCharacters)
{
    // A LOGFONT face name has 32 bytes including its closing zero. Fifteen two-byte characters
    // take 30 of them; a sixteenth would need 32 and leave no room for the zero, so it is dropped
    // whole.
    TLogFont font;
    font.SetFaceName(QString(20, QChar(u'体')));  // 40 GBK bytes
    EXPECT_EQ(font.FaceName(), QString(15, QChar(u'体')));
    font.SetFaceName("Arial");
    EXPECT_EQ(font.FaceName(), "Arial");
}

TEST(ReportModel, SetMarginConvertsMillimetresAndIgnoresTheSameValues)
{
    TReportTemplate model;
    // Equal millimetres return false and leave the pixels of the defaults, 77 and not 72. Once one
    // value differs all four are converted anew: 20 mm across is 72.19, down 69.83, 10 mm across
    // 36.10 and 16 mm down 55.87.
    EXPECT_FALSE(model.SetMargin(20, 20, 10, 15));
    EXPECT_EQ(model.LeftMargin, 77);
    ASSERT_TRUE(model.SetMargin(20, 20, 10, 15 + 1));
    // Round(mm × 3.6095238) across, Round(mm × 3.49158249158) down, halves to even.
    EXPECT_EQ(std::make_tuple(model.LeftMargin, model.TopMargin, model.RightMargin, model.BottomMargin),
              std::make_tuple(72, 70, 36, 56));
}

TEST(ReportModel, WidthsBelowTenAreStoredAsTen)
{
    ScopedFixedTextMeasure measure;
    OneCell one;
    for (const auto& [given, stored] : {std::pair{10, 10}, {5, 10}, {-3, 10}, {11, 11}, {300, 300}}) {
        one.cell->SetCellWidth(given);
        EXPECT_EQ(one.cell->CellWidth, stored) << given;
    }
}

TEST(ReportModel, CreateLineSharesTheWidth)
{
    TReportLine line;
    line.CreateLine(50, 3, 100);
    ASSERT_EQ(line.CellCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(line.Cell(i)->CellIndex, i);
        EXPECT_EQ(line.Cell(i)->CellLeft, 50 + 33 * i);
        EXPECT_EQ(line.Cell(i)->CellWidth, 33);
        EXPECT_EQ(line.Cell(i)->OwnerLine, &line);
    }
    TReportLine narrow;
    narrow.CreateLine(0, 4, 20);
    EXPECT_EQ(narrow.Cell(3)->CellWidth, 10);
}

TEST(ReportModel, EmptyCellIsOneLineOfTheFontHigh)
{
    // The screen's own measure, in the default font.
    OneCell one;
    one.cell->CalcMinHeight();
    const int line = TQtTextMeasure().LetterHeight(one.cell->LogFont);
    ASSERT_GT(line, 0);
    EXPECT_EQ(one.cell->RequiredHeight, line + 2 + 1 + 1);
    // No CalcMinHeight follows: the setter itself must bring RequiredHeight up to date.
    one.cell->SetTopLineWidth(3);
    EXPECT_EQ(one.cell->RequiredHeight, line + 2 + 3 + 1);
}

TEST(ReportModel, FinalLineBreakAddsOneLine)
{
    for (const bool fixed : {false, true}) {
        SCOPED_TRACE(fixed ? "fixed measure" : "screen measure");
        // Made anew in each round and declared before the cell, so the cell is built under the
        // measure it is tested with. ReportTextMeasure() returns the measure in force, which lets
        // one equation serve both rounds.
        std::optional<ScopedFixedTextMeasure> measure;
        if (fixed)
            measure.emplace();
        OneCell one(300);
        one.cell->SetCellText("收费");
        const int plain = one.cell->RequiredHeight;
        one.cell->SetCellText("收费\r\n");
        const int broken = one.cell->RequiredHeight;
        EXPECT_EQ(broken - plain, ReportTextMeasure().LetterHeight(one.cell->LogFont));
        // The break alone already paid for the second line, so text after it adds no height.
        one.cell->SetCellText("收费\r\n明细");
        EXPECT_EQ(one.cell->RequiredHeight, broken);
    }
}

TEST(ReportModel, LongTextWrapsIntoMoreLines)
{
    ScopedFixedTextMeasure measure;
    OneCell one(90);  // 80 pixels inside the insets: ten bytes a line
    // 25 letters fill lines of 10, 10 and 5. Exactly ten still fit on one line.
    one.cell->SetCellText(QString(25, QChar(u'a')));
    EXPECT_EQ(one.cell->RequiredHeight, 3 * 16 + 4);
    one.cell->SetCellText(QString(10, QChar(u'a')));
    EXPECT_EQ(one.cell->RequiredHeight, 16 + 4);
}

TEST(ReportModel, NarrowCellKeepsTheBaseHeight)
{
    ScopedFixedTextMeasure measure;
    // Insets of 5 on each side leave no width for text. The height is then that of one line, 16 +
    // 2, plus the borders of 1 and 2, whatever the text holds.
    OneCell one(10);
    one.cell->SetBottomLineWidth(2);
    one.cell->SetCellText("很长很长很长很长的文字\r\n第二行");
    EXPECT_EQ(one.cell->RequiredHeight, 1 + 18 + 2);
}

TEST(ReportModel, CellWithoutLineHasNoTopHeightOrRequiredHeight)
{
    TReportCell cell;
    // RequiredHeight is set to show that RequiredCellHeight() answers 0 for lack of a line and not
    // for lack of a stored value.
    cell.RequiredHeight = 30;
    EXPECT_EQ(cell.CellTop(), 0);
    EXPECT_EQ(cell.CellHeight(), 0);
    EXPECT_EQ(cell.RequiredCellHeight(), 0);
}

TEST(ReportModel, TextsAreCutToThreeThousandBytes)
{
    ScopedFixedTextMeasure measure;
    OneCell one;
    // The text is 1 + 2 × 1600 = 3201 bytes in GBK. 1499 characters end at byte 2999, and one more
    // would end at 3001. CellText counts bytes, while Text() gives characters.
    one.cell->SetCellText("a" + QString(1600, QChar(u'汉')));
    EXPECT_EQ(one.cell->CellText.size(), 2999);  // the next character would not fit whole
    EXPECT_EQ(one.cell->Text(), "a" + QString(1499, QChar(u'汉')));
}

TEST(ReportModel, LayoutPlacesCellsAndLinesEdgeToEdge)
{
    ScopedFixedTextMeasure measure;
    TReportTemplate model;
    model.AppendLine()->CreateLine(0, 3, 300);
    model.AppendLine()->CreateLine(0, 2, 300);
    model.Line(0)->Cell(1)->CellWidth = 150;
    model.Line(1)->UserHeight = 50;
    // Heights come before placing, because each line's top is the sum of the heights above it.
    for (const auto& line : model.Lines)
        for (const auto& cell : line->Cells)
            cell->CalcMinHeight();
    model.UpdateLines();

    const TReportLine& first = *model.Line(0);
    EXPECT_EQ(first.Cell(0)->CellLeft, model.LeftMargin);
    EXPECT_EQ(first.Cell(1)->CellLeft, model.LeftMargin + 100);
    EXPECT_EQ(first.Cell(2)->CellLeft, model.LeftMargin + 250);
    EXPECT_EQ(first.LineTop, model.TopMargin);
    EXPECT_EQ(first.LineHeight(), 20);
    EXPECT_EQ(first.LineRect, (TReportRect{model.LeftMargin, model.TopMargin, model.LeftMargin + 350, model.TopMargin + 20}));
    const TReportLine& second = *model.Line(1);
    EXPECT_EQ(second.LineIndex, 1);
    EXPECT_EQ(second.LineTop, model.TopMargin + 20);
    EXPECT_EQ(second.LineHeight(), 50);

    // A centred text stands in the middle of the taller line; the text rectangle keeps the insets.
    const TReportCell& cell = *second.Cell(1);
    EXPECT_EQ(cell.CellRect, (TReportRect{model.LeftMargin + 150, second.LineTop, model.LeftMargin + 300, second.LineTop + 50}));
    EXPECT_EQ(cell.TextRect.left, cell.CellRect.left + 5 + 1);
    EXPECT_EQ(cell.TextRect.right, cell.CellRect.right - 5 - 1);
    EXPECT_EQ(cell.TextRect.top, second.LineTop + 1 + 1 + 15);  // Trunc((50 - 20) / 2 + 0.5)
    // What remains is the 16 pixels of one line of text; the added height of the line goes around
    // the text, not into its rectangle.
    EXPECT_EQ(cell.TextRect.bottom - cell.TextRect.top, 20 - 2 - 1 - 1);
}

TEST(ReportModel, VerticalAlignmentMovesTheTextRectangle)
{
    ScopedFixedTextMeasure measure;
    // The line is 49 high and the cell needs 20, so 29 pixels are spare. Centring shifts by
    // Trunc(29 / 2 + 0.5) = 15 and bottom alignment by all 29. An unknown value such as 7 acts
    // like top.
    for (const auto& [align, shift] : {std::pair{0, 0}, {1, 15}, {2, 29}, {7, 0}}) {
        OneCell one;
        one.model.Line(0)->UserHeight = 49;
        one.cell->VertAlign = align;
        one.cell->CalcMinHeight();
        one.model.UpdateLines();
        EXPECT_EQ(one.cell->TextRect.top, one.cell->CellRect.top + 2 + shift) << align;
    }
}

// Three lines of two cells; the first cell of line 0 owns the first cells of lines 1 and 2.
struct MergedColumn {
    TReportTemplate model;
    TReportCell* owner;
    // Heights are calculated here, so a test must put its text measure in place before it builds
    // this struct.
    MergedColumn()
    {
        for (int i = 0; i < 3; ++i)
            model.AppendLine()->CreateLine(0, 2, 200);
        owner = model.Line(0)->Cell(0);
        // Set before the merge, because AddOwnedCell moves the text of the owned cell to the end
        // of the owner's text.
        model.Line(1)->Cell(0)->SetCellText("乙");
        owner->SetCellText("甲");
        owner->AddOwnedCell(model.Line(1)->Cell(0));
        owner->AddOwnedCell(model.Line(2)->Cell(0));
        for (const auto& line : model.Lines)
            for (const auto& cell : line->Cells)
                cell->CalcMinHeight();
        model.UpdateLines();
    }
};

TEST(ReportModel, MergingJoinsTextsAndLinksBothWays)
{
    ScopedFixedTextMeasure measure;
    MergedColumn merged;
    EXPECT_EQ(merged.owner->Text(), "甲乙");
    EXPECT_TRUE(merged.model.Line(1)->Cell(0)->CellText.isEmpty());
    EXPECT_EQ(merged.owner->OwnedCellCount(), 2);
    EXPECT_EQ(merged.model.Line(2)->Cell(0)->OwnerCell, merged.owner);
    // The owner covers the three lines; its text is centred in them.
    EXPECT_EQ(merged.owner->CellRect.bottom - merged.owner->CellRect.top, 60);

    // A cell that owns cells and becomes owned hands them to its new owner.
    TReportTemplate other;
    other.AppendLine()->CreateLine(0, 3, 300);
    TReportCell* a = other.Line(0)->Cell(0);
    TReportCell* b = other.Line(0)->Cell(1);
    TReportCell* c = other.Line(0)->Cell(2);
    // The order matters: b must own c before a takes b, so that c has to change owner. The list of
    // a then holds b first and c behind it.
    b->AddOwnedCell(c);
    a->AddOwnedCell(b);
    EXPECT_EQ(a->OwnedCells, (std::vector<TReportCell*>{b, c}));
    EXPECT_EQ(c->OwnerCell, a);
    EXPECT_FALSE(b->IsOwner());
    // A cell already owned, the owner itself and null are each ignored, so the list stays at two.
    a->AddOwnedCell(b);
    a->AddOwnedCell(a);
    a->AddOwnedCell(nullptr);
    EXPECT_EQ(a->OwnedCellCount(), 2);

    a->RemoveOwnedCell(c);
    EXPECT_EQ(c->OwnerCell, nullptr);
    a->ClearOwnedCells();
    EXPECT_EQ(b->OwnerCell, nullptr);
    EXPECT_EQ(a->OwnedCellCount(), 0);
}

TEST(ReportModel, MergedTextTooTallForItsLinesMakesOnlyTheLowestLineTaller)
{
    ScopedFixedTextMeasure measure;
    MergedColumn merged;
    // Eight lines of text (90 bytes in 90 pixels): 8 × 16 + 4 = 132 pixels over lines that give 60.
    merged.owner->SetCellText(QString(90, QChar(u'a')));
    // The first two lines keep their 20 pixels, so the last must give 132 - 40 = 92. The text then
    // fills the merged cell and has no spare height to be centred in.
    merged.model.UpdateLines();
    EXPECT_EQ(merged.owner->MergedTextHeight, 132);
    EXPECT_EQ(merged.model.Line(0)->LineHeight(), 20);
    EXPECT_EQ(merged.model.Line(1)->LineHeight(), 20);
    EXPECT_EQ(merged.model.Line(2)->LineHeight(), 92);
    EXPECT_EQ(merged.owner->CellRect.bottom - merged.owner->CellRect.top, 132);
    EXPECT_EQ(merged.owner->TextRect.top, merged.owner->CellRect.top + 2);
    EXPECT_EQ(merged.owner->TextRect.right, merged.owner->CellRect.right - 5);

    // Lines never laid out (all at the top 0) grow their last line too.
    MergedColumn fresh;
    for (const auto& line : fresh.model.Lines)
        line->LineTop = 0;
    fresh.owner->SetCellText(QString(90, QChar(u'a')));
    for (const auto& line : fresh.model.Lines)
        line->UpdateLineHeight();
    EXPECT_EQ(fresh.model.Line(1)->LineHeight(), 20);
    EXPECT_EQ(fresh.model.Line(2)->LineHeight(), 92);
}

TEST(ReportModel, CopiedLinesOfOwnedCellsExtendTheMerge)
{
    ScopedFixedTextMeasure measure;
    MergedColumn merged;
    TReportLine* source = merged.model.Line(2);
    source->Cell(1)->SetCellText("不复制");
    source->Cell(1)->BackColor = 0x00FF00;

    TReportLine appended;
    appended.CopyLine(*source, false);
    EXPECT_EQ(appended.RequiredHeight, 20);
    EXPECT_EQ(appended.UserHeight, 0);
    EXPECT_EQ(appended.Cell(0)->OwnerCell, merged.owner);
    EXPECT_EQ(merged.owner->OwnedCells.back(), appended.Cell(0));
    EXPECT_TRUE(appended.Cell(1)->CellText.isEmpty());
    EXPECT_EQ(appended.Cell(1)->BackColor, 0x00FF00);
    EXPECT_EQ(appended.Cell(1)->OwnerCell, nullptr);

    TReportLine inserted;
    inserted.CopyLine(*source, true);
    const auto& owned = merged.owner->OwnedCells;
    ASSERT_EQ(owned.size(), 4u);
    EXPECT_EQ(owned[1], inserted.Cell(0));
    EXPECT_EQ(owned[2], source->Cell(0));
    EXPECT_EQ(inserted.Cell(0)->OwnerCell, merged.owner);
    // Both copied lines are destroyed before the merged model, as locals go in reverse order.
    // Unlinking them first keeps the owner from holding pointers to dead cells.
    merged.owner->RemoveOwnedCell(appended.Cell(0));
    merged.owner->RemoveOwnedCell(inserted.Cell(0));
}

TEST(ReportModel, PageSizeComesFromThePrinterOrTheCache)
{
    TReportTemplate model;
    // A cache of zero counts as empty, so the first printer's page is taken and kept. The letter
    // page would give 816 × 1056 but does not replace it. SetPageSize does: its 500 survives the
    // update without a printer. With neither cache nor printer the default size returns.
    model.PageSizeCacheWidth = model.PageSizeCacheHeight = 0;
    const TReportTemplate::PrinterPage a4{4960, 7016, 600, 600};
    model.UpdatePageSize(&a4);
    EXPECT_EQ(model.PageWidth, 794);   // Trunc(96 × 4960 / 600 + 0.5)
    EXPECT_EQ(model.PageHeight, 1123);
    const TReportTemplate::PrinterPage letter{5100, 6600, 600, 600};
    model.UpdatePageSize(&letter);
    EXPECT_EQ(model.PageWidth, 794);  // the cache holds
    model.SetPageSize(500, 600);
    model.UpdatePageSize(nullptr);
    EXPECT_EQ(model.PageWidth, 500);
    model.PageSizeCacheWidth = model.PageSizeCacheHeight = 0;
    model.UpdatePageSize(nullptr);
    EXPECT_EQ(std::make_pair(model.PageWidth, model.PageHeight), std::make_pair(758, 1037));
}

TEST(ReportModel, SystemColoursArePaintedMapped)
{
    // Red sits in the lowest byte and blue in the third, so 0xFF8000 is blue 255, green 128, red
    // 0. A top byte of FF marks a system colour, whose number is in the low byte. StoredColour
    // goes the other way and puts 1, 2, 3 back as 0x030201.
    EXPECT_EQ(PaintColour(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(PaintColour(0xFF8000), QColor(0, 128, 255));
    EXPECT_TRUE(IsSystemColour(static_cast<int>(0xFF00000F)));
    EXPECT_EQ(PaintColour(static_cast<int>(0xFF00000F)), QColor(0xF0, 0xF0, 0xF0));  // button face
    EXPECT_EQ(PaintColour(static_cast<int>(0xFF000005)), QColor(Qt::white));        // window
    EXPECT_EQ(StoredColour(QColor(1, 2, 3)), 0x030201);
}

}  // namespace
