#pragma once
// The print dialog as the payment windows open it: templates of a group from a template table,
// new templates from the window's print fields, and the export of the shown list with the grid's
// footer sums as the totals of the summed columns.

#include "component/kind/DesignedColumns.h"
#include "framework/KXQueryTypes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QWidget;
class TDataSet;
class TKXNDBGrid;
class TKXQuery;

struct PayPrintRequest {
    QString caption;
    QString group;        // the template group (print index)
    QString table;        // the template table
    QString folder;       // a template folder, when the templates are read from one
    bool masterDetail = false;
    TFieldsDataArray fields;   // the print fields: the described columns not in `skipped`
    QStringList skipped;
    QList<std::pair<QString, TDataSet*>> dataSets;
    TKXQuery* list = nullptr;  // exported, its controls off while the dialog is open
    TKXNDBGrid* grid = nullptr;
    QString excelTitle;
    // A column is totalled in the export when its name contains one of these.
    QStringList summedParts;
    bool canEditTemplates = false;
    // Master fields after the list's own (their first 47), usable as master fields only.
    std::vector<TPrintFields> masterFields;
};

void RunPayPrint(QWidget* owner, const PayPrintRequest& request);

// Bill heads printed as the detail of their subject (a room, a statistics row): templates of the
// group in the rooms' template table, the heads exported with their five amounts totalled.
PayPrintRequest BillHeadsPrintRequest(const QString& group, TDataSet* subject, TKXQuery* heads, TKXNDBGrid* grid);

// A bill printed with its lines: the head as "M", the lines as "D", new templates of master and
// detail over the bill's print fields.
struct BillPrintRequest {
    QString caption;
    QString group;
    QString table;   // the template table
    QString folder;  // a template folder, when the templates are read from one
    TDataSet* head = nullptr;
    TDataSet* lines = nullptr;
    TPrintFieldsArray fields;
    bool canEditTemplates = false;
    // Where set, the lines are exported under the heading, totalled by the grid's footers.
    TKXNDBGrid* exportGrid = nullptr;
    QString exportHeading;
};

void RunBillPrint(QWidget* owner, const BillPrintRequest& request);
