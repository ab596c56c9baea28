/*
 * Keeps a list of the program's windows in order of activation and uses it to restack them. A
 * focus signal feeds the list; BringProgramForward sorts the shown windows by it and raises them
 * one by one, so the last raised ends on top and gets activated.
 */
#include "framework/ProgramForward.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// The program's top-level windows, least recently activated first.
class WindowOrder : public QObject {
public:
    WindowOrder() : QObject(qApp)
    {
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
            if (!window)
                return;
            m_order.removeAll(window);
            // A QPointer turns null when its window is destroyed; such entries are swept out here.
            m_order.removeAll(nullptr);
            m_order.append(window);
        });
    }
    // -1 for a window that was never activated since tracking began.
    int rank(const QWidget* widget) const
    {
        const QWindow* handle = widget->windowHandle();
        for (int i = 0; i < m_order.size(); ++i)
            if (handle && m_order.at(i) == handle)
                return i;
        return -1;
    }

private:
    QList<QPointer<QWindow>> m_order;
};

WindowOrder* tracker = nullptr;

bool raisable(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isVisible() && (type == Qt::Window || type == Qt::Dialog);
}

}  // namespace

void TrackWindowOrder()
{
    if (!tracker && qApp)
        tracker = new WindowOrder;
}

void BringProgramForward(QWidget* mainWindow)
{
    // The sort below dereferences the tracker, so it must exist by then.
    TrackWindowOrder();
    // Clears only the minimised bit, so a maximised window comes back maximised.
    if (mainWindow && mainWindow->isVisible() && mainWindow->isMinimized())
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);

    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (raisable(widget))
            windows.append(widget);
    // Windows never activated rank -1 and end up lowest; the stable sort keeps equal ranks in
    // their listed order.
    std::stable_sort(windows.begin(), windows.end(),
                     [](const QWidget* a, const QWidget* b) { return tracker->rank(a) < tracker->rank(b); });
    QWidget* modal = QApplication::activeModalWidget();
    if (modal) {
        windows.removeAll(modal);
        windows.append(modal);
    }
    if (windows.isEmpty())
        return;
    for (QWidget* window : windows)
        window->raise();
    windows.last()->activateWindow();
}
