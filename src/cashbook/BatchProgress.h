#pragma once
// The progress window of a batch over a list's rows, shown while the object lives.

#include "component/dialog/KXThread.h"
#include "component/pick/ChoiceDialogs.h"
#include "framework/KXQuery.h"

#include <functional>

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

// "批处理" of a list: "批量审核" or "批量删除" over its rows, nothing when the choice is closed.
inline void ChooseListBatch(TKXQuery& rows, const std::function<void()>& audit, const std::function<void()>& remove)
{
    if (rows.isEditing() || !rows.GetActive())
        return;
    const int choice = ChooseOfTwo("批量审核", "批量删除", "操作选择");
    if (choice == 1)
        audit();
    else if (choice == 2)
        remove();
}
