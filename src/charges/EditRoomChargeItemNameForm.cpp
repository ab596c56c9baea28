/*
 * Edits fixed charge items of rooms and runs meter readings down the caller's list. `StartEdit`
 * opens the current row for both keys; F6 then rolls it into the next period. A save by Enter
 * prices and stores the row, moves to the next reading and starts again through
 * `button_editClick`, which forms the loop. The loop's state is the visibility of `EnterModes`:
 * shown means a reading runs. Prices and formula are handled by `m_pricing`, which exists from
 * `FormShow` on and works on the same list.
 */
#include "charges/EditRoomChargeItemNameForm.h"

#include "charges/ChargeItemFieldGrid.h"
#include "charges/ChargeItemFormula.h"
#include "charges/MeterReadingRun.h"
#include "charges/RoomItemDateBoxes.h"
#include "charges/RoomItemFieldPricing.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "foundation/DateHelpers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/Money.h"
#include "framework/KXDataSource.h"
#include "framework/KXNavigation.h"
#include "framework/KXQuery.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TEditRoomChargeItemNameForm::TEditRoomChargeItemNameForm(QWidget* owner) : TKXBasePopEditShowForm(owner)
{
    setObjectName("EditRoomChargeItemNameForm");
    setWindowTitle("物业固定收费数据抄录修改窗口");
    resize(900, 480);
    // The add button and key serve the plain edit here, the edit button and key the reading.
    Button_add->setText("编辑[F5]");
    button_edit->setText("抄表[F6]");
    for (QPushButton* hidden : {button_Ok, Button_Print})
        hidden->hide();

    HeaderLabel = MakeTitleStrip(ClientArea);

    ChargeItemFieldGrid fields(ClientArea, DS, 4);
    // The field name also serves as the control's name. Controls made with `shownOnly` differ from
    // the others only in their tag.
    auto edit = [&](const char* field, const char* caption, bool shownOnly = false) {
        TKXDBEdit* control = fields.edit(field, field, QString::fromUtf8(caption));
        if (shownOnly)
            control->setProperty("tag", 3);
        return control;
    };
    const RoomItemGuard guard = [this](const std::function<void()>& action) { RunGuarded(action); };
    auto dateBox = [&](RoomItemDate which) {
        fields.place(RoomItemDateCaption(which), MakeRoomItemDateBox(ClientArea, guard, DS, which));
    };
    edit("CHARGE_ITEM_NAME", "收费项目", true);
    edit("CHARGE_TYPE_NAME", "收费类别", true);
    edit("CHARGE_CYCLE", "收费周期", true);
    dateBox(RoomItemDate::Start);
    edit("CHARGE_START_DATA", "起始表数");
    dateBox(RoomItemDate::End);
    m_endReading = edit("CHARGE_END_DATA", "终止表数");
    edit("CHARGE_MOVE_DATA", "用量");
    edit("CHARGE_MIN_NUMBER", "最小用量", true);
    edit("CHARGE_MODULUS", "分摊系数", true);
    m_loss = edit("CHARGE_WEAR", "分摊耗损");
    edit("CHARGE_SUM_DATA", "合计用量", true);
    edit("CHARGE_MONTH_NUMBER", "计费次数", true);
    edit("CHARGE_PRICE", "收费价格");
    edit("CHARGE_MONEY", "收费金额");
    edit("CHARGE_EXPLAIN", "收费说明");
    edit("NOTE", "备注");
    for (RoomItemDate which : {RoomItemDate::PriorStart, RoomItemDate::PriorEnd, RoomItemDate::Reminder})
        dateBox(which);
    // Enter in the chosen field saves instead of moving on ("selected" keeps the focus here).
    m_endReading->OnSelect = [this](bool& selected) { selected = SaveByEnter(SaveOnEndReading); };
    // The same rule as for the end reading, tied to the other radio button, so at most one of the
    // two fields saves on Enter.
    m_loss->OnSelect = [this](bool& selected) { selected = SaveByEnter(SaveOnLoss); };

    EnterModes = new QWidget(ClientArea);
    EnterModes->setObjectName("EnterModes");
    auto* modes = new QHBoxLayout(EnterModes);
    modes->setContentsMargins(0, 0, 0, 0);
    SaveOnEndReading = new QRadioButton("在 终止表数 栏按回车键后保存", EnterModes);
    SaveOnEndReading->setObjectName("SaveOnEndReading");
    SaveOnLoss = new QRadioButton("在 分摊耗损 栏按回车键后保存", EnterModes);
    SaveOnLoss->setObjectName("SaveOnLoss");
    EnterDoesNotSave = new QRadioButton("按回车键后不保存", EnterModes);
    EnterDoesNotSave->setObjectName("EnterDoesNotSave");
    for (QRadioButton* mode : {SaveOnEndReading, SaveOnLoss, EnterDoesNotSave})
        modes->addWidget(mode);
    modes->addStretch();
    SaveOnEndReading->setChecked(true);
    // `isHidden` reports this explicit hide and not whether the window is on screen, so `Save` and
    // `SaveByEnter` can use it as the sign that no reading runs.
    EnterModes->hide();

    auto* rules = new QLabel("这里编辑修改的是物业固定的收费项目和计量仪表的数据，不是实际的收费单据,按抄表会自动将终止日期 + 1 "
                             "、终止表数填写到起始日期、起始表数，开始录入下一时期的收费数据。当用量小于最小用量时,按最小用量收费\n"
                             "合计用量 = (用量 +分摊耗损) × 计费次数\n"
                             "收费金额 = 合计用量 × 收费价格",
                             ClientArea);
    rules->setObjectName("RulesLabel");
    rules->setWordWrap(true);
    rules->setStyleSheet("color: red");

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HeaderLabel);
    layout->addLayout(fields.layout);
    layout->addWidget(EnterModes);
    layout->addWidget(rules);
    layout->addStretch();

    Button_formula = AddButton("Button_formula", "计算公式显示", 0, [this] { Button_formulaClick(); });
    // This handler and the next can be called before `FormShow` has made the pricing object, hence
    // the null tests.
    DS->OnStateChange = [this](QObject*) {
        if (m_pricing)
            m_pricing->forget();
    };
    connect(DS, &TDataSource::sourceDataChanged, this, [this] {
        RunGuarded([this] {
            if (m_pricing)
                m_pricing->fieldsChanged();
        });
    });
}

// The list outlives the window's own members while the children go: it must find no handler here.
TEditRoomChargeItemNameForm::~TEditRoomChargeItemNameForm() { disconnect(DS, nullptr, this, nullptr); }

void TEditRoomChargeItemNameForm::FormShow()
{
    // The pricing object is bound to the list by reference, so it can be made only once the caller
    // has set `SourceQuery`. A later show replaces it with a new one.
    TKXBasePopEditShowForm::FormShow();
    if (SourceQuery) {
        m_pricing = std::make_unique<RoomItemFieldPricing>(*SourceQuery);
        m_pricing->rounding = {DecimalNumber, SetAbandon};
    }
    ShowHeader();
}

void TEditRoomChargeItemNameForm::ShowHeader()
{
    // Without a current row the strip is emptied, so the room of an earlier row does not stay on
    // display.
    if (!SourceQuery || !SourceQuery->GetActive() || SourceQuery->isEmpty()) {
        HeaderLabel->clear();
        return;
    }
    HeaderLabel->setText(SourceQuery->fieldByName("ROOM_ADD").asString() +
                         SourceQuery->fieldByName("ROOM_ID").asString() + " " +
                         SourceQuery->fieldByName("CLIENT_NAME").asString());
}

// Returns true only when this call has put the row into edit. An edit that is already running
// gives false, so F6 pressed during an edit cannot roll the same row twice.
bool TEditRoomChargeItemNameForm::StartEdit()
{
    RequireAddRight();
    if (!SourceQuery || !SourceQuery->GetActive() || SourceQuery->isEmpty() || SourceQuery->isEditing())
        return false;
    GetServerDate();
    SourceQuery->SetAuditStamps();
    // The list's copy of the minimum and coefficient may be older than the stored row.
    m_pricing->readFormula();
    m_pricing->showStoredMinimumAndCoefficient();
    TKXBasePopEditShowForm::button_editClick();
    // The base call may leave the list in browse state; the false result then keeps
    // `button_editClick` from rolling the row.
    if (!SourceQuery->isEditing())
        return false;
    // Taken again at each edit, so rounding options changed after the window was shown apply from
    // the next edit on.
    m_pricing->rounding = {DecimalNumber, SetAbandon};
    return true;
}

// The result is not needed: whether or not the edit starts, the row is not rolled.
void TEditRoomChargeItemNameForm::Button_addClick() { StartEdit(); }

void TEditRoomChargeItemNameForm::button_editClick()
{
    if (StartEdit())
        Roll();
}

// Showing the modes marks the reading as running. A period that ended on 31 March at 120 becomes
// one that starts on 1 April at 120. With the end date set the cursor goes straight to the end
// reading; otherwise the date has to be entered first.
void TEditRoomChargeItemNameForm::Roll()
{
    EnterModes->show();
    const bool endDateSet = RollMeterRow(*SourceQuery, CarriedEndDate);
    QWidget* focus = endDateSet ? static_cast<QWidget*>(m_endReading) : findChild<QWidget*>("CHARGE_END_DATE");
    if (focus)
        focus->setFocus();
}

void TEditRoomChargeItemNameForm::button_saveClick() { Save(false); }

void TEditRoomChargeItemNameForm::Save(bool byEnter)
{
    if (!SourceQuery || !SourceQuery->isEditing())
        return;
    // A save by the button or F8 ends a running reading.
    if (!byEnter)
        EnterModes->hide();
    // Pricing comes before the save so that the stored row carries the amounts that belong to its
    // readings.
    m_pricing->priceForSave();
    m_pricing->saveHoldingFormula([this] { TKXBasePopEditShowForm::button_saveClick(); });
    // A row still in edit was not saved, so the reading stays on it and the user can correct the
    // entry. Hidden modes mean a single save, after which the list does not move on.
    if (SourceQuery->isEditing() || EnterModes->isHidden())
        return;
    // `CarriedEndDate` is handed over here and used again by `Roll`, so a date entered for one
    // room can serve the next.
    const bool more = MoveToNextReading(*SourceQuery, CarriedEndDate);
    ShowHeader();
    if (!more) {
        EnterModes->hide();
        return;
    }
    // Starts the next row just as F6 does, with right, stamps, formula and roll. The modes are
    // still shown, so Enter continues the run.
    button_editClick();
}

void TEditRoomChargeItemNameForm::button_cancelClick()
{
    // Cancelling also ends the run of readings, so a later plain edit is not taken for a reading
    // when Enter is pressed.
    EnterModes->hide();
    TKXBasePopEditShowForm::button_cancelClick();
}

void TEditRoomChargeItemNameForm::button1_firstClick()
{
    // The strip is not bound to the data source, so each of the four moves sets it again after the
    // row has changed.
    TKXBasePopEditShowForm::button1_firstClick();
    ShowHeader();
}

void TEditRoomChargeItemNameForm::button1_priorClick()
{
    TKXBasePopEditShowForm::button1_priorClick();
    ShowHeader();
}

void TEditRoomChargeItemNameForm::button1_nextClick()
{
    TKXBasePopEditShowForm::button1_nextClick();
    ShowHeader();
}

void TEditRoomChargeItemNameForm::button1_lastClick()
{
    TKXBasePopEditShowForm::button1_lastClick();
    ShowHeader();
}

// `mode` is the radio button that belongs to the field where Enter was pressed. With the loss
// button checked, Enter in the end reading returns false and the focus moves on.
bool TEditRoomChargeItemNameForm::SaveByEnter(QRadioButton* mode)
{
    if (EnterModes->isHidden() || !mode->isChecked())
        return false;
    RunGuarded([this] { Save(true); });
    // True means that Enter was used up here, not that the row was stored; the focus then stays
    // where `Save` or the next `Roll` put it.
    return true;
}

void TEditRoomChargeItemNameForm::Button_formulaClick() { ShowFormulaOfRow(this, Button_formula, SourceQuery); }
