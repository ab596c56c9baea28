#pragma once
// Draws the data cells of the grids: the window's cell-attribute handler picks colours and font,
// the field's text is written 2 pixels in with the field's alignment (a number whose description
// names its decimals at exactly that many), and a financial column is then drawn as digit boxes
// over the cell.

#include "component/edit/DigitBoxes.h"
#include "component/grid/GridCellAttr.h"
#include "framework/KXQueryTypes.h"

#include <QStyledItemDelegate>

class TDataSet;

class TMoneyCellDelegate : public QStyledItemDelegate {
public:
    explicit TMoneyCellDelegate(QObject* sender, QObject* parent = nullptr);

    TDataSet* dataSet = nullptr;
    const TApplyCellAttrEvent* cellAttr = nullptr;
    const TFieldsDataArray* fieldsData = nullptr;
    bool blankNoDate = false;  // "1900-01-01" stands for no date

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The tooltip of a cell whose figure is drawn as "###" gives the figure whole.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether a column holds figures, which are drawn whole or as "###": numbers, amounts, and
    // columns described with decimals.
    bool IsFigure(int column) const;
    // Whether the cell's text is drawn whole in `cell` (false: it is drawn as "###").
    bool ShowsWhole(const QFontMetrics& metrics, const QRect& cell, const QModelIndex& index) const;

    // The last description of the field that marks it financial, or null.
    static const TFieldsData* FinancialDescription(const TFieldsDataArray& fields, const QString& fieldName);
    // The last number description of the field that names its decimals, or null.
    static const TFieldsData* ScaledDescription(const TFieldsDataArray& fields, const QString& fieldName);
    // The places a description names: 0 to 9, as the rounding modes take them; any other count is 0.
    static int DescribedPlaces(const TFieldsData& description);
    // The text a cell shows: "160.30" and "0.00" in a number column described with 2 decimals,
    // whatever digits the engine gave.
    QString CellText(const QModelIndex& index) const;
    // The colours and font a cell starts with, before the handler changes them.
    static TCellCanvas StartCanvas(const QStyleOptionViewItem& option);
    static Qt::Alignment FieldAlignment(const TDataSet& dataSet, int column);

protected:
    // Draws the cell's content over its filled background, with the canvas the handler left.
    virtual void drawContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                             const TCellCanvas& canvas) const;

private:
    const TFieldsData* financialOf(int column) const;
    static int digitBoxCount(const QFontMetrics& metrics, const QRect& cell, const MoneyDigits& digits,
                             const TFieldsData& financial);

    QObject* m_sender;
};
