/*
 * Shows the manual in a single top-level window with a row of buttons above a page browser. The
 * constructor builds the browser, loads the index page and wires the buttons straight to the
 * browser's history slots, so no page state is held here. ShowManual keeps a guarded pointer to
 * the open window and either creates it or sends it back to the index.
 */
#include "shell/ManualWindow.h"

#include "shell/ManualBrowser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

TManualWindow::TManualWindow(const QString& indexFile, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("ManualWindow");
    // Closing destroys the window, which is what empties the guarded pointer in ShowManual;
    // without it a closed reader would merely be hidden.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("操作说明");
    m_browser = new TManualBrowser(this);
    m_browser->setObjectName("ManualBrowser");
    m_browser->setOpenExternalLinks(false);
    m_browser->setSource(QUrl::fromLocalFile(indexFile));

    auto* back = new QPushButton("后退", this);
    back->setObjectName("Button_Back");
    auto* forward = new QPushButton("前进", this);
    forward->setObjectName("Button_Forward");
    auto* home = new QPushButton("目录", this);
    home->setObjectName("Button_Home");
    auto* close = new QPushButton("关闭", this);
    close->setObjectName("Button_Close");
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // The first page was loaded before the availability signals were connected, so the starting
    // state is set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resize(900, 700);
    // Caps each side separately: with 1280 x 680 available, 900 x 700 becomes 900 x 680.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableSize()));
}

TManualWindow* TManualWindow::ShowManual(const QString& indexFile)
{
    static QPointer<TManualWindow> open;
    if (!open)
        open = new TManualWindow(indexFile);
    else
        open->Browser()->setSource(QUrl::fromLocalFile(indexFile));
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
