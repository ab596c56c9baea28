/*
 * Shows the busy cursor for the life of an indicator and passes steps and notes on to the window
 * the installed factory made, or drops them when there is none.
 */
#include "foundation/TaskProgress.h"

#include <QApplication>
#include <QCursor>

namespace {

TaskProgressFactory& factory()
{
    static TaskProgressFactory f;
    return f;
}

}  // namespace

void SetTaskProgressFactory(TaskProgressFactory f) { factory() = std::move(f); }

TBusyIndicator::TBusyIndicator(const QString& caption, bool withBar)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (factory())
        m_window = factory()(caption, withBar);
}

TBusyIndicator::~TBusyIndicator()
{
    // The window goes first, so the busy cursor still covers its closing.
    m_window.reset();
    QApplication::restoreOverrideCursor();
}

void TBusyIndicator::note(const QString& text)
{
    if (m_window)
        m_window->note(text);
}

void TBusyIndicator::step(int done, int total)
{
    if (m_window)
        m_window->step(done, total);
}
