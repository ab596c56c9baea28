#pragma once
// A small modeless waiting window with an animation, up to three progress bars and a stop button,
// shown while the main thread runs a long job between Start and Stop. The job keeps the window
// alive by calling Cancelled (which processes pending events) between its steps.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

enum TOptionKind { crCopy, crDelete, crFind };

class TThreadForm : public QDialog {
    Q_OBJECT
public:
    explicit TThreadForm(QWidget* parent = nullptr);

    QProgressBar* bar(int index) const;  // 1 to 3
    QPushButton* stopButton() const { return m_stop; }
    QProgressBar* animation() const { return m_animation; }
    QLabel* statusText() const { return m_status; }
    bool cancelled() const { return m_cancelled; }
    void setKind(TOptionKind kind);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QProgressBar* m_animation;
    QLabel* m_status;
    QProgressBar* m_bars[3];
    QPushButton* m_stop;
    bool m_cancelled = false;
};

class TKXThread : public QObject {
    Q_OBJECT
public:
    explicit TKXThread(QObject* parent = nullptr);
    ~TKXThread() override;

    QString Caption;
    TOptionKind Kind = crCopy;
    bool AllowStop = false;
    // The window's parent: a modal dialog that runs the job, so that the stop button takes clicks.
    QPointer<QWidget> WindowParent;

    bool Active() const { return m_active; }
    void Start();
    void Stop();
    bool Cancelled();

    void SetBar1Max(int value) { setBarMax(1, value); }
    void SetBar2Max(int value) { setBarMax(2, value); }
    // A line under the animation that says what the job does at present (nothing without a window).
    void SetStatusText(const QString& text);
    void SetBar1Position(int value);
    void SetBar2Position(int value);
    int GetBar1Position();

    void SetProgressBar1(bool on) { setBarShown(1, on); }
    void SetProgressBar2(bool on) { setBarShown(2, on); }
    void SetProgressBar3(bool on) { setBarShown(3, on); }
    bool ProgressBar1() { return barShown(1); }
    bool ProgressBar2() { return barShown(2); }
    bool ProgressBar3() { return barShown(3); }

    // The window while the component runs; null otherwise.
    TThreadForm* window() const { return m_window; }

private:
    void setBarMax(int bar, int value);
    void setBarShown(int bar, bool on);
    bool barShown(int bar);
    void refreshCancelled();

    QPointer<TThreadForm> m_window;
    bool m_barFlags[3] = {false, false, false};
    int m_barMax[3] = {0, 0, 0};
    bool m_cancelled = false;
    bool m_active = false;
};
