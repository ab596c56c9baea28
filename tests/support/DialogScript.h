#pragma once
// Answers a modal dialog by showing it and letting the test act on it as a user would; the answer
// is whatever result the dialog's own buttons and keys gave it.

#include "foundation/ModalRunner.h"
#include "support/UserReach.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <functional>

// Shows a window a test is about to use: a user sees it, and then its controls, only once shown, and
// controls its showing lays out appear as the events it posted are handled.
inline void ShowToUser(QWidget& window)
{
    window.show();
    // A window may close itself as it shows, having nothing left to do: then there is nothing to see.
    EXPECT_TRUE(QTest::qWaitFor([&window] {
        return !window.isVisible() || (window.windowHandle() && window.windowHandle()->isExposed());
    })) << window.objectName().toStdString();
    QApplication::processEvents();
}

template <typename Form>
ModalHandler Acting(std::function<void(Form&)> act)
{
    return [act](QDialog& dialog) {
        const QPointer<QWidget> under = QApplication::activeWindow();
        dialog.setResult(0);
        ShowToUser(dialog);
        act(dynamic_cast<Form&>(dialog));
        dialog.hide();
        // As on a desktop, the window the dialog came over is the active one again once it closes.
        if (under && under != &dialog && under->isVisible()) {
            under->activateWindow();
            (void)QTest::qWaitForWindowActive(under);
        }
        return dialog.result();
    };
}


// Where a user presses a button: on a check box's or radio button's indicator (their middle may
// lie beside their text), elsewhere in its middle.
inline QPoint PressPoint(QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    if (qobject_cast<QRadioButton*>(&button))
        return button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button).center();
    if (qobject_cast<QCheckBox*>(&button))
        return button.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &button).center();
    return button.rect().center();
}

// Presses the button as a user would; a hidden or disabled one fails the test and is not pressed.
inline void Click(QAbstractButton* button)
{
    ASSERT_TRUE(UserCanReach(button)) << " \"" << (button ? button->text().toStdString() : "") << "\"";
    QTest::mouseClick(button, Qt::LeftButton, {}, PressPoint(*button));
}

// Clicks the window's push button of that name as a user would.
inline void Click(QWidget& window, const char* name)
{
    QPushButton* button = window.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    Click(button);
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
    QWidget* target = focused && focused->window() == &window ? focused : &window;
    ASSERT_TRUE(UserCanReach(target));
    QTest::keyClick(target, key);
}
