/*
 * Swaps a widget's Base palette colour for the focus colour on entry, remembering the one it
 * replaces, and puts that back on exit if one was remembered.
 */
#include "component/grid/GridFocusColour.h"

#include "framework/FormControls.h"

#include <QPalette>
#include <QWidget>

void TGridFocusColour::focusChanged(QWidget* view, bool focused)
{
    if (!FocusColorChange)
        return;
    QPalette palette = view->palette();
    if (focused) {
        m_remembered = palette.color(QPalette::Base);
        palette.setColor(QPalette::Base, ColourFromTColor(ColorOnFocus));
    } else if (m_remembered.isValid()) {
        palette.setColor(QPalette::Base, m_remembered);
    }
    view->setPalette(palette);
}
