/*
 * Fills the print dialog from a request and runs it modally. RunPayPrint serves lists and builds
 * its print fields from the described columns; BillHeadsPrintRequest prepares such a request for
 * bill heads, and RunBillPrint serves a single bill whose print fields come ready-made. Both
 * runners give the Excel export parallel lists, one total entry for each exported field.
 */
#include "payments/PayPrint.h"

#include "component/grid/KXNDBGrid.h"
#include "component/kind/DesignedColumns.h"
#include "foundation/ModalRunner.h"
#include "foundation/WidgetOff.h"
#include "framework/KXQuery.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>

void RunPayPrint(QWidget* owner, const PayPrintRequest& request)
{
    TSelectPrintTableForm dialog(owner);
    dialog.setWindowTitle(request.caption);
    dialog.GPRINT_INDEX = request.group;
    dialog.GPRINT_KIND = request.masterDetail ? 2 : 1;
    TPrintFieldsArray& printFields = request.masterDetail ? dialog.GFIELDS_MD : dialog.GFIELDS_M;
    // `fields` is dereferenced without a check, so a request must have it set.
    for (const TFieldsData& field : *request.fields) {
        // Hidden columns are dropped, except CLIENT_ROOM_ADD, which is offered even when the grid
        // hides it.
        if (request.skipped.contains(field.FieldName) || (!field.Visible && field.FieldName != "CLIENT_ROOM_ADD"))
            continue;
        TPrintFields print = PrintFieldOf(field);
        if (request.masterDetail)
            print.DataSet = "D";
        printFields.push_back(print);
    }
    // Counted before the master fields are appended, so that the export loop below stops at the
    // list's own columns.
    const int exported = static_cast<int>(printFields.size());
    // With 60 master fields given, only the first 47 are added.
    for (size_t i = 0; i < request.masterFields.size() && i < 47; ++i) {
        TPrintFields master = request.masterFields[i];
        master.Detail = false;
        printFields.push_back(master);
    }
    dialog.DataSets = request.dataSets;
    dialog.Store = {request.table, request.folder};
    dialog.CanEditTemplates = request.canEditTemplates;
    dialog.KXExcel->DataSet = request.list;
    dialog.KXExcel->ReportName = request.excelTitle;
    dialog.GEXCEL_ID = true;
    for (int i = 0; i < exported; ++i) {
        const TPrintFields& field = printFields[i];
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
        bool summed = false;
        // The match is a substring test: the part "CLIENT_PAY_MONEY" does not cover
        // CLIENT_SUM_PAY_MONEY, which needs a part of its own. Unmatched columns get an empty
        // total, which keeps totals and fields aligned.
        for (const QString& part : request.summedParts)
            summed = summed || field.FieldName.contains(part);
        dialog.GEXCEL_SUMS.push_back(
            {summed && request.grid ? GetGridFooterValue(*request.grid, field.FieldName) : QString(), {}});
    }
    dialog.Button_Excel->setEnabled(true);
    // Declared as a local so that it lasts until RunModal has returned.
    const TWidgetOff off(request.grid);
    RunModal(dialog);
}

// The caller still has to set `fields` before RunPayPrint, and the folder, skipped columns and
// template right where they apply.
PayPrintRequest BillHeadsPrintRequest(const QString& group, TDataSet* subject, TKXQuery* heads, TKXNDBGrid* grid)
{
    PayPrintRequest request;
    request.caption = "设置物业收费单据资料(报表模版)";
    request.group = group;
    request.table = "SYS_PRINT_ROOM_TABLE";
    request.masterDetail = true;
    request.dataSets = {{"M", subject}, {"D", heads}};
    request.list = heads;
    request.grid = grid;
    request.excelTitle = "物业收费单据资料";
    request.summedParts = {"CLIENT_PAY_MONEY", "CLIENT_PRIOR_SURPLUS", "CLIENT_SUM_PAY_MONEY", "CLIENT_REAL_PAY_MONEY",
                           "CLIENT_CURRENTLY_SURPLUS"};
    return request;
}

void RunBillPrint(QWidget* owner, const BillPrintRequest& request)
{
    TSelectPrintTableForm dialog(owner);
    dialog.setWindowTitle(request.caption);
    dialog.GPRINT_INDEX = request.group;
    dialog.GPRINT_KIND = 2;
    dialog.GFIELDS_M = dialog.GFIELDS_MD = request.fields;
    dialog.DataSets = {{"M", request.head}, {"D", request.lines}};
    dialog.GMAIN_DATASET = request.head;
    dialog.Store = {request.table, request.folder};
    dialog.CanEditTemplates = request.canEditTemplates;
    if (request.exportGrid) {
        dialog.KXExcel->DataSet = request.lines;
        dialog.KXExcel->ReportName = "物业收费单据";
        dialog.GEXCEL_ID = true;
        dialog.GEXCEL_TITLES.push_back({request.exportHeading, {}});
        // The exported data set is the lines, so only the "D" fields become columns; each one
        // takes its grid footer as total.
        for (const TPrintFields& field : dialog.GFIELDS_MD) {
            if (field.DataSet != "D")
                continue;
            dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
            dialog.GEXCEL_SUMS.push_back({GetGridFooterValue(*request.exportGrid, field.FieldName), {}});
        }
        dialog.Button_Excel->setEnabled(true);
    }
    RunModal(dialog);
}
