/*
 * Lists the bill heads of the room on which RoomListQuery stands and passes the clicks on to the
 * bill editor, the delete, the status change and the print. The caller sets the queries, rights
 * and pickers first; FormShow then prepares Query and calls OpenList, which builds the SELECT anew
 * from the room's key and the find filter. The editor works on this same Query as its master, so
 * the list and the editor share one cursor and one edit state. That is why opening the editor,
 * settling and printing all refuse while a head is in edit.
 */
#include "payments/SelectClientPayMoneyBillForm.h"

#include "charges/SelectChargeItemEditForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/grid/GridTableView.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/StaffPickers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillRecords.h"
#include "payments/BillStatus.h"
#include "payments/PayPrint.h"
#include "payments/SelectClientPayMoneyDetailForm.h"

#include <QPushButton>

TSelectClientPayMoneyBillForm::TSelectClientPayMoneyBillForm(QWidget* owner)
    : TSubjectListForm(owner, "SelectClientPayMoneyBillForm", "物业收费单据")
{
    setWindowTitle("物业收费单据录入编辑窗口");
    setFixedSize(800, 520);
    button_save->hide();
    button_cancel->hide();
    button_Ok->setText("审核收款");

    // The options as of the window's creation serve its editors and the cash desk.
    Options = ReadBillOptions();
    CurrentBillOptions() = Options;
    UpdateSQL1 = BillHeadStatements();
    SetListColumns(RoomBillHeadColumns());
    NameGridLayout(*DBGrid, kSelectClientPayMoneyBillPrintIndex, "SYS_SHOW_CLIENT_PAY_TABLE");
    RestoreLayoutOnRightClick(*DBGrid);
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        PaintBillRow(*Query, cell, canvas, state & QStyle::State_Selected);
    };
    Popups.Attach(*FindFormDialog, "A");
}

TSelectClientPayMoneyBillForm::~TSelectClientPayMoneyBillForm() = default;

void TSelectClientPayMoneyBillForm::FormShow()
{
    TKXAppPopForm::FormShow();
    // The new head's creator, dates and number prefix are those of the working date now.
    SetUpBillHeads(*Query, Options);
    Query->updateObject = &UpdateSQL1;
    // Without a slot from the caller the window's own one is used, so EmployeePicker is not null
    // from here on. This has to come before the popups take it; they, the editor and the
    // settlement then share one picker.
    if (!EmployeePicker)
        EmployeePicker = &m_ownEmployeePicker;
    Popups.GivenEmployeePicker = EmployeePicker;
    Popups.GivenItemPicker = ChargeItemPicker;
    button_Ok->setEnabled(Rights.Verify || Rights.Edit);
    OpenList();
}

// The base gets the caller's rooms here, not the bills in Query.
TDataSet* TSelectClientPayMoneyBillForm::Subjects() const { return RoomListQuery; }

void TSelectClientPayMoneyBillForm::OpenList()
{
    // Without a current room the method returns before touching Query, which stays as it was.
    if (!RoomListQuery || !RoomListQuery->GetActive() || RoomListQuery->isEmpty())
        return;
    KX3DLabel1->SetCaption(TextOf(RoomListQuery, "ROOM_ADD") + TextOf(RoomListQuery, "ROOM_ID"));
    QString sql = BillHeadSelect(SqlDialect::of(kMainDatabaseName)) + " WHERE A.ROOM_RECORD_ID = ?";
    QVariantList values{TextOf(RoomListQuery, "ROOM_RECORD_ID")};
    // The parameters are positional: the room key belongs to the first question mark, so the
    // filter's values must be added after it, in step with the text.
    if (!FindFilter.isEmpty()) {
        sql += " AND " + FindFilter;
        values += FindValues;
    }
    sql += " ORDER BY A.CLIENT_PAY_DATE, A.CLIENT_PAY_ID";
    Query->CloseData();
    Query->setSql(sql);
    Query->setPositionalParams(values);
    Query->OpenData();
}

// Runs the editor modally and does nothing without a current room, with the list closed or with a
// head already in edit. A missing item picker is made on the first call and kept, so later calls
// reuse it.
void TSelectClientPayMoneyBillForm::OpenEditor(int mode)
{
    if (!RoomListQuery || !RoomListQuery->GetActive() || RoomListQuery->isEmpty() || !Query->GetActive() ||
        Query->isEditing())
        return;
    if (!ChargeItemPicker) {
        if (!m_ownItemPicker)
            m_ownItemPicker = std::make_unique<TSelectChargeItemEditForm>();
        ChargeItemPicker = m_ownItemPicker.get();
    }
    Query->updateObject = &UpdateSQL1;
    TSelectClientPayMoneyDetailForm editor;
    editor.MasterQuery = Query;
    editor.Rights = Rights;
    editor.Options = Options;
    editor.DecimalNumber = DecimalNumber;
    editor.SetAbandon = SetAbandon;
    editor.ChargeItemPicker = ChargeItemPicker;
    editor.EmployeePicker = EmployeePicker;
    editor.RoomListQuery = RoomListQuery;
    editor.RoomQuery = RoomQuery;
    editor.Mode = mode;
    // A double click while the editor is shown opens no second one.
    m_editorOpen = true;
    // The destructor clears the flag on every way out, so an exception from the editor cannot
    // leave double clicks blocked for good.
    struct Shown {
        bool& open;
        ~Shown() { open = false; }
    } shown{m_editorOpen};
    ForceFocus(&editor);
    editor.ShowModal();
}

void TSelectClientPayMoneyBillForm::button_addClick()
{
    RequireAddRight();
    button_add->setEnabled(false);
    RunGuarded([this] { OpenEditor(TSelectClientPayMoneyDetailForm::NewBill); });
    // The button returns to the state its right gives, not simply to enabled.
    button_add->setEnabled(Rights.Add);
}

void TSelectClientPayMoneyBillForm::button_editClick()
{
    RequireAddRight();
    button_edit->setEnabled(false);
    RunGuarded([this] { OpenEditor(TSelectClientPayMoneyDetailForm::EditBill); });
    button_edit->setEnabled(Rights.Add);
}

void TSelectClientPayMoneyBillForm::DBGridDblClick()
{
    if (!m_editorOpen)
        OpenEditor(TSelectClientPayMoneyDetailForm::ShowOnly);
}

void TSelectClientPayMoneyBillForm::button_deleteClick()
{
    RequireAddRight();
    DeleteCurrentBill(*Query);
}

// Settles the head under the cursor. Unlike the editor's request, this one carries neither lines
// nor a room query.
void TSelectClientPayMoneyBillForm::button_OkClick()
{
    if (!Rights.Verify && !Rights.Edit)
        throw EAbort();
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    BillSettlementRequest request(*Query);
    request.rounding = {DecimalNumber, SetAbandon};
    // The heads carry no room of their own here: the room is the list's.
    request.roomText = TextOf(RoomListQuery, "ROOM_ADD") + TextOf(RoomListQuery, "ROOM_ID") + " " + Query->fieldByName("CLIENT_NAME").asString();
    request.rights = Rights;
    request.owner = this;
    request.employeePicker = EmployeePicker;
    ChangeBillStatus(request);
    // The rows are painted from Query by PaintBillRow, so they are drawn again after the status
    // change.
    DBGrid->view()->viewport()->update();
}

void TSelectClientPayMoneyBillForm::Button_PrintClick()
{
    if (!Rights.Print || Query->isEditing())
        return;
    PayPrintRequest request = BillHeadsPrintRequest(kSelectClientPayMoneyBillPrintIndex, RoomListQuery, Query, DBGrid);
    request.fields = RoomBillHeadColumns();
    request.canEditTemplates = Rights.Add;
    if (RoomPrintFields)
        request.masterFields = *RoomPrintFields;
    RunPayPrint(this, request);
}
