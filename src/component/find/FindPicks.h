#pragma once
// Picks for the find dialogs' pop-up handlers: the module hands over the picker window it keeps,
// the value shown in the condition row and the ID the dialog keeps for it. Value and ID change only
// when the picker is confirmed. ID is a condition in the find dialogs' literal form.

#include "foundation/CodedTree.h"

#include <QString>
#include <functional>

class QDialog;
class TDataSet;

// A tree picker window: shown modally, then the chosen node's tree level, id and name.
struct TTreePicker {
    QDialog* window = nullptr;
    std::function<int()> level;
    std::function<QString()> id;
    std::function<QString()> name;
};

// A list picker window: shown modally, then its query stands on the chosen row.
struct TRowPicker {
    QDialog* window = nullptr;
    TDataSet* query = nullptr;
};

// Tree picks: Value the node's name, ID the prefix condition of the node's subtree (empty for the
// root). They return true when the picker was cancelled.
bool PickChargeTypeForFind(const TTreePicker& picker, QString& value, QString& condition, const QString& alias);
bool PickDeptForFind(const TTreePicker& picker, QString& value, QString& condition, const QString& alias);
bool PickRoomTypeForFind(const TTreePicker& picker, QString& value, QString& condition, const QString& alias);

// Row picks: Value the chosen row's name, ID that name as a text literal (quotes doubled). They
// return false.
bool PickChargeItemForFind(const TRowPicker& picker, QString& value, QString& condition, const QString& alias);
bool PickEmployeeForFind(const TRowPicker& picker, QString& value, QString& condition);

// Whether a receivable was drawn for the line: "是" or "否", ID the condition on C.CHARGE_OUGHT_ID.
bool PickOughtLinkForFind(QString& value, QString& condition);

// The condition with each placeholder replaced by its value as a quoted literal.
QString LiteralFindCondition(const SqlCondition& condition);
