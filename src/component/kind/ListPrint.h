#pragma once
// A list printed through the print dialog: its templates under the list's print index, and its rows
// exported to Excel with the print fields as columns. The dialog belongs to the report folder,
// built after the controls; it installs itself here, and the kinds' list windows print through it.

#include "component/kind/DesignedColumns.h"

#include <QString>
#include <functional>

class QWidget;
class TDataSet;
class TKXNDBGrid;

struct ListPrintRequest {
    QWidget* owner = nullptr;
    QString caption;     // "设置…报表(报表模版)"; the dialog's own when empty
    QString printIndex;
    QString printTable;  // the template table
    TDataSet* list = nullptr;
    TPrintFieldsArray fields;
    QString reportName;  // the workbook's report name
    bool canEditTemplates = false;
    // A master and detail print: the master's rows under "M" with its fields, the list's under "D".
    TDataSet* master = nullptr;
    TPrintFieldsArray masterFields{};
    // The workbook: lines above the columns (value, caption), the first columns only when limited,
    // and the totals of the summed fields from the footer of the list's grid.
    QList<std::pair<QString, QString>> excelHeadings{};
    int excelColumnLimit = 0;  // 0: every print field
    QStringList summedFields{};
    const TKXNDBGrid* footerGrid = nullptr;
    // A folder the templates are also read from, for a window that keeps template files.
    QString printFolder{};
};

// The print fields of a list's columns, those named in `skipped` (hidden keys) left out.
TPrintFieldsArray PrintFieldsOf(const TFieldsDataArray& columns, const QStringList& skipped = {});

using ListPrintDialog = std::function<void(const ListPrintRequest& request)>;
// Installs the dialog; returns the one it replaces.
ListPrintDialog SetListPrintDialog(ListPrintDialog dialog);
// Shows the installed dialog; nothing while none is installed.
void ShowListPrint(const ListPrintRequest& request);
