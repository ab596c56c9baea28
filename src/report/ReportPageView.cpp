/*
 * Shows the page through a scaled painter in a widget sized to the zoomed page, and takes mouse
 * positions back to page pixels before comparing them with cells. A left press on a cell's right
 * edge starts a column drag, moves shift only the guide line, and the release hands its position
 * to FinishColumnDrag. The page is held by plain pointer and not deleted here.
 */
#include "report/ReportPageView.h"

#include "report/ReportCell.h"
#include "report/ReportPainter.h"
#include "report/ReportTemplate.h"
#include "report/design/CellSelection.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TReportPageView::TReportPageView(QWidget* parent) : QWidget(parent)
{
    setObjectName("ReportControl1");
    setMouseTracking(true);
}

void TReportPageView::SetPage(TReportTemplate* page)
{
    m_page = page;
    // A running drag refers to cells of the old page, so it ends with the change.
    m_dragging = false;
    SetZoom(m_zoom);
    update();
}

void TReportPageView::SetZoom(int percent)
{
    m_zoom = percent;
    const int width = m_page ? m_page->PageWidth : kDefaultPageWidth;
    const int height = m_page ? m_page->PageHeight : kDefaultPageHeight;
    // The extra pixel leaves room for lines at the page's far edges: a width of 800 at 50 percent
    // ends at x 400, in a widget 401 wide.
    setFixedSize(width * m_zoom / 100 + 1, height * m_zoom / 100 + 1);
    update();
}

QPoint TReportPageView::PagePoint(QPoint p) const
{
    return QPoint(static_cast<int>(p.x() * 100.0 / m_zoom), static_cast<int>(p.y() * 100.0 / m_zoom));
}

QPoint TReportPageView::WindowPoint(QPoint p) const
{
    // Rounds where PagePoint truncates: at 150 percent, page x 33 gives 49.5 and so 50, which
    // PagePoint takes back to 33.
    return QPoint(static_cast<int>(p.x() * m_zoom / 100.0 + 0.5), static_cast<int>(p.y() * m_zoom / 100.0 + 0.5));
}

void TReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_page)
        return;
    const double scale = m_zoom / 100.0;
    painter.scale(scale, scale);
    // The area to repaint in page pixels, one wider on each side so that rounding drops no cell at
    // its rim.
    const QRect area = painter.transform().inverted().mapRect(event->rect()).adjusted(-1, -1, 1, 1);
    PaintReportPage(painter, *m_page, {PrintLook, area, true});
    if (m_dragging) {
        // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawLine(m_guide, 0, m_guide, m_page->PageHeight);
    }
}

void TReportPageView::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (!ColumnDrags || !m_page || event->button() != Qt::LeftButton)
        return;
    const QPoint p = PagePoint(event->position().toPoint());
    TReportCell* cell = CellFromPoint(*m_page, p);
    if (!cell || CursorEdge(*cell, p) != TEdgeHit::Right)
        return;
    // Nothing is selected on a page: the edge moves in every line that shares it.
    m_drag = StartColumnDrag(*m_page, TCellSelection(), cell, m_page->PageWidth);
    m_guide = m_drag.Clamp(p.x());
    m_dragging = true;
    update();
}

void TReportPageView::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_page)
        return;
    const QPoint p = PagePoint(event->position().toPoint());
    if (m_dragging) {
        m_guide = m_drag.Clamp(p.x());
        update();
        return;
    }
    if (!ColumnDrags)
        return;
    const TReportCell* cell = CellFromPoint(*m_page, p);
    setCursor(cell && CursorEdge(*cell, p) == TEdgeHit::Right ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

void TReportPageView::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (!m_dragging || !m_page)
        return;
    m_dragging = false;
    // Read before FinishColumnDrag, which may move this edge; a guide that ends on the old edge
    // sends no signal.
    const int from = m_drag.group.empty() ? 0 : m_drag.group.front()->CellRect.right;
    const bool moved = from != m_guide && FinishColumnDrag(*m_page, m_drag, m_guide);
    update();
    if (moved)
        emit ColumnEdgeMoved(from, m_guide);
}
