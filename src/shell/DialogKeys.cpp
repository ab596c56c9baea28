#include "shell/DialogKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DialogKeyFilter : public QObject {
public:
    DialogKeyFilter(QWidget* window, QAbstractButton* confirm, QAbstractButton* close)
        : QObject(window), m_window(window), m_confirm(confirm), m_close(close)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (watched == m_window) {
            QAbstractButton* button = key->key() == Qt::Key_F3 ? m_confirm : key->key() == Qt::Key_F4 ? m_close : nullptr;
            if (button)
                button->click();
            return button != nullptr;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (watched == m_confirm) {
            m_confirm->click();
            return true;
        }
        // A Tab sent to the control moves the focus the way the tab order says.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(watched, &tab);
        return true;
    }

private:
    QWidget* m_window;
    QAbstractButton* m_confirm;
    QAbstractButton* m_close;
};

}  // namespace

void InstallDialogKeys(QWidget* window, const QList<QWidget*>& moveOn, QAbstractButton* confirm,
                       QAbstractButton* close)
{
    auto* filter = new DialogKeyFilter(window, confirm, close);
    // Keys nobody in the window takes reach the window itself.
    window->installEventFilter(filter);
    confirm->installEventFilter(filter);
    for (QWidget* control : moveOn) {
        control->installEventFilter(filter);
        // An editable combo box takes its keys in its line edit.
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(filter);
    }
}
