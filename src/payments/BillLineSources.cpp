// The bill editor's three line sources and the buttons beside a line: its item's formula and the
// late fee.
#include "payments/SelectClientPayMoneyDetailForm.h"

#include "charges/SelectChargeItemCalculateExpForm.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectOughtChargeItemForm.h"
#include "charges/SelectRoomChargeItemForm.h"
#include "charges/SetAmercefForm.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/GridTableView.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/ChoiceDialogs.h"
#include "foundation/ChargeFormula.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/schema/UniqueKeys.h"
#include "framework/KXQuery.h"
#include "payments/BillLineRules.h"
#include "payments/BillStatus.h"

#include <QPushButton>

namespace {

// Formats a decimal as the text that ReadItemFormula hands to the rules as the modulus.
QString shortest(const Decimal& value) { return QString::fromStdString(value.toString()); }

// Columns taken over from a chosen receivable. Unlike the room item list below, they include the
// receivable's own id, its limit date, its month and the money still owed.
const QStringList kReceivableFields{"CHARGE_OUGHT_ID",   "CHARGE_ITEM_NAME",  "CHARGE_TYPE_ID",   "CHARGE_TYPE_NAME",
                                    "CHARGE_PRICE",      "CHARGE_START_DATE", "CHARGE_START_DATA", "CHARGE_END_DATE",
                                    "CHARGE_END_DATA",   "CHARGE_MIN_NUMBER", "CHARGE_MOVE_DATA", "CHARGE_WEAR",
                                    "CHARGE_SUM_DATA",   "CHARGE_EXPLAIN",    "CHARGE_LIMIT_DATE", "CHARGE_OWE_MONEY",
                                    "CHARGE_MONTH_NUMBER", "CHARGE_MONEY",      "CHARGE_MONTH"};
// Has no owed money, since a room's fixed item is not yet a debt; TakeFixedItem derives it from
// CHARGE_MONEY.
const QStringList kRoomItemFields{"CHARGE_START_DATE", "CHARGE_END_DATA",    "CHARGE_START_DATA", "CHARGE_END_DATE",
                                  "CHARGE_MOVE_DATA",  "CHARGE_MIN_NUMBER",  "CHARGE_MONTH_NUMBER", "CHARGE_WEAR",
                                  "CHARGE_SUM_DATA",   "CHARGE_ITEM_NAME",   "CHARGE_TYPE_ID",    "CHARGE_TYPE_NAME",
                                  "CHARGE_PRICE",      "CHARGE_EXPLAIN",     "CHARGE_MONEY"};

}  // namespace

// Copies the named columns from one row of a picker's query into the current line, which must
// already be in edit.
void TSelectClientPayMoneyDetailForm::CopyLineValues(TKXQuery& source, int row, const QStringList& fields)
{
    for (const QString& field : fields) {
        const int column = source.fieldIndex(field);
        // A column missing on either side is skipped and the line keeps its own value there, so
        // one list can serve queries of differing shape.
        if (column >= 0 && Lines->fieldIndex(field) >= 0)
            Lines->fieldByName(field).setValue(source.cellValue(row, column));
    }
}

// Looks the formula up by the line's item name and the bill's room, so the name must be on the
// line before this runs. Without a formula the rules must forget the last one, or the new item
// would be priced by the previous item's.
void TSelectClientPayMoneyDetailForm::ReadItemFormula()
{
    Decimal minimum, modulus;
    const QString formula = ReadChargeFormula(minimum, modulus, Line("CHARGE_ITEM_NAME"), Head("ROOM_RECORD_ID"));
    if (HasChargeFormula(formula))
        Rules->remember(formula, shortest(modulus));
    else
        Rules->forget();
}

void TSelectClientPayMoneyDetailForm::AddBillDetailItems()
{
    if (!LineEditing())
        return;
    // The last choice is offered again while it lies in 1 to 3; a stored 0 or 4 falls back to 1,
    // the receivables.
    const int choice =
        ChooseOfThreeWithDefault(GChargeItemPickMode >= 1 && GChargeItemPickMode <= 3 ? GChargeItemPickMode : 1,
                                 "物业应收帐款", "固定收费项目", "临时收费项目", "操作选择");
    if (choice == 0)
        return;
    GChargeItemPickMode = choice;
    if (choice == 1)
        TakeReceivables();
    else if (choice == 2)
        TakeFixedItem();
    else
        TakeOneOffItem();
    // Runs even when the picker was cancelled, because the three Take methods do not report
    // whether they filled the line.
    ApplyLineSourceLock();
}

// Lets the user choose unpaid receivables of the bill's room and turns each chosen row into a bill
// line. The first row fills the line already in edit and later rows append their own.
void TSelectClientPayMoneyDetailForm::TakeReceivables()
{
    const struct {
        const char* field;
        QWidget* box;
        QString missing;
    } required[] = {{"CLIENT_PAY_ID", KXDBEdit4, "单据编号"},
                    {"CLIENT_PAY_DATE", KXDBComboEdit14, "交费日期"},
                    {"CLIENT_NAME", KXDBEdit79, GClientNameCaption}};
    // The first empty head field stops the whole action and receives the focus, so the user fills
    // them in the order listed.
    for (const auto& r : required) {
        if (Head(r.field).trimmed().isEmpty()) {
            ShowInfoBox("没有输入 " + r.missing + " 不可以选择收取物业应收费用");
            r.box->setFocus();
            return;
        }
        // Writes the trimmed text back while the head is in edit, so that StoreEditedHead below
        // stores it without the blanks.
        if (HeadEditing())
            MasterQuery->fieldByName(r.field).setAsString(Head(r.field).trimmed());
    }
    // The head is stored first, so that the lines find it as it is shown.
    if (!StoreEditedHead())
        return;
    // A receivable brings its amounts with it, so a formula remembered from an earlier item must
    // not act on these lines.
    Rules->forget();
    TSelectOughtChargeItemForm picker(this);
    picker.setWindowTitle(Head("ROOM_ADD") + Head("ROOM_ID") + " " + GClientNameCaption + ": " + Head("CLIENT_NAME"));
    if (!picker.ListRoom(Head("ROOM_RECORD_ID"), Head("CLIENT_NAME").trimmed(), Head("PAY_RECORD_ID")))
        return;
    if (RunModal(picker) != QDialog::Accepted)
        return;
    const QList<int> rows = picker.ChosenRows();
    // SelectAll counts as several even if it yields a single row, so that row is stored at once
    // too.
    const bool several = picker.SelectAll == 1 || rows.size() > 1;
    // With three rows, i = 0 uses the open line and i = 1 and 2 append one each. A line that
    // cannot be stored ends the loop, and the rows after it are not added.
    for (int i = 0; i < rows.size(); ++i) {
        if (i > 0)
            AppendLine();
        CopyLineValues(*picker.Query, rows[i], kReceivableFields);
        // Proposes paying the debt in full: 80.00 owed gives 80.00 paid now. It must be set before
        // pricePayment, which works from it.
        SetLine("CURRENTLY_PAY_MONEY", Line("CHARGE_OWE_MONEY"));
        Rules->pricePayment();
        // Several rows are stored one by one; one row stays in edit for the user.
        if (several && !StoreLine(i == 0))
            break;
    }
    m_lockedDates[0]->setFocus();
    DBGrid->view()->viewport()->update();
}

// Takes the one row the picker stands on when accepted, and fills the open line from it.
void TSelectClientPayMoneyDetailForm::TakeFixedItem()
{
    TSelectRoomChargeItemForm picker(this);
    picker.setWindowTitle(Head("ROOM_ADD") + Head("ROOM_ID"));
    if (!picker.ListRoom(Head("ROOM_RECORD_ID")) || RunModal(picker) != QDialog::Accepted)
        return;
    CopyLineValues(*picker.Query, picker.Query->recNo(), kRoomItemFields);
    SetLine("CHARGE_OUGHT_ID", "");
    // The amount passes down in order: a CHARGE_MONEY of 120.00 becomes the owed money, and the
    // owed money then becomes the payment. Swapping the two lines would pay the line's earlier
    // debt.
    SetLine("CHARGE_OWE_MONEY", Line("CHARGE_MONEY"));
    SetLine("CURRENTLY_PAY_MONEY", Line("CHARGE_OWE_MONEY"));
    ReadItemFormula();
    Rules->pricePayment();
    m_lockedDates[0]->setFocus();
}

// Uses the form's kept item picker and does nothing while there is none. The picked item brings a
// price but no amount, so this path ends in priceItem where the other two call pricePayment.
void TSelectClientPayMoneyDetailForm::TakeOneOffItem()
{
    if (!ChargeItemPicker)
        return;
    ForceFocus(ChargeItemPicker);
    if (RunModal(*ChargeItemPicker) != QDialog::Accepted)
        return;
    TKXQuery& item = *ChargeItemPicker->Query;
    for (const char* field : {"CHARGE_ITEM_NAME", "CHARGE_TYPE_ID", "CHARGE_PRICE", "CHARGE_EXPLAIN", "CHARGE_MIN_NUMBER"})
        SetLine(field, item.fieldByName(field).asString());
    // The type name is looked up by the id just copied to the line, so this must follow the loop
    // above.
    SetLine("CHARGE_TYPE_NAME", SelectFirstValue(Lines->connectionName,
                                                 "SELECT CHARGE_TYPE_NAME FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = ?",
                                                 {Line("CHARGE_TYPE_ID")})
                                    .toString());
    SetLine("CHARGE_OUGHT_ID", "");
    ReadItemFormula();
    // Needs the formula that ReadItemFormula has just set or cleared. The usage is written back
    // only if the area formula applied, and before priceItem, so that the price is worked out from
    // it.
    QString usage = Line("CHARGE_MOVE_DATA");
    if (ApplyAreaFormula(usage, Rules->formula(), Head("ROOM_RECORD_ID")))
        SetLine("CHARGE_MOVE_DATA", usage);
    Rules->priceItem();
    m_lockedDates[0]->setFocus();
}

// Opens the late fee dialog for the open line, from the charge's limit date to the bill's payment
// date, on the money paid now. The line changes only if the dialog is accepted.
void TSelectClientPayMoneyDetailForm::PickLateFee()
{
    if (!LineEditing())
        return;
    const struct {
        QString text;
        QWidget* box;
        const char* message;
    } required[] = {{Head("CLIENT_PAY_DATE"), KXDBComboEdit14, "必须先输入交费日期"},
                    {Line("CHARGE_ITEM_NAME"), KXDBComboEdit1, "必须先输入收费项目"},
                    {Line("CHARGE_LIMIT_DATE"), m_lockedDates[2], "必须先输入交费期限"},
                    {Line("CURRENTLY_PAY_MONEY"), nullptr, "必须先输入本次交费金额"}};
    for (const auto& r : required) {
        if (r.text.trimmed().isEmpty()) {
            ShowInfoBox(r.message);
            // The payment amount has no box listed, so for it the message is shown without moving
            // the focus.
            if (r.box)
                r.box->setFocus();
            return;
        }
    }
    TSetAmercefForm dialog(this);
    dialog.setWindowTitle(Line("CHARGE_ITEM_NAME"));
    dialog.DecimalNumber = DecimalNumber;
    dialog.SetAbandon = SetAbandon;
    // The first ten characters keep the date of a text in the form yyyy-mm-dd hh:mm:ss and drop
    // the time.
    dialog.SetStartDate(Line("CHARGE_LIMIT_DATE").left(10));
    dialog.SetEndDate(Head("CLIENT_PAY_DATE").left(10));
    dialog.SetPayment(Line("CURRENTLY_PAY_MONEY"));
    // Fifteen significant digits keep the binary tail of a double out of the dialog: 0.003 arrives
    // as 0.003.
    dialog.SetRate(QString::number(GLateFeeRate, 'g', 15));
    if (RunModal(dialog) != QDialog::Accepted)
        return;
    SetLine("CHARGE_AMERCEF_MONEY", dialog.LateFeeText());
    // The line's sums depend on the late fee, so they are worked out again once it is set.
    Rules->pricePayment();
}

// Shows the item's formula for reading and leaves the line unchanged, so it also works while the
// line is not in edit.
void TSelectClientPayMoneyDetailForm::Button_ExpClick()
{
    // An empty line list is still accepted during an edit, when the item name comes from the line
    // being entered.
    if (!Lines->GetActive() || (Lines->isEmpty() && !LineEditing()))
        return;
    const QString formula = CalculateExpText(SelectFirstValue(
        Lines->connectionName,
        "SELECT CALCULATE_EXP FROM KX_CHARGE_ITEM_TABLE WHERE " + TrimmedKeySql("CHARGE_ITEM_NAME") + " = ?",
        {StoredKeyText(Line("CHARGE_ITEM_NAME"))}));
    if (!HasChargeFormula(formula)) {
        ShowInfoBox("该物业收费项目没有计算公式");
        return;
    }
    // The button stays disabled while the viewer is open, so a second click cannot open another
    // one.
    Button_Exp->setEnabled(false);
    TSelectChargeItemCalculateExpForm viewer(this);
    viewer.SetCalculateExp(formula);
    RunModal(viewer);
    Button_Exp->setEnabled(true);
}
