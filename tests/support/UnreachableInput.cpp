#include "support/UnreachableInput.h"

#include "support/UserReach.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

int allowed = 0;

class UnreachableInputFilter : public QObject {
public:
    void reset()
    {
        pressed.clear();
        reported = nullptr;
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return false;
        const auto* widget = static_cast<const QWidget*>(receiver);
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Sent before a key press, and in place of it when the key is a shortcut.
            if (widget->isVisible() && widget->isEnabled())
                pressed.insert(receiver);
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            if (event->spontaneous()) {
                pressed.insert(receiver);
                check(widget);
            }
            return false;
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
            if (event->spontaneous() && !pressed.remove(receiver))
                check(widget);
            return false;
        default:
            return false;
        }
    }

private:
    // A release follows its press even when the press closed the window (Enter on a dialog, a
    // shortcut that hides it): a release is checked only when its receiver had no press.
    QSet<const QObject*> pressed;
    // Keys typed one after another into the same control fail the test once.
    QPointer<const QObject> reported;

    void check(const QWidget* widget)
    {
        const ::testing::AssertionResult reach = UserCanReach(widget);
        if (reach || allowed > 0 || reported == widget)
            return;
        reported = widget;
        ADD_FAILURE() << "input sent where no user can: " << reach.message();
    }
};

UnreachableInputFilter* filter = nullptr;

}  // namespace

void WatchUnreachableInput()
{
    if (!filter) {
        filter = new UnreachableInputFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

void ResetUnreachableInput()
{
    if (filter)
        filter->reset();
}

AllowUnreachableInput::AllowUnreachableInput(const char*)
{
    ++allowed;
}

AllowUnreachableInput::~AllowUnreachableInput()
{
    --allowed;
}
