/*
 * Plays mouse actions on report controls and preview pages by building Qt events and sending them
 * straight to the widget. Each action is a fixed sequence of single events that pass through one
 * helper, which turns the page point into a widget point and a global one. Delivery is
 * synchronous, so a caller can check the result as soon as the function returns.
 */
#include "ControlMouse.h"

#include "report/ReportPageView.h"
#include "report/design/ReportControl.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>

namespace {

// A template because WindowPoint is called on two widget types. For a press, held includes the
// button itself; for a release it no longer does.
template <typename Control>
void send(Control& control, QEvent::Type type, QPoint page, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers keys)
{
    const QPoint p = control.WindowPoint(page);
    QMouseEvent event(type, p, control.mapToGlobal(p), button, held, keys);
    QApplication::sendEvent(&control, &event);
}

template <typename Control>
void drag(Control& control, QPoint from, QPoint to)
{
    send(control, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The halfway move lets the widget see a drag in progress, not one jump to the end.
    send(control, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    send(control, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    send(control, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

}  // namespace

void ClickAt(TReportControl& control, QPoint page, Qt::KeyboardModifiers keys)
{
    send(control, QEvent::MouseButtonPress, page, Qt::LeftButton, Qt::LeftButton, keys);
    send(control, QEvent::MouseButtonRelease, page, Qt::LeftButton, Qt::NoButton, keys);
}

// Follows Qt's order for a double click: press, release, double click, release.
void DoubleClickAt(TReportControl& control, QPoint page)
{
    ClickAt(control, page);
    send(control, QEvent::MouseButtonDblClick, page, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    send(control, QEvent::MouseButtonRelease, page, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
}

void DragFromTo(TReportControl& control, QPoint from, QPoint to) { drag(control, from, to); }
void DragFromTo(TReportPageView& page, QPoint from, QPoint to) { drag(page, from, to); }


void MoveTo(TReportControl& control, QPoint page)
{
    // No button is held, so the widget sees hovering and not a drag.
    send(control, QEvent::MouseMove, page, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

void ContextMenuAt(TReportControl& control, QPoint page)
{
    const QPoint p = control.WindowPoint(page);
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, control.mapToGlobal(p));
    QApplication::sendEvent(&control, &event);
}

QPoint Inside(const TReportCell* cell) { return {cell->CellRect.left + 20, cell->CellRect.top + 8}; }
