#pragma once
// The focus colour and input-method rules every edit control shares. The control's background
// turns to ColorOnFocus while it has the focus and goes back to the colour it had on entering.
// Input methods are the desktop's: a control only turns them on (text kinds) or off (numbers,
// dates); the preferred one stays in GImeName as a setting.

#include "component/edit/EditTypes.h"

#include <QColor>
#include <QString>

class QWidget;

enum class TImeRule { ByEditType, Always, Unchanged };

class TKXFocusBehaviour {
public:
    TKXFocusBehaviour(QWidget* control, TImeRule rule);

    QColor ColorOnFocus = QColor(0x00, 0xFF, 0xFF);  // aqua
    bool FocusColorChange = true;
    TEditTypes EditType = etString;
    QString ImeName;

    QColor colour() const;
    void setColour(QColor colour);
    // The data source's and window hooks' colours: shown now, restored on leaving, and on focus.
    void setColours(QColor colour, QColor focusColour);
    void enter();
    void leave();
    // The control's input-method name, and whether it takes input methods at all.
    void setIme(const QString& name, bool textInput);
    QColor savedColour() const { return m_saved; }

private:
    QWidget* m_control;
    TImeRule m_rule;
    QColor m_saved;
};
