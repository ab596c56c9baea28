#pragma once
// Answers a modal dialog by showing it and letting the test act on it as a user would; the answer
// is whatever result the dialog's own buttons and keys gave it.

#include "foundation/ModalRunner.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

template <typename Form>
ModalHandler Acting(std::function<void(Form&)> act)
{
    return [act](QDialog& dialog) {
        dialog.setResult(0);
        dialog.show();
        act(dynamic_cast<Form&>(dialog));
        dialog.hide();
        return dialog.result();
    };
}

// Clicks the window's push button of that name as a user would.
inline void Click(QWidget& window, const char* name)
{
    QPushButton* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Presses a key as a user would: in the window, made the active one, on its control that has the
// focus, else on the window.
inline void PressKey(QWidget& window, Qt::Key key)
{
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << window.objectName().toStdString();
    }
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == &window ? focused : &window, key);
}
