#pragma once
// Keeps a widget disabled for a scope and enables it again on the way out, also on an error: the
// button that opened a window while that window is shown, the grid under a print.

#include <QPointer>
#include <QWidget>

class TWidgetOff {
public:
    explicit TWidgetOff(QWidget* widget) : m_widget(widget)
    {
        if (m_widget)
            m_widget->setEnabled(false);
    }
    ~TWidgetOff()
    {
        // A widget gone meanwhile is left alone.
        if (m_widget)
            m_widget->setEnabled(true);
    }
    TWidgetOff(const TWidgetOff&) = delete;
    TWidgetOff& operator=(const TWidgetOff&) = delete;

private:
    QPointer<QWidget> m_widget;
};
