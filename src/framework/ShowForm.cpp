/*
 * Builds the splash window and measures how long it has been up. The constructor only prepares the
 * timer; showEvent starts it and the first tick stops it. Whether the timer is active is the only
 * state the waiting code looks at, so a window not yet shown already counts as over.
 */
#include "framework/ShowForm.h"

#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"

#include <QApplication>
#include <QDate>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

TShowForm::TShowForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_timer(new QTimer(this))
{
    setObjectName("ShowForm");
    setFixedSize(420, 240);
    setAutoFillBackground(true);
    setStyleSheet("#ShowForm { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #1f4e8c, stop:1 #8fb8e8); }"
                  "QLabel { color: white; }");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* title = new QLabel(QApplication::applicationDisplayName(), this);
    title->setObjectName("KX3DLabel1");
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setLineWidth(2);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = title->font();
    titleFont.setPointSize(22);
    titleFont.setBold(true);
    title->setFont(titleFont);
    auto* company = new QLabel(GStatusBarText, this);
    company->setObjectName("Label1");
    company->setAlignment(Qt::AlignCenter);
    auto* wait = new QLabel("正在连接数据库，请稍候......", this);
    wait->setObjectName("Label2");
    wait->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    layout->addStretch();
    layout->addWidget(company);
    layout->addWidget(wait);

    m_timer->setObjectName("tmMainTimer");
    m_timer->setInterval(kSplashMilliseconds);
    m_timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may tick up to 5% early
    connect(m_timer, &QTimer::timeout, this, &TShowForm::tmMainTimerTimer);

    // The server's date replaces this once the connection is made.
    GServerDate = QDate::currentDate().toString("yyyy-MM-dd");

    // Uses the fixed size set above: with an available area of 1920x1080 at 0,0 the corner is
    // 959-209, 539-119, that is 750,420.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool TShowForm::MinimumTimeOver() const { return !m_timer->isActive(); }

void TShowForm::WaitForMinimumTime()
{
    if (MinimumTimeOver())
        return;
    QEventLoop loop;
    // The constructor's connection is older, so its slot stops the timer before this one ends the
    // loop.
    connect(m_timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
}

void TShowForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Another show before the tick starts the full interval over.
    m_timer->start();
}

// The timer repeats by default; without this stop it would stay active and MinimumTimeOver would
// never turn true again.
void TShowForm::tmMainTimerTimer() { m_timer->stop(); }
