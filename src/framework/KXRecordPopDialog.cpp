/*
 * Builds a pop-up's query, update statements and data source, and routes the record buttons to the
 * shared record steps. The constructor creates the data objects first, because AddRecordButtons
 * links its buttons to that data source. Clicks on edit, delete, save, cancel and OK hand the
 * query to the matching step, all but OK together with StrictSteps.
 */
#include "framework/KXRecordPopDialog.h"

#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"

#include <QPushButton>

TKXRecordPopDialog::TKXRecordPopDialog(QWidget* owner, bool withSetForm, bool strict)
    : TKXPopDialog(owner, withSetForm), StrictSteps(strict)
{
    Query = new TKXQuery(this);
    Query->setObjectName("Query");
    Query->updateObject = &UpdateSQL1;
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->SetDataSet(Query);
    DS->ActiveColor = true;
    // The query and its data source refer to each other: SetDataSet gives one direction, KXDS the
    // other.
    Query->KXDS = DS;
}

QPushButton* TKXRecordPopDialog::AddRecordButtons(const char* addName, const char* addCaption, std::function<void()> add)
{
    QPushButton* addButton = AddButton(addName, addCaption, Qt::Key_F5, std::move(add));
    // The lambdas call virtual handlers, so a derived dialog's override is what runs on a click or
    // key.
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
    // button_Ok is left out of the list, so this link does not govern it.
    LinkRecordButtons(*DS, {addButton, button_edit, button_delete, button_save, button_cancel, button_find, Button_Print, button_close});
    return addButton;
}

void TKXRecordPopDialog::button_editClick() { RecordEdit(Query, StrictSteps); }
void TKXRecordPopDialog::button_deleteClick() { RecordDelete(Query, StrictSteps); }
void TKXRecordPopDialog::button_saveClick() { RecordSave(Query, StrictSteps); }
void TKXRecordPopDialog::button_cancelClick() { RecordCancel(Query, StrictSteps); }
void TKXRecordPopDialog::button_OkClick() { RecordOk(Query); }
