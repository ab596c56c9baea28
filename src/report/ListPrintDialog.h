#pragma once
// A module list printed through the print dialog: its templates under the list's print index, and
// its rows exported to Excel with the print fields as columns.

#include "component/kind/DesignedColumns.h"

#include <QString>

class QWidget;
class TDataSet;

struct ListPrintRequest {
    QWidget* owner = nullptr;
    QString caption;     // "设置…报表(报表模版)"
    QString printIndex;
    QString printTable;  // the template table
    TDataSet* list = nullptr;
    TPrintFieldsArray fields;
    QString reportName;  // the workbook's report name
    bool canEditTemplates = false;
};

// Shows the dialog modally over the list's rows as they stand.
void RunListPrintDialog(const ListPrintRequest& request);
