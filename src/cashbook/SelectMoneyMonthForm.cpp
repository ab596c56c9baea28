/*
 * Splits a ledger month such as "2008年09月" into two edit boxes when the dialog is shown and joins
 * them again in ChosenMonth. The caller sets MonthText before showing and reads ChosenMonth after
 * acceptance, because Button_okClick is where the two texts are checked. A refused entry leaves
 * the dialog open with the focus in the box at fault.
 */
#include "cashbook/SelectMoneyMonthForm.h"

#include "component/dialog/DialogFunctionKeys.h"
#include "component/edit/KXEdit.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionAppearance.h"
#include "foundation/TextHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An empty text is no number either, since toInt fails on it.
bool isNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

}  // namespace

TSelectMoneyMonthForm::TSelectMoneyMonthForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectMoneyMonthForm");
    setWindowTitle("收支年月输入窗口");
    // Both boxes take integers and differ in length: four characters for the year, two for the
    // month.
    auto edit = [this](const char* name, int length) {
        auto* box = new TKXEdit(this);
        box->setObjectName(name);
        box->SetEditType(etInteger);
        box->SetMaxLength(length);
        return box;
    };
    YearEdit = edit("YearEdit", 4);
    MonthEdit = edit("MonthEdit", 2);
    auto* fields = new QFormLayout;
    fields->addRow("收支年份", YearEdit);
    fields->addRow("收支月份", MonthEdit);
    Button_ok = new QPushButton("确定[F3]", this);
    Button_ok->setObjectName("Button_ok");
    Button_Close = new QPushButton("关闭[F12]", this);
    Button_Close->setObjectName("Button_Close");
    connect(Button_ok, &QPushButton::clicked, this, &TSelectMoneyMonthForm::Button_okClick);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Enter moves on from a box; it confirms nothing.
    for (TKXEdit* box : {YearEdit, MonthEdit})
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    InstallConfirmCloseKeys(this, Button_ok, Button_Close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedSize(273, 176);
}

void TSelectMoneyMonthForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QString year;
    QString month;
    // "2008年09月": ten bytes as the GB code page counts them.
    if (GbkByteLength(MonthText) == 10) {
        year = MonthText.left(4);
        // Index 4 holds the year sign, so the month starts at 5: "2008年09月" gives "2008" and "09".
        month = MonthText.mid(5, 2);
        // One unreadable half blanks both boxes, so a half-read month is never offered.
        if (!isNumber(year) || !isNumber(month))
            year = month = QString();
    }
    for (TKXEdit* box : {YearEdit, MonthEdit}) {
        box->setControlColours(GEditColor, GFocusColor);
    }
    // The boxes are refilled at each show, which drops whatever was typed in an earlier one.
    YearEdit->setText(year);
    MonthEdit->setText(month);
    YearEdit->setFocus();
}

QString TSelectMoneyMonthForm::ChosenMonth() const
{
    // Joins the trimmed texts without checking them; before acceptance, two empty boxes would give
    // "年月".
    return YearEdit->text().trimmed() + "年" + MonthEdit->text().trimmed() + "月";
}

void TSelectMoneyMonthForm::Button_okClick()
{
    const QString year = YearEdit->text().trimmed();
    const QString month = MonthEdit->text().trimmed();
    // Returns nothing, so each check below can show its message, set the focus and leave in one
    // statement.
    const auto refuse = [](const QString& message, TKXEdit* box) {
        ShowInfoBox(message);
        box->setFocus();
    };
    if (year.isEmpty())
        return refuse("必须有一个年份", YearEdit);
    // The box takes a sign too; a year is four digits.
    if (year.size() != 4 || year.startsWith(u'-'))
        return refuse("错误的年份,年份必须是4位数,正确的年份如2000年是:\"2000\"", YearEdit);
    if (month.isEmpty())
        return refuse("必须输入月份", MonthEdit);
    // The two-digit rule keeps month texts in one form: "2" is refused and "02" accepted, so one
    // month cannot be written in two ways.
    if (month.size() != 2)
        return refuse("月份必须是2位数，如2月应为：02 ", MonthEdit);
    if (month.toInt() > 12)
        return refuse("月份不能大于12", MonthEdit);
    // "00" gets this far, and so does "-5", which has two characters and is not above 12.
    if (month.toInt() < 1)
        return refuse("月份不能小于1", MonthEdit);
    accept();
}
