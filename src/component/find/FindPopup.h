#pragma once
// The window's callbacks of the find dialogs, and the pop-up handler that opens the value list of a
// user-defined text field, which the module windows install on their find dialog.

#include "foundation/CodedTree.h"
#include "framework/KXQueryTypes.h"

#include <QString>
#include <functional>

class QComboBox;

// On entry Value holds the box's text, ID is empty and FieldName names the field; a picker that
// sets ID hands Value and ID back to the dialog.
using TPopupWindowEvent = std::function<void(QString& value, QString& id, QString& fieldName)>;
// A picker that writes a whole condition with bound values: true when something was picked, with
// Value the text shown and Condition what the find adds.
using TPopupConditionEvent = std::function<bool(QString& value, SqlCondition& condition, const QString& fieldName)>;
// Fills the value list of a field of kind S; Value is the field's name.
using TNoSElectSQLEvent = std::function<void(QString& value, QComboBox* comboBox)>;

// Handles <kindPrefix>_TEXT_FIELD<n> for every n that has a value list, with the field's caption
// from the window's field descriptions; other field names are ignored.
TPopupWindowEvent TextFieldPopup(const QString& kindPrefix, TFieldsDataArray fields);
