/*
 * Fits the general owner list to the works kind by choosing its window, wording the heading and
 * opening the current work's documents.
 */
#include "works/SelectEdificeProjectForm.h"

#include "framework/KXQuery.h"
#include "framework/dataset/DataSet.h"
#include "works/WorksDocuments.h"
#include "works/WorksKind.h"

#include <QPushButton>

TSelectEdificeProjectForm::TSelectEdificeProjectForm(QWidget* owner)
    : TOwnerListWindow(WorksKind(), kEdificeWorksWindow, owner)
{
    // The rows of OwnerDataSet must carry both ROOM_TYPE_NAME and EDIFICE_NAME.
    OwnerHeading = [](TDataSet& edifices) {
        return edifices.fieldByName("ROOM_TYPE_NAME").asString() + " " + edifices.fieldByName("EDIFICE_NAME").asString();
    };
}

void TSelectEdificeProjectForm::button_FileClick()
{
    ShowWorkDocuments(*Query, Rights.Add, button_File, this);
}
