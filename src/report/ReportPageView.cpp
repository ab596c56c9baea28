#include "report/ReportPageView.h"

#include "report/ReportPainter.h"
#include "report/ReportTemplate.h"

#include <QPaintEvent>
#include <QPainter>

TReportPageView::TReportPageView(QWidget* parent) : QWidget(parent) { setObjectName("ReportControl1"); }

void TReportPageView::SetPage(const TReportTemplate* page)
{
    m_page = page;
    SetZoom(m_zoom);
    update();
}

void TReportPageView::SetZoom(int percent)
{
    m_zoom = percent;
    const int width = m_page ? m_page->PageWidth : kDefaultPageWidth;
    const int height = m_page ? m_page->PageHeight : kDefaultPageHeight;
    setFixedSize(width * m_zoom / 100 + 1, height * m_zoom / 100 + 1);
    update();
}

void TReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_page)
        return;
    const double scale = m_zoom / 100.0;
    painter.scale(scale, scale);
    const QRect area = painter.transform().inverted().mapRect(event->rect()).adjusted(-1, -1, 1, 1);
    PaintReportPage(painter, *m_page, {PrintLook, area, true});
}
