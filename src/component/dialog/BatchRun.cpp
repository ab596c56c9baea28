/*
 * Runs a caller's step for each index from 0 up while a progress window shows how far it is.
 * RunBatch sorts the outcomes into the report's counts and failure texts, turns exceptions from a
 * step into failures, and leaves the loop early on a stop or an ended step. It shows no failures
 * itself; ShowBatchFailures does that from the returned report.
 */
#include "component/dialog/BatchRun.h"

#include "component/dialog/ErrorMsgForm.h"
#include "component/dialog/KXThread.h"
#include "foundation/Errors.h"
#include "foundation/ModalRunner.h"
#include "foundation/UserStanding.h"

#include <QPlainTextEdit>

namespace {

const QString kSeparator(50, u'-');

// Rethrows the exception to sort it by type. An abort, or something not derived from
// std::exception, gives an empty text, which RunBatch replaces with a general message.
QString reasonOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return {};
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return {};
    }
}

}  // namespace

BatchReport RunBatch(TKXThread& progress, const BatchRun& run)
{
    BatchReport report;
    progress.Caption = run.caption;
    progress.AllowStop = run.allowStop;
    progress.SetProgressBar1(true);
    progress.SetBar1Max(run.count);
    progress.Start();
    // The destructor stops the window on every way out, also when recordName throws inside one of
    // the handlers below.
    struct StopAtEnd {
        TKXThread& progress;
        ~StopAtEnd() { progress.Stop(); }
    } stopAtEnd{progress};
    for (int index = 0; index < run.count; ++index) {
        // With eventsEvery at 10 this runs at index 0, 10 and 20 and sets the bar to 1, 11 and 21;
        // 0 or less counts as 1, which avoids a division by zero.
        if (index % std::max(1, run.eventsEvery) == 0) {
            if (run.allowStop && progress.Cancelled()) {
                report.stopped = true;
                break;
            }
            progress.SetBar1Position(index + 1);
        }
        BatchStep step;
        try {
            step = run.step(index);
        } catch (const EUserRefused& refused) {
            // It would refuse every record left.
            step = BatchStep::End(run.recordName ? run.recordName(index) : QString(), refused.engineText());
        } catch (...) {
            step.result = BatchStep::Failed;
            step.record = run.recordName ? run.recordName(index) : QString();
            step.reason = reasonOf(std::current_exception());
            if (step.reason.isEmpty())
                step.reason = "处理过程发生错误";
        }
        if (step.result == BatchStep::Done)
            ++report.done;
        else if (step.result == BatchStep::Skipped)
            ++report.skipped;
        else
            report.failures << step.record + "\n" + step.reason;
        // The record of an ended step is already among the failures at this point.
        if (step.result == BatchStep::Ended) {
            report.ended = true;
            break;
        }
    }
    return report;
}

void ShowBatchFailures(const BatchReport& report)
{
    if (report.failures.isEmpty())
        return;
    TErrorMsgForm window;
    QStringList lines;
    for (const QString& failure : report.failures)
        lines << failure << kSeparator;
    window.Memo1->setPlainText(lines.join("\n"));
    RunModal(window);
}
