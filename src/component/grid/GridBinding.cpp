#include "component/grid/GridBinding.h"

#include "component/grid/KXNDBGrid.h"
#include "framework/KXQuery.h"

#include <QMouseEvent>

void NameGridLayout(TKXNDBGrid& grid, const QString& formName, const QString& layoutTable)
{
    grid.FormName = formName;
    grid.LayoutTable = layoutTable;
}

void BindGridToQuery(TKXNDBGrid& grid, TKXQuery& query, const QString& formName, const QString& layoutTable)
{
    NameGridLayout(grid, formName, layoutTable);
    query.DBNGride = &grid;
    grid.SetDataSet(&query);
}

void RestoreLayoutOnRightClick(TKXNDBGrid& grid)
{
    grid.OnMouseDown = [](TKXNDBGrid& clicked, QMouseEvent* event) {
        if (event->button() == Qt::RightButton)
            clicked.RestoreDefaultLayout();
    };
}
