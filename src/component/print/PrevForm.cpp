/*
 * Shows a print job as pages in a window that can zoom, turn pages, print, save as PDF and export
 * rows to Excel. The caller fills the public fields, sets up printer() and hands over a paint
 * function through connectPrintJob; the preview widget then calls that function whenever it needs
 * the pages again. Screen, page setup and printing share the one m_printer, so a change to it
 * shows up at the next updatePreview. The settings button leads to one of two paths, a stored
 * choice of print settings or the margin dialog, and both ask the user to reopen the window.
 */
#include "component/print/PrevForm.h"

#include "component/export/ExportFiles.h"
#include "component/print/FixedReport.h"
#include "component/pick/SelectItemQueryForm.h"
#include "component/print/SetPrintForm.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Settings.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"

#include <QAction>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QStatusBar>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// A QPointer turns null by itself when its window is destroyed, and WA_DeleteOnClose destroys the
// window on closing, so a closed preview leaves no dangling pointer here.
QPointer<TPrevForm> PrevForm;

namespace {

// Shown after a changed print setting or changed margins, since neither path repaints the pages
// already on screen.
constexpr const char* kReopen = "请关闭打印预览窗口后，再重新打开";
constexpr const char* kSettingPrefix = "设置:";
constexpr int kMaxSettingBytes = 100;

// Relies on the bar having its layout already: the button is appended to it, so the order of the
// calls in the constructor is the order on screen.
QToolButton* toolButton(QWidget* bar, const char* name, const char* caption)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setIconSize(QSize(32, 32));
    bar->layout()->addWidget(button);
    return button;
}

// The first GBK bytes of the text, never half a character.
QString leftGbkBytes(const QString& text, int bytes)
{
    // Grows the text one character at a time and stops before the one that would pass the limit.
    // With a limit of 3, two Chinese characters of 2 bytes each leave one: the second would make
    // 4.
    QString cut;
    for (const QChar c : text) {
        if (GbkByteLength(cut + c) > bytes)
            break;
        cut += c;
    }
    return cut;
}

// Keeps one row per report name: looks for the row first, then updates or inserts. A failed
// statement and a thrown database error end in the same message, so the caller gets no exception
// and no result.
void storeMargins(const TFixedReport& report)
{
    // The order matches the placeholders of both statements below; the report name is appended
    // last, as the WHERE value of the update and as the fifth value of the insert.
    const SqlParams margins{report.topMargin, report.bottomMargin, report.leftMargin, report.rightMargin};
    try {
        const bool exists =
            SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PRINT_TABLE WHERE PRINT_NAME = ?", {report.name})
                .toInt() > 0;
        const bool stored =
            exists ? ExecSqlText(kMainDatabaseName,
                                 "UPDATE SYS_PRINT_TABLE SET TOP_MARGIN = ?, BUTTOM_MARGIN = ?, LEFT_MARGIN = ?, "
                                 "RIGHT_MARGIN = ? WHERE PRINT_NAME = ?",
                                 margins + SqlParams{report.name})
                   : ExecSqlText(kMainDatabaseName,
                                 "INSERT INTO SYS_PRINT_TABLE (TOP_MARGIN, BUTTOM_MARGIN, LEFT_MARGIN, RIGHT_MARGIN, "
                                 "PRINT_NAME) VALUES (?, ?, ?, ?, ?)",
                                 margins + SqlParams{report.name});
        if (!stored)
            ShowErrorBox("设置参数保存错误");
    } catch (const std::exception&) {
        ShowErrorBox("设置参数保存错误");
    }
}

}  // namespace

TPrevForm::TPrevForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_printer(QPrinter::HighResolution)
{
    setObjectName("PrevForm");
    setWindowTitle("打印预览窗口");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* bar = new QWidget(this);
    bar->setObjectName("ToolBar1");
    bar->setLayout(new QHBoxLayout);
    bar->layout()->setContentsMargins(2, 2, 2, 2);
    sbtn100 = toolButton(bar, "sbtn100", "按1:1显示");
    sbtnAll = toolButton(bar, "sbtnAll", "整页显示");
    sbtnFirst = toolButton(bar, "sbtnFirst", "第一页");
    sbtnPre = toolButton(bar, "sbtnPre", "前一页");
    sbtnNext = toolButton(bar, "sbtnNext", "下一页");
    sbtnEnd = toolButton(bar, "sbtnEnd", "末一页");
    PrintSB = toolButton(bar, "PrintSB", "F11 打印");
    Button_Set = toolButton(bar, "Button_Set", "打印设置");
    Button_Excel = toolButton(bar, "Button_Excel", "导到Excel");
    CloseSB = toolButton(bar, "CloseSB", "F4 关闭");
    static_cast<QHBoxLayout*>(bar->layout())->addStretch();
    Button_Set->hide();  // shown by the caller that wants them
    Button_Excel->hide();
    // The widget works on m_printer by address, so the printer settings made through printer() or
    // the page setup dialog are the ones it lays pages out with.
    OwnQRPre = new QPrintPreviewWidget(&m_printer, this);
    OwnQRPre->setObjectName("OwnQRPre");
    sbarPrint = new QStatusBar(this);
    sbarPrint->setObjectName("sbarPrint");
    KXExcel = new TKXExcel(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(OwnQRPre, 1);
    layout->addWidget(sbarPrint);
    // The window opens maximized; this height is what it falls back to when the user restores it.
    resize(width(), 575);
    setWindowState(Qt::WindowMaximized);

    auto* printerSetup = new QAction("打印机设定", this);
    printerSetup->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    auto* zoomIn = new QAction("放大", this);
    zoomIn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    auto* zoomOut = new QAction("缩小", this);
    zoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    auto* menu = new QMenu(this);
    menu->addAction(printerSetup);
    menu->addSeparator();
    menu->addAction(zoomIn);
    menu->addAction(zoomOut);
    // The actions are added to the window as well as the menu, so that their shortcuts work
    // without the context menu being open.
    addActions({printerSetup, zoomIn, zoomOut});
    OwnQRPre->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(OwnQRPre, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(OwnQRPre->mapToGlobal(at)); });
    connect(printerSetup, &QAction::triggered, this, [this] { PrinterSetupClick(); });
    connect(zoomIn, &QAction::triggered, this, [this] { ZoomBy(0.01); });
    connect(zoomOut, &QAction::triggered, this, [this] { ZoomBy(-0.01); });

    // The window sees these keys first, whichever control has the focus.
    const auto key = [this](QKeySequence sequence, QToolButton* button, bool whenEnabled) {
        auto* action = new QAction(this);
        action->setShortcut(sequence);
        addAction(action);
        connect(action, &QAction::triggered, button, [button, whenEnabled] {
            if (!whenEnabled || button->isEnabled())
                button->click();
        });
    };
    key(Qt::Key_F11, PrintSB, true);
    key(Qt::Key_F4, CloseSB, true);
    key(Qt::Key_Escape, CloseSB, false);

    // The widget may ask for pages before connectPrintJob has supplied a job. Calling an empty
    // std::function would throw, so until then the preview stays blank.
    connect(OwnQRPre, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        if (m_paint)
            m_paint(*printer);
    });
    connect(OwnQRPre, &QPrintPreviewWidget::previewChanged, this, [this] { OwnQRPrePreviewChanged(); });
    connect(sbtn100, &QToolButton::clicked, this, [this] { sbtn100Click(); });
    connect(sbtnAll, &QToolButton::clicked, this, [this] { sbtnAllClick(); });
    connect(sbtnFirst, &QToolButton::clicked, this, [this] { goToPage(1); });
    connect(sbtnPre, &QToolButton::clicked, this, [this] { goToPage(OwnQRPre->currentPage() - 1); });
    connect(sbtnNext, &QToolButton::clicked, this, [this] { goToPage(OwnQRPre->currentPage() + 1); });
    connect(sbtnEnd, &QToolButton::clicked, this, [this] { goToPage(OwnQRPre->pageCount()); });
    connect(PrintSB, &QToolButton::clicked, this, [this] { PrintSBClick(); });
    connect(Button_Excel, &QToolButton::clicked, this, [this] { Button_ExcelClick(); });
    connect(Button_Set, &QToolButton::clicked, this, [this] { Button_SetClick(); });
    connect(CloseSB, &QToolButton::clicked, this, &QWidget::close);
}

// A new job counts as a new document: the flag is cleared before the update so that
// OwnQRPrePreviewChanged goes to page 1 at the top once more. Whatever the function captures has
// to live as long as this window, because later updates call it again.
void TPrevForm::connectPrintJob(std::function<void(QPrinter& printer)> paint)
{
    m_paint = std::move(paint);
    m_firstPageShown = false;
    OwnQRPre->updatePreview();
}

void TPrevForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Moved after the base class has handled the event, to the corner of the screen area that is
    // free of the task bar; without a screen the origin serves.
    move(screen() ? screen()->availableGeometry().topLeft() : QPoint(0, 0));
}

// Positions the view once per print job. Later preview changes, such as those after a zoom or page
// setup, return at the first test and leave the user's place alone.
void TPrevForm::OwnQRPrePreviewChanged()
{
    if (m_firstPageShown || OwnQRPre->pageCount() < 1)
        return;
    // Set before the calls below, so that a preview change they signal does not run this method
    // again.
    m_firstPageShown = true;
    OwnQRPre->setCurrentPage(1);
    // It opens as its buttons show it at 1:1: at the top of the first page.
    sbtn100Click();
    sbarPrint->showMessage(QString("总共%1页,第%2页").arg(OwnQRPre->pageCount()).arg(OwnQRPre->currentPage()));
}

void TPrevForm::goToPage(int page)
{
    // Pages count from 1. The buttons pass their target unchecked: "previous" on page 1 asks for 0
    // and "next" on the last of 5 asks for 6. Both leave the page as it is and just refresh the
    // status line.
    if (page >= 1 && page <= OwnQRPre->pageCount())
        OwnQRPre->setCurrentPage(page);
    sbarPrint->showMessage(QString("总共%1页, 第%2页").arg(OwnQRPre->pageCount()).arg(OwnQRPre->currentPage()));
}

void TPrevForm::sbtn100Click()
{
    OwnQRPre->setZoomMode(QPrintPreviewWidget::CustomZoom);
    OwnQRPre->setZoomFactor(1.0);
    showPageTop(OwnQRPre->currentPage());
}

// A new zoom keeps the middle of the view, which on a short list is the blank middle of a page:
// scroll to the page's top left corner instead, with the margin the page turns leave.
void TPrevForm::showPageTop(int page)
{
    // The preview widget offers no scrolling of its own, so its inner graphics view is looked up
    // among its children. If there is none, the scroll position simply stays.
    auto* view = OwnQRPre->findChild<QGraphicsView*>();
    if (!view || !view->scene())
        return;
    // Items without a parent are taken as the pages; what is drawn on a page hangs below it and is
    // skipped.
    QList<QGraphicsItem*> pages;
    for (QGraphicsItem* item : view->scene()->items())
        if (!item->parentItem())
            pages.append(item);
    // The scene gives no page order, so it is rebuilt from the positions: top to bottom, then left
    // to right for pages side by side. Page n is then entry n - 1.
    std::sort(pages.begin(), pages.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    if (page < 1 || page > pages.size())
        return;
    // The transform turns the scene position into the scroll bars' pixels at the present zoom,
    // which is why the zoom has to be set first. A corner at 510.7 gives 510 - 10 = 500, leaving
    // 10 pixels of background above the page.
    const QPointF corner = view->transform().map(pages.at(page - 1)->pos());
    view->verticalScrollBar()->setValue(static_cast<int>(corner.y()) - 10);
    view->horizontalScrollBar()->setValue(static_cast<int>(corner.x()) - 10);
}

void TPrevForm::sbtnAllClick() { OwnQRPre->fitInView(); }

void TPrevForm::ZoomBy(double step)
{
    OwnQRPre->setZoomMode(QPrintPreviewWidget::CustomZoom);
    OwnQRPre->setZoomFactor(std::max(0.01, OwnQRPre->zoomFactor() + step));
}

// A native printer prints directly. With PDF output the user picks a file, the pages are printed
// to a temporary name beside it, and that file then takes the chosen name.
void TPrevForm::PrintSBClick()
{
    if (m_printer.outputFormat() != QPrinter::PdfFormat) {
        OwnQRPre->print();
        return;
    }
    // Without a printer the pages go into a PDF file where the user chooses.
    const QString title = !ReportTitle.isEmpty() ? ReportTitle : KXExcel->ReportName;
    // A file name used before in this window is proposed again; the first time the name comes from
    // the report title, or from the Excel report name if the title is empty.
    const QString proposed = m_printer.outputFileName().isEmpty() ? DefaultExportFile(title, "pdf")
                                                                   : m_printer.outputFileName();
    const QString file = ChooseExportFile(proposed, "PDF 文件", this);
    if (file.isEmpty())
        return;
    // Written beside its name first, so a failed print leaves a file of that name as it was.
    const QString partial = file + ".partial";
    // Clears away what an interrupted earlier print may have left, since the test below takes the
    // existence of this file as the sign that printing worked.
    QFile::remove(partial);
    m_printer.setOutputFileName(partial);
    OwnQRPre->print();
    // The printer gets the chosen name back, so the next print proposes that and not the temporary
    // one.
    m_printer.setOutputFileName(file);
    // The steps run left to right and stop at the first failure. The old file is removed only once
    // the new one exists, and has to go before the rename because QFile::rename does not
    // overwrite.
    if (!QFileInfo::exists(partial) || (QFileInfo::exists(file) && !QFile::remove(file)) ||
        !QFile::rename(partial, file)) {
        QFile::remove(partial);
        ShowErrorBox("文件不能保存到：" + QDir::toNativeSeparators(file));
        return;
    }
    ShowExportedFile(file);
}

void TPrevForm::PrinterSetupClick()
{
    // The dialog writes its choices into m_printer; the pages are laid out anew only if it was
    // accepted.
    QPageSetupDialog dialog(&m_printer, this);
    if (RunModal(dialog) == QDialog::Accepted)
        OwnQRPre->updatePreview();
}

void TPrevForm::Button_ExcelClick()
{
    KXExcel->ID = ExcelID;
    KXExcel->Export(ExcelFields, ExcelTitles, ExcelFooters);
}

void TPrevForm::Button_SetClick()
{
    if (PrintSetMode)
        choosePrintSetting();
    else
        editMargins();
}

// Lets the user pick one entry of the semicolon separated PrintSetItems and stores its index. For
// "A;设置:B" the options read "A" and "B"; choosing B stores 1 under PrintSetKey with the suffix,
// choosing A stores 0 under the plain key.
void TPrevForm::choosePrintSetting()
{
    if (PrintSetItems.isEmpty())
        return;
    QStringList options;
    QList<bool> settingEntries;
    // Empty parts are dropped before counting, so a trailing semicolon adds no blank option and
    // does not shift the stored indexes.
    for (const QString& piece : PrintSetItems.split(';', Qt::SkipEmptyParts)) {
        const bool setting = piece.contains(kSettingPrefix);
        // The 3 is the length of kSettingPrefix in characters and has to change with it.
        options.append(setting ? leftGbkBytes(piece.mid(3), kMaxSettingBytes) : piece);
        settingEntries.append(setting);
    }
    // The answer counts from 1, so one is taken off to match the list. An answer of 0 becomes -1
    // and ends here, as does choosing the present setting again.
    const int chosen = ChooseOfItems(options, PrintSetIndex, "打印设置") - 1;
    if (chosen < 0 || chosen == PrintSetIndex)
        return;
    PrintSetIndex = chosen;
    WriteRegString(settingEntries.value(chosen) ? PrintSetKey + kReportPrinterSetSuffix : PrintSetKey,
                   QString::number(chosen));
    ShowInfoBox(kReopen);
}

// Changes the caller's report object directly, so MarginReport must still exist when the button is
// pressed. The two sums go to the dialog, which derives bottom and right from them.
void TPrevForm::editMargins()
{
    if (!MarginReport) {
        ShowInfoBox("没有报表对象");
        return;
    }
    TSetPrintForm form(this);
    form.setMargins(MarginReport->topMargin, MarginReport->bottomMargin, MarginReport->leftMargin,
                    MarginReport->rightMargin, VertMarginSum, HorzMarginSum);
    if (RunModal(form) != QDialog::Accepted)
        return;
    // The report takes the margins before they are stored, so it keeps them in memory even if the
    // database refuses them.
    MarginReport->topMargin = form.TopMargin;
    MarginReport->bottomMargin = form.BottomMargin;
    MarginReport->leftMargin = form.LeftMargin;
    MarginReport->rightMargin = form.RightMargin;
    storeMargins(*MarginReport);
    ShowInfoBox(kReopen);
}
