// The receivable editor's commands: add, edit, save, delete, cancel, audit, moving between
// records, the pickers and the figures recalculated as they are typed. Its layout is in
// EditClientOughtMoneyLayout.cpp.
#include "receivables/EditClientOughtMoneyForm.h"

#include "charges/ChargePricing.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "charges/SelectRoomChargeItemForm.h"
#include "component/dialog/DateForm.h"
#include "component/dialog/SetStatusForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/ChargeFormula.h"
#include "foundation/ChargeFormulaBands.h"
#include "foundation/DateHelpers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"
#include "receivables/ReceivableRecords.h"
#include "charges/SelectMonthForm.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

#include <QLabel>
#include <QPushButton>

namespace {

QString shortest(const Decimal& value) { return QString::fromStdString(value.toString()); }
// Read only once FiguresRead() holds: an empty figure is 0.
Decimal number(const QString& text) { return TypedFigure(text).value_or(Decimal()); }

}  // namespace

// Also false without a SourceQuery, so code that has tested it may call Text and Set.
bool TEditClientOughtMoneyForm::Editing() const { return SourceQuery && SourceQuery->isEditing(); }

QString TEditClientOughtMoneyForm::Text(const char* field) const { return SourceQuery->fieldByName(field).asString(); }

// Guards number(), which would turn a figure that cannot be read into 0 and let that be saved. The
// list holds the fields the calculations read; a field newly read through number() belongs here
// too. CHARGE_OWE_MONEY is absent because it is only written.
bool TEditClientOughtMoneyForm::FiguresRead() const
{
    for (const char* field : {"CHARGE_START_DATA", "CHARGE_END_DATA", "CHARGE_MOVE_DATA", "CHARGE_WEAR", "CHARGE_MIN_NUMBER",
                              "CHARGE_MONTH_NUMBER", "CHARGE_SUM_DATA", "CHARGE_PRICE", "CHARGE_MONEY", "CHARGE_PAY_MONEY"})
        if (!TypedFigure(Text(field)))
            return false;
    return true;
}

void TEditClientOughtMoneyForm::Set(const char* field, const QString& value)
{
    SourceQuery->fieldByName(field).setAsString(value);
}

void TEditClientOughtMoneyForm::FormShow()
{
    TKXBasePopEditShowForm::FormShow();
    button_Check->setEnabled(Rights.Verify);
    // Comes before the entries below, which copy GServerDate by value.
    GetServerDate();
    TInsertData id;
    id.FieldName = id.Caption = "CHARGE_OUGHT_ID";
    id.Kind = "T";
    id.Length = 12;
    std::vector<TInsertData> entries{id};
    for (const auto& [field, value] : {std::pair{"CREATE_NAME", GCurrentUserName}, {"CREATE_DATE", GServerDate},
                                       {"STATUS", QString("未审核")}}) {
        TInsertData entry;
        entry.FieldName = entry.Caption = field;
        entry.Kind = "A";
        entry.Value = value;
        entries.push_back(entry);
    }
    // Gives a new record its key, creator, creation date and the status 未审核. This has to be in
    // place before the add command below starts an insert.
    SourceQuery->SetInsertData(std::make_shared<std::vector<TInsertData>>(entries));
    SourceQuery->SetEditData(std::make_shared<std::vector<TEditData>>(std::vector<TEditData>{
        {QStringLiteral("EDIT_NAME"), {}, GCurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, GServerDate}}));
    // Opened for adding, the window begins a new record at once, after the default values are set.
    if (AddOnShow)
        RunGuarded([this] { Button_addClick(); });
    ShowHeader();
}

void TEditClientOughtMoneyForm::ShowHeader()
{
    // While the first record of an empty list is being entered the query may still count as empty,
    // so editing is accepted as having a record.
    const bool record = SourceQuery && SourceQuery->GetActive() && (!SourceQuery->isEmpty() || Editing());
    Label24->SetCaption(record ? Text("ROOM_ADD") + Text("ROOM_ID") : QString());
    const QString status = record ? Text("STATUS") : QString();
    Panel3->setText(status);
    QPalette palette = Panel3->palette();
    // Only 未审核 is red. Every other text is blue, including the empty one when there is no record.
    palette.setColor(QPalette::Window, status == "未审核" ? QColor(255, 0, 0) : QColor(70, 194, 255));
    Panel3->setPalette(palette);
}

void TEditClientOughtMoneyForm::Button_addClick()
{
    // The values are read before the base command, because afterwards the current record is the
    // new, empty one.
    const bool shown = SourceQuery->GetActive() && !SourceQuery->isEmpty();
    const QStringList carried{"ROOM_RECORD_ID", "ROOM_ADD", "ROOM_ID", "CLIENT_NAME", "CHARGE_MONTH"};
    QStringList values;
    for (const QString& field : carried)
        values << (shown ? SourceQuery->fieldByName(field).asString() : QString());
    TKXBasePopEditShowForm::Button_addClick();
    // Without a started insert, the fields below would belong to an existing record.
    if (SourceQuery->state() != DataSetState::Insert)
        return;
    // Drops the formula of the record shown before, so that it is not applied to the new one until
    // an item is picked.
    m_formula.clear();
    m_coefficient = "0";
    // A window opened for a given room takes its values from PresetRoom and not from the last
    // record, and does not ask for a room. Preset fields that the query lacks are skipped.
    if (!PresetRoom.isEmpty()) {
        for (const auto& [field, value] : PresetRoom)
            if (SourceQuery->fieldIndex(field) >= 0)
                SourceQuery->fieldByName(field).setAsString(value);
        ShowHeader();
        return;
    }
    // Several items of one room and period are entered in a row.
    for (int i = 0; i < carried.size(); ++i)
        SourceQuery->fieldByName(carried[i]).setAsString(values[i]);
    // The first carried field is the room key. Adding to an empty list carries five empty texts,
    // so the room picker opens immediately.
    if (values.first().isEmpty())
        Button_RoomClick();
    ShowHeader();
}

void TEditClientOughtMoneyForm::button_editClick()
{
    TKXBasePopEditShowForm::button_editClick();
    // The base command may not have started an edit; the formula is needed only for one that is
    // under way.
    if (Editing())
        LoadFormula();
}

void TEditClientOughtMoneyForm::LoadFormula()
{
    Decimal minimum, modulus;
    // Uses the item and room of the current record, so both must be set before the call. Of the
    // figures returned only the modulus is kept; the calculation takes its minimum from the field
    // CHARGE_MIN_NUMBER.
    m_formula = ReadChargeFormula(minimum, modulus, Text("CHARGE_ITEM_NAME"), Text("ROOM_RECORD_ID"));
    m_coefficient = shortest(modulus);
}

// Enters the chain at the figure that changed and works through the steps after it, leaving
// earlier ones as typed. With readings 100 and 130, minimum 0, loss 2, count 3, price 2 and 50
// paid, and no loss formula, the usage is 30, the sum (30 + 2) × 3 = 96, the money 192 and the
// amount owed 142. Starting from Money would keep the sum and redo only the last two.
void TEditClientOughtMoneyForm::Recalculate(Changed from)
{
    // A figure that is no number works nothing out; the save names it.
    if (!Editing() || !FiguresRead())
        return;
    const MoneyRounding rounding{DecimalNumber, SetAbandon};
    if (from == Changed::Readings) {
        Set("CHARGE_MOVE_DATA", shortest(number(Text("CHARGE_END_DATA")) - number(Text("CHARGE_START_DATA"))));
        from = Changed::Usage;
    }
    if (from == Changed::Usage) {
        QString loss = Text("CHARGE_WEAR");
        // This loss formula depends on the usage, so it runs whenever the usage changes. When it
        // does not apply, the typed loss stays.
        if (ApplyLossFormula203(loss, m_formula, m_coefficient, Text("CHARGE_MOVE_DATA")))
            Set("CHARGE_WEAR", loss);
        from = Changed::Quantity;
    }
    if (from == Changed::Quantity) {
        const Decimal usage = number(Text("CHARGE_MOVE_DATA"));
        const Decimal minimum = number(Text("CHARGE_MIN_NUMBER"));
        const Decimal loss = number(Text("CHARGE_WEAR"));
        const Decimal count = number(Text("CHARGE_MONTH_NUMBER"));
        // The minimum replaces the usage before the loss is added: usage 3, minimum 5 and loss 1
        // give 6, not 5.
        const Decimal base = std::max(usage, minimum) + loss;
        // A zero or empty count is taken as one time and does not wipe out the sum; the save
        // stores it as 1.
        Set("CHARGE_SUM_DATA", shortest(count.isZero() ? base : base * count));
        from = Changed::Money;
    }
    if (from == Changed::Money) {
        // Rounding happens here only. The quantity keeps its full digits, so no rounding error is
        // multiplied by the price.
        Set("CHARGE_MONEY", shortest(RoundMoney(number(Text("CHARGE_SUM_DATA")) * number(Text("CHARGE_PRICE")), rounding)));
        from = Changed::Owed;
    }
    // Every entry point ends here, so the amount owed follows any change to a figure.
    Set("CHARGE_OWE_MONEY", shortest(number(Text("CHARGE_MONEY")) - number(Text("CHARGE_PAY_MONEY"))));
}

void TEditClientOughtMoneyForm::PickMonth()
{
    // Outside an edit the button just moves the focus on.
    if (!Editing()) {
        KXDBComboEdit13->setFocus();
        return;
    }
    if (const auto month = PickChargeMonth(Text("CHARGE_MONTH"), this)) {
        Set("CHARGE_MONTH", *month);
        KXDBComboEdit13->setFocus();
    }
}

void TEditClientOughtMoneyForm::PickType()
{
    if (!Editing() || !ChargeTypePicker)
        return;
    ForceFocus(ChargeTypePicker);
    if (RunModal(*ChargeTypePicker) != QDialog::Accepted)
        return;
    // Id and name are set together, since the name on show does not follow from a changed id by
    // itself.
    Set("CHARGE_TYPE_ID", ChargeTypePicker->SelectedTypeId);
    Set("CHARGE_TYPE_NAME", ChargeTypePicker->SelectedTypeName);
}

void TEditClientOughtMoneyForm::PickDate(TKXDBComboEdit* box)
{
    if (!Editing())
        return;
    // The qualifier reaches the free function; without it this method's own name would hide it.
    const QString date = ::PickDate(box->text(), GServerDate);
    // The box names its own field, so one method serves all the date boxes.
    if (!date.isEmpty())
        SourceQuery->fieldByName(box->DataField()).setAsString(date);
}

void TEditClientOughtMoneyForm::PickItem(int choice)
{
    if (!Editing() || (choice != 1 && choice != 2))
        return;
    // Choice 1 takes an item already fixed for the room with its figures; choice 2 takes one from
    // the general catalogue and works the figures out.
    if (choice == 1) {
        if (Text("ROOM_RECORD_ID").isEmpty())
            Button_RoomClick();
        // Read again after the room picker, which may have been cancelled and left it empty.
        const QString room = Text("ROOM_RECORD_ID");
        if (room.isEmpty()) {
            ShowInfoBox("必须选择一个物业");
            return;
        }
        TSelectRoomChargeItemForm picker(this);
        picker.setWindowTitle(Text("ROOM_ADD") + Text("ROOM_ID"));
        if (!picker.ListRoom(room) || RunModal(picker) != QDialog::Accepted)
            return;
        // The fixed item's own figures, as it was priced.
        for (const char* field : {"CHARGE_ITEM_NAME", "CHARGE_TYPE_ID", "CHARGE_TYPE_NAME", "CHARGE_PRICE",
                                  "CHARGE_START_DATE", "CHARGE_START_DATA", "CHARGE_END_DATE", "CHARGE_END_DATA",
                                  "CHARGE_MIN_NUMBER", "CHARGE_MONTH_NUMBER", "CHARGE_MOVE_DATA", "CHARGE_WEAR",
                                  "CHARGE_SUM_DATA", "CHARGE_MONEY", "CHARGE_EXPLAIN"}) {
            // Columns the picker's query does not have are passed over, and the record keeps its
            // own value there.
            if (picker.Query->fieldIndex(field) >= 0)
                Set(field, picker.Query->fieldByName(field).asString());
        }
        LoadFormula();
        // The copied money is already priced, so only the amount owed is worked out anew. Starting
        // earlier in the chain would replace the fixed item's figures.
        Recalculate(Changed::Owed);
    } else {
        if (!ChargeItemPicker)
            return;
        ForceFocus(ChargeItemPicker);
        if (RunModal(*ChargeItemPicker) != QDialog::Accepted)
            return;
        TKXQuery& item = *ChargeItemPicker->Query;
        for (const char* field : {"CHARGE_ITEM_NAME", "CHARGE_TYPE_ID", "CHARGE_PRICE", "CHARGE_EXPLAIN",
                                  "CHARGE_MIN_NUMBER"})
            Set(field, item.fieldByName(field).asString());
        // The name is looked up by the type id, so this must follow the loop that sets the id.
        Set("CHARGE_TYPE_NAME", SelectFirstValue(SourceQuery->connectionName,
                                                 "SELECT CHARGE_TYPE_NAME FROM KX_CHARGE_TYPE_TABLE WHERE CHARGE_TYPE_ID = ?",
                                                 {Text("CHARGE_TYPE_ID")})
                                    .toString());
        // Loaded before the two formulas below are applied, otherwise they would use the previous
        // item's formula.
        LoadFormula();
        QString usage = Text("CHARGE_MOVE_DATA");
        // When the formula goes by area, the usage comes from the room and not from readings;
        // otherwise the usage stays as it is.
        if (ApplyAreaFormula(usage, m_formula, Text("ROOM_RECORD_ID")))
            Set("CHARGE_MOVE_DATA", usage);
        QString loss = Text("CHARGE_WEAR");
        // This loss formula takes no usage, so it is applied once when the item is picked. The one
        // that needs the usage runs in Recalculate.
        if (ApplyLossFormula204(loss, m_formula, m_coefficient))
            Set("CHARGE_WEAR", loss);
        // Starts at the usage and not at the readings, because end minus start would overwrite the
        // usage just set from the area.
        Recalculate(Changed::Usage);
    }
    KXDBComboEdit6->setFocus();
}

void TEditClientOughtMoneyForm::button_saveClick()
{
    if (!Editing())
        return;
    // A fixed item has a last charged period that is recomputed from its audited receivables, so
    // both dates are required for it; other items may be saved without them.
    const bool fixed = IsRoomFixedItem(SourceQuery->connectionName, Text("ROOM_RECORD_ID"), Text("CHARGE_ITEM_NAME"));
    if (fixed && Text("CHARGE_START_DATE").trimmed().isEmpty()) {
        ShowInfoBox("该收费项目是该物业的固定收费项目,必须输入收费起始日期");
        KXDBComboEdit6->setFocus();
        return;
    }
    if (fixed && Text("CHARGE_END_DATE").trimmed().isEmpty()) {
        ShowInfoBox("该收费项目是该物业的固定收费项目,必须输入收费终止日期");
        KXDBComboEdit14->setFocus();
        return;
    }
    // The field checks of the save name a figure that is no number, before anything is worked out
    // from it or written over it.
    if (!FiguresRead()) {
        TKXBasePopEditShowForm::button_saveClick();
        ShowHeader();
        return;
    }
    const Decimal usage = number(Text("CHARGE_MOVE_DATA"));
    const Decimal minimum = number(Text("CHARGE_MIN_NUMBER"));
    // Only a notice: the save goes on, and the record keeps the real usage while the minimum is
    // charged.
    if (usage < minimum)
        ShowInfoBox("该收费项目的最小用量是:" + Text("CHARGE_MIN_NUMBER") + ",当用量小于最小用量时,按最小用量收费");
    // An item charged by bands is priced again here, because Recalculate only multiplies the sum
    // by one price. The result replaces whatever stood in CHARGE_MONEY. Loss and count are passed
    // separately, so the quantity is the larger of usage and minimum alone.
    if (HasChargeFormula(m_formula) && ComputedChargeCode(m_formula) == kChargeByBands) {
        const ChargeBands bands = ReadChargeBands(Text("CHARGE_ITEM_NAME"));
        const Decimal count = number(Text("CHARGE_MONTH_NUMBER"));
        const Decimal banded = CalcBandPriceMoney(bands, {.price = number(Text("CHARGE_PRICE")),
                                                          .quantity = std::max(usage, minimum),
                                                          .loss = number(Text("CHARGE_WEAR")),
                                                          .count = count.isZero() ? Decimal(1) : count});
        Set("CHARGE_MONEY", shortest(RoundMoney(banded, {DecimalNumber, SetAbandon})));
    }
    // Has to follow the band pricing, which may have changed the money.
    Set("CHARGE_OWE_MONEY", shortest(number(Text("CHARGE_MONEY")) - number(Text("CHARGE_PAY_MONEY"))));
    // Writes the paid amount back as a number, so an empty one is stored as 0.
    Set("CHARGE_PAY_MONEY", shortest(number(Text("CHARGE_PAY_MONEY"))));
    // Matches the sum, which already treated a zero count as one time.
    if (number(Text("CHARGE_MONTH_NUMBER")).isZero())
        Set("CHARGE_MONTH_NUMBER", "1");
    // The base command saves last, when the derived figures are in the record.
    TKXBasePopEditShowForm::button_saveClick();
    ShowHeader();
}

void TEditClientOughtMoneyForm::button_deleteClick()
{
    DeleteReceivable(*SourceQuery, "该记录的状态已经被其他用户修改成 已审核，该应收费用不能删除");
    ShowHeader();
}

void TEditClientOughtMoneyForm::button_cancelClick()
{
    // Room label and status panel are set by hand, so they must be refreshed after a cancel, as
    // after each move between records below.
    TKXBasePopEditShowForm::button_cancelClick();
    ShowHeader();
}

void TEditClientOughtMoneyForm::button1_firstClick()
{
    TKXBasePopEditShowForm::button1_firstClick();
    ShowHeader();
}
void TEditClientOughtMoneyForm::button1_priorClick()
{
    TKXBasePopEditShowForm::button1_priorClick();
    ShowHeader();
}
void TEditClientOughtMoneyForm::button1_nextClick()
{
    TKXBasePopEditShowForm::button1_nextClick();
    ShowHeader();
}
void TEditClientOughtMoneyForm::button1_lastClick()
{
    TKXBasePopEditShowForm::button1_lastClick();
    ShowHeader();
}

void TEditClientOughtMoneyForm::Button_RoomClick()
{
    // The button has two uses. During an edit it picks the room; otherwise, or when the room was
    // preset, it shows the room's card, so a preset room cannot be exchanged.
    if (Editing() && PresetRoom.isEmpty()) {
        if (!RoomPicker || !PickRoomFrom(*RoomPicker, *Button_Room))
            return;
        // Key, address, number and client are replaced together, so the record never shows one
        // room's text with another's key.
        Set("ROOM_RECORD_ID", RoomPicker->ResultRoomRecordId);
        Set("ROOM_ADD", RoomPicker->ResultRoomAdd);
        Set("ROOM_ID", RoomPicker->ResultRoomId);
        Set("CLIENT_NAME", RoomPicker->ResultClientName);
        ShowHeader();
        return;
    }
    if (!SourceQuery->GetActive() || SourceQuery->isEmpty())
        return;
    Button_Room->setEnabled(false);
    TShowRoomForm card(this);
    // The card reads the room from the current record of the shared query.
    card.SourceDataSet = SourceQuery;
    ForceFocus(&card);
    card.ShowModal();
    Button_Room->setEnabled(true);
}

void TEditClientOughtMoneyForm::button_CheckClick()
{
    // A record in edit cannot be audited, because its typed values are not stored yet.
    if (!Rights.Verify || !SourceQuery->GetActive() || SourceQuery->isEmpty() || Editing())
        return;
    const QString chosen = ChooseStatus({"未审核", "已审核"}, Text("STATUS"));
    AuditReceivable(*SourceQuery, chosen, Text("ROOM_ADD") + Text("ROOM_ID") + " " + Text("CLIENT_NAME"));
    // Shows the status the record has after the audit, changed or not.
    ShowHeader();
}
