/*
 * Fills the modal print dialog from one request and runs it. The request decides between a plain
 * list, printed from one data set, and a master record with its list, printed from two. The Excel
 * columns come from the list's fields in both cases, never from the master's.
 */
#include "report/ListPrintDialog.h"

#include "component/grid/KXNDBGrid.h"
#include "foundation/ModalRunner.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>

void RunListPrintDialog(const ListPrintRequest& request)
{
    TSelectPrintTableForm dialog(request.owner);
    if (!request.caption.isEmpty())
        dialog.setWindowTitle(request.caption);
    dialog.GPRINT_INDEX = request.printIndex;
    if (request.master) {
        dialog.GPRINT_KIND = 2;
        dialog.GFIELDS_MD = request.fields;
        // A field's tag has to match a name in DataSets below, so the list's fields are retagged
        // "D" and copies of the master's "M"; the request itself stays unchanged.
        for (TPrintFields& field : dialog.GFIELDS_MD)
            field.DataSet = "D";
        for (TPrintFields field : request.masterFields) {
            field.DataSet = "M";
            dialog.GFIELDS_MD.push_back(field);
        }
        dialog.DataSets = {{"M", request.master}, {"D", request.list}};
    } else {
        dialog.GPRINT_KIND = 1;
        dialog.GFIELDS_M = request.fields;
        dialog.DataSets = {{"M", request.list}};
    }
    dialog.Store = {request.printTable, request.printFolder};
    dialog.CanEditTemplates = request.canEditTemplates;
    dialog.KXExcel->DataSet = request.list;
    dialog.KXExcel->ReportName = request.reportName;
    dialog.GEXCEL_ID = true;
    for (const auto& [value, caption] : request.excelHeadings)
        dialog.GEXCEL_TITLES.push_back({value, caption});
    const bool summed = !request.summedFields.isEmpty() && request.footerGrid;
    for (const TPrintFields& field : request.fields) {
        // A limit of 0 exports every field; a limit of 3 stops before the fourth.
        if (request.excelColumnLimit > 0 && dialog.GEXCEL_FIELDS.size() >= request.excelColumnLimit)
            break;
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
        // One entry per exported column, empty where the field is not summed, so that sums and
        // GEXCEL_FIELDS match by position.
        if (summed)
            dialog.GEXCEL_SUMS.push_back({request.summedFields.contains(field.FieldName)
                                              ? GetGridFooterValue(*request.footerGrid, field.FieldName)
                                              : QString(),
                                          {}});
    }
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}

void InstallListPrintDialog() { SetListPrintDialog(RunListPrintDialog); }
