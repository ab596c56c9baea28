// The bill editor's head and its commands: showing the window, the bill shown, new bill, save,
// delete, cancel, the status change, print, moving between bills, the room and the date pickers.
// A line's own work is in SelectClientPayMoneyDetailLines.cpp, the layout in
// SelectClientPayMoneyDetailLayout.cpp and the line sources in BillLineSources.cpp.
#include "payments/SelectClientPayMoneyDetailForm.h"

#include "component/dialog/DateForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectItemQueryForm.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionUser.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillLineRules.h"
#include "payments/BillStatus.h"
#include "payments/PayModeList.h"
#include "payments/SelectClientPayMoneyDetailLook.h"
#include "payments/PayPrint.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

#include <QLabel>
#include <QPushButton>

namespace {

// An insert rule with a fixed value. The value is copied when the rule is built, so the user name
// and date used below are those at the time of FormShow.
TInsertData constant(const QString& field, const QString& value)
{
    TInsertData entry;
    entry.FieldName = entry.Caption = field;
    entry.Kind = "A";
    entry.Value = value;
    return entry;
}

}  // namespace

// Also false without a master query, so it may be asked before any null check. Head has no such
// check and needs MasterQuery set.
bool TSelectClientPayMoneyDetailForm::HeadEditing() const { return MasterQuery && MasterQuery->isEditing(); }
QString TSelectClientPayMoneyDetailForm::Head(const char* field) const { return MasterQuery->fieldByName(field).asString(); }

// Gives an empty key when no head is current. While a head is in edit the room comes from the old
// value: a bill stored under room 12 and changed to room 15 is still looked up under 12 until its
// save.
BillKey TSelectClientPayMoneyDetailForm::Bill() const
{
    if (!MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty())
        return {};
    TField room = MasterQuery->fieldByName("ROOM_RECORD_ID");
    // An edited room is not stored yet: the bill is found by the stored one.
    const QString stored = MasterQuery->state() == DataSetState::Edit ? room.oldValue().toString() : room.asString();
    return {Head("PAY_RECORD_ID"), stored};
}

// The order matters: the line query gets its table, columns, checks, rules and SQL before
// LoadBillLines opens it, and the action of the mode runs last, on a window whose rounding, locks
// and lines are already in place.
void TSelectClientPayMoneyDetailForm::FormShow()
{
    TKXAppPopBillForm::FormShow();
    Rules->rounding = {DecimalNumber, SetAbandon};
    Lines->SetTableName(kBillLineTable);
    Lines->updateObject = &BillLineStatements();
    const TFieldsDataArray fields = BillLineColumns();
    Lines->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);
    NameGridLayout(*DBGrid, "SelectClientPayMoneyDetail", "SYS_CLIENT_PAY_DETAIL_TABLE");
    Lines->SetCheckData(std::make_shared<std::vector<TCheckData>>(BillLineChecks()));
    TInsertData bill;
    bill.FieldName = bill.Caption = "PAY_RECORD_ID";
    bill.Kind = "B";
    bill.Source = MasterQuery;
    bill.Value = "PAY_RECORD_ID";
    // The condition limits the numbering of DETAIL_RECORD_ID to the lines of one bill.
    TInsertData number;
    number.FieldName = "DETAIL_RECORD_ID";
    number.Caption = "序号";
    number.Kind = "C";
    number.Where = "PAY_RECORD_ID = ?";
    Lines->SetInsertData(std::make_shared<std::vector<TInsertData>>(std::vector<TInsertData>{
        bill, constant("CREATE_NAME", GCurrentUserName), constant("CREATE_DATE", GServerDate), number}));
    Lines->SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
    Lines->setSql(BillLineSelect());
    KXDBEdit4->SetReadOnly(Options.autoNumber);
    // The pay date is the working date when the options lock it.
    KXDBComboEdit14->SetReadOnly(Options.dateLocked);
    KXDBComboEdit14->SetButtonWidth(Options.dateLocked ? 0 : 19);
    KXDBComboEdit14->setStyleSheet(Options.dateLocked ? kBlue : "");
    button_Ok->setEnabled(Rights.Verify || Rights.Edit);
    Button_Room->setVisible(!RoomListQuery);
    LoadBillLines();
    ShowRoomTitle();
    ApplyHeadState();
    if (Mode == NewBill)
        RunGuarded([this] { Button_NewClick(); });
    else if (Mode == EditBill)
        RunGuarded([this] { button_editClick(); });
}

// Empty both without a fixed room and when the caller's list has no current row; callers that must
// tell the two apart test RoomListQuery itself.
QString TSelectClientPayMoneyDetailForm::FixedRoom(const char* field) const
{
    return RoomListQuery && RoomListQuery->GetActive() && !RoomListQuery->isEmpty()
               ? RoomListQuery->fieldByName(field).asString()
               : QString();
}

void TSelectClientPayMoneyDetailForm::ShowRoomTitle()
{
    if (RoomListQuery) {
        Label_Title->SetCaption(FixedRoom("ROOM_ADD") + FixedRoom("ROOM_ID"));
        return;
    }
    const bool shown = MasterQuery && MasterQuery->GetActive() && (!MasterQuery->isEmpty() || HeadEditing());
    Label_Title->SetCaption(shown ? Head("ROOM_ADD") + Head("ROOM_ID") : QString());
}

// Sets the buttons for three cases: a head in edit with an occupant, a head in edit without one,
// and a browsed head. In the last case the buttons follow button1_first, whose enabled state
// serves as the sign for browsing. Callers run it last, because the updates of the data sources
// set buttons too.
void TSelectClientPayMoneyDetailForm::ApplyHeadState()
{
    if (!MasterQuery)
        return;
    if (HeadEditing() && !Head("CLIENT_NAME").trimmed().isEmpty()) {
        KXDBEdit79->SetReadOnly(true);
        KXDBEdit79->setStyleSheet(kBlue);
        Label_ClientName->setStyleSheet(kBlue);
        Button_Room->setText("物业资料");
        Button_Room->setEnabled(false);
    } else if (HeadEditing()) {
        Button_Room->setText("物业选择");
        // A line being inserted leaves the room open to choice; a stored line in edit closes it.
        Button_Room->setEnabled(!LineEditing() || Lines->state() == DataSetState::Insert);
    } else {
        Button_Room->setEnabled(button1_first->isEnabled());
    }
    button_Ought->setEnabled(button1_first->isEnabled());
    button_Charge->setEnabled(button1_first->isEnabled());
    button_Ok->setEnabled(Rights.Verify || (Rights.Edit && !LineEditing()));
}

// Stores the head first and then puts it into edit, so its first line has a stored bill to belong
// to. NewBillPending stays set until a save, a cancel or the bill's deletion, and lets
// button_cancelClick take the stored head away again.
void TSelectClientPayMoneyDetailForm::Button_NewClick()
{
    RequireBothOpen();
    if (HeadEditing() || LineEditing())
        return;
    const QString fixedRoom = FixedRoom("ROOM_RECORD_ID").trimmed();
    if (RoomListQuery && fixedRoom.isEmpty()) {
        ShowInfoBox("没有物业资料,不能录入收费单据");
        return;
    }
    // The head is stored with its room only: a head that no room owns is listed by no window.
    QStringList room{fixedRoom, FixedRoom("ROOM_ADD"), FixedRoom("ROOM_ID"), FixedRoom("CLIENT_NAME")};
    if (!RoomListQuery) {
        room = PickBillRoom();
        if (room.isEmpty())
            return;
    }
    // The bookmark and the two values below must be read before StoreNewBillHead, while the cursor
    // is still on the old bill. A null bookmark means there was no bill to return to.
    m_beforeNew = MasterQuery->isEmpty() ? TBookmark{} : MasterQuery->bookmark();
    const bool shown = !MasterQuery->isEmpty();
    const QString payModel = shown ? Head("CLIENT_PAY_MODEL") : QString();
    const QString collector = shown ? Head("EMPLOYEE_NAME_PAY") : QString();
    if (!StoreNewBillHead(*MasterQuery, room[0], room[1], room[2]))
        return;
    MasterQuery->NotEdit = true;
    MasterQuery->EditRecord();
    MasterQuery->fieldByName("CLIENT_PAY_MODEL").setAsString(payModel);
    MasterQuery->fieldByName("EMPLOYEE_NAME_PAY").setAsString(collector);
    const char* roomFields[] = {"ROOM_ADD", "ROOM_ID", "CLIENT_NAME"};
    // room[0] is the record key, already given to StoreNewBillHead, so the index is shifted by
    // one: CLIENT_NAME, at 2, takes room[3].
    for (int i = 0; i < 3; ++i)
        MasterQuery->fieldByName(roomFields[i]).setAsString(room[i + 1]);
    NewBillPending = true;
    LoadBillLines();
    AppendLine();
    ShowRoomTitle();
    ApplyHeadState();
    (Options.autoNumber ? static_cast<QWidget*>(KXDBComboEdit14) : KXDBEdit4)->setFocus();
}

// True means that no head is left in edit, also when none was. False means a check or an EAbort
// stopped the save, and the caller must not go on to the line. Other exceptions pass through.
bool TSelectClientPayMoneyDetailForm::StoreEditedHead()
{
    if (!HeadEditing())
        return true;
    // Taken from the box and trimmed, so a name of spaces reaches the checks as empty text.
    MasterQuery->fieldByName("CLIENT_NAME").setAsString(KXDBEdit79->text().trimmed());
    if (!MasterQuery->CheckBeforeWrite())
        return false;
    try {
        // Its duplicate tests are made inside the save's transaction, said after the rollback.
        MasterQuery->SaveRecord();
    } catch (const EAbort&) {
        return false;
    }
    // The head's save set the buttons for browsing; the line still in edit sets them again.
    if (DSDetail->Editing())
        DSDetail->HookStateChange();
    return !HeadEditing();
}

// The line is checked before anything is stored, then the head is stored, then the line. A line
// refused by its checks thus leaves the head unsaved as well. If StoreLine fails, the head is
// already stored but NewBillPending stays set, so a cancel can still remove a new bill without
// lines.
void TSelectClientPayMoneyDetailForm::button_saveClick()
{
    // Takes the focus from the box being typed in, so its focus-out handling runs before the
    // values are read.
    button_save->setFocus();
    RequireBothOpen();
    if (LineEditing() && LineHasText()) {
        Rules->prepareForSave();
        if (!LineMayBeStored() || !Lines->CheckBeforeWrite())
            return;
    }
    if (!StoreEditedHead())
        return;
    if (LineEditing()) {
        // The empty line appended to a new bill is dropped here, so it does not stop the save of
        // the head.
        if (!LineHasText())
            Lines->CancelRecord();
        else if (!StoreLine(true))
            return;
    }
    NewBillPending = false;
    ShowStoredHead(*MasterQuery);
    LoadBillLines();
    ShowRoomTitle();
    DSMaster->UpdateControls();
    DSDetail->UpdateControls();
    ApplyHeadState();
}

void TSelectClientPayMoneyDetailForm::button_deleteClick()
{
    // Cleared on entry, so the flag speaks of the latest click only.
    BillDeleted = false;
    if (!MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty())
        return;
    RequireAddRight();
    const BillKey bill = Bill();
    const bool anyLine = Lines->GetActive() && Lines->recordCount() > 0;
    // Without lines there is only the bill to delete, so the yes or no is mapped to 2 or 0 and
    // shares the branches below: 1 deletes the line, 2 the whole bill.
    const int choice = !anyLine ? (AskYesNo("是否删除该" + BillName) ? 2 : 0)
                                : ChooseOfItems({"删除单个" + LineName, "删除该" + BillName}, 0, "删除选择窗口");
    if (choice == 1) {
        // Both values are read before CancelRecord, which ends the Insert state. A line still
        // being inserted has no stored row, so cancelling it is the whole deletion.
        const bool stored = Lines->state() != DataSetState::Insert;
        const int number = Line("DETAIL_RECORD_ID").toInt();
        if (LineEditing())
            Lines->CancelRecord();
        if (stored && DeleteBillLine(Lines->connectionName, bill, number))
            ShowStoredHead(*MasterQuery);
    } else if (choice == 2) {
        if (LineEditing())
            Lines->CancelRecord();
        if (HeadEditing())
            MasterQuery->CancelRecord();
        // The row leaves the list only when DeleteBill succeeded; after a refusal the bill stays
        // in the list and BillDeleted stays false.
        if (DeleteBill(MasterQuery->connectionName, bill)) {
            MasterQuery->deleteAsStored();
            BillDeleted = true;
            NewBillPending = false;
        }
    }
    LoadBillLines();
    ShowRoomTitle();
    ApplyHeadState();
}

// Undoes the line first, then the head. A new bill is deleted again only while it has no stored
// line; otherwise its head stays and only the current edit is undone.
void TSelectClientPayMoneyDetailForm::button_cancelClick()
{
    if (LineEditing())
        Lines->CancelRecord();
    const bool shown = MasterQuery && MasterQuery->GetActive() && !MasterQuery->isEmpty();
    // The lines are counted in the database, not in the grid. With one line stored since the head
    // was created the count is 1 and the bill is kept; with 0 it goes.
    if (shown && NewBillPending &&
        SelectFirstValue(Lines->connectionName, "SELECT COUNT(*) FROM KX_CLIENT_PAY_DETAIL_TABLE WHERE PAY_RECORD_ID = ?",
                         {Head("PAY_RECORD_ID")})
                .toInt() == 0) {
        // The new head has no line: it goes again and the bill shown before comes back.
        const BillKey bill = Bill();
        if (HeadEditing())
            MasterQuery->CancelRecord();
        if (DeleteBill(MasterQuery->connectionName, bill))
            MasterQuery->deleteAsStored();
        // The bookmark is null when the list was empty before, and its row may have gone since.
        if (!m_beforeNew.isNull() && MasterQuery->bookmarkValid(m_beforeNew))
            MasterQuery->gotoBookmark(m_beforeNew);
    } else if (HeadEditing()) {
        MasterQuery->CancelRecord();
    }
    NewBillPending = false;
    LoadBillLines();
    ShowRoomTitle();
    DSMaster->UpdateControls();
    DSDetail->UpdateControls();
    DSDetail->SetButtonsByRights();
    ApplyHeadState();
}

// Refuses while the head or the line is in edit, so the status change starts from a bill without
// pending input. The lines are read again afterwards.
void TSelectClientPayMoneyDetailForm::button_OkClick()
{
    if (!MasterQuery || HeadEditing() || LineEditing() || (!Rights.Verify && !Rights.Edit))
        return;
    BillSettlementRequest request(*MasterQuery);
    request.lines = Lines;
    request.rounding = {DecimalNumber, SetAbandon};
    request.roomText = (RoomListQuery ? FixedRoom("ROOM_ADD") + FixedRoom("ROOM_ID") : Head("ROOM_ADD") + Head("ROOM_ID")) +
                       " " + Head("CLIENT_NAME");
    request.rights = Rights;
    request.owner = this;
    request.employeePicker = EmployeePicker;
    request.room = RoomQuery;
    ChangeBillStatus(request);
    LoadBillLines();
    ApplyHeadState();
}

void TSelectClientPayMoneyDetailForm::Button_PrintClick()
{
    // Pending input of the head or of a line blocks the print too.
    if (!Rights.Print || !MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty() || HeadEditing() ||
        LineEditing())
        return;
    BillPrintRequest print;
    print.caption = "设置物业收费单据(主从表报表模版)";
    print.group = "SelectClientPayMoneyDetail";
    print.table = "SYS_PRINT_MONEY_TABLE";
    print.head = MasterQuery;
    print.lines = Lines;
    print.fields = BillPrintFields();
    print.canEditTemplates = Rights.Add;
    print.exportGrid = DBGrid;
    print.exportHeading = Head("ROOM_ADD") + Head("ROOM_ID") + " " + Head("CLIENT_NAME");
    RunBillPrint(this, print);
}

// Has to run after the base handler has moved the head, since the title and the lines are read for
// the bill then current.
void TSelectClientPayMoneyDetailForm::RefreshAfterNavigation()
{
    ShowRoomTitle();
    LoadBillLines();
    ApplyHeadState();
}

void TSelectClientPayMoneyDetailForm::button1_firstClick()
{
    TKXAppPopBillForm::button1_firstClick();
    RefreshAfterNavigation();
}
void TSelectClientPayMoneyDetailForm::button1_priorClick()
{
    TKXAppPopBillForm::button1_priorClick();
    RefreshAfterNavigation();
}
void TSelectClientPayMoneyDetailForm::button1_nextClick()
{
    TKXAppPopBillForm::button1_nextClick();
    RefreshAfterNavigation();
}
void TSelectClientPayMoneyDetailForm::button1_lastClick()
{
    TKXAppPopBillForm::button1_lastClick();
    RefreshAfterNavigation();
}

// Both callers read the result by index, so the order of key, place, number and occupant must
// stay. It is empty without a picker or a choice, and both callers then change nothing.
QStringList TSelectClientPayMoneyDetailForm::PickBillRoom()
{
    if (!RoomPicker || !PickRoomFrom(*RoomPicker, *Button_Room))
        return {};
    return {RoomPicker->ResultRoomRecordId, RoomPicker->ResultRoomAdd, RoomPicker->ResultRoomId,
            RoomPicker->ResultClientName};
}

// The button has two uses: on a head in edit it changes the room, on a browsed bill it shows the
// room's card. With a fixed room it does nothing.
void TSelectClientPayMoneyDetailForm::Button_RoomClick()
{
    if (RoomListQuery)
        return;
    if (HeadEditing()) {
        const QStringList room = PickBillRoom();
        // The edit is tested again because the picker ran since the first test.
        if (room.isEmpty() || !HeadEditing())
            return;
        const char* fields[] = {"ROOM_RECORD_ID", "ROOM_ADD", "ROOM_ID", "CLIENT_NAME"};
        for (int i = 0; i < 4; ++i)
            MasterQuery->fieldByName(fields[i]).setAsString(room[i]);
        ShowRoomTitle();
        // Once an occupant's name is filled in, this locks the name box and the room button for
        // the rest of the edit.
        ApplyHeadState();
        return;
    }
    // A browsed bill shows the card of its room.
    if (!MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty() || Head("ROOM_RECORD_ID").trimmed().isEmpty())
        return;
    Button_Room->setEnabled(false);
    TShowRoomForm card(this);
    card.SourceDataSet = MasterQuery;
    ForceFocus(&card);
    card.ShowModal();
    Button_Room->setEnabled(true);
}

// Serves the boxes of the head and of the line: `head` chooses the query, the box's own DataField
// the column. A read-only box, such as the pay date when the options lock it, is refused before
// the picker opens.
bool TSelectClientPayMoneyDetailForm::PickDate(TKXDBComboEdit* box, bool head)
{
    TKXQuery* data = head ? MasterQuery : Lines;
    if (!data->isEditing() || box->ReadOnly())
        return false;
    // The leading :: is needed; without it the name would find this method, which takes other
    // arguments.
    const QString date = ::PickDate(box->text(), GServerDate);
    if (date.isEmpty())
        return false;
    data->fieldByName(box->DataField()).setAsString(date);
    return true;
}

// The mode goes into the head's edit only and is stored with the head's next save; a cancel drops
// it.
bool TSelectClientPayMoneyDetailForm::PickBillPayModel()
{
    if (!HeadEditing())
        return false;
    QString mode;
    if (!PickListedPayMode(mode, Rights.Add))
        return false;
    MasterQuery->fieldByName("CLIENT_PAY_MODEL").setAsString(mode);
    return true;
}
