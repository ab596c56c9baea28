#pragma once
// The list columns that a kind's design gives: one field description and one print field per
// definition row. A list window adds its own leading and trailing entries around them and hands the
// set to its query, grid, find dialog and print dialog.

#include "component/kind/UserFieldDefinitions.h"
#include "framework/KXQueryTypes.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A field offered by the report designer: its data set ("M" the window's master list) and the two
// field lists it is offered in.
struct TPrintFields {
    QString FieldName;
    QString Caption;
    QString DataSet = "M";
    bool Master = true;
    bool Detail = false;
};
using TPrintFieldsArray = std::vector<TPrintFields>;

struct ColumnSet {
    TFieldsDataArray fields = std::make_shared<std::vector<TFieldsData>>();
    TPrintFieldsArray printFields;
    // The sort dialog's choices: captions and ORDER BY lists ("A.<column>").
    QStringList sortCaptions;
    QStringList sortOrders;
    // Fields a list shows whatever their entries say, and the duplicate check's message for the
    // record number (its caption + "重复"); empty where the list has none.
    QStringList forcedVisible;
    QString duplicateNumberMessage;
};

// The row's field description (DescribeUserField) on alias "A"; numbers are summed in the footer.
TFieldsData DesignedColumn(const UserFieldDefinition& row);

// The fields' names in the set's order.
QStringList ColumnOrder(const ColumnSet& set);

TPrintFields PrintFieldOf(const TFieldsData& field, bool master = true, bool detail = true);
