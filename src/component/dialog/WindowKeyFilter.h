#pragma once
// Lets a window see the keys pressed in any of its controls before the control does.

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

class WindowKeyFilter : public QObject {
public:
    // `handler` returns true when it took the key.
    WindowKeyFilter(QWidget* window, std::function<bool(QKeyEvent*)> handler);
    ~WindowKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    std::function<bool(QKeyEvent*)> m_handler;
};
