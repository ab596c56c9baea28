#include "component/dialog/QueryWithProgress.h"

#include "component/dialog/KXThread.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"

#include <QApplication>
#include <QCursor>

namespace {

// The wait cursor and the progress window go away also when the select fails.
class SearchProgress {
public:
    SearchProgress()
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_thread.Caption = "正在读取数据，请稍候.....";
        m_thread.Kind = crFind;
        m_thread.Start();
    }
    ~SearchProgress()
    {
        m_thread.Stop();
        QApplication::restoreOverrideCursor();
    }
    void stop() { m_thread.Stop(); }

private:
    TKXThread m_thread;
};

}  // namespace

void RunQueryWithProgress(TKXQuery& query, const QString& sqlText)
{
    SearchProgress progress;
    query.CloseData();
    query.setSql(sqlText);
    query.OpenData();
    progress.stop();
    // A failed select has been reported by the query; it is no search that found nothing.
    if (!query.isActive())
        return;
    if (query.recordCount() > 0) {
        // Moving on and back makes the grid show the first row as the current one.
        query.next();
        query.prior();
        ShowInfoBox(QString("共找到 %1 个符合条件的纪录").arg(query.recordCount()));
    } else {
        ShowInfoBox("没有找到符合条件的纪录");
    }
}
