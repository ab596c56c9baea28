#include "component/dialog/WindowKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

WindowKeyFilter::WindowKeyFilter(QWidget* window, std::function<bool(QKeyEvent*)> handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    qApp->installEventFilter(this);
}

WindowKeyFilter::~WindowKeyFilter() { qApp->removeEventFilter(this); }

bool WindowKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != m_window && !m_window->isAncestorOf(widget))
        return false;
    return m_handler(static_cast<QKeyEvent*>(event));
}
