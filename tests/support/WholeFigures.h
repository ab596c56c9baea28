#pragma once
// What a clerk would see cut in a grid at its present column widths: every figure cell of the
// loaded rows and every footer cell that is drawn as "###" instead of whole, named by its column
// caption and row; and in a window, every shown box that draws its figure as "###". Empty when
// every figure is shown whole.

#include "component/edit/WholeFigureBox.h"
#include "component/grid/GridFooter.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/grid/MoneyCellDelegate.h"
#include "framework/dataset/DataSet.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStringList>

inline QStringList FiguresNotShownWhole(TKXNDBGrid& grid)
{
    QApplication::processEvents();
    QStringList cut;
    TGridTableView& view = *grid.view();
    auto* delegate = dynamic_cast<TMoneyCellDelegate*>(view.itemDelegate());
    TDataSet* data = grid.DataSet();
    if (!delegate || !data || !data->isActive())
        return {"the grid shows no data"};
    const QFontMetrics metrics(view.font());
    for (int row = 0; row < view.model()->rowCount(); ++row)
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            if (view.isColumnHidden(column) || view.horizontalHeader()->sectionSize(column) == 0)
                continue;
            const QModelIndex index = view.model()->index(row, column);
            const QRect cell(0, 0, view.horizontalHeader()->sectionSize(column), view.verticalHeader()->sectionSize(row));
            if (!delegate->ShowsWhole(metrics, cell, index))
                cut << QString("%1 row %2: %3").arg(data->fieldDisplay(column).label).arg(row + 1).arg(delegate->CellText(index));
        }
    if (TGridFooter* footer = grid.footer(); footer && footer->isVisible() && footer->cells)
        for (const TFooterCell& cell : footer->cells())
            if (!footer->ShowsWhole(cell))
                cut << "footer at " + QString::number(cell.x) + ": " + cell.text;
    return cut;
}

inline QStringList BoxesNotShownWhole(const QWidget& window)
{
    QApplication::processEvents();
    QStringList cut;
    for (QLineEdit* box : window.findChildren<QLineEdit*>())
        if (box->isVisible() && ShowsCutFigureMarks(*box))
            cut << box->objectName() + ": " + box->text();
    return cut;
}
