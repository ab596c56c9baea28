/*
 * Describes the documents of a work and opens their list. The spec is built afresh on each call,
 * so its captions use GProjectTitle as it stands at that moment.
 */
#include "works/WorksDocuments.h"

#include "component/kind/SteppingAttachments.h"
#include "foundation/SessionCaptions.h"
#include "framework/dataset/DataSet.h"

AttachmentSpec WorksDocumentSpec()
{
    AttachmentSpec spec = DocumentAttachmentSpec("PROJECT", "KX_EDIFICE_PROJECT_TABLE", "PROJECT_RECORD_ID",
                                                 "JM", GProjectTitle);
    spec.listFormName = "SelectEdificeProjectFileForm";
    // Stored beside the employee documents' layouts, apart by the form name.
    spec.layoutTable = "SYS_SELECT_EMPLOYEE_FILE_TABLE";
    spec.editFormName = "EditEdificeProjectFileForm";
    return spec;
}

void ShowWorkDocuments(TKXQuery& works, bool mayEdit, QAbstractButton* button, QWidget* parent)
{
    // The lambda reads the heading from the work's row it is handed; the message beside it is
    // worded for a list that holds no work.
    ShowSteppingAttachments(WorksDocumentSpec(), works,
                            {[](TDataSet& rows) { return rows.fieldByName("PROJECT_NAME").asString(); },
                             "没有" + GProjectTitle + "记录,不能有" + GProjectTitle + "电子文档", mayEdit, button,
                             parent});
}
