#pragma once
// Shows one page of a template at a zoom, painted as it prints. With `ColumnDrags` the edges of
// its columns can be dragged, as in the designer; the page then says which edge moved.

#include "report/design/TableDrags.h"

#include <QWidget>

class TReportTemplate;

class TReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit TReportPageView(QWidget* parent = nullptr);

    void SetPage(TReportTemplate* page);
    const TReportTemplate* Page() const { return m_page; }
    void SetZoom(int percent);
    int Zoom() const { return m_zoom; }
    bool PrintLook = true;
    bool ColumnDrags = false;

    QPoint PagePoint(QPoint windowPoint) const;
    QPoint WindowPoint(QPoint pagePoint) const;

signals:
    // A column's right edge moved from one x to another, in page pixels.
    void ColumnEdgeMoved(int from, int to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TReportTemplate* m_page = nullptr;
    int m_zoom = 100;
    bool m_dragging = false;
    TColumnDrag m_drag;
    int m_guide = 0;  // page pixels of the drag's guide line
};
