/*
 * Edits the fixed charge items of the room on which the caller's RoomQuery stands. ShowRoom opens
 * that room's items into Query, and the room buttons move RoomQuery and call it again, which is
 * why they are held back during an edit. Field changes arrive through DS and are passed to
 * m_pricing, which works out the dependent fields; adding, editing and picking an item make it
 * read the formula again. A save prices the row first and then runs the base class's save inside
 * two wrappers, with QueryBeforePost as the last check on the item name. The caller sets
 * RoomQuery, the pickers and the rounding before showing the form.
 */
#include "charges/SelectRoomChargeItemEditForm.h"

#include "charges/ChargeItemFieldGrid.h"
#include "charges/ChargeItemFormula.h"
#include "charges/ChargeItemRecords.h"
#include "charges/MeterReadingRun.h"
#include "charges/RoomItemDateBoxes.h"
#include "charges/RoomItemFieldPricing.h"
#include "charges/RoomChargeItemRecords.h"
#include "charges/RoomItemPayLinesHook.h"
#include "charges/SelectChargeItemEditForm.h"
#include "charges/SelectChargeTypeForm.h"
#include "component/dialog/DateForm.h"
#include "component/edit/KXDBComboBox.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/GridBinding.h"
#include "component/grid/KXNDBGrid.h"
#include "foundation/ChargeFormula.h"
#include "foundation/DateHelpers.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/Refusal.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SqlHelpers.h"
#include "foundation/WidgetOff.h"
#include "framework/FormControls.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"
#include "report/ListPrintDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSelectRoomChargeItemEditForm::TSelectRoomChargeItemEditForm(QWidget* owner) : TKXBasePopForm(owner)
{
    setObjectName("SelectRoomChargeItemEditForm");
    setWindowTitle("物业固定收费项目录入编辑窗口");
    resize(1000, 620);
    Button_add->setText("新增[F5]");
    for (QPushButton* hidden : {button_find, button_Ok})
        hidden->hide();

    UpdateSQL1 = RoomChargeItemStatements();
    SetRoomChargeItemRules(*Query);
    // Hooked to the query rather than to the save button, so the name check belongs to the post
    // itself, whichever path leads there.
    Query->beforePost = [this](TDataSet&) { QueryBeforePost(); };
    Query->SetActiveControl("ItemEdit");

    HeaderLabel = MakeTitleStrip(ClientArea);

    DBGrid1 = new TKXNDBGrid(ClientArea);
    DBGrid1->setObjectName("DBGrid1");
    BindGridToQuery(*DBGrid1, *Query, kSelectRoomChargeItemEditLayoutKey, kRoomChargeItemLayoutTable);
    DBGrid1->SetFieldsData(Query->FieldsData());
    RestoreLayoutOnRightClick(*DBGrid1);
    // Items whose next charge is due by the working date stand out; a selected row keeps its colours.
    DBGrid1->OnApplyCellAttr = [](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        // No data set or no such column both end as -1, and the cell keeps its normal colours.
        const int at = cell.dataSet ? cell.dataSet->fieldIndex("CHARGE_AWAKE_DATE") : -1;
        if (at < 0 || (state & QStyle::State_Selected))
            return;
        if (ChargeReminderDueToday(cell.dataSet->cellValue(cell.row, at)))
            canvas.brushColor = DueReminderColour();
    };

    ChargeItemFieldGrid fields(ClientArea, DS, 4);
    auto pickerBox = [&](const char* name, const char* field, const QString& caption) {
        auto* box = new TKXDBComboEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataField(field);
        box->SetDataSource(DS);
        box->SetGlyphKind(gkEllipsis);
        fields.place(caption, box);
        return box;
    };
    // Each box gets RunGuarded as its runner, so what its button does goes through the same guard
    // as this form's own handlers. The boxes are collected in the order they are made, and
    // ItemEditButtonClick relies on the start date being the first.
    auto dateBox = [&](RoomItemDate which) {
        TKXDBComboEdit* box = MakeRoomItemDateBox(
            ClientArea, [this](const std::function<void()>& action) { RunGuarded(action); }, DS, which);
        fields.place(RoomItemDateCaption(which), box);
        DateEdits << box;
    };
    auto numberEdit = [&](const char* field, const char* caption, int tag = 0) {
        TKXDBEdit* edit = fields.edit(field, field, QString::fromUtf8(caption));
        if (tag)
            edit->setProperty("tag", tag);
        return edit;
    };

    ItemEdit = pickerBox("ItemEdit", "CHARGE_ITEM_NAME", "收费项目");
    TypeEdit = pickerBox("TypeEdit", "CHARGE_TYPE_NAME", "收费类别");
    for (TKXDBComboEdit* picked : {ItemEdit, TypeEdit}) {
        // The text comes from the picker only; the button works while a row is added or edited.
        picked->setProperty("tag", 2);
        QPalette blue = picked->palette();
        blue.setColor(QPalette::Text, Qt::blue);
        picked->setPalette(blue);
    }
    connect(ItemEdit, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { ItemEditButtonClick(); }); });
    // An empty item box in a row being edited opens the catalogue by itself. A filled one does
    // not, so passing through the box leaves the chosen item alone.
    ItemEdit->OnSelect = [this](bool& stay) {
        stay = false;
        if (Query->isEditing() && ItemEdit->text().trimmed().isEmpty())
            RunGuarded([this] { ItemEditButtonClick(); });
    };
    connect(TypeEdit, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { TypeEditButtonClick(); }); });
    CycleBox = fields.cycleBox("CycleBox");
    numberEdit("CHARGE_ITEM_ORDER", "序号");
    dateBox(RoomItemDate::Start);
    numberEdit("CHARGE_START_DATA", "起始表数");
    dateBox(RoomItemDate::End);
    numberEdit("CHARGE_END_DATA", "终止表数");
    numberEdit("CHARGE_MOVE_DATA", "用量");
    numberEdit("CHARGE_MIN_NUMBER", "最小用量");
    numberEdit("CHARGE_MODULUS", "分摊系数");
    numberEdit("CHARGE_WEAR", "分摊耗损");
    numberEdit("CHARGE_SUM_DATA", "合计用量", 3);
    numberEdit("CHARGE_MONTH_NUMBER", "计费次数", 3);
    numberEdit("CHARGE_PRICE", "收费价格");
    numberEdit("CHARGE_MONEY", "收费金额");
    numberEdit("CHARGE_EXPLAIN", "收费说明");
    numberEdit("NOTE", "备注");
    // Made after the start and end boxes, these three complete the order of DateEdits that the
    // header gives.
    for (RoomItemDate which : {RoomItemDate::PriorStart, RoomItemDate::PriorEnd, RoomItemDate::Reminder})
        dateBox(which);

    // For example, with usage 6, minimum 10, loss 1, 2 periods and price 3, the minimum counts:
    // (10 + 1) × 2 = 22, and the amount is 22 × 3 = 66. With usage 12 the minimum no longer
    // matters: (12 + 1) × 2 = 26, and the amount is 78.
    auto* rules = new QLabel("当 最小用量 大于 用量 时，合计用量 = (最小用量 +分摊耗损) × 计费次数\n"
                             "合计用量 = (用量 +分摊耗损) × 计费次数\n"
                             "收费金额 = 合计用量 × 收费价格",
                             ClientArea);
    rules->setObjectName("RulesLabel");
    rules->setStyleSheet("color: red");

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HeaderLabel);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(fields.layout);
    layout->addWidget(rules);

    Button_first = AddButton("Button_first", "首条", 0, [this] { MoveRoom(int(TNavMove::First)); });
    Button_prior = AddButton("Button_prior", "前条", 0, [this] { MoveRoom(int(TNavMove::Prior)); });
    Button_next = AddButton("Button_next", "下条", 0, [this] { MoveRoom(int(TNavMove::Next)); });
    Button_last = AddButton("Button_last", "末条", 0, [this] { MoveRoom(int(TNavMove::Last)); });
    Button_pay = AddButton("Button_pay", "收费明细", 0,
                           [this] { OpenRoomItemPayLinesFrom(Button_pay, RoomQuery, Query, Rights); });
    Button_formula = AddButton("Button_formula", "计算公式显示", 0, [this] { Button_formulaClick(); });

    // Created before the two handlers below are attached, because both use m_pricing without
    // testing it.
    m_pricing = std::make_unique<RoomItemFieldPricing>(*Query);
    // Runs at each change of the query's state. The room buttons are off while a row is edited,
    // since moving would open another room's items over the unsaved row.
    DS->OnStateChange = [this](QObject*) {
        m_pricing->forget();
        for (QPushButton* room : {Button_first, Button_prior, Button_next, Button_last})
            room->setEnabled(!Query->isEditing());
    };
    connect(DS, &TDataSource::sourceDataChanged, this, [this] {
        RunGuarded([this] {
            // The rounding is copied at each change because DecimalNumber and SetAbandon are
            // public and usually get the caller's values only after this constructor has run.
            m_pricing->rounding = {DecimalNumber, SetAbandon};
            m_pricing->fieldsChanged();
        });
    });
}


// The room is read again at each showing, so a form that is kept and shown again follows wherever
// the caller's list stands by then.
void TSelectRoomChargeItemEditForm::FormShow()
{
    TKXBasePopForm::FormShow();
    ShowRoom();
}

// With no room list, a closed one or an empty one it returns early and leaves the title and the
// items as they were.
void TSelectRoomChargeItemEditForm::ShowRoom()
{
    if (!RoomQuery || !RoomQuery->GetActive() || RoomQuery->isEmpty())
        return;
    HeaderLabel->setText(RoomQuery->fieldByName("ROOM_ADD").asString() + RoomQuery->fieldByName("ROOM_ID").asString() +
                         " " + RoomQuery->fieldByName("CLIENT_NAME").asString());
    const QString room = RoomQuery->fieldByName("ROOM_RECORD_ID").asString();
    // The insert values carry the room's record id, so they have to change together with the room;
    // otherwise a new row would belong to the room shown before.
    SetRoomChargeItemInsertValues(*Query, room);
    OpenRoomChargeItems(*Query, room);
}

// Tests for an edit itself as well, since it is public and can be called without the buttons. It
// moves the caller's own query, so after closing, the caller's list stands on the last room shown
// here.
void TSelectRoomChargeItemEditForm::MoveRoom(int move)
{
    if (Query->isEditing())
        return;
    NavigateRecord(RoomQuery, TNavMove(move), false);
    ShowRoom();
}

// The right is checked before anything else. The other conditions, no room to add to or a row
// already being edited, end the call without a message.
void TSelectRoomChargeItemEditForm::Button_addClick()
{
    RequireAddRight();
    if (!RoomQuery || !RoomQuery->GetActive() || RoomQuery->isEmpty() || Query->isEditing())
        return;
    GetServerDate();
    SetRoomChargeItemInsertValues(*Query, RoomQuery->fieldByName("ROOM_RECORD_ID").asString());
    TKXBasePopForm::Button_addClick();
    // Read after the base handler, because a change of state calls forget() on m_pricing; a
    // formula read earlier would not outlast the step into the new row.
    m_pricing->readFormula();
    ItemEdit->setFocus();
}

// Changing a row asks for the same right as adding one. The room id comes from the row itself
// here, not from RoomQuery, and the formula is again read after the base handler.
void TSelectRoomChargeItemEditForm::button_editClick()
{
    RequireAddRight();
    if (!Query->GetActive() || Query->isEmpty() || Query->isEditing())
        return;
    GetServerDate();
    SetRoomChargeItemInsertValues(*Query, Query->fieldByName("ROOM_RECORD_ID").asString());
    TKXBasePopForm::button_editClick();
    m_pricing->readFormula();
}

// Copies the picked catalogue item into the row being edited. Closing the picker without OK
// returns before any field is touched.
void TSelectRoomChargeItemEditForm::ItemEditButtonClick()
{
    if (!Query->isEditing() || !ChargeItemPicker)
        return;
    ForceFocus(ChargeItemPicker);
    if (RunModal(*ChargeItemPicker) != QDialog::Accepted)
        return;
    TKXQuery& picked = *ChargeItemPicker->Query;
    // The columns have the same names in the catalogue and in the room's items, so one list serves
    // both sides. Whatever the row held in them, price and coefficient included, is replaced.
    for (const char* column : {"CHARGE_TYPE_ID", "CHARGE_TYPE_NAME", "CHARGE_CYCLE", "CHARGE_PRICE", "CHARGE_EXPLAIN",
                               "CHARGE_MODULUS", "CHARGE_MIN_NUMBER", "CHARGE_ITEM_NAME"})
        Query->fieldByName(column).setAsString(picked.fieldByName(column).asString());
    // Has to follow the copying, so that the formula is read for the item just picked and not for
    // the one it replaced. The area step below depends on it.
    m_pricing->readFormula();
    // Codes 107 and 108 take the room's area as the usage; the loss follows the row's coefficient.
    QString usage = Query->fieldByName("CHARGE_MOVE_DATA").asString();
    // The usage goes in and out through the same string, and the field is written only when the
    // call returns true; otherwise the usage already in the row stays.
    if (ApplyAreaFormula(usage, m_pricing->formula(), Query->fieldByName("ROOM_RECORD_ID").asString()))
        Query->fieldByName("CHARGE_MOVE_DATA").setAsString(usage);
    // Usage and coefficient are both marked as changed, since the lines above may have set either
    // of them.
    m_pricing->recompute({.usage = true, .coefficient = true});
    if (!DateEdits.isEmpty())
        DateEdits.first()->setFocus();
}

// Sets the type's id and name together, so the two cannot drift apart. Price, cycle and the other
// values taken from the item stay, which lets a row carry a type other than its catalogue item's.
void TSelectRoomChargeItemEditForm::TypeEditButtonClick()
{
    if (!Query->isEditing() || !ChargeTypePicker)
        return;
    if (RunModal(*ChargeTypePicker) != QDialog::Accepted)
        return;
    Query->fieldByName("CHARGE_TYPE_ID").setAsString(ChargeTypePicker->SelectedTypeId);
    Query->fieldByName("CHARGE_TYPE_NAME").setAsString(ChargeTypePicker->SelectedTypeName);
}

void TSelectRoomChargeItemEditForm::QueryBeforePost()
{
    // The catalogue item may have been renamed or deleted since it was picked.
    TField item = Query->fieldByName("CHARGE_ITEM_NAME");
    // A new row is checked each time, an existing one only if its item name changed. Changing just
    // the price of a row whose item has since left the catalogue therefore still goes through.
    const bool named = Query->state() == DataSetState::Insert || item.oldString() != item.asString();
    if (named && !ChargeItemExists(item.asString()))
        Refuse(Query->connectionName, "收费项目资料中已没有 " + item.asString() + "，请重新选择" + GChargeItemCaption);
}

// The order matters: the rounding is set before priceForSave uses it, and the row is priced before
// it is written. The base save runs innermost, inside both SaveUnderChargeItemNames and
// saveHoldingFormula, so what these two hold is in place while the row is posted.
void TSelectRoomChargeItemEditForm::button_saveClick()
{
    if (!Query->isEditing())
        return;
    m_pricing->rounding = {DecimalNumber, SetAbandon};
    m_pricing->priceForSave();
    SaveUnderChargeItemNames(*Query, [this] {
        m_pricing->saveHoldingFormula([this] { TKXBasePopForm::button_saveClick(); });
    });
}

// The signal's handler uses m_pricing, which is destroyed before the base class is. Cutting the
// connection here keeps a late sourceDataChanged from reaching it.
TSelectRoomChargeItemEditForm::~TSelectRoomChargeItemEditForm() { disconnect(DS, nullptr, this, nullptr); }

void TSelectRoomChargeItemEditForm::Button_formulaClick() { ShowFormulaOfRow(this, Button_formula, Query); }

// Prints the room as master and its items as detail. Without the print right, during an edit or
// without a room it does nothing, so an unsaved row is not printed.
void TSelectRoomChargeItemEditForm::Button_PrintClick()
{
    if (!Rights.Print || Query->isEditing() || !RoomQuery || !RoomQuery->GetActive() || RoomQuery->isEmpty())
        return;
    ListPrintRequest request;
    request.owner = this;
    request.caption = "设置物业收费项目(主从报表模版)";
    request.printIndex = kSelectRoomChargeItemEditLayoutKey;
    request.printTable = "SYS_PRINT_ROOM_TABLE";
    request.printFolder = GReportFileFolder;
    request.master = RoomQuery;
    request.list = Query;
    request.fields = PrintFieldsOf(Query->FieldsData(), {"CHARGE_TYPE_ID", "ROOM_RECORD_ID"});
    if (RoomPrintFields)
        request.masterFields = *RoomPrintFields;
    else
        request.masterFields = {{"ROOM_ADD", "物业位置"}, {"ROOM_ID", GRoomIdCaption}, {"CLIENT_NAME", GClientNameCaption}};
    request.reportName = "物业固定收费项目";
    request.canEditTemplates = Rights.Add;
    request.excelHeadings = {{HeaderLabel->text(), "物业位置"}};
    request.excelColumnLimit = 21;
    // A named guard that lasts to the end of the function and so covers the whole run of the
    // dialog. As an unnamed temporary it would end on this line.
    const TWidgetOff off(DBGrid1);
    RunListPrintDialog(request);
}
