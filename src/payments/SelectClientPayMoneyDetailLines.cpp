// The bill editor's current line: its list, the lock on a receivable line, adding and editing a
// line, its checks and its store with the head's total, and the viewers of its source.
#include "payments/SelectClientPayMoneyDetailForm.h"

#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/DateHelpers.h"
#include "foundation/DecimalText.h"
#include "foundation/Dialect.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Refusal.h"
#include "foundation/Money.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXQuery.h"
#include "payments/BillLineRules.h"
#include "payments/BillRecords.h"
#include "payments/BillStatus.h"
#include "payments/SelectClientPayMoneyDetailLook.h"
#include "payments/ShowClientOughtChargeItemForm.h"
#include "payments/ShowRoomPayChargeItemForm.h"
#include "receivables/ReceivableRecords.h"

#include <QPushButton>

bool TSelectClientPayMoneyDetailForm::LineEditing() const { return Lines->isEditing(); }
QString TSelectClientPayMoneyDetailForm::Line(const char* field) const { return Lines->fieldByName(field).asString(); }
void TSelectClientPayMoneyDetailForm::SetLine(const char* field, const QString& value)
{
    Lines->fieldByName(field).setAsString(value);
}

void TSelectClientPayMoneyDetailForm::LoadBillLines()
{
    if (LineEditing())
        return;
    m_loadingLines = true;
    Lines->CloseData();
    const bool shown = MasterQuery && MasterQuery->GetActive() && !MasterQuery->isEmpty();
    // A key no bill has gives an empty list.
    Lines->setPositionalParams({shown ? Head("PAY_RECORD_ID") : QString("PAY_RECORD_ID")});
    Lines->OpenData();
    m_loadingLines = false;
    ApplyLineSourceLock();
}

void TSelectClientPayMoneyDetailForm::ApplyLineSourceLock()
{
    const bool receivable = Lines->GetActive() && (!Lines->isEmpty() || LineEditing()) &&
                            !Line("CHARGE_OUGHT_ID").trimmed().isEmpty();
    for (TKXDBEdit* box : m_lockedEdits) {
        box->SetReadOnly(receivable);
        box->setStyleSheet(receivable ? kBlue : "");
    }
    for (TKXDBComboEdit* box : m_lockedDates) {
        box->SetReadOnly(receivable);
        box->setStyleSheet(receivable ? kBlue : "");
        box->SetButtonWidth(receivable ? 0 : 19);
    }
}

void TSelectClientPayMoneyDetailForm::AppendLine()
{
    for (TInsertData& entry : *Lines->InsertData())
        if (entry.FieldName == "DETAIL_RECORD_ID")
            entry.WhereValues = {Head("PAY_RECORD_ID")};
    Lines->AddRecord();
    Rules->forget();
    ApplyLineSourceLock();
    Button_Room->setEnabled(false);
    KXDBComboEdit1->setFocus();
}

void TSelectClientPayMoneyDetailForm::button_addClick()
{
    RequireBothOpen();
    if (MasterQuery->isEmpty()) {
        ShowInfoBox("请按[新单F3]按钮增加一个新" + BillName);
        return;
    }
    if (LineEditing()) {
        // An empty line stays in edit; a line with something in it is stored and a new one follows.
        if (!LineHasText() || !StoreLine(true))
            return;
    }
    AppendLine();
}

void TSelectClientPayMoneyDetailForm::button_editClick()
{
    RequireBothOpen();
    if (MasterQuery->isEmpty())
        return;
    GetServerDate();
    if (!HeadEditing())
        MasterQuery->EditRecord();
    if (Lines->isEmpty()) {
        AppendLine();
    } else if (!LineEditing()) {
        Lines->EditRecord();
        ReadItemFormula();
    }
    ApplyHeadState();
    ApplyLineSourceLock();
}

bool TSelectClientPayMoneyDetailForm::LineMayBeStored()
{
    if (!LineEditing())
        return true;
    // A late fee adds to what is paid; a negative one would take from it, on any line.
    if (const std::optional<Decimal> fee = ReadTypedNumber(Line("CHARGE_AMERCEF_MONEY")); fee && fee->isNegative()) {
        ShowInfoBox("滞纳金额不能是负数");
        KXDBComboEdit5->setFocus();
        return false;
    }
    if (!Line("CHARGE_OUGHT_ID").trimmed().isEmpty())
        return true;
    const bool fixed = IsRoomFixedItem(Lines->connectionName, Head("ROOM_RECORD_ID"), Line("CHARGE_ITEM_NAME"));
    if (fixed && Line("CHARGE_START_DATE").trimmed().isEmpty()) {
        ShowInfoBox("该收费项目是该物业的固定收费项目,必须输入收费起始日期");
        m_lockedDates[0]->setFocus();
        return false;
    }
    if (fixed && Line("CHARGE_END_DATE").trimmed().isEmpty()) {
        ShowInfoBox("该收费项目是该物业的固定收费项目,必须输入收费终止日期");
        m_lockedDates[1]->setFocus();
        return false;
    }
    const std::optional<Decimal> usage = Rules->figure("CHARGE_MOVE_DATA");
    const std::optional<Decimal> minimum = Rules->figure("CHARGE_MIN_NUMBER");
    if (usage && minimum && *usage < *minimum)
        ShowInfoBox("该收费项目的最小用量是:" + Line("CHARGE_MIN_NUMBER") + ",当用量小于最小用量时,按最小用量收费");
    return true;
}

QString TSelectClientPayMoneyDetailForm::HoldChosenReceivable()
{
    // A stored line that still collects the receivable it was stored with is held by it already.
    const TField id = Lines->fieldByName("CHARGE_OUGHT_ID");
    if (id.asString().trimmed().isEmpty() || (Lines->state() == DataSetState::Edit && id.value() == id.oldValue()))
        return {};
    QString name = Line("CHARGE_ITEM_NAME");
    if (Lines->fieldIndex("CHARGE_MONTH") >= 0)
        name += " " + Line("CHARGE_MONTH");
    return HoldLineReceivable(Lines->connectionName, id.asString(), name);
}

bool TSelectClientPayMoneyDetailForm::StoreLine(bool withChecks)
{
    if (!LineEditing())
        return true;
    Rules->prepareForSave();
    // The warnings ask here; the duplicate tests are made by the save under the bill's lock.
    if (withChecks && (!LineMayBeStored() || !Lines->CheckBeforeWrite()))
        return false;
    const BillKey bill = Bill();
    const QString& connection = Lines->connectionName;
    QString refusal;
    try {
        SqlTransaction transaction(connection);
        refusal = LockUnauditedBill(transaction, connection, bill, "，不能保存您修改后的数据");
        if (refusal.isEmpty())
            refusal = HoldChosenReceivable();
        if (!refusal.isEmpty()) {
            transaction.rollback();
            ShowInfoBox(refusal);
            return false;
        }
        // A total the head would not keep exactly leaves the line unwritten and in edit.
        const std::optional<int> replaced =
            Lines->state() == DataSetState::Edit
                ? std::optional<int>(Lines->fieldByName("DETAIL_RECORD_ID").oldValue().toInt())
                : std::nullopt;
        refusal = BillTotalRefusalWithLine(connection, bill.payRecordId, replaced,
                                           MoneyTextToDecimal(Line("CHARGE_REAL_MONEY")));
        if (!refusal.isEmpty()) {
            transaction.rollback();
            ShowInfoBox(refusal);
            return false;
        }
        Lines->NotCheck = !withChecks;
        Lines->SaveRecord();
        if (LineEditing()) {
            transaction.rollback();
            return false;
        }
        UpdateBillTotal(connection, bill);
        transaction.commit();
    } catch (const ERefused& refused) {
        // A check rule refused under the transaction, which has rolled back now.
        ShowRefusal(refused.engineText());
        return false;
    }
    ShowStoredHead(*MasterQuery);
    NewBillPending = false;
    return true;
}

namespace {

// Shows the viewer of the current line over the bill's room, its button disabled meanwhile.
template <class Viewer>
void showViewer(QWidget* owner, QPushButton* button, TKXQuery& rooms, TKXQuery& lines)
{
    button->setEnabled(false);
    try {
        Viewer viewer(owner);
        viewer.RoomSource = &rooms;
        viewer.LineSource = &lines;
        viewer.ShowModal();
    } catch (...) {
        button->setEnabled(true);
        throw;
    }
    button->setEnabled(true);
}

}  // namespace

void TSelectClientPayMoneyDetailForm::button_OughtClick()
{
    if (!MasterQuery || !Lines->GetActive() || Lines->isEmpty())
        return;
    if (Line("CHARGE_OUGHT_ID").trimmed().isEmpty()) {
        ShowInfoBox("收费项目: " + Line("CHARGE_ITEM_NAME") + "\n\r" + "该收费不是依据物业应收费用收取的");
        return;
    }
    showViewer<TShowClientOughtChargeItemForm>(this, button_Ought, *MasterQuery, *Lines);
}

void TSelectClientPayMoneyDetailForm::button_ChargeClick()
{
    if (!MasterQuery || !Lines->GetActive() || Lines->isEmpty())
        return;
    if (!Line("CHARGE_OUGHT_ID").trimmed().isEmpty()) {
        ShowInfoBox("收费项目: " + Line("CHARGE_ITEM_NAME") + "\n\r" + "该收费是依据物业应收费用收取的");
        return;
    }
    showViewer<TShowRoomPayChargeItemForm>(this, button_Charge, *MasterQuery, *Lines);
}
