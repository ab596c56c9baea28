/*
 * Edits a bill as two linked queries, head and lines, that share one row of buttons. The
 * descendant sets both queries before FormShow, which ties them to their data sources, the grid
 * and each other. Each command then keeps the head ahead of its lines: a new head is posted before
 * its first line is added, and SaveLine stores a waiting head before the line. NewBillPending and
 * m_headMark carry the state from Button_NewClick to button_cancelClick, which uses them to take
 * back a bill that got no lines.
 */
#include "component/window/KXAppPopBillForm.h"

#include "component/edit/ApplyImeToForm.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectItemQueryForm.h"
#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/SessionUser.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXChild.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

TKXAppPopBillForm::TKXAppPopBillForm(QWidget* owner) : TKXPopDialog(owner, false)
{
    DSMaster = new TKXDataSource(this);
    DSMaster->setObjectName("DSMaster");
    DSMaster->ActiveColor = true;
    DSDetail = new TKXDataSource(this);
    DSDetail->setObjectName("DSDetail");
    DSDetail->ActiveColor = true;
    DBGrid = new TKXNDBGrid(ClientArea);
    DBGrid->setObjectName("DBGrid");
    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGrid);
    // The lambda calls the virtual handler at click time, so a descendant's override runs although
    // the connection is made in this constructor.
    connect(DBGrid->view(), &QAbstractItemView::doubleClicked, this, [this] { RunGuarded([this] { DBGridDblClick(); }); });

    button1_first = AddButton("button1_first", "首条", 0, [this] { button1_firstClick(); });
    button1_prior = AddButton("button1_prior", "前条", 0, [this] { button1_priorClick(); });
    button1_next = AddButton("button1_next", "下条", 0, [this] { button1_nextClick(); });
    button1_last = AddButton("button1_last", "末条", 0, [this] { button1_lastClick(); });
    Button_New = AddButton("Button_New", "新单[F3]", Qt::Key_F3, [this] { Button_NewClick(); });
    button_add = AddButton("button_add", "增行[F5]", Qt::Key_F5, [this] { button_addClick(); });
    button_edit = AddButton("button_edit", "编辑[F6]", Qt::Key_F6, [this] { button_editClick(); });
    button_delete = AddButton("button_delete", "删除[F7]", Qt::Key_F7, [this] { button_deleteClick(); });
    button_save = AddButton("button_save", "保存[F8]", Qt::Key_F8, [this] { button_saveClick(); });
    button_cancel = AddButton("button_cancel", "取消[F9]", Qt::Key_F9, [this] { button_cancelClick(); });
    Button_Print = AddButton("Button_Print", "打印[F11]", Qt::Key_F11, [this] { Button_PrintClick(); });
    button_Ok = AddButton("button_Ok", "确定[F3]", 0, [this] { button_OkClick(); });
    button_close = AddButton("button_close", "关闭[F12]", Qt::Key_F12, [this] { button_closeClick(); });
    // Nothing is in edit yet, so there is nothing to save or cancel until a data source changes
    // state.
    button_save->setEnabled(false);
    button_cancel->setEnabled(false);
    LinkButtons(*DSMaster);
    LinkButtons(*DSDetail);
}

// Both data sources drive the same buttons: whichever changed state last sets them. Adding a
// line stays usable while a line is edited (it saves that line first), so only the rights set it.
void TKXAppPopBillForm::LinkButtons(TKXDataSource& source)
{
    source.Button_New = Button_New;
    source.Button_Edit = button_edit;
    source.Button_Delete = button_delete;
    source.Button_Save = button_save;
    source.Button_Cancel = button_cancel;
    source.Button_Print = Button_Print;
    source.Button_Close = button_close;
    source.Button_First = button1_first;
    source.Button_Prior = button1_prior;
    source.Button_Next = button1_next;
    source.Button_Last = button1_last;
}

void TKXAppPopBillForm::FormCreate()
{
    TKXPopDialog::FormCreate();
    ApplyImeToForm(this, GImeName);
    // Bill windows report nothing to the main window.
    KXChild->ForgetWindow();
}

void TKXAppPopBillForm::FormShow()
{
    move(x(), 50);
    // Both queries have to be set by now. A missing one does not stop the window from showing, but
    // the commands that call RequireBothOpen will then abort.
    DSMaster->SetDataSet(MasterQuery);
    DSDetail->SetDataSet(DetailQuery);
    if (MasterQuery)
        MasterQuery->KXDS = DSMaster;
    if (DetailQuery) {
        // The lines learn their head here; without this link the detail query would have no
        // reference to the master query.
        DetailQuery->QyMaster = MasterQuery;
        DetailQuery->KXDS = DSDetail;
        DetailQuery->DBNGride = DBGrid;
        DBGrid->SetDataSet(DetailQuery);
    }
    PrepareDataSource(*DSMaster);
    PrepareDataSource(*DSDetail);
    // LinkButtons does not give button_add to the data sources, so this line is what sets it. A
    // change of RightAdd after the window is shown does not reach the button by itself.
    button_add->setEnabled(DSDetail->RightAdd);
    DBGrid->setFocus();
}

void TKXAppPopBillForm::RequireBothOpen() const
{
    // A query that was never handed in counts the same as a closed one. The throw leaves the whole
    // command, so callers have no result to test.
    if (!MasterQuery || !DetailQuery || !MasterQuery->GetActive() || !DetailQuery->GetActive())
        throw EAbort();
}

bool TKXAppPopBillForm::LineHasText() const
{
    // What the program fills in by itself (keys, numbers, stamps) is not the user's text.
    QSet<QString> filled{"CREATE_NAME", "CREATE_DATE"};
    if (const TInsertDataArray& inserted = DetailQuery->InsertData())
        for (const TInsertData& entry : *inserted)
            filled.insert(entry.FieldName.toUpper());
    if (const TEditDataArray& stamped = DetailQuery->EditData())
        for (const TEditData& entry : *stamped)
            filled.insert(entry.FieldName.toUpper());
    for (int i = 0; i < DetailQuery->fieldCount(); ++i) {
        if (filled.contains(DetailQuery->fieldDef(i).name.toUpper()))
            continue;
        if (!DetailQuery->field(i).asString().trimmed().isEmpty())
            return true;
    }
    return false;
}

void TKXAppPopBillForm::SaveLine()
{
    // Only a head still queued as an insert needs storing first; with a stored head the line is
    // saved directly. The head goes back into edit afterwards, as Button_NewClick left it, so the
    // user can go on changing it while adding lines.
    if (MasterQuery->currentIsQueuedInsert()) {
        MasterQuery->SaveRecord();
        MasterQuery->NotEdit = true;
        MasterQuery->EditRecord();
    }
    DetailQuery->SaveRecord();
}

void TKXAppPopBillForm::Button_NewClick()
{
    RequireBothOpen();
    // Cleared first, so that a new bill started on an empty list leaves a null bookmark, which
    // cancel takes as no bill to go back to. The mark has to be taken before AddRecord moves the
    // current record.
    m_headMark = {};
    if (!MasterQuery->isEmpty())
        m_headMark = MasterQuery->bookmark();
    // The head is posted into the cached updates at once, so that the lines have a head; it is
    // written with the bill's save.
    MasterQuery->QuietEdit = true;
    MasterQuery->NotCheck = true;
    MasterQuery->AddRecord();
    MasterQuery->PostOnly = true;
    MasterQuery->ReInsert = true;
    MasterQuery->SaveRecord();
    MasterQuery->NotEdit = true;
    MasterQuery->EditRecord();
    DetailQuery->AddRecord();
    // Set last: if a step above throws, the flag is not set by this call, and cancel will not
    // delete a head on account of a bill that was never fully started.
    NewBillPending = true;
}

void TKXAppPopBillForm::button_addClick()
{
    RequireBothOpen();
    if (MasterQuery->isEmpty()) {
        ShowInfoBox("请按[新单F3]按钮增加一个新" + BillName);
        return;
    }
    m_lineMark = {};
    // On a new bill whose first line is filled in, F5 stores the queued head, then the line, and
    // opens a second line. Pressing F5 again on that blank line changes nothing, so blank lines do
    // not pile up.
    if (DetailQuery->isEditing()) {
        // An empty line stays in edit; a line with something in it is saved and a new one follows.
        if (LineHasText()) {
            SaveLine();
            DetailQuery->AddRecord();
        }
        return;
    }
    if (!DetailQuery->isEmpty())
        m_lineMark = DetailQuery->bookmark();
    DetailQuery->AddRecord();
}

void TKXAppPopBillForm::button_editClick()
{
    RequireBothOpen();
    if (MasterQuery->isEmpty())
        return;
    GetServerDate();
    // Head and line go into edit together, which is why save and cancel deal with both sides. A
    // bill without lines gets a new one, as there is no line to edit.
    MasterQuery->EditRecord();
    if (DetailQuery->isEmpty())
        DetailQuery->AddRecord();
    else
        DetailQuery->EditRecord();
}

void TKXAppPopBillForm::button_deleteClick()
{
    // Reset before the first check, so that after an abort or a declined question a caller does
    // not read the result of an earlier delete.
    BillDeleted = false;
    if (!MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty())
        throw EAbort();
    // A closed or empty detail query leaves only the bill to delete, so a yes or no question is
    // enough. With lines present the user chooses between the line and the whole bill.
    if (!DetailQuery || !DetailQuery->GetActive() || DetailQuery->isEmpty()) {
        if (AskYesNo("是否删除该" + BillName)) {
            MasterQuery->NotAsk = true;
            MasterQuery->DeleteRecord();
            BillDeleted = true;
        }
    } else {
        // The answer counts the items from 1: 1 is the current line, 2 the whole bill. Any other
        // value deletes nothing.
        switch (ChooseOfItems({"删除单个" + LineName, "删除该" + BillName}, 0, QStringLiteral("删除选择窗口"))) {
        case 1:
            DetailQuery->NotAsk = true;
            DetailQuery->DeleteRecord();
            break;
        case 2:
            MasterQuery->NotAsk = true;
            MasterQuery->DeleteRecord();
            // Reached only when DeleteRecord returns, so a delete that throws leaves the flag
            // false.
            BillDeleted = true;
            break;
        default:
            break;
        }
    }
    NewBillPending = false;
}

void TKXAppPopBillForm::button_saveClick()
{
    // Taking the focus makes the control being typed in lose it and finish its input, so that the
    // checks below see the last value entered.
    button_save->setFocus();
    RequireBothOpen();
    // Both sides are checked before either is written; the saves make their duplicate tests
    // inside their transactions.
    if (MasterQuery->isEditing() && !MasterQuery->CheckBeforeWrite())
        return;
    if (DetailQuery->isEditing() && !DetailQuery->CheckBeforeWrite())
        return;
    if (MasterQuery->isEditing())
        MasterQuery->SaveRecord();
    // A head still in edit after its SaveRecord has not been completed, so the line is held back
    // and stays in edit rather than being written ahead of it.
    if (DetailQuery->isEditing() && !MasterQuery->isEditing())
        SaveLine();
    // The head's save set the buttons for browsing; a side still editing sets them again.
    for (TKXDataSource* source : {DSMaster, DSDetail})
        if (source->Editing())
            source->HookStateChange();
    // The returns above skip this, so a new bill refused by a check keeps its mark and its pending
    // flag and can still be dropped with cancel.
    m_headMark = {};
    m_lineMark = {};
    NewBillPending = false;
}

void TKXAppPopBillForm::button_cancelClick()
{
    // The line is cancelled first, because the emptiness test below must not count a line that was
    // only being typed. A new bill with just its first unsaved line is then empty and loses its
    // head; one with a saved line keeps the head and only has its open edit undone.
    if (DetailQuery && DetailQuery->isEditing())
        DetailQuery->CancelRecord();
    DSDetail->SetButtonsByRights();
    if (NewBillPending && DetailQuery && DetailQuery->isEmpty()) {
        // The new head has no line: drop it and show the bill shown before.
        MasterQuery->NotAsk = true;
        MasterQuery->DeleteRecord();
        // The mark is null when there was no bill before, and it may no longer be valid after the
        // delete, so both are tested before moving.
        if (!m_headMark.isNull() && MasterQuery->bookmarkValid(m_headMark))
            MasterQuery->gotoBookmark(m_headMark);
        DetailQuery->CloseData();
        DSMaster->UpdateControls();
        DSDetail->UpdateControls();
        NewBillPending = false;
        return;
    }
    if (MasterQuery && MasterQuery->isEditing())
        MasterQuery->CancelRecord();
    DSMaster->UpdateControls();
    DSDetail->UpdateControls();
    NewBillPending = false;
}

// OK and close save nothing here; they differ only in the result code that the caller gets.
void TKXAppPopBillForm::button_OkClick() { done(QDialog::Accepted); }
void TKXAppPopBillForm::button_closeClick() { done(QDialog::Rejected); }
// These four step through the bill heads, even though the focus starts in the grid of lines.
void TKXAppPopBillForm::button1_firstClick() { NavigateRecord(MasterQuery, TNavMove::First, false); }
void TKXAppPopBillForm::button1_priorClick() { NavigateRecord(MasterQuery, TNavMove::Prior, false); }
void TKXAppPopBillForm::button1_nextClick() { NavigateRecord(MasterQuery, TNavMove::Next, false); }
void TKXAppPopBillForm::button1_lastClick() { NavigateRecord(MasterQuery, TNavMove::Last, false); }
