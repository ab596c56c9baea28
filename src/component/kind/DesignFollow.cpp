/*
 * Runs a list's rebuild under a busy panel, which is hidden again whether the rebuild returns or
 * throws.
 */
#include "component/kind/DesignFollow.h"

#include "component/grid/KXNDBGrid.h"

#include <QWidget>

void RebuildUnderBusyPanel(QWidget& panel, TKXNDBGrid& grid, const std::function<void()>& rebuild)
{
    panel.show();
    panel.raise();
    grid.markLayoutNotLoaded();
    grid.NoSaveLayout = true;
    try {
        rebuild();
    } catch (...) {
        panel.hide();
        throw;
    }
    panel.hide();
}
