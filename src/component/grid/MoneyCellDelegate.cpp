#include "component/grid/MoneyCellDelegate.h"

#include "component/edit/DigitBoxes.h"
#include "component/grid/FooterSums.h"
#include "component/grid/GridFieldName.h"
#include "foundation/Decimal.h"
#include "framework/dataset/DataSet.h"

#include <QPainter>

TMoneyCellDelegate::TMoneyCellDelegate(QObject* sender, QObject* parent) : QStyledItemDelegate(parent), m_sender(sender) {}

const TFieldsData* TMoneyCellDelegate::FinancialDescription(const TFieldsDataArray& fields, const QString& fieldName)
{
    const TFieldsData* found = nullptr;
    if (fields)
        for (const TFieldsData& d : *fields)
            if (SameFieldName(d.FieldName, fieldName) && d.Financial)
                found = &d;
    return found;
}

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
    bool whole = false;
    const int decimals = scaled ? scaled->Decimals.trimmed().toInt(&whole) : 0;
    // Texts that are no number ("inf", a date in a mis-described column) are shown as they are.
    if (!whole || decimals < 0 || !Decimal::fromText(text.trimmed().toStdString()))
        return text;
    return QString::fromStdString(TFooterSums::ValueOf(index.data(Qt::EditRole)).toFixed(decimals));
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
    if (!dataSet || !dataSet->isActive() || index.column() >= dataSet->fieldCount()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    TCellCanvas canvas = StartCanvas(option);
    if (cellAttr && *cellAttr) {
        const int column = index.column();
        const TGridCell cell{dataSet, index.row(), column, dataSet->fieldDef(column).name, index.data(Qt::EditRole)};
        (*cellAttr)(m_sender, cell, canvas, option.state);
    }
    painter->save();
    painter->fillRect(option.rect, canvas.brushColor);
    painter->setFont(canvas.font);
    painter->setPen(canvas.fontColor);
    painter->setBrush(canvas.brushColor);
    drawContent(*painter, option, index, canvas);
    painter->restore();
}

void TMoneyCellDelegate::drawContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                                     const TCellCanvas&) const
{
    const int column = index.column();
    const QString text = CellText(index);
    painter.drawText(option.rect.adjusted(2, 2, -2, 0), FieldAlignment(*dataSet, column) | Qt::AlignTop, text);

    const TFieldsData* financial = fieldsData ? FinancialDescription(*fieldsData, dataSet->fieldDef(column).name) : nullptr;
    if (!financial)
        return;
    const bool hasValue = !text.isEmpty();
    const MoneyDigits digits = hasValue ? MoneyDigitsOf(TFooterSums::ValueOf(index.data(Qt::EditRole))) : MoneyDigits{};
    PaintDigitBoxes(painter, option.rect, digits, hasValue,
                    DigitBoxCount(static_cast<int>(digits.digits.size()), financial->DigitCount, option.rect.width(),
                                  DigitBoxWidth(painter.fontMetrics())));
}
