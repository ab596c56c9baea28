/*
 * Wires a row of buttons to record operations on a query that another window supplies. The
 * constructor builds the buttons and DS before any query is known; FormShow() then looks up the
 * rights and attaches SourceQuery, so SourceQuery has to be set by then. Clicks pass SourceQuery
 * to the shared record and navigation helpers. FormCloseQuery() and FormActivate() both look at
 * its editing state: the first refuses to close, the second drops an edit that cannot be saved.
 */
#include "framework/KXBasePopEditShowForm.h"

#include "foundation/MessageBoxes.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QPushButton>

TKXBasePopEditShowForm::TKXBasePopEditShowForm(QWidget* owner) : TKXPopDialog(owner, true)
{
    DS = new TKXDataSource(this);
    DS->setObjectName("DS");
    DS->ActiveColor = true;

    // Key 0 gives the four move buttons no shortcut. Each lambda calls a virtual method, so a
    // subclass changes a button by overriding its click method, without connecting it again.
    button1_first = AddButton("button1_first", "首条", 0, [this] { button1_firstClick(); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { button1_priorClick(); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { button1_nextClick(); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { button1_lastClick(); });
    Button_add = AddButton("Button_add", "增加[F5]", Qt::Key_F5, [this] { Button_addClick(); });
    button_edit = AddButton("button_edit", "编辑[F6]", Qt::Key_F6, [this] { button_editClick(); });
    button_delete = AddButton("button_delete", "删除[F7]", Qt::Key_F7, [this] { button_deleteClick(); });
    button_save = AddButton("button_save", "保存[F8]", Qt::Key_F8, [this] { button_saveClick(); });
    button_cancel = AddButton("button_cancel", "取消[F9]", Qt::Key_F9, [this] { button_cancelClick(); });
    Button_Print = AddButton("Button_Print", "打印[F11]", Qt::Key_F11, [this] { Button_PrintClick(); });
    button_Ok = AddButton("button_Ok", "确定[F3]", Qt::Key_F3, [this] { button_OkClick(); });
    button_close = AddButton("button_close", "关闭[F12]", Qt::Key_F12, [this] { button_closeClick(); });
    button_save->setEnabled(false);
    button_cancel->setEnabled(false);
    // Position decides the role of a button here, so nullptr keeps the sixth place empty and
    // leaves print and close in theirs.
    LinkRecordButtons(*DS, {Button_add, button_edit, button_delete, button_save, button_cancel, nullptr, Button_Print, button_close});
    DS->Button_First = button1_first;
    DS->Button_Prior = button1_prior;
    DS->Button_Next = button1_next;
    DS->Button_Last = button1_last;
}

void TKXBasePopEditShowForm::FormShow()
{
    // The rights must be known before EnableByRights() uses them, and UpdateControls() comes last,
    // when rights and dataset are both in place.
    LookUpRights();
    EnableByRights(*DS, {Button_add, button_edit, button_delete, Button_Print, nullptr});
    DS->SetDataSet(SourceQuery);
    PrepareDataSource(*DS);
    DS->UpdateControls();
}

bool TKXBasePopEditShowForm::FormCloseQuery()
{
    // Without a SourceQuery there is nothing to lose, and the window may close.
    if (SourceQuery && SourceQuery->isEditing()) {
        ShowInfoBox(QStringLiteral("必须先按“保存”或“取消”按钮后才能关闭窗口"));
        return false;
    }
    return true;
}

// A change the window cannot save (its save button is off) is not left pending.
void TKXBasePopEditShowForm::FormActivate()
{
    // Left alone, such an edit would make FormCloseQuery() refuse every close, with no way to
    // save.
    if (SourceQuery && SourceQuery->isEditing() && !button_save->isEnabled())
        SourceQuery->CancelRecord();
}

void TKXBasePopEditShowForm::Button_addClick()
{
    RecordAdd(SourceQuery, true);
    // Set after RecordAdd() returns, so an exception thrown there leaves the flag as it was.
    Adding = true;
}

void TKXBasePopEditShowForm::button_editClick() { RecordEdit(SourceQuery, true); }
void TKXBasePopEditShowForm::button_deleteClick() { RecordDelete(SourceQuery, true); }
void TKXBasePopEditShowForm::button_saveClick() { RecordSave(SourceQuery, true); }
void TKXBasePopEditShowForm::button_cancelClick() { RecordCancel(SourceQuery, true); }
void TKXBasePopEditShowForm::button_OkClick() { RecordOk(SourceQuery); }
void TKXBasePopEditShowForm::button_closeClick() { close(); }
void TKXBasePopEditShowForm::button1_firstClick() { NavigateRecord(SourceQuery, TNavMove::First, false); }
void TKXBasePopEditShowForm::button1_priorClick() { NavigateRecord(SourceQuery, TNavMove::Prior, false); }
void TKXBasePopEditShowForm::button1_nextClick() { NavigateRecord(SourceQuery, TNavMove::Next, false); }
void TKXBasePopEditShowForm::button1_lastClick() { NavigateRecord(SourceQuery, TNavMove::Last, false); }
