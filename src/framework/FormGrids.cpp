/*
 * Tells whole grids from the views inside them by walking up the parents, and switches a grid
 * through its own interface where it has one.
 */
#include "framework/FormGrids.h"

#include "framework/KXDataControl.h"
#include "framework/KXQueryLinks.h"

#include <QTableView>

namespace {
bool isGridKind(const QWidget* w)
{
    return dynamic_cast<const IKXPlainGrid*>(w) || dynamic_cast<const IKXLayoutGrid*>(w);
}
}  // namespace

bool IsFormGrid(const QWidget* w)
{
    if (!w || InsideFormGrid(w))
        return false;
    return isGridKind(w) || (qobject_cast<const QTableView*>(w) && !dynamic_cast<const IKXDataControl*>(w));
}

bool InsideFormGrid(const QWidget* w)
{
    // Starting at the parent keeps a grid from counting as inside itself. The walk ends at the
    // enclosing window without testing it.
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (isGridKind(p))
            return true;
    return false;
}

void SetFormGridEnabled(QWidget* grid, bool enabled)
{
    if (auto* plain = dynamic_cast<IKXPlainGrid*>(grid))
        plain->setGridEnabled(enabled);
    else if (auto* layout = dynamic_cast<IKXLayoutGrid*>(grid))
        layout->setGridEnabled(enabled);
    else
        grid->setEnabled(enabled);
}
