/*
 * Extends the record pop-up with an add button, sets the status value 未审核 on its query, and on
 * show applies the rights before it prepares the query and data source.
 */
#include "framework/KXBasePopForm.h"

#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QPushButton>

TKXBasePopForm::TKXBasePopForm(QWidget* owner) : TKXRecordPopDialog(owner, true, true)
{
    Button_add = AddRecordButtons("Button_add", "增加[F5]", [this] { Button_addClick(); });
}

void TKXBasePopForm::FormCreate()
{
    TKXRecordPopDialog::FormCreate();
    Query->SetStatusEditValue(QStringLiteral("未审核"));
}

void TKXBasePopForm::FormShow()
{
    LookUpRights();
    EnableByRights(*DS, {Button_add, button_edit, button_delete, Button_Print, nullptr});
    PrepareQuery(*Query);
    PrepareDataSource(*DS);
    DS->UpdateControls();
}

void TKXBasePopForm::Button_addClick()
{
    RecordAdd(Query, true);
    // Reached only when RecordAdd() returns without throwing.
    Adding = true;
}

void TKXBasePopForm::button_closeClick() { close(); }
