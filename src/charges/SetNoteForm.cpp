/*
 * Edits the charging settings as one set. The constructor builds the controls and fills them once,
 * the rate from the stored option and the check boxes from the session's globals. The save handler
 * checks the rate, gathers the four values into one ChargingSettings and closes the dialog only
 * when the store succeeds. Since the controls are not filled again later, a fresh dialog is needed
 * to show settings changed elsewhere.
 */
#include "charges/SetNoteForm.h"

#include "charges/ChargingSettings.h"
#include "component/edit/KXEdit.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SessionOptions.h"
#include "foundation/SysOptions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TSetNoteForm::TSetNoteForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetNoteForm");
    setWindowTitle("设置窗口");
    KXEdit1 = new TKXEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    KXEdit1->SetMaxLength(20);
    CheckBox1 = new QCheckBox("自动计算滞纳金", this);
    CheckBox1->setObjectName("CheckBox1");
    // Hidden but still loaded and saved: it carries GAutoLateFee through a save unchanged, and it
    // decides whether an empty rate is refused.
    CheckBox1->hide();
    CheckBox2 = new QCheckBox("角零钱自动结转", this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox("分零钱自动结转", this);
    CheckBox3->setObjectName("CheckBox3");
    // The two carry options exclude each other; clearing one changes nothing else.
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        // Only switching on acts, so the toggled(false) this causes in the other box ends there
        // and the two handlers cannot call each other in a loop.
        if (on)
            CheckBox3->setChecked(false);
    });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            CheckBox2->setChecked(false);
    });

    auto* lateFee = new QGroupBox("滞纳金设置", this);
    auto* rate = new QFormLayout(lateFee);
    rate->addRow("滞纳率", KXEdit1);
    auto* carry = new QGroupBox("物业费用余额设置", this);
    auto* boxes = new QVBoxLayout(carry);
    boxes->addWidget(CheckBox2);
    boxes->addWidget(CheckBox3);

    Button_save = new QPushButton("保存F3", this);
    Button_save->setObjectName("Button_save");
    Button_close = new QPushButton("关闭F12", this);
    Button_close->setObjectName("Button_close");
    connect(Button_save, &QPushButton::clicked, this, &TSetNoteForm::Button_saveClick);
    connect(Button_close, &QPushButton::clicked, this, &QDialog::reject);
    // The keys click the buttons instead of calling the slots, so a disabled button ignores its
    // key as well.
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, Button_save, &QPushButton::click);
    connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, Button_close, &QPushButton::click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_save);
    buttons->addWidget(Button_close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lateFee);
    layout->addWidget(carry);
    layout->addLayout(buttons);

    // The stored text, also one the session does not apply, so that a save never puts another
    // rate in its place unseen.
    KXEdit1->setText(ReadSysOption(SysOption::LateFeeRate));
    CheckBox1->setChecked(GAutoLateFee);
    CheckBox2->setChecked(GCarryJiao);
    // Loaded with the exclusion already connected: if both globals were on, this line would clear
    // CheckBox2 and the fen option would win.
    CheckBox3->setChecked(GCarryFen);
}

void TSetNoteForm::Button_saveClick()
{
    // Blanks count as empty here. With automatic fees off, an empty rate passes on to the general
    // check below.
    if (CheckBox1->isChecked() && KXEdit1->text().trimmed().isEmpty()) {
        ShowInfoBox("必须输入滞纳率");
        KXEdit1->setFocus();
        return;
    }
    // The rate is kept as typed, as a text, and read as a number wherever a fee is worked out.
    if (const QString refusal = LateFeeRateRefusal(KXEdit1->text()); !refusal.isEmpty()) {
        ShowInfoBox(refusal);
        KXEdit1->setFocus();
        return;
    }
    ChargingSettings settings;
    settings.lateFeeRate = KXEdit1->text();
    settings.autoLateFee = CheckBox1->isChecked();
    settings.carryJiao = CheckBox2->isChecked();
    settings.carryFen = CheckBox3->isChecked();
    if (!SaveChargingSettings(settings)) {
        ShowInfoBox("参数保存过程发生错误");
        return;
    }
    accept();
}
