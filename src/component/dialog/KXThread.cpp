#include "component/dialog/KXThread.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kBarWidth = 337;
}  // namespace

TThreadForm::TThreadForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("ThreadForm");
    setWindowTitle("提示窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFont(QFont("宋体", 9));
    setModal(false);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(8, 12, 8, 8);

    // A busy bar stands in for the system's file animations.
    m_animation = new QProgressBar(panel);
    m_animation->setObjectName("Animate1");
    m_animation->setMinimumWidth(kBarWidth);
    m_animation->setRange(0, 0);
    m_animation->setTextVisible(false);
    layout->addWidget(m_animation);
    m_status = new QLabel(panel);
    m_status->setObjectName("StatusLabel");
    layout->addWidget(m_status);
    layout->addStretch();

    for (int i = 0; i < 3; ++i) {
        m_bars[i] = new QProgressBar(panel);
        m_bars[i]->setObjectName(QString("ProgressBar%1").arg(i + 1));
        m_bars[i]->setRange(0, 0);
        // The window keeps its size as a job shows and hides its bars.
        QSizePolicy policy = m_bars[i]->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_bars[i]->setSizePolicy(policy);
        m_bars[i]->hide();
    }
    // Bar 3 stands on top, bar 1 at the bottom.
    for (int i = 2; i >= 0; --i)
        layout->addWidget(m_bars[i]);

    m_stop = new QPushButton("停止", panel);
    m_stop->setObjectName("button_close");
    m_stop->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_stop, 0, Qt::AlignHCenter);
    connect(m_stop, &QPushButton::clicked, this, [this] { m_cancelled = true; });
}

QProgressBar* TThreadForm::bar(int index) const { return m_bars[index - 1]; }

void TThreadForm::setKind(TOptionKind kind)
{
    static const char* const names[] = {"copy", "delete", "find"};
    m_animation->setProperty("animation", names[kind]);
}

void TThreadForm::showEvent(QShowEvent* event)
{
    m_cancelled = false;
    QDialog::showEvent(event);
}

TKXThread::TKXThread(QObject* parent) : QObject(parent) {}

TKXThread::~TKXThread() { delete m_window; }

void TKXThread::Start()
{
    if (m_active)
        return;
    try {
        m_window = new TThreadForm(WindowParent);
        for (int i = 0; i < 3; ++i) {
            QProgressBar* bar = m_window->bar(i + 1);
            bar->setVisible(m_barFlags[i]);
            bar->setRange(0, m_barMax[i]);
            bar->setValue(0);
        }
        m_window->setWindowTitle(Caption.isEmpty() ? QString("提示窗口") : Caption);
        m_window->stopButton()->setEnabled(AllowStop);
        m_window->stopButton()->setVisible(AllowStop);
        m_window->setFixedSize(m_window->sizeHint());
        QApplication::processEvents();
        m_window->setKind(Kind);
        m_window->show();
        m_window->repaint();
        QApplication::processEvents();
        m_active = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (...) {
        m_active = false;
    }
}

void TKXThread::Stop()
{
    delete m_window;
    m_window = nullptr;
    if (m_active)
        QApplication::restoreOverrideCursor();
    m_active = false;
}

void TKXThread::refreshCancelled()
{
    // A job that may be stopped is stopped by closing its window too.
    if (m_window)
        m_cancelled = m_window->cancelled() || (AllowStop && !m_window->isVisible());
}

bool TKXThread::Cancelled()
{
    if (!m_window)
        return false;
    QApplication::processEvents();
    refreshCancelled();
    return m_cancelled;
}

void TKXThread::setBarMax(int bar, int value)
{
    m_barMax[bar - 1] = value;
    if (m_window) {
        m_window->bar(bar)->setRange(0, value);
        m_window->bar(bar)->setValue(0);
    }
}

void TKXThread::SetStatusText(const QString& text)
{
    if (m_window)
        m_window->statusText()->setText(text);
}

void TKXThread::SetBar1Position(int value)
{
    if (m_window)
        m_window->bar(1)->setValue(value);
}

void TKXThread::SetBar2Position(int value)
{
    if (m_window)
        m_window->bar(2)->setValue(value);
    refreshCancelled();
}

int TKXThread::GetBar1Position()
{
    refreshCancelled();
    return m_window ? m_window->bar(1)->value() : 0;
}

void TKXThread::setBarShown(int bar, bool on)
{
    m_barFlags[bar - 1] = on;
    if (m_window)
        m_window->bar(bar)->setVisible(on);
}

bool TKXThread::barShown(int bar)
{
    refreshCancelled();
    return m_window ? m_window->bar(bar)->isVisible() : false;
}
