#pragma once
// The progress window of long database jobs (creation, upgrade, backup, restore). The window layer
// installs the factory; without one only the busy cursor shows.

#include <QString>
#include <functional>
#include <memory>

class TaskProgress {
public:
    virtual ~TaskProgress() = default;
    virtual void step(int done, int total) = 0;
    // A line that says what the job does at present, such as the table being created.
    virtual void note(const QString&) {}
};

// `withBar`: the job reports its steps; otherwise the window only shows that it is busy.
using TaskProgressFactory = std::function<std::unique_ptr<TaskProgress>(const QString& caption, bool withBar)>;
void SetTaskProgressFactory(TaskProgressFactory factory);

// Shows the progress window with `caption` and the busy cursor while it lives.
class TBusyIndicator {
public:
    explicit TBusyIndicator(const QString& caption, bool withBar = false);
    ~TBusyIndicator();
    TBusyIndicator(const TBusyIndicator&) = delete;
    TBusyIndicator& operator=(const TBusyIndicator&) = delete;

    void step(int done, int total);
    void note(const QString& text);

private:
    std::unique_ptr<TaskProgress> m_window;
};
