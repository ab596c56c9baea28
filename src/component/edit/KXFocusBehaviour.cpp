/*
 * Swaps a control's background and its input-method switch as the focus comes and goes. enter()
 * keeps the present colour in m_saved before it paints ColorOnFocus, and leave() paints m_saved
 * back, so the two have to run in pairs. setColours() replaces both colours from outside.
 */
#include "component/edit/KXFocusBehaviour.h"

#include "foundation/SessionUser.h"
#include "framework/FormControls.h"

#include <QWidget>

TKXFocusBehaviour::TKXFocusBehaviour(QWidget* control, TImeRule rule) : m_control(control), m_rule(rule)
{
    m_saved = colour();
}

QColor TKXFocusBehaviour::colour() const { return m_control->palette().color(QPalette::Base); }

void TKXFocusBehaviour::setColour(QColor c) { SetControlColour(m_control, c); }

void TKXFocusBehaviour::setColours(QColor c, QColor focusColour)
{
    setColour(c);
    // Without this, leaving would bring back the colour from before the call.
    m_saved = c;
    ColorOnFocus = focusColour;
}

void TKXFocusBehaviour::setIme(const QString& name, bool textInput)
{
    ImeName = name;
    m_control->setAttribute(Qt::WA_InputMethodEnabled, textInput);
}

void TKXFocusBehaviour::enter()
{
    if (FocusColorChange) {
        m_saved = colour();
        setColour(ColorOnFocus);
    }
    switch (m_rule) {
    case TImeRule::ByEditType:
        // For the other kinds ImeName is emptied as well.
        if (IsTextKind(EditType))
            setIme(GImeName, true);
        else
            setIme({}, false);
        break;
    case TImeRule::Always:
        setIme(GImeName, true);
        break;
    case TImeRule::Unchanged:
        break;
    }
}

void TKXFocusBehaviour::leave()
{
    if (FocusColorChange)
        setColour(m_saved);
    // Which input method the desktop has active is not the program's to read: GImeName keeps the
    // user's stored preference.
}
