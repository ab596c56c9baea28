/*
 * Paints data set cells as plain text, as figures that must fit whole, or as digit boxes for
 * financial columns. paint checks the data set, lets the handler change the canvas, fills the
 * background and calls the virtual drawContent. CellText supplies the text for both the drawing
 * and the tooltip. helpEvent uses ShowsWhole to repeat the fitting test, so it depends on the same
 * text place and box count as drawContent. The dataSet, cellAttr and fieldsData pointers are set
 * from outside, and what they point to must outlive their use here.
 */
#include "component/grid/MoneyCellDelegate.h"

#include "component/edit/DigitBoxes.h"
#include "component/edit/FittedFigure.h"
#include "component/grid/FooterSums.h"
#include "component/grid/GridFieldName.h"
#include "foundation/Decimal.h"
#include "foundation/Money.h"
#include "framework/dataset/CellValue.h"
#include "framework/dataset/DataSet.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <cmath>

TMoneyCellDelegate::TMoneyCellDelegate(QObject* sender, QObject* parent) : QStyledItemDelegate(parent), m_sender(sender) {}

// The loop runs on after a match, so a later description overrides an earlier one. The result
// points into the array and is good only while the array is unchanged.
const TFieldsData* TMoneyCellDelegate::FinancialDescription(const TFieldsDataArray& fields, const QString& fieldName)
{
    const TFieldsData* found = nullptr;
    if (fields)
        for (const TFieldsData& d : *fields)
            if (SameFieldName(d.FieldName, fieldName) && d.Financial)
                found = &d;
    return found;
}

// A description counts only with type "N" and a non-empty Decimals; one without them does not hide
// an earlier match.
const TFieldsData* TMoneyCellDelegate::ScaledDescription(const TFieldsDataArray& fields, const QString& fieldName)
{
    const TFieldsData* found = nullptr;
    if (fields)
        for (const TFieldsData& d : *fields)
            if (SameFieldName(d.FieldName, fieldName) && d.FieldType == "N" && !d.Decimals.isEmpty())
                found = &d;
    return found;
}

QString TMoneyCellDelegate::CellText(const QModelIndex& index) const
{
    QString text = index.data(Qt::DisplayRole).toString();
    if (blankNoDate && text == QLatin1String("1900-01-01"))
        return {};
    const TFieldsData* scaled =
        fieldsData && dataSet ? ScaledDescription(*fieldsData, dataSet->fieldDef(index.column()).name) : nullptr;
    // Texts that are no number ("inf", a date in a mis-described column) are shown as they are.
    if (!scaled || !Decimal::fromText(text.trimmed().toStdString()))
        return text;
    return QString::fromStdString(TFooterSums::ValueOf(index.data(Qt::EditRole)).toFixed(DescribedPlaces(*scaled)));
}

int TMoneyCellDelegate::DescribedPlaces(const TFieldsData& description)
{
    // The count is rounded to the nearest whole number before the range test: 2 stays 2, while 12
    // or -1 gives 0.
    const long places = std::lround(MoneyTextToFloat(description.Decimals));
    return places >= 0 && places <= 9 ? static_cast<int>(places) : 0;
}

TCellCanvas TMoneyCellDelegate::StartCanvas(const QStyleOptionViewItem& option)
{
    const bool selected = option.state & QStyle::State_Selected;
    return {option.font, option.palette.color(selected ? QPalette::Highlight : QPalette::Base),
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text)};
}

Qt::Alignment TMoneyCellDelegate::FieldAlignment(const TDataSet& dataSet, int column)
{
    switch (dataSet.fieldDef(column).kind) {
    case FieldKind::Integer:
    case FieldKind::Float:
    case FieldKind::Money:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void TMoneyCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The helpers below call fieldDef without checking, so a missing or inactive data set and a
    // column past its fields must be turned away here.
    if (!dataSet || !dataSet->isActive() || index.column() >= dataSet->fieldCount()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    TCellCanvas canvas = StartCanvas(option);
    // Both the pointer and the function it points to may be empty; the cell then keeps its
    // starting canvas.
    if (cellAttr && *cellAttr) {
        const int column = index.column();
        const TGridCell cell{dataSet, index.row(), column, dataSet->fieldDef(column).name, index.data(Qt::EditRole)};
        (*cellAttr)(m_sender, cell, canvas, option.state);
    }
    painter->save();
    // Filled after the handler has run, since it may have changed the brush colour.
    painter->fillRect(option.rect, canvas.brushColor);
    painter->setFont(canvas.font);
    painter->setPen(canvas.fontColor);
    painter->setBrush(canvas.brushColor);
    drawContent(*painter, option, index, canvas);
    painter->restore();
}

namespace {
// Where a cell's text is written.
QRect textPlace(const QRect& cell) { return cell.adjusted(2, 2, -2, 0); }
}  // namespace

// A text column can also be a figure, through its amount places or a description with decimals. It
// is then still left-aligned, because FieldAlignment looks at the field's kind alone.
bool TMoneyCellDelegate::IsFigure(int column) const
{
    const FieldDef& def = dataSet->fieldDef(column);
    return FieldAlignment(*dataSet, column) == Qt::AlignRight || AmountPlaces(def) >= 0 ||
           (fieldsData && ScaledDescription(*fieldsData, def.name));
}

// Needs a non-null dataSet whenever fieldsData is set.
const TFieldsData* TMoneyCellDelegate::financialOf(int column) const
{
    return fieldsData ? FinancialDescription(*fieldsData, dataSet->fieldDef(column).name) : nullptr;
}

// Keeps the box count the same calculation for painting and for the tooltip's test.
int TMoneyCellDelegate::digitBoxCount(const QFontMetrics& metrics, const QRect& cell, const MoneyDigits& digits,
                                      const TFieldsData& financial)
{
    return DigitBoxCount(static_cast<int>(digits.digits.size()), financial.DigitCount, cell.width(), DigitBoxWidth(metrics));
}

bool TMoneyCellDelegate::ShowsWhole(const QFontMetrics& metrics, const QRect& cell, const QModelIndex& index) const
{
    const QString text = CellText(index);
    // Empty cells and ordinary text are never replaced by "###", so they count as whole and get no
    // figure tooltip.
    if (text.isEmpty() || !IsFigure(index.column()))
        return true;
    // A financial column is tested by its boxes, not by the width of its text.
    if (const TFieldsData* financial = financialOf(index.column())) {
        const MoneyDigits digits = MoneyDigitsOf(TFooterSums::ValueOf(index.data(Qt::EditRole)));
        return DigitBoxesShowWhole(metrics, cell, digits, digitBoxCount(metrics, cell, digits, *financial));
    }
    return FigureFits(text, QFontMetricsF(metrics), textPlace(cell).width());
}

bool TMoneyCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    // Other help events and cells without a usable field go to Qt before anything reads fieldDef.
    if (event->type() != QEvent::ToolTip || !dataSet || !dataSet->isActive() || index.column() >= dataSet->fieldCount())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // A figure drawn as "###" is given whole here.
    if (!ShowsWhole(option.fontMetrics, option.rect, index)) {
        QToolTip::showText(event->globalPos(), CellText(index), view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TMoneyCellDelegate::drawContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const TCellCanvas&) const
{
    const int column = index.column();
    const QString text = CellText(index);
    const TFieldsData* financial = financialOf(column);
    if (!financial) {
        const QRect place = textPlace(option.rect);
        // Only figures pass through FittedFigure; ordinary text is drawn unshortened, because a
        // cut number could be read as a different one.
        const QString drawn =
            IsFigure(column) ? FittedFigure(text, QFontMetricsF(painter.fontMetrics()), place.width()) : text;
        painter.drawText(place, FieldAlignment(*dataSet, column) | Qt::AlignTop, drawn);
        return;
    }
    // Emptiness is passed on separately, so a blank cell differs from one holding zero. The
    // default digits just fill the argument.
    const bool hasValue = !text.isEmpty();
    const MoneyDigits digits = hasValue ? MoneyDigitsOf(TFooterSums::ValueOf(index.data(Qt::EditRole))) : MoneyDigits{};
    PaintDigitBoxes(painter, option.rect, digits, hasValue,
                    digitBoxCount(painter.fontMetrics(), option.rect, digits, *financial));
}
