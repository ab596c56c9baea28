/*
 * Shows the engine's built pages one at a time in a modal dialog, where the user can page, zoom,
 * print and have them built again. Page changes end in refresh, which loads the current page into
 * the engine's single Page object and hands its address to the view. Handlers that rebuild the
 * pages call ShowPage or refresh afterwards, because the old page is no longer valid. The engine
 * is held by reference and must outlive the form.
 */
#include "report/ReportPreviewForm.h"

#include "foundation/ModalRunner.h"
#include "report/ReportPageView.h"
#include "report/ReportPrinting.h"
#include "report/ReportRunTime.h"
#include "report/design/PageSettingsForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

QToolButton* toolButton(QWidget* parent, QHBoxLayout* row, const char* name, const char* text)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(QString::fromUtf8(text));
    button->setToolTip(button->text());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    row->addWidget(button);
    return button;
}

}  // namespace

TReportPreviewForm::TReportPreviewForm(TReportRunTime& report, QWidget* owner) : QDialog(owner), m_report(report)
{
    setObjectName("PreviewForm");
    setWindowTitle("打印预览");
    resize(715, 550);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);
    PrintBtn = toolButton(this, bar, "PrintBtn", "打印");
    SpeedButton1 = toolButton(this, bar, "SpeedButton1", "打印设置");
    SpeedButton2 = toolButton(this, bar, "SpeedButton2", "中止打印");
    // printClick enables it for the length of a job.
    SpeedButton2->setEnabled(false);
    SpeedButton3 = toolButton(this, bar, "SpeedButton3", "最适合的缩放比例");
    SpeedButton4 = toolButton(this, bar, "SpeedButton4", "放大");
    SpeedButton5 = toolButton(this, bar, "SpeedButton5", "缩小");
    But1 = toolButton(this, bar, "But1", "第一页");
    PrevPageBtn = toolButton(this, bar, "PrevPageBtn", "上一页");
    NextPageBtn = toolButton(this, bar, "NextPageBtn", "下一页");
    But2 = toolButton(this, bar, "But2", "最后一页");
    EditEptk = toolButton(this, bar, "EditEptk", "修改模板");
    EditEptk->hide();
    CloseBtn = toolButton(this, bar, "CloseBtn", "关闭");
    bar->addStretch();
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setAlignment(Qt::AlignCenter);
    ScrollBox1->setBackgroundRole(QPalette::Dark);
    // Made without a parent: setWidget below hands it to the scroll area, which then owns it.
    ReportControl1 = new TReportPageView;
    ScrollBox1->setWidget(ReportControl1);
    layout->addWidget(ScrollBox1, 1);
    StatusText = new QLabel(this);
    StatusText->setObjectName("StatusBar1");
    StatusText->setAlignment(Qt::AlignCenter);
    layout->addWidget(StatusText);

    connect(PrintBtn, &QToolButton::clicked, this, &TReportPreviewForm::printClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TReportPreviewForm::pageSettingsClick);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        m_abort = true;
        SpeedButton2->setEnabled(false);
    });
    connect(SpeedButton3, &QToolButton::clicked, this, &TReportPreviewForm::FitZoom);
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SetZoom(m_zoom + 10); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SetZoom(m_zoom - 10); });
    connect(But1, &QToolButton::clicked, this, [this] { ShowPage(1); });
    connect(PrevPageBtn, &QToolButton::clicked, this, [this] { ShowPage(m_currentPage - 1); });
    connect(NextPageBtn, &QToolButton::clicked, this, [this] { ShowPage(m_currentPage + 1); });
    connect(But2, &QToolButton::clicked, this, [this] { ShowPage(PageCount()); });
    connect(EditEptk, &QToolButton::clicked, this, &TReportPreviewForm::editTemplateClick);
    connect(CloseBtn, &QToolButton::clicked, this, &QDialog::reject);
    connect(ReportControl1, &TReportPageView::ColumnEdgeMoved, this, &TReportPreviewForm::columnEdgeMoved);
}

int TReportPreviewForm::PageCount() const { return m_report.PageCount(); }

QString TReportPreviewForm::PageText() const
{
    return QString("第%1／%2页").arg(m_currentPage).arg(PageCount());
}

void TReportPreviewForm::ShowPages()
{
    if (PageCount() == 0)
        return;
    // Where no window manager maximises it, the window still takes the whole screen, so the page
    // is fitted to that and not to the first size the window had.
    if (QScreen* shownOn = screen())
        setGeometry(shownOn->availableGeometry());
    // The page is loaded before the fit, since FitZoom measures m_report.Page.
    ShowPage(1);
    FitZoom();
    setWindowState(windowState() | Qt::WindowMaximized);
    RunModal(*this);
}

void TReportPreviewForm::SetPrintLook(bool on)
{
    ReportControl1->PrintLook = on;
    ReportControl1->update();
}

// A disabled widget gets no mouse input, so dragging a column edge needs this on as well as a
// write-back.
void TReportPreviewForm::SetEditEnabled(bool on) { ReportControl1->setEnabled(on); }

void TReportPreviewForm::SetWidthWriteBack(TWidthWriteBack writeBack)
{
    m_writeBack = std::move(writeBack);
    ReportControl1->ColumnDrags = static_cast<bool>(m_writeBack);
}

void TReportPreviewForm::SetTemplateEdit(TTemplateEdit edit)
{
    m_templateEdit = std::move(edit);
    EditEptk->setVisible(static_cast<bool>(m_templateEdit));
}

void TReportPreviewForm::editTemplateClick()
{
    if (!m_templateEdit)
        return;
    m_templateEdit(this);
    // Whatever the designer did, the pages show the engine's template as it now stands.
    if (RebuildReport(m_report) > 0)
        ShowPage(1);
    else
        refresh();
    FitZoom();
}

void TReportPreviewForm::columnEdgeMoved(int from, int to)
{
    const TColumnEdgeMove move{from, to};
    // The move is stored first and applied to the engine's template only when that succeeds, so
    // the two do not drift apart.
    if (!m_writeBack || !m_writeBack(move)) {
        refresh();  // the page shows the template as it is stored
        return;
    }
    // Every page takes the new widths, not only the one they were dragged on.
    ApplyColumnEdgeMove(m_report.Template, move);
    const int page = m_currentPage;
    RebuildReport(m_report);
    // The user stays on the same page; should the rebuild give 4 pages while page 5 was shown,
    // ShowPage goes to page 4.
    ShowPage(page);
}

void TReportPreviewForm::SetZoom(int percent)
{
    // At 395 a step of 10 gives 400, not 405, and the zoom-in button is disabled.
    m_zoom = std::clamp(percent, kPreviewZoomMin, kPreviewZoomMax);
    ReportControl1->SetZoom(m_zoom);
    SpeedButton4->setEnabled(m_zoom < kPreviewZoomMax);
    SpeedButton5->setEnabled(m_zoom > kPreviewZoomMin);
}

void TReportPreviewForm::FitZoom()
{
    // Finds the zoom that shows the whole page, at most 100. A window 1080 high leaves 970 for a
    // page of 1123, so 100 * 970 / 1123 rounds to 86; a page 794 wide fits a window of 1920 at
    // 100, and the smaller value, 86, is used. A very small window makes h or w negative, and
    // SetZoom then raises the result to kPreviewZoomMin.
    const TReportTemplate& page = m_report.Page;
    const int h = height() - 110, w = width() - 170;
    const int byHeight = page.PageHeight > h ? static_cast<int>(std::lround(100.0 * h / page.PageHeight)) : 100;
    const int byWidth = page.PageWidth > w ? static_cast<int>(std::lround(100.0 * w / page.PageWidth)) : 100;
    SetZoom(std::min(byHeight, byWidth));
}

void TReportPreviewForm::ShowPage(int page)
{
    // With no pages the upper bound is still 1, because std::clamp is undefined when its upper
    // bound lies below the lower one.
    m_currentPage = std::clamp(page, 1, std::max(PageCount(), 1));
    refresh();
}

void TReportPreviewForm::refresh()
{
    const int count = PageCount();
    // A rebuild can leave fewer pages than before, so the number is corrected before the buttons
    // and the page text use it.
    if (m_currentPage > count)
        m_currentPage = std::max(count, 1);
    PrevPageBtn->setEnabled(m_currentPage > 1);
    But1->setEnabled(m_currentPage > 1);
    NextPageBtn->setEnabled(m_currentPage < count);
    But2->setEnabled(m_currentPage < count);
    StatusText->setText(PageText());
    if (count > 0 && m_report.LoadPage(m_currentPage))
        ReportControl1->SetPage(&m_report.Page);
    else
        ReportControl1->SetPage(nullptr);
    ReportControl1->SetZoom(m_zoom);
}

void TReportPreviewForm::printClick()
{
    // While the job prints only the abort button takes clicks; the page shown stays as it is.
    const QList<QToolButton*> others = findChildren<QToolButton*>();
    for (QToolButton* button : others)
        button->setEnabled(false);
    // Cleared for each job, or an earlier abort would stop this one after its first page.
    m_abort = false;
    SpeedButton2->setEnabled(true);
    PrintReport(m_report, false, this, [this] {
        // Lets a click on the abort button reach its handler, which sets m_abort; the print loop
        // itself does not return to the event loop.
        QCoreApplication::processEvents();
        return m_abort;
    });
    SpeedButton2->setEnabled(false);
    for (QToolButton* button : others)
        if (button != SpeedButton2)
            button->setEnabled(true);
    // Printing loaded its own pages into m_report.Page, and the loop above enabled every paging
    // button; this brings back the current page and the paging buttons' states.
    refresh();
}

void TReportPreviewForm::pageSettingsClick()
{
    // The settings hold for this print only: the stored template is changed in the designer.
    TMarginkForm dialog(m_report.Template, this);
    // A cancelled dialog skips the rebuild. A failed or empty rebuild falls to refresh, which
    // shows no page when none is left.
    if (dialog.Run() && RebuildReport(m_report) > 0)
        ShowPage(1);
    else
        refresh();
    FitZoom();
}

void TReportPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Before the pages exist there is nothing to measure. A resize replaces a zoom the user chose.
    if (PageCount() > 0)
        FitZoom();
}
