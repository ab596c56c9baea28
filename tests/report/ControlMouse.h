#pragma once
// The mouse on a template's control or a preview's page as a user moves it, at page points (the control maps them to
// its zoom).

#include <QEvent>
#include <QPoint>

class TReportCell;
class TReportControl;
class TReportPageView;

void ClickAt(TReportControl& control, QPoint page, Qt::KeyboardModifiers keys = Qt::NoModifier);
void DoubleClickAt(TReportControl& control, QPoint page);
void DragFromTo(TReportControl& control, QPoint from, QPoint to);
void DragFromTo(TReportPageView& page, QPoint from, QPoint to);  // a preview's page
void MoveTo(TReportControl& control, QPoint page);
void ContextMenuAt(TReportControl& control, QPoint page);
// A point well inside a cell, away from its edges.
QPoint Inside(const TReportCell* cell);
