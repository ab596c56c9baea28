/*
 * Asks the user to pick one of a few options in a modal window and hands back the number of the
 * choice. Most questions go through ChooseOfItems; ChooseItemOfTwo and ChooseSortOrder run a
 * TSelectItemForm through choose instead. ChooseSortOrder goes one step further and turns the
 * number into an ORDER BY text, once the field name and alias have passed their checks.
 */
#include "component/pick/ChoiceDialogs.h"

#include "component/pick/SelectItemForm.h"
#include "component/pick/SelectItemQueryForm.h"
#include "foundation/CatalogueNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

namespace {

constexpr int kMaxSortOptions = 12;

int choose(SelectItemBaseForm& form, const QStringList& options, int preselected, const QString& caption)
{
    // The options go in first, because the preselection refers to one of them.
    form.setOptions(options);
    form.selectOption(preselected);
    form.setWindowTitle(caption);
    ForceFocus(&form);
    RunModal(form);
    return form.answer();
}

int chooseWithClose(const QStringList& options, int preselected, const QString& caption)
{
    return ChooseOfItems(options, preselected, caption);
}

}  // namespace

int ChooseOfTwo(const QString& option1, const QString& option2, const QString& caption)
{
    return chooseWithClose({option1, option2}, 0, caption);
}

int ChooseOfThree(const QString& option1, const QString& option2, const QString& option3, const QString& caption)
{
    return chooseWithClose({option1, option2, option3}, 0, caption);
}

int ChooseOfFive(const QString& option1, const QString& option2, const QString& option3, const QString& option4,
                 const QString& option5, const QString& caption)
{
    return chooseWithClose({option1, option2, option3, option4, option5}, 0, caption);
}

int ChooseOfTwoWithDefault(int defaultIndex, const QString& option1, const QString& option2, const QString& caption)
{
    return chooseWithClose({option1, option2}, defaultIndex, caption);
}

int ChooseOfThreeWithDefault(int defaultNumber, const QString& option1, const QString& option2,
                             const QString& option3, const QString& caption)
{
    // The preselection counts from 0, so a defaultNumber of 2 becomes index 1.
    return chooseWithClose({option1, option2, option3}, defaultNumber - 1, caption);
}

int ChooseItemOfTwo(int defaultNumber, const QString& option1, const QString& option2, const QString& caption)
{
    TSelectItemForm form;
    return choose(form, {option1, option2}, defaultNumber - 1, caption);
}

void ChooseSortOrder(const QStringList& captions, const QStringList& fieldNames, const QString& alias,
                     const QString& caption, QString& orderBy)
{
    // Cleared up front, so each early return leaves the caller with no order instead of an earlier
    // one.
    orderBy.clear();
    TSelectItemForm form;
    if (captions.size() > 8)
        form.setDesignedHeights(252, 166);
    QStringList options;
    // Option n stands for fieldNames[n - 1], so captions and field names must run in parallel. Of
    // 15 captions the last three are not offered.
    for (int i = 0; i < captions.size() && i < kMaxSortOptions; ++i)
        options << "按" + captions.at(i) + "排序";
    const int chosen = choose(form, options, -1, caption);
    // The upper bound covers a field list shorter than the captions: with five captions and three
    // names, choice 4 leaves orderBy empty.
    if (chosen <= 0 || chosen > fieldNames.size())
        return;
    // Field names may come from users' field designs.
    const QString field = fieldNames.at(chosen - 1);
    // Column names and aliases cannot be bound as parameters. The field must therefore be a
    // catalogue column, and a given alias a plain identifier, before either is spliced into the
    // text.
    if (!IsColumnOfAnyTable(field) || (!alias.isEmpty() && !IsPlainIdentifier(alias)))
        return;
    // Alias A and field NAME give " ORDER BY A.NAME"; the leading blank lets the text be appended
    // directly to a statement.
    orderBy = alias.isEmpty() ? " ORDER BY " + field : " ORDER BY " + alias + "." + field;
}
