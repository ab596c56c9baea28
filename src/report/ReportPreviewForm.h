#pragma once
// The preview of a report engine's built pages: one page at a time in print look, paging, a zoom
// kept within bounds that fits the window at first, printing with the printer dialog (which can be
// aborted between pages), page settings for this print with the pages built again, the page
// text "第n／m页", where the caller stores them, column edges dragged on the page written back
// into the template with the pages built again, and, where the caller allows it, the template
// edited in the designer ("修改模板") with the pages built again from it.

#include "report/ColumnWidthWriteBack.h"
#include "report/ReportPrinting.h"

#include <QDialog>

class QLabel;
class QScrollArea;
class QToolButton;
class TReportRunTime;
class TReportPageView;

inline constexpr int kPreviewZoomMin = 10;
inline constexpr int kPreviewZoomMax = 400;

class TReportPreviewForm : public QDialog {
    Q_OBJECT
public:
    TReportPreviewForm(TReportRunTime& report, QWidget* owner = nullptr);

    // Shows the engine's pages modally; nothing when it has none.
    void ShowPages();
    void SetPrintLook(bool on);
    void SetEditEnabled(bool on);
    // Column edges may be dragged on the page; a drag is stored through it, or undone when it is
    // not stored.
    void SetWidthWriteBack(TWidthWriteBack writeBack);
    // "修改模板" shows only with an edit; none hides it.
    void SetTemplateEdit(TTemplateEdit edit);

    int CurrentPage() const { return m_currentPage; }
    int PageCount() const;
    int ZoomPercent() const { return m_zoom; }
    void SetZoom(int percent);  // clamped to the bounds
    void ShowPage(int page);    // clamped to the pages
    void FitZoom();
    QString PageText() const;

    QToolButton* PrintBtn;
    QToolButton* SpeedButton1;  // page settings, then the pages are built again
    QToolButton* SpeedButton2;  // aborts a running print
    QToolButton* SpeedButton3;  // fit
    QToolButton* SpeedButton4;  // zoom in
    QToolButton* SpeedButton5;  // zoom out
    QToolButton* But1;          // first
    QToolButton* PrevPageBtn;
    QToolButton* NextPageBtn;
    QToolButton* But2;  // last
    QToolButton* EditEptk;  // the template in the designer, then the pages built again
    QToolButton* CloseBtn;
    QScrollArea* ScrollBox1;
    TReportPageView* ReportControl1;
    QLabel* StatusText;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void printClick();
    void pageSettingsClick();
    void editTemplateClick();
    void columnEdgeMoved(int from, int to);
    TWidthWriteBack m_writeBack;
    TTemplateEdit m_templateEdit;
    bool m_abort = false;

    TReportRunTime& m_report;
    int m_currentPage = 1;
    int m_zoom = 75;
};
