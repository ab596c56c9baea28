/*
 * Builds a page cell from a template cell in a fixed order: format, text, merge link, height. The
 * start of the template text chooses where the value comes from; text values of fields and
 * functions go through SetFilledValue, which puts the label and unit around them and records where
 * a figure stands. Page numbers and sums are copied as written. The cell map carries merges from
 * one FillCell call to the next, so an owned cell finds its owner if the owner's line was filled
 * earlier with the same map.
 */
#include "report/ReportCellFill.h"

#include "foundation/Money.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"
#include "report/NumberPicture.h"
#include "report/ReportBindings.h"
#include "report/ReportCell.h"
#include "report/ReportFunctions.h"
#include "report/ReportPicture.h"
#include "report/ReportTextMeasure.h"

#include <algorithm>

namespace {

bool isNumeric(FieldKind kind) { return kind == FieldKind::Integer || kind == FieldKind::Float || kind == FieldKind::Money; }

Decimal numberOf(const TField& field)
{
    return field.kind() == FieldKind::Integer ? Decimal(field.asInteger()) : field.asDecimal();
}

// The picture the query gives every number it describes: the digits there are, no fixed places.
constexpr const char* kShortestNumberPicture = "0.########";

// The field's own display text: the picture its window gives it, else the text the grid shows,
// at the column's places ("85.50" of an area).
QString displayText(TField& field)
{
    if (field.isNull())
        return {};
    const QString picture = field.display().displayFormat;
    // The shortest picture would print 85.50 without its last zero, so it counts as no picture
    // here.
    if (picture.isEmpty() || picture == QLatin1String(kShortestNumberPicture))
        return DisplayText(field.def(), field.value());
    return FormatNumberPicture(picture, numberOf(field));
}

// Also clears the text and the figure's place that an earlier fill could leave. The label and unit
// must be copied before fillText, as SetFilledValue reads them. Merge links are left alone.
void copyFormat(TReportCell& cell, const TReportCell& from)
{
    cell.TextMargin = from.TextMargin;
    cell.CellIndex = from.CellIndex;
    cell.CellLeft = from.CellLeft;
    cell.CellWidth = from.CellWidth;
    cell.RequiredHeight = from.RequiredHeight;
    cell.LeftLine = from.LeftLine;
    cell.LeftLineWidth = from.LeftLineWidth;
    cell.TopLine = from.TopLine;
    cell.TopLineWidth = from.TopLineWidth;
    cell.RightLine = from.RightLine;
    cell.RightLineWidth = from.RightLineWidth;
    cell.BottomLine = from.BottomLine;
    cell.BottomLineWidth = from.BottomLineWidth;
    cell.Diagonal = from.Diagonal;
    cell.TextColor = from.TextColor;
    cell.BackColor = from.BackColor;
    cell.HorzAlign = from.HorzAlign;
    cell.VertAlign = from.VertAlign;
    cell.DisplayFormat = from.DisplayFormat;
    cell.HasPicture = from.HasPicture;
    cell.Picture = from.Picture;
    cell.LogFont = from.LogFont;
    cell.TextField = false;
    cell.FigureAt = -1;
    cell.FigureLength = 0;
    cell.TextBefore = from.TextBefore;
    cell.TextAfter = from.TextAfter;
    cell.CellRect = {};
    cell.TextRect = {};
    cell.MinHeight = 0;
    cell.MergedTextHeight = 0;
    cell.CellText.clear();
}

void fillText(const TReportFillContext& context, TReportCell& cell, TDataSet* detail, const TReportCell& from)
{
    const QString text = from.Text();
    const QString format = from.Format();
    if (IsMasterFieldText(text)) {
        if (const auto field = context.bindings.FindMasterField(text))
            FillFromField(cell, *field, format);
    } else if (IsDetailFieldText(text)) {
        if (detail)
            FillFromField(cell, detail->fieldByName(TReportBindings::FieldNameOf(text)), format);
    } else if (IsResolvedWhenStored(text)) {
        // Tested before the back-quote branch: these texts start with a back-quote too, and
        // EvaluateFunction would put a variable's value or an empty text in their place.
        cell.SetCellTextBytes(from.CellText);
    } else if (text.startsWith(u'`')) {
        SetFilledValue(cell, EvaluateFunction(context, text), false);
    } else if (!text.isEmpty()) {
        cell.SetCellTextBytes(from.CellText);
    }
}

void linkMerge(TReportCell& cell, const TReportCell& from, TReportCellMap& cellMap)
{
    if (const TReportCell* owner = from.OwnerCell) {
        // When the owner is not in the map, the first owned page cell stands in for it and later
        // ones join that cell.
        const auto entry = std::find_if(cellMap.begin(), cellMap.end(), [&](const auto& e) { return e.first == owner; });
        if (entry != cellMap.end())
            entry->second->AddOwnedCell(&cell);
        else
            cellMap.emplace_back(owner, &cell);
    }
    if (from.IsOwner())
        cellMap.emplace_back(&from, &cell);
}

}  // namespace

void SetFilledValue(TReportCell& cell, const QString& value, bool figure)
{
    std::optional<TReportFigureSpan> span = figure ? FigureInValue(value) : std::nullopt;
    // The span is found inside the value, then moved past the label: with "金额:" in front, a figure
    // at 0 starts at 3.
    if (span)
        span->start += cell.TextBefore.size();
    cell.SetFigureText(cell.TextBefore + value + cell.TextAfter, span);
}

// TextField is set before the text, because setting the text measures the height and FigureSpan
// reads the flag. A null number still prints its label and unit.
void FillFromField(TReportCell& cell, TField field, const QString& displayFormat)
{
    // The field's kind, not its text, says whether the cell holds a figure.
    cell.TextField = !isNumeric(field.kind());
    if (isNumeric(field.kind())) {
        if (field.isNull())
            SetFilledValue(cell, {}, false);
        else if (displayFormat.isEmpty())
            SetFilledValue(cell, displayText(field), true);
        else if (displayFormat == QString::fromUtf8(kCapitalAmountFormat))
            SetFilledValue(cell, CapitalAmountText(field.asString()), false);
        else
            SetFilledValue(cell, FormatNumberPicture(displayFormat, numberOf(field)), true);
        return;
    }
    if (field.kind() == FieldKind::Blob) {
        // A null field, or one that yields no bitmap, leaves the picture copied from the template.
        if (field.isNull())
            return;
        const QByteArray bitmap = BmpFromPicture(field.asBlob());
        if (!bitmap.isEmpty()) {
            cell.Picture = bitmap;
            cell.HasPicture = true;
        }
        return;
    }
    SetFilledValue(cell, field.asString(), false);
}

void FillCell(const TReportFillContext& context, bool blank, TReportCell& pageCell, TDataSet* detail,
              const TReportCell& templateCell, TReportCellMap& cellMap)
{
    copyFormat(pageCell, templateCell);
    if (!blank)
        fillText(context, pageCell, detail, templateCell);
    // Linking moves the filled text to the owner, so it follows the fill. The owner's
    // MergedTextHeight is brought up to date when its own CalcMinHeight runs again, as
    // LayoutReportLines makes it do.
    linkMerge(pageCell, templateCell, cellMap);
    pageCell.CalcMinHeight();
}

QString EvaluateFunction(const TReportFillContext& context, const QString& text)
{
    if (text.isEmpty() || !text.startsWith(u'`') || text == kSerialNumberFunction)
        return {};
    QString result;
    const QString upper = text.toUpper();
    if (upper == kDateFunction || upper == kTimeFunction || upper == kDateTimeFunction) {
        // Read once, so the date and the time in one text belong to the same moment.
        const QDateTime now = context.now ? context.now() : QDateTime::currentDateTime();
        if (upper == kDateFunction)
            result = now.toString(QStringLiteral("yyyy-MM-dd"));
        else if (upper == kTimeFunction)
            result = now.toString(QStringLiteral("hh:mm:ss"));
        else
            result = now.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    // Comes last, so a variable found under the name DATE replaces the clock's value. The lookup
    // name leaves out the back-quote.
    if (const auto value = context.bindings.VarValue(text.mid(1)))
        result = *value;
    return result;
}
