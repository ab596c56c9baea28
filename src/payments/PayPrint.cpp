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
    for (const TFieldsData& field : *request.fields) {
        if (request.skipped.contains(field.FieldName) || (!field.Visible && field.FieldName != "CLIENT_ROOM_ADD"))
            continue;
        TPrintFields print = PrintFieldOf(field);
        if (request.masterDetail)
            print.DataSet = "D";
        printFields.push_back(print);
    }
    const int exported = static_cast<int>(printFields.size());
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
        for (const QString& part : request.summedParts)
            summed = summed || field.FieldName.contains(part);
        dialog.GEXCEL_SUMS.push_back(
            {summed && request.grid ? GetGridFooterValue(*request.grid, field.FieldName) : QString(), {}});
    }
    dialog.Button_Excel->setEnabled(true);
    const TWidgetOff off(request.grid);
    RunModal(dialog);
}
