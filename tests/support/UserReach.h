#pragma once
// Whether a user could reach a control with the mouse or the keyboard: it and every window and
// frame around it shown, and it enabled. The test helpers that press, click or type refuse the
// rest, so a test cannot do what no user can.

#include <QWidget>
#include <gtest/gtest.h>

inline ::testing::AssertionResult UserCanReach(const QWidget* widget)
{
    if (!widget)
        return ::testing::AssertionFailure() << "no such control";
    if (widget->isVisible() && widget->isEnabled())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a user cannot reach the " << (widget->isVisible() ? "disabled " : "hidden ")
                                         << widget->metaObject()->className() << " "
                                         << widget->objectName().toStdString();
}
