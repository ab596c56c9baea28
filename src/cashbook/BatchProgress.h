#pragma once
// The progress window of a batch over a list's rows, shown while the object lives.

#include "component/dialog/KXThread.h"

class BatchProgress {
public:
    BatchProgress(TKXThread& thread, const QString& caption, TOptionKind kind, bool mayStop, int total)
        : m_thread(thread)
    {
        m_thread.Caption = caption;
        m_thread.Kind = kind;
        m_thread.AllowStop = mayStop;
        m_thread.SetProgressBar1(true);
        m_thread.SetBar1Max(total);
        m_thread.Start();
    }
    ~BatchProgress() { m_thread.Stop(); }
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

private:
    TKXThread& m_thread;
};
