/*
 * Works out a late fee from two dates, a payment and a rate, and lets the user overwrite the
 * result. The boxes themselves hold the state: a change of date recounts the days, and a change of
 * days, payment or rate recalculates the fee through the textChanged signals. The caller fills the
 * boxes through the setters, and after Accepted takes the fee from LateFeeText. OK checks the
 * entries and does not calculate again.
 */
#include "charges/SetAmercefForm.h"

#include "charges/LateFee.h"
#include "component/dialog/DateForm.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboEdit.h"
#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SysOptions.h"
#include "foundation/Money.h"
#include "foundation/SessionUser.h"
#include "foundation/ValueCheck.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace {
const char* const kBadDate = "错误的日期格式，正确的日期格式是如：2000-12-28，它表示2000年12月28日";
}

TSetAmercefForm::TSetAmercefForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetAmercefForm");
    setWindowTitle("物业收费滞纳金计算修改窗口");
    auto dateEdit = [this](const char* name) {
        auto* edit = new TKXComboEdit(this);
        edit->setObjectName(name);
        // Ten characters are just enough for a date such as 2000-12-28.
        LimitTypedLength(edit, 10);
        return edit;
    };
    KXComboEdit1 = dateEdit("KXComboEdit1");
    KXComboEdit2 = dateEdit("KXComboEdit2");
    auto numberEdit = [this](const char* name, int length, bool readOnly) {
        auto* edit = new TKXEdit(this);
        edit->setObjectName(name);
        edit->SetMaxLength(length);
        edit->setReadOnly(readOnly);
        // The calculated days and the given payment are skipped by the Tab key but can still be
        // clicked, for instance to copy the text.
        if (readOnly)
            edit->setFocusPolicy(Qt::ClickFocus);
        return edit;
    };
    KXEdit1 = numberEdit("KXEdit1", 0, true);
    KXEdit2 = numberEdit("KXEdit2", 0, true);
    KXEdit3 = numberEdit("KXEdit3", 8, false);
    KXEdit4 = numberEdit("KXEdit4", 8, false);
    connect(KXComboEdit1, &QLineEdit::textChanged, this, [this] { RecomputeDays(); });
    connect(KXComboEdit2, &QLineEdit::textChanged, this, [this] { RecomputeDays(); });
    // KXEdit4 is left out on purpose of the chain: a fee typed by hand stays until the days, the
    // payment or the rate change, and is then overwritten.
    for (TKXEdit* input : {KXEdit1, KXEdit2, KXEdit3})
        connect(input, &QLineEdit::textChanged, this, [this] { RecomputeFee(); });
    connect(KXComboEdit1, &TKXCustomComboEdit::ButtonClick, this, [this] { PickInto(KXComboEdit1, KXComboEdit2); });
    // After the end date the focus goes to the rate, the next box that can be typed in.
    connect(KXComboEdit2, &TKXCustomComboEdit::ButtonClick, this, [this] { PickInto(KXComboEdit2, KXEdit3); });

    auto* fields = new QFormLayout;
    fields->addRow("起始日期", KXComboEdit1);
    fields->addRow("终止日期", KXComboEdit2);
    fields->addRow("滞纳天数", KXEdit1);
    fields->addRow("本次交费", KXEdit2);
    fields->addRow("滞纳率", KXEdit3);
    fields->addRow("滞纳金额", KXEdit4);
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_close = new QPushButton("关闭", this);
    Button_close->setObjectName("Button_close");
    connect(Button_ok, &QPushButton::clicked, this, &TSetAmercefForm::Button_okClick);
    connect(Button_close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

void TSetAmercefForm::SetStartDate(const QString& date) { KXComboEdit1->setText(date); }
void TSetAmercefForm::SetEndDate(const QString& date) { KXComboEdit2->setText(date); }
// Like the other setters, this triggers the recalculation at once if the text differs.
// DecimalNumber and SetAbandon should be set before the setters run, since changing them later
// does not refresh a fee already shown.
void TSetAmercefForm::SetPayment(const QString& payment) { KXEdit2->setText(payment); }
void TSetAmercefForm::SetRate(const QString& rate) { KXEdit3->setText(rate); }
QString TSetAmercefForm::LateFeeText() const { return KXEdit4->text(); }

void TSetAmercefForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Counts once more for the dates the form opens with. If the days come out the same, QLineEdit
    // sends no textChanged and the fee is not touched.
    RecomputeDays();
    KXComboEdit1->setFocus();
}

void TSetAmercefForm::RecomputeDays()
{
    const LateDays days = CountLateDays(KXComboEdit1->text(), KXComboEdit2->text());
    switch (days.kind) {
    case LateDaysKind::Empty:
        // Clearing the box counts as a change too, so the fee is recalculated from empty days.
        KXEdit1->clear();
        break;
    case LateDaysKind::Counted:
        // The fee follows through the signal of this box; nothing here calls RecomputeFee
        // directly.
        KXEdit1->setText(LateDaysText(days.days));
        break;
    default:
        break;  // an unreadable date or an end before the start keeps what the days showed
    }
}

void TSetAmercefForm::RecomputeFee()
{
    // The typed rate is read whole; one that is no number keeps what the fee showed, and "确定"
    // names it.
    const std::optional<Decimal> rate = TypedFigure(KXEdit3->text());
    if (!rate)
        return;
    const Decimal fee = LateFee({.payment = MoneyTextToDecimal(KXEdit2->text()),
                                 .days = MoneyTextToDecimal(KXEdit1->text()),
                                 .rate = *rate},
                                {DecimalNumber, SetAbandon});
    // Rounded by the caller's number of decimals and mode, the same pair that LateFee received
    // above.
    KXEdit4->setText(RoundByMode(DecimalNumber, SetAbandon, fee));
}

// An empty result means no date was chosen and the old text stays. The focus moves on in either
// case, and a new date recounts the days through textChanged.
void TSetAmercefForm::PickInto(TKXComboEdit* edit, QWidget* next)
{
    const QString chosen = PickDate(edit->text(), GServerDate);
    if (!chosen.isEmpty())
        edit->setText(chosen);
    next->setFocus();
}

void TSetAmercefForm::Button_okClick()
{
    // Shows the reason and puts the cursor in the box to correct. It returns nothing, so the
    // checks below can leave the handler with it in one statement, and the dialog stays open.
    auto refuse = [](const QString& text, QWidget* focus) {
        ShowInfoBox(text);
        focus->setFocus();
    };
    const QString start = KXComboEdit1->text().trimmed();
    const QString end = KXComboEdit2->text().trimmed();
    if (start.isEmpty())
        return refuse("必须输入起始日期", KXComboEdit1);
    const QDateTime from = ReadDateText(start);
    if (!from.isValid())
        return refuse(kBadDate, KXComboEdit1);
    if (end.isEmpty())
        return refuse("必须输入终止日期", KXComboEdit2);
    const QDateTime to = ReadDateText(end);
    if (!to.isValid())
        return refuse(kBadDate, KXComboEdit2);
    // Equal dates pass: 2024-05-01 to 2024-05-01 is accepted, while an end of 2024-04-30 is
    // refused. Both dates have been read as valid by now, so the comparison has a meaning.
    if (to.date() < from.date())
        return refuse("终止日期必须大于或等于起始日期", KXComboEdit1);
    // Only the presence of a fee is tested here, not whether it agrees with the days and the rate,
    // because the user may have set it by hand.
    if (KXEdit4->text().trimmed().isEmpty())
        return refuse("必须输入滞纳金额", KXEdit4);
    // The rate is kept nowhere: it is read as the settings window reads it, and no more negative.
    // The fee goes into the bill line.
    if (const QString refusal = LateFeeRateRefusal(KXEdit3->text()); !refusal.isEmpty())
        return refuse(refusal, KXEdit3);
    TTypedEntry typed;
    // The fee is checked against the column it is meant for, so a figure that column cannot take
    // is stopped here and not at the later save. The dialog closes only when the entry is
    // accepted.
    typed.number(KXEdit4, "滞纳金额", KnownColumn("KX_CLIENT_PAY_DETAIL_TABLE", "CHARGE_AMERCEF_MONEY"));
    if (typed.accepted())
        accept();
}
