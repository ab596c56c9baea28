/*
 * Installs a key filter on the dialog that turns two function keys into button clicks.
 */
#include "component/dialog/DialogFunctionKeys.h"

#include "component/dialog/WindowKeyFilter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

void InstallConfirmCloseKeys(QWidget* dialog, QAbstractButton* confirm, QAbstractButton* close)
{
    // A QPointer becomes null when its button is destroyed; the key then goes unhandled, as it
    // does for a disabled button.
    QPointer<QAbstractButton> ok = confirm, cancel = close;
    new WindowKeyFilter(dialog, [ok, cancel](QKeyEvent* event) {
        QAbstractButton* button = event->key() == Qt::Key_F3 ? ok.data() : event->key() == Qt::Key_F12 ? cancel.data() : nullptr;
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    });
}
