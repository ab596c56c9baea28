/*
 * Lets the user choose among a list's sort captions and returns the matching order, or an empty
 * text when fewer than two captions exist or none was chosen.
 */
#include "component/kind/SortChoice.h"

#include "component/pick/SelectItemForm.h"
#include "component/kind/KindColumns.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

QString ChooseListOrder(const ColumnSet& columns)
{
    if (columns.sortCaptions.size() < 2)
        return {};
    QStringList options;
    for (qsizetype i = 0; i < columns.sortCaptions.size() && i < kMaxSortChoices; ++i)
        options << "按" + columns.sortCaptions.at(i) + "排序";
    TSelectItemForm form;
    if (options.size() > 8)
        form.setDesignedHeights(252, 166);
    form.setOptions(options);
    form.selectOption(-1);
    form.setWindowTitle("排序方式选择");
    ForceFocus(&form);
    RunModal(form);
    const int chosen = form.answer();
    // Answers count from 1: 2 gives sortOrders.at(1), 0 an empty text.
    return chosen >= 1 && chosen <= columns.sortOrders.size() ? columns.sortOrders.at(chosen - 1) : QString();
}
