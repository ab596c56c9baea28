#pragma once
// One picker for every value-list table: it lists the values that contain what the user typed, in
// the pick window, and hands the chosen one back. The pick window lives in a later folder, which
// installs it here.

#include "foundation/SqlHelpers.h"

#include <QString>
#include <functional>

enum class PickListAnswer { Empty, Cancelled, Chosen };

struct PickListRequest {
    QString sql;       // one column, the values
    SqlParams params;
    QString caption;   // title of the value column
};

// Opens the select in the pick window and shows it when it holds rows; sets `chosen` on OK.
using PickListWindow = std::function<PickListAnswer(const PickListRequest& request, QString& chosen)>;
PickListWindow SetPickListWindow(PickListWindow window);

// Value is the filter and receives the choice; Id becomes "0" when a value is chosen. Nothing
// changes when nothing matches (an information box says so) or the window is closed. The table
// and column must be catalogue names.
void PickTextValue(const QString& table, const QString& column, QString& value, QString& id, const QString& caption);

// The value list of a user-defined text field, KX_<column>_TABLE, e.g. EMPLOYEE_TEXT_FIELD3.
void PickTextFieldValue(const QString& column, QString& value, QString& id, const QString& caption);

// The pay modes of the bills.
void PickPayModel(QString& value, QString& id);

// The value-list table of a user-defined text field column; empty when the catalogue has none.
QString ValueListTableOf(const QString& column);
