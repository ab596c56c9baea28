/*
 * Moves a dataset's cursor for the navigation buttons and tells the user when a single step had no
 * effect.
 */
#include "framework/KXNavigation.h"

#include "foundation/MessageBoxes.h"
#include "framework/dataset/DataSet.h"

void NavigateRecord(TDataSet* dataSet, TNavMove move, bool reportEmpty)
{
    if (!dataSet || !dataSet->isActive() || dataSet->isEmpty()) {
        if (reportEmpty)
            ShowInfoBox(QStringLiteral("没有数据记录"));
        return;
    }
    // An unchanged record number shows that the cursor could not move: on record 1, prior() leaves
    // it at 1 and the message appears.
    const int before = dataSet->recNo();
    switch (move) {
    case TNavMove::First:
        dataSet->first();
        break;
    case TNavMove::Last:
        dataSet->last();
        break;
    case TNavMove::Prior:
        dataSet->prior();
        if (dataSet->recNo() == before)
            ShowInfoBox(QStringLiteral("已到第一个纪录"));
        break;
    case TNavMove::Next:
        dataSet->next();
        if (dataSet->recNo() == before)
            ShowInfoBox(QStringLiteral("已到最后一个纪录"));
        break;
    }
}
