/*
 * Derives a report cell's height and rectangles from its text, font, borders, width and merge
 * links. Setters that affect the layout store the value, then run CalcMinHeight, CalcCellRect or
 * both; CalcCellRect reads the heights that CalcMinHeight found. Tops and line heights come from
 * the cell's line, so the rectangles are settled once that line is laid out. In a vertical merge
 * the owner holds the joined text, and the lowest owned line takes up the height that text still
 * lacks.
 */
#include "report/ReportCell.h"

#include "foundation/TextHelpers.h"
#include "report/ReportLine.h"
#include "report/ReportTextMeasure.h"

#include <algorithm>

QByteArray LimitReportText(const QByteArray& gbk)
{
    if (gbk.size() <= kReportTextLimit)
        return gbk;
    qsizetype keep = 0;
    for (qsizetype i = 0; i < gbk.size();) {
        // A byte from 0x81 up starts a two-byte character. After 2999 single bytes such a
        // character would end at 3001, past the limit of 3000, so the cut falls at 2999.
        const qsizetype width = static_cast<unsigned char>(gbk[i]) >= 0x81 ? 2 : 1;
        if (i + width > kReportTextLimit)
            break;
        i += width;
        keep = i;
    }
    return gbk.left(keep);
}

bool IsGbkText(const QString& text) { return FromGbk(ToGbk(text)) == text; }

QString TReportCell::Text() const { return FromGbk(CellText); }
QString TReportCell::Format() const { return FromGbk(DisplayFormat); }

void TReportCell::SetCellLeft(int left)
{
    if (left == CellLeft)
        return;
    CellLeft = left;
    CalcCellRect();
}

void TReportCell::SetCellWidth(int width)
{
    // Raised before the comparison, so asking for 4 on a cell already 10 wide changes nothing.
    width = std::max(width, 10);
    if (width == CellWidth)
        return;
    // A new width can wrap the text anew, so the height is found first; CalcCellRect reads it.
    CellWidth = width;
    CalcMinHeight();
    CalcCellRect();
}

void TReportCell::SetCellText(const QString& text) { SetCellTextBytes(ToGbk(text)); }

void TReportCell::SetCellTextBytes(const QByteArray& gbk)
{
    const QByteArray limited = LimitReportText(gbk);
    if (limited == CellText)
        return;
    CellText = limited;
    CalcMinHeight();
}

void TReportCell::SetLogFont(const TLogFont& font)
{
    LogFont = font;
    CalcMinHeight();
}

template <typename T>
void TReportCell::setBorder(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    CalcMinHeight();
    CalcCellRect();
}

void TReportCell::SetLeftLine(bool shown) { setBorder(LeftLine, shown); }
void TReportCell::SetLeftLineWidth(int width) { setBorder(LeftLineWidth, width); }
void TReportCell::SetTopLine(bool shown) { setBorder(TopLine, shown); }
void TReportCell::SetTopLineWidth(int width) { setBorder(TopLineWidth, width); }
void TReportCell::SetRightLine(bool shown) { setBorder(RightLine, shown); }
void TReportCell::SetRightLineWidth(int width) { setBorder(RightLineWidth, width); }
void TReportCell::SetBottomLine(bool shown) { setBorder(BottomLine, shown); }
void TReportCell::SetBottomLineWidth(int width) { setBorder(BottomLineWidth, width); }

void TReportCell::SetDisplayFormat(const QString& format) { DisplayFormat = LimitReportText(ToGbk(format)); }

int TReportCell::RequiredCellHeight() const
{
    return OwnerLine ? std::max(RequiredHeight, MinHeight) : 0;
}

int TReportCell::CellTop() const { return OwnerLine ? OwnerLine->LineTop : 0; }
int TReportCell::CellHeight() const { return OwnerLine ? OwnerLine->LineHeight() : 0; }

// Moves the cell's text to the end of this cell's text. Heights are not worked out here, so
// CalcMinHeight has to run on the owner afterwards.
void TReportCell::AddOwnedCell(TReportCell* cell)
{
    if (!cell || cell == this || std::find(OwnedCells.begin(), OwnedCells.end(), cell) != OwnedCells.end())
        return;
    cell->OwnerCell = this;
    // A figure the joined text holds keeps its place in the owner's text.
    if (FigureAt < 0 && cell->FigureAt >= 0) {
        // Must come before the texts are joined, while Text() is still just the part in front.
        // With 3 characters here and a figure at 2 in the cell, the figure lands at 5; the offset
        // counts characters, not GBK bytes.
        FigureAt = static_cast<int>(Text().size()) + cell->FigureAt;
        FigureLength = cell->FigureLength;
    }
    cell->FigureAt = -1;
    CellText = LimitReportText(CellText + cell->CellText);
    cell->CellText.clear();
    OwnedCells.push_back(cell);
    // A merge is one level deep: what the cell owned now belongs to this cell.
    for (TReportCell* inner : cell->OwnedCells) {
        inner->OwnerCell = this;
        if (inner != this && std::find(OwnedCells.begin(), OwnedCells.end(), inner) == OwnedCells.end())
            OwnedCells.push_back(inner);
    }
    cell->OwnedCells.clear();
}

void TReportCell::RemoveOwnedCell(TReportCell* cell)
{
    const auto found = std::find(OwnedCells.begin(), OwnedCells.end(), cell);
    if (found == OwnedCells.end())
        return;
    OwnedCells.erase(found);
    cell->OwnerCell = nullptr;
}

void TReportCell::ClearOwnedCells()
{
    const std::vector<TReportCell*> cells = std::move(OwnedCells);
    OwnedCells.clear();
    for (TReportCell* cell : cells) {
        // The link goes first: with OwnerCell still set, CalcMinHeight would take the merge branch
        // instead of measuring the cell's own text.
        cell->OwnerCell = nullptr;
        cell->CalcMinHeight();
    }
}

void TReportCell::CopyCell(const TReportCell& source, bool insert)
{
    TextMargin = source.TextMargin;
    CellIndex = source.CellIndex;
    CellLeft = source.CellLeft;
    CellWidth = source.CellWidth;
    MinHeight = source.MinHeight;
    RequiredHeight = source.RequiredHeight;
    LeftLine = source.LeftLine;
    LeftLineWidth = source.LeftLineWidth;
    TopLine = source.TopLine;
    TopLineWidth = source.TopLineWidth;
    RightLine = source.RightLine;
    RightLineWidth = source.RightLineWidth;
    BottomLine = source.BottomLine;
    BottomLineWidth = source.BottomLineWidth;
    Diagonal = source.Diagonal;
    TextColor = source.TextColor;
    BackColor = source.BackColor;
    HorzAlign = source.HorzAlign;
    VertAlign = source.VertAlign;
    LogFont = source.LogFont;
    CellRect = {};
    TextRect = {};
    if (TReportCell* owner = source.OwnerCell) {
        if (insert) {
            // The place in the list matters while the lines have no tops yet, since CalcMinHeight
            // then takes the last listed cell as the lowest. A source that is not found puts the
            // cell at the end.
            auto at = std::find(owner->OwnedCells.begin(), owner->OwnedCells.end(), &source);
            owner->OwnedCells.insert(at, this);
            OwnerCell = owner;
        } else {
            owner->AddOwnedCell(this);
        }
    }
}

void TReportCell::CalcMinHeight()
{
    // A cell 10 wide with margins of 5 has no room for text and gets the base height, 20 with
    // borders of 1.
    if (CellWidth <= 2 * TextMargin) {
        RequiredHeight = baseHeight();
        return;
    }

    if (TReportCell* owner = OwnerCell) {
        RequiredHeight = baseHeight();
        int sum = 0;
        TReportCell* lowest = nullptr;
        for (TReportCell* cell : owner->OwnedCells) {
            // Drops the growth of an earlier pass, so that it does not count towards the sum.
            // UpdateLineHeight moves cells but does not call CalcMinHeight.
            cell->RequiredHeight = cell->baseHeight();
            if (!cell->OwnerLine)
                continue;
            cell->OwnerLine->UpdateLineHeight();
            sum += cell->OwnerLine->LineHeight();
            // Among lines at the same top the later one counts as lower: lines that were never
            // laid out all stand at 0, and the last of them is the lowest.
            if (!lowest || cell->OwnerLine->LineTop >= lowest->OwnerLine->LineTop)
                lowest = cell;
        }
        if (lowest == this && OwnerLine) {
            // With a merged text of 70, an owner line of 20 and two owned lines of 20, the total
            // is 60, and the lowest cell asks for 20 + 10 = 30.
            const int total = owner->CellHeight() + sum;
            if (total < owner->MergedTextHeight)
                RequiredHeight = OwnerLine->LineHeight() + (owner->MergedTextHeight - total);
        }
        return;
    }

    if (IsOwner()) {
        // The owned cells read MergedTextHeight and the owner's line height, so both are settled
        // before the loop. The owner asks for the base height alone, so a long merged text does
        // not stretch its first line.
        MergedTextHeight = HeightForText(Text());
        RequiredHeight = baseHeight();
        if (OwnerLine)
            OwnerLine->UpdateLineHeight();
        for (TReportCell* cell : OwnedCells)
            cell->CalcMinHeight();
    } else {
        RequiredHeight = HeightForText(Text());
    }
}

int TReportCell::HeightForText(const QString& text) const
{
    if (CellWidth <= 2 * TextMargin)
        return baseHeight();
    const TReportTextMeasure& measure = ReportTextMeasure();
    // A figure is never broken: it stands on a line of its own or with its label and unit, in the
    // width the text is drawn in.
    const std::optional<TReportFigureSpan> figure = FigureSpan(text);
    // A width of 100 with margins of 5 gives plain text 90 and a figure 88. Empty text is measured
    // as one character, so an empty cell still gets the height of a line in its font.
    int h = figure ? measure.FigureTextHeight(LogFont, text, *figure, CellWidth - 2 * TextMargin - 2)
                   : measure.TextHeight(LogFont, text.isEmpty() ? QStringLiteral("汉") : text, CellWidth - 2 * TextMargin);
    // The last empty line after a final line break is not counted by the measure.
    if (text.endsWith(QStringLiteral("\r\n")))
        h += measure.LetterHeight(LogFont);
    if (h <= 0)
        h = 16;
    return h + 2 + TopLineWidth + BottomLineWidth;
}

std::optional<TReportFigureSpan> TReportCell::FigureSpan(const QString& text) const
{
    if (TextField || text.isEmpty())
        return std::nullopt;
    if (FigureAt >= 0 && FigureLength > 0 && FigureAt + FigureLength <= text.size())
        return TReportFigureSpan{FigureAt, FigureLength};
    if (IsReportFigure(text))
        return TReportFigureSpan{0, text.size()};
    return std::nullopt;
}

void TReportCell::SetFigureText(const QString& text, std::optional<TReportFigureSpan> figure)
{
    // The span is stored first because SetCellText measures the height through FigureSpan. With an
    // unchanged text SetCellText returns early, yet the new span can still change the height.
    FigureAt = figure ? static_cast<int>(figure->start) : -1;
    FigureLength = figure ? static_cast<int>(figure->length) : 0;
    const QByteArray before = CellText;
    SetCellText(text);
    if (CellText == before)
        CalcMinHeight();
}

void TReportCell::CalcCellRect()
{
    int height = CellHeight();
    int textHeight = RequiredHeight;
    if (IsOwner()) {
        for (const TReportCell* cell : OwnedCells)
            height += cell->CellHeight();
        textHeight = MergedTextHeight;
    }
    const int top = CellTop();
    CellRect = {CellLeft, top, CellLeft + CellWidth, top + height};
    TextRect.left = CellRect.left + TextMargin + 1;
    TextRect.top = CellRect.top + TopLineWidth + 1;
    TextRect.right = CellRect.right - TextMargin - (IsOwner() ? 0 : 1);
    // Takes off what HeightForText added: a height of 35 with borders of 1 leaves 31 for the text
    // itself.
    TextRect.bottom = TextRect.top + textHeight - 2 - TopLineWidth - BottomLineWidth;
    int shift = 0;
    // A half is rounded up: a height of 60 and a text of 35 leave 25, and the shift is 13.
    if (VertAlign == 1)
        shift = static_cast<int>((height - textHeight) / 2.0 + 0.5);
    else if (VertAlign == 2)
        shift = height - textHeight;
    TextRect.top += shift;
    TextRect.bottom += shift;
}
