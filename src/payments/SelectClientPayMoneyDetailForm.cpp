#include "payments/SelectClientPayMoneyDetailForm.h"

#include "component/dialog/DateForm.h"
#include "component/edit/KX3DLabel.h"
#include "component/edit/KXDBComboEdit.h"
#include "component/edit/KXDBEdit.h"
#include "component/grid/KXNDBGrid.h"
#include "component/pick/SelectItemQueryForm.h"
#include "component/pick/StaffPickers.h"
#include "foundation/DateHelpers.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextValuePicker.h"
#include "framework/KXDataSource.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillLineRules.h"
#include "payments/BillRecords.h"
#include "payments/BillStatus.h"
#include "payments/PayPrint.h"
#include "payments/ShowClientOughtChargeItemForm.h"
#include "payments/ShowRoomPayChargeItemForm.h"
#include "rooms/SelectRegionRoomForm.h"
#include "rooms/ShowRoomForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kBlue = "color: blue";

TInsertData constant(const QString& field, const QString& value)
{
    TInsertData entry;
    entry.FieldName = entry.Caption = field;
    entry.Kind = "A";
    entry.Value = value;
    return entry;
}

}  // namespace

TSelectClientPayMoneyDetailForm::TSelectClientPayMoneyDetailForm(QWidget* owner)
    : TKXAppPopBillForm(owner), Lines(new TKXQuery(this)), Rules(std::make_unique<BillLineRules>(*Lines))
{
    setObjectName("SelectClientPayMoneyDetailForm");
    setWindowTitle("物业收费单据录入编辑窗口");
    BillName = "收费单据";
    LineName = "收费明细";
    DetailQuery = Lines;
    Lines->setObjectName("Query");
    button_Ok->setText("审核收款");

    Label_Title = new TKX3DLabel(ClientArea);
    Label_Title->setObjectName("Label_Title");
    Label_Title->SetAlignment(Qt::AlignHCenter);
    const auto headEdit = [this](const char* name, const char* field, bool readOnly) {
        auto* box = new TKXDBEdit(ClientArea);
        box->setObjectName(name);
        box->SetDataSource(DSMaster);
        box->SetDataField(field);
        if (readOnly) {
            box->SetReadOnly(true);
            box->setProperty("tag", 2);
        }
        return box;
    };
    KXDBEdit4 = headEdit("KXDBEdit4", "CLIENT_PAY_ID", false);
    KXDBComboEdit14 = combo("KXDBComboEdit14", "CLIENT_PAY_DATE", true);
    KXDBEdit79 = headEdit("KXDBEdit79", "CLIENT_NAME", false);
    KXDBComboEdit9 = combo("KXDBComboEdit9", "CLIENT_PAY_MODEL", true);
    KXDBComboEdit13 = combo("KXDBComboEdit13", "EMPLOYEE_NAME_PAY", true);
    // The amounts follow the stored lines until the cash desk settles the bill.
    KXDBEdit82 = headEdit("KXDBEdit82", "CLIENT_PAY_MONEY", true);
    TKXDBEdit* prior = headEdit("KXDBEdit101", "CLIENT_PRIOR_SURPLUS", true);
    TKXDBEdit* due = headEdit("KXDBEdit3", "CLIENT_SUM_PAY_MONEY", true);
    TKXDBEdit* paid = headEdit("KXDBEdit80", "CLIENT_REAL_PAY_MONEY", true);
    TKXDBEdit* carried = headEdit("KXDBEdit81", "CLIENT_CURRENTLY_SURPLUS", true);
    TKXDBEdit* note = headEdit("KXDBEdit18", "NOTE", false);

    KXDBComboEdit1 = combo("KXDBComboEdit1", "CHARGE_ITEM_NAME", false);
    TKXDBComboEdit* type = combo("KXDBComboEdit2", "CHARGE_TYPE_NAME", false);
    type->SetButtonWidth(0);
    TKXDBComboEdit* start = combo("KXDBComboEdit6", "CHARGE_START_DATE", false);
    TKXDBComboEdit* end = combo("KXDBComboEdit3", "CHARGE_END_DATE", false);
    TKXDBComboEdit* limit = combo("KXDBComboEdit4", "CHARGE_LIMIT_DATE", false);
    KXDBComboEdit5 = combo("KXDBComboEdit5", "CHARGE_AMERCEF_MONEY", false);
    KXDBComboEdit5->setToolTip("计算滞纳金额");
    m_lockedDates = {start, end, limit};
    struct LineField {
        const char* name;
        const char* field;
        bool locked;
    };
    const LineField numbers[] = {{"KXDBEdit2", "CHARGE_START_DATA", true},   {"KXDBEdit5", "CHARGE_END_DATA", true},
                                 {"KXDBEdit6", "CHARGE_MOVE_DATA", true},    {"KXDBEdit7", "CHARGE_WEAR", true},
                                 {"KXDBEdit16", "CHARGE_MIN_NUMBER", true},  {"KXDBEdit13", "CHARGE_MONTH_NUMBER", true},
                                 {"KXDBEdit9", "CHARGE_SUM_DATA", false},    {"KXDBEdit83", "CHARGE_PRICE", true},
                                 {"KXDBEdit99", "CHARGE_MONEY", true},       {"KXDBEdit11", "CHARGE_OWE_MONEY", true},
                                 {"KXDBEdit1", "CURRENTLY_PAY_MONEY", false}, {"KXDBEdit12", "CHARGE_SUM_MONEY", false},
                                 {"KXDBEdit14", "CHARGE_REDUCTION_MONEY", false}, {"KXDBEdit15", "CHARGE_REAL_MONEY", false}};
    QMap<QString, QWidget*> lineBoxes;
    for (const LineField& f : numbers) {
        TKXDBEdit* box = lineEdit(f.name, f.field, true);
        lineBoxes.insert(f.field, box);
        if (f.locked)
            m_lockedEdits << box;
    }
    // Reductions are granted elsewhere; here they only show.
    static_cast<TKXDBEdit*>(lineBoxes["CHARGE_REDUCTION_MONEY"])->SetReadOnly(true);
    TKXDBEdit* explain = lineEdit("KXDBEdit8", "CHARGE_EXPLAIN", false);
    m_lockedEdits << explain;
    TKXDBEdit* lineNote = lineEdit("KXDBEdit10", "NOTE", false);

    auto* head = new QGridLayout;
    const struct {
        QString caption;
        QWidget* box;
    } headPlaces[] = {{"单据编号", KXDBEdit4},   {"交费日期", KXDBComboEdit14}, {GClientNameCaption, KXDBEdit79},
                      {"付款方式", KXDBComboEdit9}, {"交费金额", KXDBEdit82},    {"前次结转", prior},
                      {"应交金额", due},           {"实交金额", paid},           {"本次结存", carried},
                      {"收费人员", KXDBComboEdit13}, {"备注", note}};
    int at = 0;
    for (const auto& place : headPlaces) {
        auto* label = new QLabel(place.caption, ClientArea);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (place.box == KXDBEdit79)
            Label_ClientName = label;
        head->addWidget(label, at / 4, (at % 4) * 2);
        head->addWidget(place.box, at / 4, (at % 4) * 2 + 1);
        ++at;
    }
    auto* line = new QGridLayout;
    const struct {
        const char* caption;
        QWidget* box;
    } linePlaces[] = {{"收费项目", KXDBComboEdit1},        {"收费类别", type},
                      {"起始日期", start},                 {"终止日期", end},
                      {"起始表数", lineBoxes["CHARGE_START_DATA"]}, {"终止表数", lineBoxes["CHARGE_END_DATA"]},
                      {"用量", lineBoxes["CHARGE_MOVE_DATA"]},     {"分摊耗损", lineBoxes["CHARGE_WEAR"]},
                      {"最小用量", lineBoxes["CHARGE_MIN_NUMBER"]}, {"计费次数", lineBoxes["CHARGE_MONTH_NUMBER"]},
                      {"合计用量", lineBoxes["CHARGE_SUM_DATA"]},   {"收费价格", lineBoxes["CHARGE_PRICE"]},
                      {"收费金额", lineBoxes["CHARGE_MONEY"]},      {"收费说明", explain},
                      {"交费期限", limit},                 {"未交金额", lineBoxes["CHARGE_OWE_MONEY"]},
                      {"本次交费", lineBoxes["CURRENTLY_PAY_MONEY"]}, {"滞纳金额", KXDBComboEdit5},
                      {"合计应交", lineBoxes["CHARGE_SUM_MONEY"]},  {"减免金额", lineBoxes["CHARGE_REDUCTION_MONEY"]},
                      {"实际应交", lineBoxes["CHARGE_REAL_MONEY"]}, {"备注", lineNote}};
    at = 0;
    for (const auto& place : linePlaces) {
        auto* label = new QLabel(place.caption, ClientArea);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setProperty("lineCaption", place.caption);
        line->addWidget(label, at / 4, (at % 4) * 2);
        line->addWidget(place.box, at / 4, (at % 4) * 2 + 1);
        ++at;
    }
    // The four rules in two rows, so that each is read whole.
    auto* rules = new QGridLayout;
    int ruleAt = 0;
    for (const char* rule : {"合计应交 = 本次交费 + 滞纳金额", "合计用量 = (用量 +分摊耗损) × 计费次数",
                             "实际应交 = 合计应交 - 减免金额",
                             "当 最小用量 大于 用量 时，合计用量 = (最小用量 +分摊耗损) × 计费次数"}) {
        auto* label = new QLabel(rule, ClientArea);
        label->setStyleSheet("color: red");
        rules->addWidget(label, ruleAt / 2, ruleAt % 2);
        ++ruleAt;
    }
    auto* layout = static_cast<QVBoxLayout*>(ClientArea->layout());
    layout->insertWidget(0, Label_Title);
    layout->insertLayout(1, head);
    layout->insertLayout(2, line);
    layout->insertLayout(3, rules);

    // The navigation and the buttons about the line and its room get a row of their own above the
    // bill's buttons, which fill the bottom row.
    auto* infoRow = new QHBoxLayout;
    for (QPushButton* move : {button1_first, button1_prior, button1_next, button1_last}) {
        ButtonPanel->layout()->removeWidget(move);
        infoRow->addWidget(move);
    }
    infoRow->addStretch();
    const auto infoButton = [&](const char* name, const char* caption, std::function<void()> handler) {
        auto* button = new QPushButton(QString::fromUtf8(caption), ClientArea);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setCursor(Qt::PointingHandCursor);
        ConnectButton(button, std::move(handler));
        infoRow->addWidget(button);
        return button;
    };
    Button_Room = infoButton("Button_Room", "物业资料", [this] { Button_RoomClick(); });
    Button_Exp = infoButton("Button_Exp", "计算公式显示", [this] { Button_ExpClick(); });
    button_Ought = infoButton("button_Ought", "应收费用资料", [this] { button_OughtClick(); });
    button_Charge = infoButton("button_Charge", "固定收费资料", [this] { button_ChargeClick(); });
    layout->addLayout(infoRow);
    // At least the size the window always had, and never smaller than its content.
    resize(QSize(800, 580).expandedTo(sizeHint()));

    connect(KXDBComboEdit1, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { AddBillDetailItems(); }); });
    KXDBComboEdit1->OnSelect = [this](bool& stay) {
        stay = KXDBComboEdit1->text().trimmed().isEmpty();
        if (stay)
            RunGuarded([this] { AddBillDetailItems(); });
    };
    connect(KXDBComboEdit5, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { PickLateFee(); }); });
    connect(KXDBComboEdit9, &TKXCustomComboEdit::ButtonClick, this, [this] { RunGuarded([this] { PickBillPayModel(); }); });
    KXDBComboEdit9->OnSelect = [this](bool& stay) {
        stay = true;
        RunGuarded([this, &stay] { stay = !PickBillPayModel(); });
    };
    connect(KXDBComboEdit13, &TKXCustomComboEdit::ButtonClick, this, [this] {
        RunGuarded([this] {
            if (EmployeePicker && HeadEditing())
                PickEmployeeName(*EmployeePicker, *MasterQuery, "EMPLOYEE_NAME_PAY");
        });
    });
    // After a date picked by its button the focus goes on to the field that follows it in the bill.
    const struct {
        TKXDBComboEdit* box;
        bool head;
        QWidget* next;
    } dates[] = {{KXDBComboEdit14, true, KXDBEdit79},
                 {start, false, lineBoxes["CHARGE_START_DATA"]},
                 {end, false, nullptr},
                 {limit, false, lineBoxes["CHARGE_OWE_MONEY"]}};
    for (const auto& date : dates) {
        connect(date.box, &TKXCustomComboEdit::ButtonClick, this, [this, date] {
            RunGuarded([this, date] {
                if (PickDate(date.box, date.head) && date.next)
                    date.next->setFocus();
            });
        });
        // Enter picks only in an empty field; a cancelled picker keeps the focus there.
        date.box->OnSelect = [this, date](bool& stay) {
            stay = false;
            if (date.box->text().trimmed().isEmpty())
                RunGuarded([this, date, &stay] { stay = !PickDate(date.box, date.head); });
        };
    }

    DBGrid->OnMouseDown = [](TKXNDBGrid& grid, QMouseEvent* event) {
        if (event->button() == Qt::RightButton)
            grid.RestoreDefaultLayout();
    };
    DBGrid->OnApplyCellAttr = [this](QObject*, const TGridCell& cell, TCellCanvas& canvas, QStyle::State state) {
        const QString status = MasterQuery && MasterQuery->GetActive() && !MasterQuery->isEmpty() ? Head("STATUS") : QString();
        PaintBillLineRow(*Lines, status, cell, canvas, state & QStyle::State_Selected);
    };
    DSMaster->OnStateChange = [this](QObject*) { ApplyHeadState(); };
    DSDetail->OnStateChange = [this](QObject*) {
        ApplyHeadState();
        ApplyLineSourceLock();
    };
    Lines->afterScroll = [this](TDataSet&) {
        if (!m_loadingLines)
            ApplyLineSourceLock();
    };
}

TSelectClientPayMoneyDetailForm::~TSelectClientPayMoneyDetailForm() = default;

TKXDBEdit* TSelectClientPayMoneyDetailForm::lineEdit(const char* name, const char* field, bool numeric)
{
    auto* box = new TKXDBEdit(ClientArea);
    box->setObjectName(name);
    box->SetDataSource(DSDetail);
    box->SetDataField(field);
    if (numeric) {
        box->SetEditType(etFloat);
        box->setMaxLength(15);
    }
    const QString changed = field;
    connect(box, &QLineEdit::textEdited, this, [this, box, changed] {
        if (!LineEditing() || box->ReadOnly())
            return;
        Lines->fieldByName(changed).setAsString(box->text());
        Rules->fieldChanged(changed);
    });
    return box;
}

TKXDBComboEdit* TSelectClientPayMoneyDetailForm::combo(const char* name, const char* field, bool head)
{
    auto* box = new TKXDBComboEdit(ClientArea);
    box->setObjectName(name);
    box->SetDataSource(head ? DSMaster : DSDetail);
    box->SetDataField(field);
    return box;
}

bool TSelectClientPayMoneyDetailForm::HeadEditing() const { return MasterQuery && MasterQuery->isEditing(); }
bool TSelectClientPayMoneyDetailForm::LineEditing() const { return Lines->isEditing(); }
QString TSelectClientPayMoneyDetailForm::Head(const char* field) const { return MasterQuery->fieldByName(field).asString(); }
QString TSelectClientPayMoneyDetailForm::Line(const char* field) const { return Lines->fieldByName(field).asString(); }
void TSelectClientPayMoneyDetailForm::SetLine(const char* field, const QString& value)
{
    Lines->fieldByName(field).setAsString(value);
}

BillKey TSelectClientPayMoneyDetailForm::Bill() const
{
    if (!MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty())
        return {};
    TField room = MasterQuery->fieldByName("ROOM_RECORD_ID");
    // An edited room is not stored yet: the bill is found by the stored one.
    const QString stored = MasterQuery->state() == DataSetState::Edit ? room.oldValue().toString() : room.asString();
    return {Head("PAY_RECORD_ID"), stored};
}

void TSelectClientPayMoneyDetailForm::FormShow()
{
    TKXAppPopBillForm::FormShow();
    Rules->rounding = {DecimalNumber, SetAbandon};
    Lines->SetTableName(kBillLineTable);
    Lines->updateObject = &BillLineStatements();
    const TFieldsDataArray fields = BillLineColumns();
    Lines->SetFieldsData(fields);
    DBGrid->SetFieldsData(fields);
    DBGrid->FormName = "SelectClientPayMoneyDetail";
    DBGrid->LayoutTable = "SYS_CLIENT_PAY_DETAIL_TABLE";
    DBGrid->DatabaseName = kMainDatabaseName;
    Lines->SetCheckData(std::make_shared<std::vector<TCheckData>>(BillLineChecks()));
    TInsertData bill;
    bill.FieldName = bill.Caption = "PAY_RECORD_ID";
    bill.Kind = "B";
    bill.Source = MasterQuery;
    bill.Value = "PAY_RECORD_ID";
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
        Button_Room->setEnabled(!LineEditing() || Lines->state() == DataSetState::Insert);
    } else {
        Button_Room->setEnabled(button1_first->isEnabled());
    }
    button_Ought->setEnabled(button1_first->isEnabled());
    button_Charge->setEnabled(button1_first->isEnabled());
    button_Ok->setEnabled(Rights.Verify || (Rights.Edit && !LineEditing()));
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
    m_beforeNew = MasterQuery->isEmpty() ? TBookmark{} : MasterQuery->bookmark();
    const bool shown = !MasterQuery->isEmpty();
    const QString payModel = shown ? Head("CLIENT_PAY_MODEL") : QString();
    const QString collector = shown ? Head("EMPLOYEE_NAME_PAY") : QString();
    if (!StoreNewBillHead(*MasterQuery, fixedRoom))
        return;
    MasterQuery->NotEdit = true;
    MasterQuery->EditRecord();
    MasterQuery->fieldByName("CLIENT_PAY_MODEL").setAsString(payModel);
    MasterQuery->fieldByName("EMPLOYEE_NAME_PAY").setAsString(collector);
    if (RoomListQuery) {
        for (const char* field : {"ROOM_ADD", "ROOM_ID", "CLIENT_NAME"})
            MasterQuery->fieldByName(field).setAsString(FixedRoom(field));
    }
    NewBillPending = true;
    LoadBillLines();
    AppendLine();
    if (!RoomListQuery && Head("ROOM_RECORD_ID").trimmed().isEmpty())
        Button_RoomClick();
    ShowRoomTitle();
    ApplyHeadState();
    (Options.autoNumber ? static_cast<QWidget*>(KXDBComboEdit14) : KXDBEdit4)->setFocus();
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
    if (!LineEditing() || !Line("CHARGE_OUGHT_ID").trimmed().isEmpty())
        return true;
    const bool fixed = SelectRowExists(Lines->connectionName,
                                       "SELECT ROOM_RECORD_ID FROM KX_ROOM_CHARGE_ITEM_TABLE "
                                       "WHERE ROOM_RECORD_ID = ? AND CHARGE_ITEM_NAME = ?",
                                       {Head("ROOM_RECORD_ID"), Line("CHARGE_ITEM_NAME")});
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
    if (MoneyTextToDecimal(Line("CHARGE_MOVE_DATA")) < MoneyTextToDecimal(Line("CHARGE_MIN_NUMBER")))
        ShowInfoBox("该收费项目的最小用量是:" + Line("CHARGE_MIN_NUMBER") + ",当用量小于最小用量时,按最小用量收费");
    return true;
}

bool TSelectClientPayMoneyDetailForm::StoreLine(bool withChecks)
{
    if (!LineEditing())
        return true;
    Rules->prepareForSave();
    if (withChecks && (!LineMayBeStored() || !Lines->CheckFieldValues()))
        return false;
    const BillKey bill = Bill();
    const QString& connection = Lines->connectionName;
    {
        SqlTransaction transaction(connection);
        if (!LockUnauditedBill(transaction, connection, bill, "，不能保存您修改后的数据")) {
            transaction.rollback();
            return false;
        }
        Lines->NotCheck = true;
        Lines->SaveRecord();
        if (LineEditing()) {
            transaction.rollback();
            return false;
        }
        UpdateBillTotal(connection, bill);
        transaction.commit();
    }
    ShowStoredHead(*MasterQuery);
    NewBillPending = false;
    return true;
}

bool TSelectClientPayMoneyDetailForm::StoreEditedHead()
{
    if (!HeadEditing())
        return true;
    MasterQuery->fieldByName("CLIENT_NAME").setAsString(KXDBEdit79->text().trimmed());
    if (!MasterQuery->CheckFieldValues())
        return false;
    MasterQuery->NotCheck = true;
    MasterQuery->SaveRecord();
    return !HeadEditing();
}

void TSelectClientPayMoneyDetailForm::button_saveClick()
{
    button_save->setFocus();
    RequireBothOpen();
    if (LineEditing() && LineHasText()) {
        Rules->prepareForSave();
        if (!LineMayBeStored() || !Lines->CheckFieldValues())
            return;
    }
    if (!StoreEditedHead())
        return;
    if (LineEditing()) {
        if (!LineHasText())
            Lines->CancelRecord();
        else if (!StoreLine(false))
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
    BillDeleted = false;
    if (!MasterQuery || !MasterQuery->GetActive() || MasterQuery->isEmpty())
        return;
    RequireAddRight();
    const BillKey bill = Bill();
    const bool anyLine = Lines->GetActive() && Lines->recordCount() > 0;
    const int choice = !anyLine ? (AskYesNo("是否删除该" + BillName) ? 2 : 0)
                                : ChooseOfItems({"删除单个" + LineName, "删除该" + BillName}, 0, "删除选择窗口");
    if (choice == 1) {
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

void TSelectClientPayMoneyDetailForm::button_cancelClick()
{
    if (LineEditing())
        Lines->CancelRecord();
    const bool shown = MasterQuery && MasterQuery->GetActive() && !MasterQuery->isEmpty();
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

void TSelectClientPayMoneyDetailForm::Button_RoomClick()
{
    if (RoomListQuery)
        return;
    if (HeadEditing()) {
        if (!RoomPicker)
            return;
        Button_Room->setEnabled(false);
        RoomPicker->HeaderLocked = true;
        ForceFocus(RoomPicker);
        const bool chosen = RunModal(*RoomPicker) == QDialog::Accepted && !RoomPicker->ResultRoomRecordId.isEmpty();
        Button_Room->setEnabled(true);
        if (!chosen || !HeadEditing())
            return;
        MasterQuery->fieldByName("ROOM_RECORD_ID").setAsString(RoomPicker->ResultRoomRecordId);
        MasterQuery->fieldByName("ROOM_ADD").setAsString(RoomPicker->ResultRoomAdd);
        MasterQuery->fieldByName("ROOM_ID").setAsString(RoomPicker->ResultRoomId);
        MasterQuery->fieldByName("CLIENT_NAME").setAsString(RoomPicker->ResultClientName);
        ShowRoomTitle();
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

bool TSelectClientPayMoneyDetailForm::PickDate(TKXDBComboEdit* box, bool head)
{
    TKXQuery* data = head ? MasterQuery : Lines;
    if (!data->isEditing() || box->ReadOnly())
        return false;
    const QString date = ::PickDate(box->text(), GServerDate);
    if (date.isEmpty())
        return false;
    data->fieldByName(box->DataField()).setAsString(date);
    return true;
}

bool TSelectClientPayMoneyDetailForm::PickBillPayModel()
{
    if (!HeadEditing())
        return false;
    QString value = Head("CLIENT_PAY_MODEL"), id;
    PickPayModel(value, id);
    if (id != "0")
        return false;
    MasterQuery->fieldByName("CLIENT_PAY_MODEL").setAsString(value);
    return true;
}
