#include "framework/KXBasePopForm.h"

#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QPushButton>

TKXBasePopForm::TKXBasePopForm(QWidget* owner) : TKXPopDialog(owner, true)
{
    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    Query->updateObject = &UpdateSQL1;
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->SetDataSet(Query);
    DS->ActiveColor = true;
    Query->KXDS = DS;

    Button_add = AddButton("Button_add", "增加[F5]", Qt::Key_F5, [this] { Button_addClick(); });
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
    LinkRecordButtons(*DS, {Button_add, button_edit, button_delete, button_save, button_cancel, button_find, Button_Print, button_close});
}

void TKXBasePopForm::FormCreate()
{
    TKXPopDialog::FormCreate();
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
    Adding = true;
}

void TKXBasePopForm::button_editClick() { RecordEdit(Query, true); }
void TKXBasePopForm::button_deleteClick() { RecordDelete(Query, true); }
void TKXBasePopForm::button_saveClick() { RecordSave(Query, true); }
void TKXBasePopForm::button_cancelClick() { RecordCancel(Query, true); }
void TKXBasePopForm::button_OkClick() { RecordOk(Query); }
void TKXBasePopForm::button_closeClick() { close(); }
