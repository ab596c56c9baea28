#include "component/dialog/CreationProgressWindow.h"

#include "component/dialog/KXThread.h"
#include "foundation/TaskProgress.h"

#include <algorithm>

namespace {

class ThreadProgress final : public TaskProgress {
public:
    ThreadProgress(const QString& caption, bool withBar)
    {
        m_thread.Caption = caption;
        m_thread.SetProgressBar1(withBar);
        m_thread.SetBar1Position(0);
        m_thread.SetBar1Max(kBarMax);
        m_thread.Start();
        m_thread.Cancelled();  // painted before the job blocks
    }
    ~ThreadProgress() override { m_thread.Stop(); }

    void note(const QString& text) override
    {
        m_thread.SetStatusText(text);
        m_thread.Cancelled();  // painted before the next step blocks
    }

    void step(int done, int total) override
    {
        // The bar counts in its own steps, whatever the number of statements.
        m_thread.SetBar1Position(total > 0 ? std::min(kBarMax, done * kBarMax / total) : 0);
        m_thread.Cancelled();  // keeps the window painted
    }

private:
    static constexpr int kBarMax = 180;
    TKXThread m_thread;
};

}  // namespace

std::unique_ptr<TaskProgress> MakeCreationProgressWindow(const QString& caption, bool withBar)
{
    return std::make_unique<ThreadProgress>(caption, withBar);
}

void InstallCreationProgressWindow() { SetTaskProgressFactory(MakeCreationProgressWindow); }
