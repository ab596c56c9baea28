#include "component/window/KXAppPopForm.h"

#include "component/edit/ApplyImeToForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QPushButton>
#include <QVBoxLayout>

TKXAppPopForm::TKXAppPopForm(QWidget* owner) : TKXPopDialog(owner, false)
{
    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    Query->updateObject = &UpdateSQL1;
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->SetDataSet(Query);
    DS->ActiveColor = true;
    Query->KXDS = DS;
    DBGrid = new TKXNDBGrid(ClientArea);
    DBGrid->setObjectName("DBGrid");
    DBGrid->SetDataSet(Query);
    Query->DBNGride = DBGrid;
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid);
    connect(DBGrid->view(), &QAbstractItemView::doubleClicked, this, [this] { RunGuarded([this] { DBGridDblClick(); }); });

    button_add = AddButton("button_add", "新增[F5]", Qt::Key_F5, [this] { button_addClick(); });
    button_edit = AddButton("button_edit", "编辑[F6]", Qt::Key_F6, [this] { button_editClick(); });
    button_delete = AddButton("button_delete", "删除[F7]", Qt::Key_F7, [this] { button_deleteClick(); });
    button_save = AddButton("button_save", "保存[F8]", Qt::Key_F8, [this] { button_saveClick(); });
    button_cancel = AddButton("button_cancel", "取消[F9]", Qt::Key_F9, [this] { button_cancelClick(); });
    button_find = AddButton("button_find", "查找[F10]", Qt::Key_F10, [this] { button_findClick(); });
    Button_Print = AddButton("Button_Print", "打印[F11]", Qt::Key_F11, [this] { Button_PrintClick(); });
    button_Ok = AddButton("button_Ok", "确定[F3]", Qt::Key_F3, [this] { button_OkClick(); });
    button_close = AddButton("button_close", "关闭[F12]", Qt::Key_F12, [this] { button_closeClick(); });
    button_save->setEnabled(false);
    button_cancel->setEnabled(false);
    LinkRecordButtons(*DS, {button_add, button_edit, button_delete, button_save, button_cancel, button_find, Button_Print, button_close});
}

void TKXAppPopForm::FormCreate()
{
    TKXPopDialog::FormCreate();
    ApplyImeToForm(this, GImeName);
}

void TKXAppPopForm::FormShow()
{
    LookUpRights();
    const TRightButtons buttons{button_add, button_edit, button_delete, Button_Print, nullptr};
    EnableByRights(*DS, buttons);
    PrepareQuery(*Query);
    PrepareDataSource(*DS);
    EnableByRights(*DS, buttons);
    DS->UpdateControls();
    // The rows take the focus, so the arrow keys move in them at once.
    DBGrid->setFocus();
}

bool TKXAppPopForm::FormCloseQuery()
{
    if (Query->isEditing()) {
        ShowInfoBox(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
        return false;
    }
    return true;
}

void TKXAppPopForm::button_addClick() { RecordAdd(Query, false); }
void TKXAppPopForm::button_editClick() { RecordEdit(Query, false); }
void TKXAppPopForm::button_deleteClick() { RecordDelete(Query, false); }
void TKXAppPopForm::button_saveClick() { RecordSave(Query, false); }
void TKXAppPopForm::button_cancelClick() { RecordCancel(Query, false); }
void TKXAppPopForm::button_OkClick() { RecordOk(Query); }
void TKXAppPopForm::button_closeClick() { done(QDialog::Rejected); }
