/*
 * Asks for a day and, in DayAndItem mode, a charge item, and accepts only when the fields in use
 * are filled and the day reads as a date. An edit's button and its OnSelect handler both lead to
 * PickDay or PickItem. DayText, Day and ItemName read the edits directly, so a kept dialog shows
 * and returns what was entered last.
 */
#include "charges/SelectClientOweMoneyForm.h"

#include "charges/SelectChargeItemEditForm.h"
#include "component/dialog/DateForm.h"
#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboEdit.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionUser.h"
#include "framework/KXQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Both "2024/3/5" and "2024-03-05" are read, as M and d take one or two digits. "2024/13/1" fits
// neither format and gives an invalid date.
QDate ReadFindDay(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const char* format : {"yyyy/M/d", "yyyy-M-d"})
        if (const QDate day = QDate::fromString(trimmed, format); day.isValid())
            return day;
    return {};
}

TSelectClientOweMoneyForm::TSelectClientOweMoneyForm(QWidget* parent, Asks asks)
    : QDialog(parent), m_withItem(asks == Asks::DayAndItem)
{
    setObjectName(m_withItem ? "SelectClientOweMoneyForm" : "SelectChargeOweMoneyForm");
    setWindowTitle(m_withItem ? "住户未收费项目输入窗口" : "未收费项目费用日期输入窗口");
    KXComboEdit1 = new TKXComboEdit(this);
    KXComboEdit1->setObjectName("KXComboEdit1");
    LimitTypedLength(KXComboEdit1, 10);
    KXComboEdit2 = new TKXComboEdit(this);
    KXComboEdit2->setObjectName("KXComboEdit2");
    // The item can only come from the picker, so its name is one that exists in the picker's list;
    // Tab passes over the field.
    KXComboEdit2->SetReadOnly(true);
    KXComboEdit2->setFocusPolicy(Qt::ClickFocus);
    connect(KXComboEdit1, &TKXCustomComboEdit::ButtonClick, this, [this] { PickDay(false); });
    // Unlike the button, this way in moves the focus on after a day is picked.
    KXComboEdit1->OnSelect = [this](bool& stay) {
        stay = false;
        PickDay(true);
    };
    connect(KXComboEdit2, &TKXCustomComboEdit::ButtonClick, this, [this] { PickItem(); });
    KXComboEdit2->OnSelect = [this](bool& stay) {
        stay = false;
        PickItem();
    };

    auto* fields = new QFormLayout;
    fields->addRow("费用日期", KXComboEdit1);
    if (m_withItem)
        fields->addRow("收费项目", KXComboEdit2);
    else
        KXComboEdit2->hide();
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_ok->setAutoDefault(false);
    Button_Close = new QPushButton("关闭", this);
    Button_Close->setObjectName("Button_Close");
    Button_Close->setAutoDefault(false);
    connect(Button_ok, &QPushButton::clicked, this, &TSelectClientOweMoneyForm::Button_okClick);
    // Calls done directly, because reject() runs the OK checks and would not cancel.
    connect(Button_Close, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QString TSelectClientOweMoneyForm::DayText() const { return KXComboEdit1->text().trimmed(); }
QDate TSelectClientOweMoneyForm::Day() const { return ReadFindDay(KXComboEdit1->text()); }
QString TSelectClientOweMoneyForm::ItemName() const { return KXComboEdit2->text().trimmed(); }

// QDialog sends Esc and the close box here, so with an entry missing they show its message and the
// dialog stays open.
void TSelectClientOweMoneyForm::reject() { Button_okClick(); }

void TSelectClientOweMoneyForm::PickDay(bool moveOn)
{
    const QDate typed = Day();
    const QString date = PickDate(typed.isValid() ? typed.toString("yyyy-MM-dd") : QString(), GServerDate);
    if (date.isEmpty())
        return;
    // PickDate works with dashes and the edit with slashes: "2024-03-15" becomes "2024/03/15". A
    // cancelled pick has already returned and leaves the typed text alone.
    KXComboEdit1->setText(QString(date).replace('-', '/'));
    if (moveOn)
        focusNextChild();
}

void TSelectClientOweMoneyForm::PickItem()
{
    if (!ChargeItemPicker)
        return;
    ForceFocus(ChargeItemPicker);
    if (RunModal(*ChargeItemPicker) != QDialog::Accepted)
        return;
    // The name is taken from the row that is current in the picker's query when it is accepted.
    KXComboEdit2->setText(ChargeItemPicker->Query->fieldByName("CHARGE_ITEM_NAME").asString());
}

void TSelectClientOweMoneyForm::Button_okClick()
{
    // In DayOnly mode the item edit is hidden and stays empty, so it must not be demanded.
    if (m_withItem && ItemName().isEmpty()) {
        ShowInfoBox("必须输入要查找的收费项目");
        KXComboEdit2->setFocus();
        return;
    }
    if (DayText().isEmpty()) {
        ShowInfoBox("必须输入要查找的费用日期");
        KXComboEdit1->setFocus();
        return;
    }
    // A day that does not read as a date is said here, not left to fail in the statement.
    if (!Day().isValid()) {
        ShowInfoBox("费用日期不是正确的日期，正确的日期格式是如：2024/03/15");
        KXComboEdit1->setFocus();
        return;
    }
    done(QDialog::Accepted);
}
