#include "report/ListPrintDialog.h"

#include "foundation/ModalRunner.h"
#include "report/SelectPrintTableForm.h"

#include <QPushButton>

void RunListPrintDialog(const ListPrintRequest& request)
{
    TSelectPrintTableForm dialog(request.owner);
    if (!request.caption.isEmpty())
        dialog.setWindowTitle(request.caption);
    dialog.GPRINT_INDEX = request.printIndex;
    dialog.GPRINT_KIND = 1;
    dialog.GFIELDS_M = request.fields;
    dialog.DataSets = {{"M", request.list}};
    dialog.Store = {request.printTable, {}};
    dialog.CanEditTemplates = request.canEditTemplates;
    dialog.KXExcel->DataSet = request.list;
    dialog.KXExcel->ReportName = request.reportName;
    dialog.GEXCEL_ID = true;
    for (const TPrintFields& field : request.fields)
        dialog.GEXCEL_FIELDS.push_back({field.FieldName, field.Caption});
    dialog.Button_Excel->setEnabled(true);
    RunModal(dialog);
}

void InstallListPrintDialog() { SetListPrintDialog(RunListPrintDialog); }
