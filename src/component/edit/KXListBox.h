#pragma once
// The list box of the edit family: focus colour; its input method is left as it is.

#include "component/edit/KXFocusBehaviour.h"
#include "framework/KXDataControl.h"

#include <QListWidget>

class TKXListBox : public QListWidget, public IKXDataControl {
    Q_OBJECT
public:
    explicit TKXListBox(QWidget* parent = nullptr);

    TKXFocusBehaviour& Focus() { return m_focus; }

    TKXControlKind controlKind() const override { return TKXControlKind::ListBox; }
    void setControlColours(QColor colour, QColor focusColour) override { m_focus.setColours(colour, focusColour); }
    void setControlReadOnly(bool readOnly) override { setEnabled(!readOnly); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    TKXFocusBehaviour m_focus;
};
