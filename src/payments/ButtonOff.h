#pragma once
// A window opened by a button keeps that button off while it is shown.

#include <QPushButton>
#include <functional>

inline void RunWithButtonOff(QPushButton* button, const std::function<void()>& action)
{
    button->setEnabled(false);
    struct Reenable {
        QPushButton* button;
        ~Reenable() { button->setEnabled(true); }
    } reenable{button};
    action();
}
