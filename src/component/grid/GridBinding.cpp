#include "component/grid/GridBinding.h"

#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "framework/KXQuery.h"

#include <QMouseEvent>
#include <QObject>

namespace {

// Watches the grid's cells for a double click, as the grid's child.
class RowDoubleClickFilter final : public QObject {
public:
    RowDoubleClickFilter(TKXNDBGrid& grid, std::function<void(int)> opened)
        : QObject(&grid), m_grid(grid), m_viewport(grid.view()->viewport()), m_opened(std::move(opened))
    {
        m_viewport->installEventFilter(this);
    }

protected:
    // The grid is not touched before a double click on its cells: while the grid is taken down,
    // its viewport's last events still pass here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick || watched != m_viewport)
            return false;
        const QModelIndex at = m_grid.view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!at.isValid())
            return false;
        m_opened(at.row());
        return true;
    }

private:
    TKXNDBGrid& m_grid;
    QObject* m_viewport;
    std::function<void(int)> m_opened;
};

}  // namespace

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

void OnRowDoubleClick(TKXNDBGrid& grid, std::function<void(int row)> opened)
{
    new RowDoubleClickFilter(grid, std::move(opened));
}
