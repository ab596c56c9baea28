/*
 * Shows the progress of database work in a window run by TKXThread. The window's life is that of
 * the object: construction sets up and starts it, destruction stops it, also when the work ends by
 * an exception that is caught further up.
 */
#include "component/CreationProgressWindow.h"

#include "component/KXThread.h"
#include "foundation/DataModule.h"

#include <algorithm>

namespace {

class ThreadProgress final : public CreationProgress {
public:
    ThreadProgress()
    {
        m_thread.Caption = "正在建立数据库.....";
        m_thread.SetProgressBar1(true);
        m_thread.SetBar1Position(0);
        m_thread.SetBar1Max(kBarMax);
        m_thread.Start();
    }
    ~ThreadProgress() override { m_thread.Stop(); }

    // At 25 of 50 statements the bar stands at 25 * 180 / 50 = 90. More steps than announced stay
    // at 180, and a total of 0 gives 0.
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

void InstallCreationProgressWindow()
{
    SetCreationProgressFactory([] { return std::make_unique<ThreadProgress>(); });
}
