/*
 * Lets the user pick the ledger's closing day and stores it as a system option. RunSetAccountDate
 * is the entry point and checks the user before a dialog exists. The choice passes from the combo
 * box through ChosenDay, which tells "none" (0) from "unreadable" (nullopt), to Button_okClick,
 * which stores it and then updates GAccountDay.
 */
#include "cashbook/SetAccountDateForm.h"

#include "component/edit/KXComboBox.h"
#include "foundation/MessageBoxes.h"
#include "foundation/DecimalText.h"
#include "foundation/Money.h"
#include "foundation/ValueCheck.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionOptions.h"
#include "foundation/SessionUser.h"
#include "foundation/SysOptions.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSetAccountDateForm::TSetAccountDateForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetAccountDateForm");
    setWindowTitle("台帐年月日期设置窗口");
    KXComboBox1 = new TKXComboBox(this);
    KXComboBox1->setObjectName("KXComboBox1");
    // Days come first and in order, because showEvent selects day n at index n - 1.
    for (int day = 1; day <= 31; ++day)
        KXComboBox1->addItem(QString::number(day) + "号");
    // The blank entries after day 31 let the user choose no closing day; ChosenDay reads them as
    // 0.
    KXComboBox1->addItem(QString());
    KXComboBox1->addItem(QString());
    auto* fields = new QFormLayout;
    fields->addRow("日期选择", KXComboBox1);
    auto* hint = new QLabel("不选择或选择31号就是以帐款日期所在月为\n台帐年月。选择28号，比如台帐年月是：2008年9月\n"
                            "的收入和支出的帐款日期范围：大于2008年8月28日\n并且 小于等于2008年9月28日 。",
                            this);
    hint->setStyleSheet("color: red");
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_Close = new QPushButton("关闭", this);
    Button_Close->setObjectName("Button_Close");
    connect(Button_ok, &QPushButton::clicked, this, &TSetAccountDateForm::Button_okClick);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(301, 180)));
}

void TSetAccountDateForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    KXComboBox1->setControlColours(GEditColor, GFocusColor);
    // The stored day, whatever this workstation has worked out since it started.
    const int day = qRound(MoneyTextToFloat(ReadSysOption(SysOption::AccountDay)));
    // A stored 28 selects index 27; 0 or a value outside 1 to 31 selects nothing, which reads back
    // as no closing day.
    KXComboBox1->setCurrentIndex(day >= 1 && day <= 31 ? day - 1 : -1);
    KXComboBox1->setFocus();
}

std::optional<int> TSetAccountDateForm::ChosenDay() const
{
    QString text = KXComboBox1->currentText().trimmed();
    // Blank is a valid choice and must be told apart here, before the number check below would
    // refuse it.
    if (text.isEmpty())
        return 0;
    if (text.endsWith(u'号'))
        text.chop(1);
    // A typed day is read whole, as a number of the list: "1 5号" or "abc￥15号" is none.
    const std::optional<Decimal> day = ReadTypedNumber(text);
    // The empty result is tested first, as the later terms read its value. A fraction such as 15.5
    // differs from its rounded value and is refused, as are 0 and 32.
    if (!day || *day != day->rounded(0) || *day < Decimal(1) || *day > Decimal(31))
        return std::nullopt;
    return QString::fromStdString(day->toString()).toInt();
}

void TSetAccountDateForm::Button_okClick()
{
    const std::optional<int> chosen = ChosenDay();
    // Only an unreadable text stops here; a chosen 0 is a value and goes on to be stored.
    if (!chosen) {
        ShowInfoBox(ValueFaultText(ValueFault::NotANumber, "日期选择"));
        KXComboBox1->setFocus();
        return;
    }
    const int day = *chosen;
    // A day that was not stored is not taken either; the dialog stays open.
    if (!SaveSysOption(SysOption::AccountDay, QString::number(day)))
        return;
    // The running session takes the day after the store has succeeded, so memory and database do
    // not drift apart.
    GAccountDay = day;
    accept();
}

bool RunSetAccountDate(QWidget* parent)
{
    if (!GIsSystemUser) {
        ShowInfoBox("只有系统管理员才能设置");
        return false;
    }
    TSetAccountDateForm form(parent);
    ForceFocus(&form);
    // Acceptance comes from Button_okClick alone, after a successful store, so true means the
    // option was written.
    return RunModal(form) == QDialog::Accepted;
}
