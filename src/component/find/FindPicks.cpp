/*
 * Turns a confirmed choice in a picker window into the shown text and the literal condition of a
 * find. The tree picks differ only in the level filter they pass to one shared helper, and the row
 * picks only in the column they read. Tree picks report a cancel by returning true; row and link
 * picks return false either way, so there a cancel shows only in the untouched value and
 * condition.
 */
#include "component/find/FindPicks.h"

#include "component/find/FindCondition.h"
#include "component/dialog/SetStatusForm.h"
#include "foundation/CodedTree.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "framework/dataset/DataSet.h"

#include <QDialog>

namespace {

bool confirmed(QDialog* window)
{
    if (!window)
        return false;
    ForceFocus(window);
    return RunModal(*window) == QDialog::Accepted;
}

using LevelFilter = SqlCondition (*)(const QString& id, int level, const QString& alias);

bool pickTreeNode(const TTreePicker& picker, QString& value, QString& condition, const QString& alias,
                  LevelFilter filter)
{
    // The level, id and name callbacks are called only after confirmation, when a node has been
    // chosen.
    if (!confirmed(picker.window))
        return true;
    value = picker.name();
    condition = LiteralFindCondition(filter(picker.id(), picker.level(), alias));
    return false;
}

void pickRowName(const TRowPicker& picker, const char* field, QString& value, QString& condition)
{
    // The window is shown before the query is checked, so a picker without a query still opens but
    // changes nothing.
    if (!confirmed(picker.window) || !picker.query)
        return;
    value = picker.query->fieldByName(field).asString();
    condition = FindTextLiteral(value);
}

}  // namespace

QString LiteralFindCondition(const SqlCondition& condition)
{
    QString text;
    int next = 0;
    for (const QChar c : condition.text) {
        // Values are used up in order: "A = ? and B = ?" with x and y takes x first, then y.
        // Inserted text is not scanned again, so a "?" inside a value stays as it is, and
        // placeholders beyond the last value are kept.
        if (c == '?' && next < condition.values.size())
            text += FindTextLiteral(condition.values.at(next++).toString());
        else
            text += c;
    }
    return text.trimmed();
}

bool PickChargeTypeForFind(const TTreePicker& picker, QString& value, QString& condition, const QString& alias)
{
    return pickTreeNode(picker, value, condition, alias, ChargeTypeLevelFilter);
}

bool PickDeptForFind(const TTreePicker& picker, QString& value, QString& condition, const QString& alias)
{
    return pickTreeNode(picker, value, condition, alias, CompanyLevelFilter);
}

bool PickRoomTypeForFind(const TTreePicker& picker, QString& value, QString& condition, const QString& alias)
{
    return pickTreeNode(picker, value, condition, alias, RoomTypeLevelFilter);
}

bool PickChargeItemForFind(const TRowPicker& picker, QString& value, QString& condition, const QString&)
{
    pickRowName(picker, "CHARGE_ITEM_NAME", value, condition);
    return false;
}

bool PickEmployeeForFind(const TRowPicker& picker, QString& value, QString& condition)
{
    pickRowName(picker, "EMPLOYEE_NAME", value, condition);
    return false;
}

bool PickOughtLinkForFind(QString& value, QString& condition)
{
    const QString chosen = ChooseStatus({"是", "否"});
    if (chosen.isEmpty())
        return false;
    value = chosen;
    // COALESCE gives a NULL id a text to compare; compared directly, NULL would satisfy neither
    // condition and the row would drop out of both choices.
    condition = QString("COALESCE(C.CHARGE_OUGHT_ID, '')") + (value == "是" ? " <> ''" : " = ''");
    return false;
}
