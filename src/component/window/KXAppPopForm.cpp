/*
 * Puts a grid over the query of the base dialog and adds the add button and its rights handling.
 * The base constructor has to provide Query and ClientArea, since this constructor uses both at
 * once. On showing, rights are looked up before the query and data source are prepared, and the
 * buttons are brought up to date last.
 */
#include "component/window/KXAppPopForm.h"

#include "component/edit/ApplyImeToForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ProgramTermination.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QPushButton>
#include <QVBoxLayout>

TKXAppPopForm::TKXAppPopForm(QWidget* owner) : TKXRecordPopDialog(owner, false, false)
{
    DBGrid = new TKXNDBGrid(ClientArea);
    DBGrid->setObjectName("DBGrid");
    DBGrid->SetDataSet(Query);
    Query->DBNGride = DBGrid;
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid);
    connect(DBGrid->view(), &QAbstractItemView::doubleClicked, this, [this] { RunGuarded([this] { DBGridDblClick(); }); });

    button_add = AddRecordButtons("button_add", "新增[F5]", [this] { button_addClick(); });
}

void TKXAppPopForm::FormCreate()
{
    TKXRecordPopDialog::FormCreate();
    ApplyImeToForm(this, GImeName);
}

void TKXAppPopForm::FormShow()
{
    LookUpRights();
    // The fifth place is null because this window passes no button for it.
    const TRightButtons buttons{button_add, button_edit, button_delete, Button_Print, nullptr};
    EnableByRights(*DS, buttons);
    PrepareQuery(*Query);
    PrepareDataSource(*DS);
    // Applied again after the preparation, so that the buttons end up following the rights
    // whatever the preparation did to them.
    EnableByRights(*DS, buttons);
    DS->UpdateControls();
    // The rows take the focus, so the arrow keys move in them at once.
    DBGrid->setFocus();
}

bool TKXAppPopForm::FormCloseQuery()
{
    // An open edit keeps the window open, except when the program is ending: then the message
    // would hold up the shutdown.
    if (Query->isEditing() && !TerminationRequested()) {
        ShowInfoBox(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
        return false;
    }
    return true;
}

void TKXAppPopForm::button_addClick() { RecordAdd(Query, false); }
void TKXAppPopForm::button_closeClick() { done(QDialog::Rejected); }
