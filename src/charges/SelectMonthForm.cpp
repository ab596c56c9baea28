/*
 * Asks for a charge period as free text, with three suggestions made from the working date.
 * PickChargeMonth is the usual way in: it presets the current text, runs the dialog and returns
 * the result. Result is set only by Button_okClick just before accepting, so it counts only after
 * Accepted.
 */
#include "charges/SelectMonthForm.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/TypedEntry.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SessionAppearance.h"
#include "foundation/SessionUser.h"
#include "framework/FormControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Every period picked here goes into a receivable, a total meter's reading or a batch's
// parameters, whose columns hold the same bytes.
ValueColumn periodColumn() { return KnownColumn("KX_CLIENT_OUGHT_MONEY_TABLE", "CHARGE_MONTH"); }

}  // namespace

// For "2024-05-17" the year is 2024 and the month 05; (5 - 1) / 3 is 1, the second quarter, giving
// "2024年05月", "2024二季度" and "2024年度". A month that does not read as a number becomes 0 and is
// clamped to 1, which keeps the quarter index in range.
QStringList SuggestedPeriods(const QString& workingDate)
{
    const QString year = workingDate.left(4);
    const QString month = workingDate.mid(5, 2);
    static const char* const quarters[] = {"一季度", "二季度", "三季度", "四季度"};
    const int m = std::clamp(month.toInt(), 1, 12);
    return {year + "年" + month + "月", year + quarters[(m - 1) / 3], year + "年度"};
}

TSelectMonthForm::TSelectMonthForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectMonthForm");
    setWindowTitle("物业费用年月输入窗口");
    setFixedSize(273, 176);
    Label1 = new QLabel("费用年月", this);
    Label1->setObjectName("Label1");
    KXComboBox1 = new TKXComboBox(this);
    KXComboBox1->setObjectName("KXComboBox1");
    KXComboBox1->setEditable(true);
    KXComboBox1->setControlColours(ColourFromTColor(GEditColor), ColourFromTColor(GFocusColor));
    // The width counts GBK bytes, so a Chinese character takes two of them.
    LimitGbkBytes(KXComboBox1->lineEdit(), periodColumn().width);
    Button_ok = new QPushButton("确定[F3]", this);
    Button_ok->setObjectName("Button_ok");
    Button_Close = new QPushButton("关闭[F12]", this);
    Button_Close->setObjectName("Button_Close");
    connect(Button_ok, &QPushButton::clicked, this, &TSelectMonthForm::Button_okClick);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(KXComboBox1);
    layout->addStretch();
    layout->addLayout(buttons);
}

void TSelectMonthForm::SetText(const QString& text) { KXComboBox1->setEditText(text); }

void TSelectMonthForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Clearing and refilling the list also changes the edit text, so the preset or typed text is
    // saved first and put back after. An empty text stays empty and no suggestion is chosen for
    // the user.
    const QString kept = KXComboBox1->currentText();
    KXComboBox1->clear();
    KXComboBox1->addItems(SuggestedPeriods(GServerDate));
    KXComboBox1->setEditText(kept);
    KXComboBox1->setFocus();
}

void TSelectMonthForm::keyPressEvent(QKeyEvent* event)
{
    // OK is also the dialog's cancel button: Esc confirms.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F3) {
        Button_ok->click();
        return;
    }
    // Esc confirms here, so F12 is the key that cancels.
    if (event->key() == Qt::Key_F12) {
        Button_Close->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSelectMonthForm::Button_okClick()
{
    const QString text = KXComboBox1->currentText().trimmed();
    if (text.isEmpty()) {
        ShowInfoBox("必须输入费用年月");
        KXComboBox1->setFocus();
        return;
    }
    // The entry is checked against the period column before it is taken; if it is not accepted,
    // the dialog stays open and Result is unchanged.
    if (TTypedEntry typed; typed.text(KXComboBox1->lineEdit(), "费用年月", periodColumn()), !typed.accepted())
        return;
    Result = text;
    accept();
}

// A cancelled dialog gives nullopt, so callers can leave their field alone. A returned text is
// trimmed and never empty, as Button_okClick refuses a blank one.
std::optional<QString> PickChargeMonth(const QString& current, QWidget* parent)
{
    TSelectMonthForm dialog(parent);
    dialog.setWindowTitle("费用年月输入窗口");
    dialog.Label1->setText("费用年月");
    dialog.SetText(current);
    if (RunModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Result;
}
