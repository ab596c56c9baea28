#include "works/SelectEdificeProjectForm.h"

#include "component/kind/SteppingAttachments.h"
#include "foundation/SessionCaptions.h"
#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"
#include "works/WorksDocuments.h"
#include "works/WorksKind.h"

#include <QPushButton>

TSelectEdificeProjectForm::TSelectEdificeProjectForm(QWidget* owner)
    : TOwnerListWindow(WorksKind(), kEdificeWorksWindow, owner)
{
    OwnerHeading = [](TDataSet& edifices) {
        return edifices.fieldByName("ROOM_TYPE_NAME").asString() + " " + edifices.fieldByName("EDIFICE_NAME").asString();
    };
}

void TSelectEdificeProjectForm::button_FileClick()
{
    ShowSteppingAttachments(WorksDocumentSpec(), *Query,
                            {[](TDataSet& works) { return works.fieldByName("PROJECT_NAME").asString(); },
                             "没有" + GProjectTitle + "记录,不能有" + GProjectTitle + "电子文档", Rights.Add, button_File,
                             this});
}
