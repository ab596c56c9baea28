#pragma once
// The splash window of the start-up: borderless, centred on the screen. Showing it starts its
// 3000 ms timer, whose first tick stops it again; the start-up keeps the splash until then, so
// that it stays up at least that long.

#include <QWidget>

class QTimer;

inline constexpr int kSplashMilliseconds = 3000;

class TShowForm : public QWidget {
    Q_OBJECT
public:
    explicit TShowForm(QWidget* parent = nullptr);

    QTimer* tmMainTimer() const { return m_timer; }
    bool MinimumTimeOver() const;
    // Keeps the event loop running (no busy wait) until the timer has ticked; returns at once
    // when it has ticked already or the window was never shown.
    void WaitForMinimumTime();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void tmMainTimerTimer();

private:
    QTimer* m_timer;
};
