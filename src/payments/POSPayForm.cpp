/*
 * Settles one bill at the cash desk, and supplies the settle and reverse hooks that status changes
 * call. The constructor loads the bill and the room's carried balance into text boxes, and text
 * signals pass the figures on: total and balance give the due amount, that gives the amount paid,
 * and that the balance carried out; typing the cash received works out the change. Saving reads
 * the boxes once, runs the checks and passes one SettlementEntry to SettleBill. The window is
 * accepted only after that succeeds, which is how the settle hook knows that the bill was settled.
 */
#include "payments/POSPayForm.h"

#include "component/dialog/DateForm.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"
#include "component/pick/StaffPickers.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/Money.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/StoredValueText.h"
#include "framework/KXQuery.h"
#include "payments/BillColumns.h"
#include "payments/BillHeadQuery.h"
#include "payments/BillRecords.h"
#include "payments/BillSettlementHooks.h"
#include "payments/CashDeskAmounts.h"
#include "payments/PayModeList.h"
#include "payments/PayPrint.h"
#include "payments/Settlement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>
#include <utility>

namespace {

// The amounts shown read as money, as the bill's grid shows them.
QString atTwoPlaces(const Decimal& value) { return QString::fromStdString(value.toFixed(2)); }
// For the boxes this window fills itself, whose text came from atTwoPlaces. What the collector
// types goes through ReadDeskAmount, which can refuse it.
Decimal amount(const TKXEdit* edit) { return MoneyTextToDecimal(edit->text()); }
// A typed amount as the settlement will read it; nothing while it would be refused.
std::optional<Decimal> typedAmount(const TKXEdit* edit)
{
    // The caption is left empty because only the presence of a refusal counts here, not its
    // wording. An empty box is not refused but reads as 0.
    const DeskAmountReading reading = ReadDeskAmount(edit->text(), {});
    return reading.refusal.isEmpty() ? std::optional<Decimal>(reading.value) : std::nullopt;
}

}  // namespace

// Must have run before a status change calls either hook.
void InstallCashDesk()
{
    BillSettlement().settle = [](BillSettlementRequest& request) {
        // The desk lives only for this call and keeps a reference to the request, so the request
        // must outlast the modal run.
        TPOSPayForm desk(request, request.owner);
        return RunModal(desk) == QDialog::Accepted;
    };
    // A reversal opens no window here: the bill's key, its listed status and the chosen one go
    // straight to ReverseSettlement.
    BillSettlement().reverse = [](BillSettlementRequest& request) {
        TKXQuery& head = request.head;
        return ReverseSettlement(
            head.connectionName,
            {head.fieldByName("PAY_RECORD_ID").asString(), head.fieldByName("ROOM_RECORD_ID").asString()},
            head.fieldByName("STATUS").asString(), request.chosenStatus);
    };
}

QString& LastCollectorName()
{
    // One name is kept for the whole program run and shared by each desk opened. It starts empty
    // and is replaced only after a successful settlement.
    static QString name;
    return name;
}

TPOSPayForm::TPOSPayForm(BillSettlementRequest& request, QWidget* parent) : QDialog(parent), m_request(request)
{
    setObjectName("POSPayForm");
    setWindowTitle("物业收款结帐审核窗口");
    // No box cuts what is typed or pasted into it: a figure or name cut short would be settled
    // without a word. The settlement checks each box whole and refuses it by name.
    auto combo = [this](const char* name) {
        auto* edit = new TKXComboEdit(this);
        edit->setObjectName(name);
        return edit;
    };
    KXComboEdit2 = combo("KXComboEdit2");
    KXComboEdit1 = combo("KXComboEdit1");
    KXComboEdit3 = combo("KXComboEdit3");
    auto edit = [this](const char* name, bool readOnly) {
        auto* box = new TKXEdit(this);
        box->setObjectName(name);
        box->setReadOnly(readOnly);
        // ClickFocus takes the worked-out figures out of the Tab order, so Tab moves between the
        // boxes that can be filled, while a figure can still be clicked and copied.
        if (readOnly)
            box->setFocusPolicy(Qt::ClickFocus);
        return box;
    };
    KXEdit26 = edit("KXEdit26", true);
    KXEdit14 = edit("KXEdit14", true);
    KXEdit1 = edit("KXEdit1", true);
    KXEdit5 = edit("KXEdit5", false);
    KXEdit6 = edit("KXEdit6", true);
    KXEdit2 = edit("KXEdit2", false);
    KXEdit3 = edit("KXEdit3", true);
    KXEdit4 = edit("KXEdit4", false);
    // These connections must stand before the boxes are filled at the end of the constructor,
    // since that filling is what first works out the due, paid and carried amounts.
    connect(KXEdit26, &QLineEdit::textChanged, this, [this] { RecomputeDue(); });
    connect(KXEdit14, &QLineEdit::textChanged, this, [this] { RecomputeDue(); });
    connect(KXEdit1, &QLineEdit::textChanged, this, [this] { RecomputePaid(); });
    connect(KXEdit5, &QLineEdit::textChanged, this, [this] { RecomputeCarried(); });
    connect(KXEdit2, &QLineEdit::textChanged, this, [this] { RecomputeChange(); });
    connect(KXComboEdit2, &TKXCustomComboEdit::ButtonClick, this, [this] {
        const QString chosen = PickDate(KXComboEdit2->text(), GServerDate);
        if (!chosen.isEmpty())
            KXComboEdit2->setText(chosen);
    });
    connect(KXComboEdit1, &TKXCustomComboEdit::ButtonClick, this, [this] {
        QString mode;
        if (PickListedPayMode(mode, m_request.rights.Add))
            KXComboEdit1->setText(mode);
    });
    connect(KXComboEdit3, &TKXCustomComboEdit::ButtonClick, this, [this] {
        // When the caller provides a slot for the picker, it is filled on first use and stays with
        // the caller for the next time. Without one, `own` holds a picker that ends with this
        // click.
        std::unique_ptr<TEmployeePicker>* kept = m_request.employeePicker;
        std::unique_ptr<TEmployeePicker> own;
        if (kept && !*kept)
            *kept = CreateEmployeePicker();
        TEmployeePicker* picker = kept ? kept->get() : (own = CreateEmployeePicker()).get();
        if (!picker)
            return;
        // Set on each opening, because a kept picker is shared with the caller's other windows.
        picker->DeptSelectMode = false;
        if (RunModal(*picker) == QDialog::Accepted && !picker->ChosenEmployeeName().isEmpty())
            KXComboEdit3->setText(picker->ChosenEmployeeName());
    });

    Panel3 = new QLabel("现金结帐", this);
    Panel3->setObjectName("Panel3");
    Panel3->setAlignment(Qt::AlignCenter);
    auto* fields = new QFormLayout;
    fields->addRow("交费日期", KXComboEdit2);
    fields->addRow("付款方式", KXComboEdit1);
    fields->addRow("收费人员", KXComboEdit3);
    fields->addRow("交费金额", KXEdit26);
    fields->addRow("前次结转", KXEdit14);
    fields->addRow("应交金额", KXEdit1);
    fields->addRow("实交金额", KXEdit5);
    fields->addRow("本次结存", KXEdit6);
    fields->addRow("实收金额", KXEdit2);
    fields->addRow("找零金额", KXEdit3);
    fields->addRow("备注", KXEdit4);
    auto* rules = new QVBoxLayout;
    for (const char* rule : {"应交金额 = 交费金额 - 前次结转", "实交金额 = 应交金额经过分钱或角钱结存后的应交金额",
                             "本次结存 = 实交金额 - 应交金额", "找零金额 = 实收金额 - 实交金额"}) {
        auto* label = new QLabel(rule, this);
        label->setStyleSheet("color: red");
        rules->addWidget(label);
    }
    Button_Save = new QPushButton("结帐[F2-F4]", this);
    Button_Save->setObjectName("Button_Save");
    Button_Save->setDefault(true);
    Button_Cancel = new QPushButton("取消结帐[Esc]", this);
    Button_Cancel->setObjectName("Button_Cancel");
    connect(Button_Save, &QPushButton::clicked, this, [this] { Button_SaveClick(); });
    connect(Button_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_Save);
    buttons->addWidget(Button_Cancel);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel3);
    layout->addLayout(fields);
    layout->addLayout(rules);
    layout->addLayout(buttons);

    // The bill as stored now, and the balance its room carries for its occupant.
    TKXQuery& head = m_request.head;
    // Remembered at opening and given to SettleBill as the status the collector saw, instead of
    // being read from the head again when saving.
    m_shownStatus = head.fieldByName("STATUS").asString();
    Panel3->setText(m_request.roomText);
    KXComboEdit2->setText(GServerDate);
    KXComboEdit1->setText(head.fieldByName("CLIENT_PAY_MODEL").asString());
    const QString collector = head.fieldByName("EMPLOYEE_NAME_PAY").asString();
    // The bill's own collector wins; a blank one is filled with the last collector who settled a
    // bill in this run.
    KXComboEdit3->setText(collector.trimmed().isEmpty() ? LastCollectorName() : collector);
    KXEdit26->setText(atTwoPlaces(MoneyTextToDecimal(head.fieldByName("CLIENT_PAY_MONEY").asString())));
    // Filling the total above already worked out a due amount; this text works it out again with
    // the balance taken off. The balance is looked up by room and occupant name, the name trimmed.
    KXEdit14->setText(atTwoPlaces(RoomCarriedBalance(head.connectionName, head.fieldByName("ROOM_RECORD_ID").asString(),
                                                  head.fieldByName("CLIENT_NAME").asString().trimmed())));
}

void TPOSPayForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The cash received is usually the one figure left to type, so it gets the focus, and its text
    // is selected so that typing replaces it.
    KXEdit2->setFocus();
    KXEdit2->selectAll();
}

void TPOSPayForm::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // F2 to F4 settle and F5 to F8 print. Other keys go on to QDialog, where Esc rejects the
    // window.
    if (key == Qt::Key_F2 || key == Qt::Key_F3 || key == Qt::Key_F4) {
        Button_SaveClick();
        return;
    }
    if (key >= Qt::Key_F5 && key <= Qt::Key_F8) {
        PrintBill();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPOSPayForm::RecomputeDue()
{
    // Only the rounding mode is taken from the request; the due amount has two places whatever
    // number of decimals the request holds.
    KXEdit1->setText(atTwoPlaces(DueAmount(amount(KXEdit26), amount(KXEdit14), m_request.rounding.mode)));
}

void TPOSPayForm::RecomputePaid()
{
    // With jiao carried, a due amount of 80.30 gives 80.00 paid and -0.30 carried out. If the due
    // amount then moved to 80.20, the paid text would still be 80.00, and only the direct call
    // below would bring the carried figure to -0.20. A due amount of zero or less gives 0.00 paid.
    KXEdit5->setText(atTwoPlaces(PaidAmount(amount(KXEdit1), {GCarryJiao, GCarryFen})));
    // An unchanged paid text signals nothing, but the due amount moved.
    RecomputeCarried();
}

// A typed amount that is no number shows no figure worked out from it.
void TPOSPayForm::RecomputeCarried()
{
    const std::optional<Decimal> paid = typedAmount(KXEdit5);
    // A paid amount of 100 against 80.30 due shows 19.70 carried out. A refused text clears the
    // box, so no figure from an earlier entry stays beside it.
    KXEdit6->setText(paid ? atTwoPlaces(CarriedAmount(*paid, amount(KXEdit1))) : QString());
}

void TPOSPayForm::RecomputeChange()
{
    const std::optional<Decimal> received = typedAmount(KXEdit2);
    const std::optional<Decimal> paid = typedAmount(KXEdit5);
    // Both amounts must be readable: 100 received against 80.00 paid shows 20.00, and a refused
    // text in either box leaves the change empty.
    KXEdit3->setText(received && paid ? atTwoPlaces(ChangeAmount(*received, *paid)) : QString());
}

// Refusals come in a fixed order: figures from the bill and balance, typed amounts, typed texts,
// the desk's rules, then SettleBill. Each one returns with the window still open and the entries
// kept for another try.
void TPOSPayForm::Button_SaveClick()
{
    KXComboEdit1->setText(KXComboEdit1->text().trimmed());
    KXComboEdit3->setText(KXComboEdit3->text().trimmed());
    // A readable date goes on in the one form it is stored in.
    const QString date = KXComboEdit2->text().trimmed();
    const QDateTime payDate = ReadDateText(date);
    // An unreadable date stays as typed, so the collector can see it when CheckCashDesk refuses it
    // further down.
    KXComboEdit2->setText(payDate.isValid() ? StoredDateText(payDate) : date);
    // What the desk worked out from the bill and the room's balance first: no typed amount mends it.
    const Decimal prior = amount(KXEdit14);
    const Decimal due = amount(KXEdit1);
    if (const QString refusal = CarriedInRefusal(prior, due); !refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return;
    }
    // Each typed box read once, whole: the checks and the settlement take these values.
    const DeskAmountReading paid = ReadDeskAmount(KXEdit5->text(), "实交金额");
    const DeskAmountReading received = ReadDeskAmount(KXEdit2->text(), "实收金额");
    // The amount paid is looked at before the cash received, and the first refusal ends the save
    // with the focus in its own box.
    for (const auto& [reading, box] : {std::pair{&paid, KXEdit5}, std::pair{&received, KXEdit2}})
        if (!reading->refusal.isEmpty()) {
            ShowInfoBox(reading->refusal);
            box->setFocus();
            return;
        }
    TTypedEntry typed;
    // The three texts are read against their bill columns before the single test of accepted(), so
    // nothing is stored unless all of them fit.
    const QString payModel = typed.text(KXComboEdit1, "付款方式", KnownColumn(kBillHeadTable, "CLIENT_PAY_MODEL"));
    const QString collector = typed.text(KXComboEdit3, "收费人员", KnownColumn(kBillHeadTable, "EMPLOYEE_NAME_PAY"));
    const QString note = typed.text(KXEdit4, "备注", KnownColumn(kBillHeadTable, "NOTE"));
    if (!typed.accepted())
        return;
    // An empty box and a typed 0 differ here. With 80 to pay, an empty box passes as cash not
    // entered, while 0 is refused as less than the amount paid.
    const std::optional<Decimal> receivedValue =
        KXEdit2->text().trimmed().isEmpty() ? std::nullopt : std::optional<Decimal>(received.value);
    // With jiao carried, no arrears allowed and 80.30 due, 79.31 paid carries -0.99 and passes
    // this limit, while 79.30 carries exactly -1.00 and is refused.
    const CashDeskRefusal refusal = CheckCashDesk({paid.value, due, payModel, KXComboEdit2->text(), receivedValue},
                                                  {GCarryJiao, GCarryFen}, CurrentBillOptions().allowArrears);
    if (!refusal.message.isEmpty()) {
        ShowInfoBox(refusal.message);
        // Set only when nothing may be carried and too little was paid: the box goes back to the
        // full due amount, ready to be saved again.
        if (refusal.resetPaid)
            KXEdit5->setText(KXEdit1->text());
        // A refusal that names none of the other three boxes puts the focus in the amount paid.
        QWidget* focus = refusal.field == CashDeskField::PayModel ? static_cast<QWidget*>(KXComboEdit1)
                         : refusal.field == CashDeskField::PayDate ? static_cast<QWidget*>(KXComboEdit2)
                         : refusal.field == CashDeskField::Received ? static_cast<QWidget*>(KXEdit2)
                                                                    : static_cast<QWidget*>(KXEdit5);
        focus->setFocus();
        return;
    }
    TKXQuery& head = m_request.head;
    SettlementEntry entry;
    entry.bill = {head.fieldByName("PAY_RECORD_ID").asString(), head.fieldByName("ROOM_RECORD_ID").asString()};
    entry.shownStatus = m_shownStatus;
    // Total, balance and due are the figures shown on the desk, so SettleBill receives what the
    // collector saw together with the status it was based on.
    entry.total = amount(KXEdit26);
    entry.prior = prior;
    entry.due = due;
    entry.paid = paid.value;
    entry.payModel = payModel;
    entry.payDate = KXComboEdit2->text();
    entry.collector = collector;
    entry.note = note;
    // An empty text means the bill was settled; otherwise it is the reason, and neither the
    // remembered collector nor the dialog's result changes.
    const QString failed = SettleBill(head.connectionName, entry, m_request.rights);
    if (!failed.isEmpty()) {
        ShowInfoBox(failed);
        return;
    }
    LastCollectorName() = entry.collector;
    ShowSuccessBox("收款已保存：实交金额 " + atTwoPlaces(entry.paid) + " 元，单据状态是 已付款");
    accept();
}

void TPOSPayForm::PrintBill()
{
    if (!m_request.rights.Print)
        return;
    TKXQuery& head = m_request.head;
    TKXQuery* lines = m_request.lines;
    // Lines the caller already has open are printed as they are. Otherwise the desk makes its own
    // query once, owned by the window, and reuses it for later prints.
    if (!lines) {
        if (!m_ownLines) {
            m_ownLines = new TKXQuery(this);
            m_ownLines->SetFieldsData(BillLineColumns());
            m_ownLines->setSql(BillLineSelect());
        }
        // Closed and opened again at each print, so the lines are read afresh for the current
        // bill's key.
        m_ownLines->CloseData();
        m_ownLines->setPositionalParams({head.fieldByName("PAY_RECORD_ID").asString()});
        m_ownLines->OpenData();
        lines = m_ownLines;
    }
    BillPrintRequest print;
    print.caption = "设置销售单报表(主从表报表模版)";
    print.group = kPOSPayPrintIndex;
    // Templates saved here go to the table; files put in the folder are read too.
    print.folder = GReportFileFolder;
    print.table = "SYS_PRINT_MONEY_TABLE";
    print.head = &head;
    print.lines = lines;
    print.fields = BillPrintFields();
    // The add right decides whether templates may be edited, apart from the print right tested at
    // the top.
    print.canEditTemplates = m_request.rights.Add;
    RunBillPrint(this, print);
}
