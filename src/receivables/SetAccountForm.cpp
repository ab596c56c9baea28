/*
 * Shows five ledger options as check boxes and applies each click at once, both to the option
 * store and to the shared GLedgerOptions. kBoxes ties a box's index to its stored key and its
 * LedgerOptions member, and every loop and store() rely on that index. showEvent remembers the
 * values at opening, and Changed() compares against them after closing.
 */
#include "receivables/SetAccountForm.h"

#include "foundation/SysOptions.h"
#include "receivables/LedgerOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct OptionBox {
    const char* key;
    bool LedgerOptions::*value;
};

constexpr OptionBox kBoxes[] = {{SysOption::LedgerShowMeterReadings, &LedgerOptions::showReadings},
                                {SysOption::LedgerShowMeterUsage, &LedgerOptions::showUsage},
                                {SysOption::LedgerPrintMeterReadings, &LedgerOptions::printReadings},
                                {SysOption::LedgerPrintMeterUsage, &LedgerOptions::printUsage},
                                {SysOption::LedgerPrintMeterAmount, &LedgerOptions::printAmount}};

}  // namespace

TSetAccountForm::TSetAccountForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetAccountForm");
    setWindowTitle("物业应收费用台帐设置窗口");
    auto* layout = new QVBoxLayout(this);
    // The order must match kBoxes: index 0 is CheckBox1 and the meter readings shown. The option
    // key doubles as the caption the user sees.
    QCheckBox** boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5};
    for (int i = 0; i < 5; ++i) {
        *boxes[i] = new QCheckBox(kBoxes[i].key, this);
        (*boxes[i])->setObjectName(QString("CheckBox%1").arg(i + 1));
        layout->addWidget(*boxes[i]);
        // clicked, unlike toggled, is not emitted by setChecked, so filling the boxes in showEvent
        // stores nothing.
        connect(*boxes[i], &QCheckBox::clicked, this, [this, i](bool on) { store(i, on); });
    }
    auto* row = new QHBoxLayout;
    row->addStretch();
    Button_Close = new QPushButton("关闭[F12]", this);
    Button_Close->setObjectName("Button_Close");
    row->addWidget(Button_Close);
    row->addStretch();
    layout->addLayout(row);
    // reject only closes the dialog; it undoes nothing, as the clicks are already stored.
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    // At least 300 wide, with the height of the layout: a hint of 240 by 180 becomes 300 by 180.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

void TSetAccountForm::showEvent(QShowEvent* event)
{
    const LedgerOptions& options = GLedgerOptions();
    QCheckBox* boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    for (int i = 0; i < 5; ++i) {
        m_shown[i] = options.*kBoxes[i].value;
        boxes[i]->setChecked(m_shown[i]);
    }
    QDialog::showEvent(event);
}

void TSetAccountForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSetAccountForm::store(int box, bool on)
{
    SaveSysOption(kBoxes[box].key, on ? kYes : kNo);
    GLedgerOptions().*kBoxes[box].value = on;
}

// Compares values, not clicks: a box switched on and off again counts as unchanged.
bool TSetAccountForm::Changed() const
{
    const LedgerOptions& options = GLedgerOptions();
    for (int i = 0; i < 5; ++i)
        if (options.*kBoxes[i].value != m_shown[i])
            return true;
    return false;
}
