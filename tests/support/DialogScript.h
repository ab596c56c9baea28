#pragma once
// Answers a modal dialog by showing it and letting the test act on it as a user would; the answer
// is whatever result the dialog's own buttons and keys gave it.

#include "foundation/ModalRunner.h"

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
