#pragma once
// The progress window of a batch over a list's rows, shown while the object lives; the choice of
// the batch; and the list brought up to what a batch delete left.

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

// After a batch delete: the list drops each row `deleted` tells of, as stored, walked from its end
// so that a dropped row moves none still to come; `kept`, when given, sees every other row.
inline void DropDeletedRows(TKXQuery& rows, const std::function<bool()>& deleted, const std::function<void()>& kept = {})
{
    for (int i = rows.recordCount() - 1; i >= 0; --i) {
        rows.moveTo(i);
        if (deleted())
            rows.deleteAsStored();
        else if (kept)
            kept();
    }
}
