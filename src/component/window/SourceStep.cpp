/*
 * Steps a data set and reloads the window that depends on it, choosing the order of the two by
 * whether the step can move.
 */
#include "component/window/SourceStep.h"

#include "framework/KXNavigation.h"
#include "framework/dataset/DataSet.h"

void StepSourceAndReload(TDataSet* source, int move, const std::function<void()>& reload)
{
    if (!source || !source->isActive() || source->isEmpty())
        return;
    static const TNavMove moves[] = {TNavMove::First, TNavMove::Prior, TNavMove::Next, TNavMove::Last};
    const int at = source->recNo();
    // Record numbers count from 0: with 5 records, prior is at the end on 0 and next on 4. First
    // and last never count as at the end.
    const bool atEnd = (move == 1 && at <= 0) || (move == 2 && at >= source->recordCount() - 1);
    if (!atEnd)
        NavigateRecord(source, moves[move], false);
    reload();
    if (atEnd)
        NavigateRecord(source, moves[move], false);
}
