#pragma once
// Runs what a button opens with the button disabled, so that it cannot open a second one meanwhile;
// the button is enabled again however the action ends.

#include <QAbstractButton>

template <typename Action>
void WithButtonHeld(QAbstractButton* button, Action action)
{
    struct Release {
        QAbstractButton* button;
        ~Release()
        {
            if (button)
                button->setEnabled(true);
        }
    } release{button};
    if (button)
        button->setEnabled(false);
    action();
}
