/*
 * Stops the user's page changes before Qt carries them out. The tab bar built here asks
 * PageChanging() ahead of a click, key or wheel turn, and the page control asks it for the Ctrl
 * page keys. A refusal accepts the event and skips the base class, so the page stays.
 * setCurrentIndex() called from code passes none of these handlers.
 */
#include "component/edit/KXPageControl.h"

#include "foundation/MessageBoxes.h"
#include "framework/DataSource.h"
#include "framework/KXQuery.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

namespace {
// Asks before the user's click, key or wheel turns to another tab.
class GuardedTabBar : public QTabBar {
public:
    GuardedTabBar(QWidget* parent, std::function<bool()> allowChange)
        : QTabBar(parent), m_allowChange(std::move(allowChange))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const int target = tabAt(event->position().toPoint());
        // The question comes last because it may show a message: a click on the current tab,
        // beside the tabs (tabAt gives -1) or with another button never raises it.
        if (event->button() == Qt::LeftButton && target >= 0 && target != currentIndex() && !m_allowChange()) {
            event->accept();
            return;
        }
        QTabBar::mousePressEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        static const int moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
        if (std::find(std::begin(moves), std::end(moves), event->key()) != std::end(moves) && !m_allowChange()) {
            event->accept();
            return;
        }
        QTabBar::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        if (!m_allowChange()) {
            event->accept();
            return;
        }
        QTabBar::wheelEvent(event);
    }

private:
    std::function<bool()> m_allowChange;
};
}  // namespace

TKXPageControl::TKXPageControl(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new GuardedTabBar(this, [this] { return PageChanging(); }));
}

void TKXPageControl::HookChanging()
{
    // A copy taken now: once hooked, a handler put in OnChanging later is not asked until
    // HookChanging() runs again.
    m_savedChanging = OnChanging;
    m_hooked = true;
    tabBar()->setCursor(Qt::PointingHandCursor);
}

bool TKXPageControl::PageChanging()
{
    if (!m_hooked) {
        bool allow = true;
        if (OnChanging)
            OnChanging(allow);
        return allow;
    }
    for (const QPointer<TDataSource>& source : DataSources) {
        // An unset entry or a source already destroyed reads as null and is passed over.
        if (source && source->Editing()) {
            ShowInfoBox(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
            return false;
        }
    }
    // With an empty master, any page but the first may be left, and the window's own handler is
    // not asked.
    if (QyMaster && QyMaster->isEmpty()) {
        if (currentIndex() == 0) {
            ShowInfoBox(QStringLiteral("没有主档数据记录，不能改变页面"));
            return false;
        }
        return true;
    }
    bool allow = true;
    if (m_savedChanging)
        m_savedChanging(allow);
    return allow;
}

void TKXPageControl::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool pageKey = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
                         event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // QTabWidget handles these keys itself, so the tab bar's check would not see them. With a
    // single page there is nowhere to go and no question.
    if (ctrl && pageKey && count() > 1 && !PageChanging()) {
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}
