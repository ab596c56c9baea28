#pragma once
// The focus colour of the grids: with the switch on, the grid takes its focus colour on entry and
// gets its own colour back on exit.

#include "foundation/SessionTypes.h"

#include <QColor>

class QWidget;

class TGridFocusColour {
public:
    TColor ColorOnFocus = 0;
    bool FocusColorChange = false;

    void focusChanged(QWidget* view, bool focused);

private:
    QColor m_remembered;
};
