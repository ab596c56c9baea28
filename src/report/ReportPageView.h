#pragma once
// Shows one page of a template at a zoom, painted as it prints.

#include <QWidget>

class TReportTemplate;

class TReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit TReportPageView(QWidget* parent = nullptr);

    void SetPage(const TReportTemplate* page);
    void SetZoom(int percent);
    int Zoom() const { return m_zoom; }
    bool PrintLook = true;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TReportTemplate* m_page = nullptr;
    int m_zoom = 100;
};
