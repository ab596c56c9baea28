/*
 * Builds one panel with a tick box for each choice and lets the user tick at most one. The lists
 * of boxes and panels run parallel to the choices, so one index serves all three. User clicks go
 * through Choose, which sets the boxes and then recolours the panels through Highlight; the boxes
 * themselves are the only record of the choice. OK reads that record and hands over to the virtual
 * ChoiceConfirmed, where the charge formula dialog may first run the loss formula dialog on top of
 * itself.
 */
#include "charges/FormulaChoiceDialog.h"

#include "foundation/ChargeFormula.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QColor kChosenColour(211, 252, 231);
const QColor kOtherColour(255, 255, 221);
}  // namespace

TFormulaChoiceDialog::TFormulaChoiceDialog(const QList<FormulaChoice>& choices, const QString& caption,
                                           const QString& noChoiceMessage, QWidget* parent)
    : QDialog(parent), m_choices(choices), m_noChoiceMessage(noChoiceMessage)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < m_choices.size(); ++i) {
        auto* panel = new QFrame(this);
        panel->setObjectName(QString("Panel%1").arg(m_choices[i].code));
        panel->setFrameShape(QFrame::StyledPanel);
        // Needed for the Window colour set in Highlight to be painted at all.
        panel->setAutoFillBackground(true);
        panel->installEventFilter(this);
        auto* row = new QHBoxLayout(panel);
        auto* box = new QCheckBox(panel);
        box->setObjectName(QString("CheckBox%1").arg(m_choices[i].code));
        row->addWidget(box);
        auto* text = new QLabel(m_choices[i].caption, panel);
        // Clicks on the text fall through to the panel, so its event filter sees them too.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(text, 1);
        // The clicked signal does not fire for setChecked, so the setChecked calls in Choose and
        // SetCurrentCode never lead back here.
        connect(box, &QCheckBox::clicked, this, [this, i](bool ticked) { Choose(i, ticked); });
        m_boxes << box;
        m_panels << panel;
        layout->addWidget(panel);
    }
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_close = new QPushButton("关闭", this);
    Button_close->setObjectName("Button_close");
    connect(Button_ok, &QPushButton::clicked, this, [this] {
        if (ChosenCode() == 0) {
            ShowInfoBox(m_noChoiceMessage);
            return;
        }
        ChoiceConfirmed();
    });
    connect(Button_close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_close);
    buttons->addStretch();
    layout->addLayout(buttons);
    Highlight();
}

void TFormulaChoiceDialog::SetCurrentCode(int code)
{
    for (int i = 0; i < m_choices.size(); ++i)
        m_boxes[i]->setChecked(m_choices[i].code == code);
    Highlight();
}

// Since 0 means that nothing is ticked, no choice may itself carry the code 0: OK would refuse it.
int TFormulaChoiceDialog::ChosenCode() const
{
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_boxes[i]->isChecked())
            return m_choices[i].code;
    return 0;
}

QCheckBox* TFormulaChoiceDialog::CheckBoxOf(int code) const
{
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].code == code)
            return m_boxes[i];
    return nullptr;
}

QFrame* TFormulaChoiceDialog::PanelOf(int code) const
{
    for (int i = 0; i < m_choices.size(); ++i)
        if (m_choices[i].code == code)
            return m_panels[i];
    return nullptr;
}

void TFormulaChoiceDialog::ChoiceConfirmed() { accept(); }

bool TFormulaChoiceDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast pointer is only compared, never dereferenced; an object that is no panel gives
        // -1 and goes on to the base class.
        const qsizetype index = m_panels.indexOf(static_cast<QFrame*>(watched));
        if (index >= 0) {
            // A panel click always ticks, so clicking the chosen panel keeps it; only its box can
            // clear it.
            Choose(int(index), true);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFormulaChoiceDialog::Choose(int index, bool ticked)
{
    // With ticked false the condition fails for every box, so unticking the chosen one leaves
    // none.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(i == index && ticked);
    Highlight();
}

void TFormulaChoiceDialog::Highlight()
{
    for (int i = 0; i < m_panels.size(); ++i) {
        QPalette palette = m_panels[i]->palette();
        palette.setColor(QPalette::Window, m_boxes[i]->isChecked() ? kChosenColour : kOtherColour);
        m_panels[i]->setPalette(palette);
    }
}

TDefineSelectWearFieldForm::TDefineSelectWearFieldForm(QWidget* parent)
    : TFormulaChoiceDialog(LossFormulaChoices(), "计量仪表耗损计算公式选择窗口", "必须选择一个物业耗损计算公式", parent)
{
    setObjectName("DefineSelectWearFieldForm");
}

TDefineSelectFieldForm::TDefineSelectFieldForm(QWidget* parent)
    : TFormulaChoiceDialog(ChargeFormulaChoices(), "物业收费计算公式选择窗口", "必须选择一个物业收费计算公式", parent)
{
    setObjectName("DefineSelectFieldForm");
}

void TDefineSelectFieldForm::SetCurrentCodes(int chargeCode, int lossCode)
{
    // The loss code is only stored here; it preselects the loss dialog if that is opened on OK.
    ChargeCode = chargeCode;
    LossCode = lossCode;
    SetCurrentCode(chargeCode);
}

void TDefineSelectFieldForm::ChoiceConfirmed()
{
    // The new codes stay in locals until both are settled, so cancelling the loss dialog leaves
    // the public codes as they were. A charge formula without loss resets the loss code: opened
    // with 102 and 203, confirming 101 gives 101 and 0.
    const int chosen = ChosenCode();
    int loss = 0;
    if (chosen == kChargeByUsageAndLoss) {
        TDefineSelectWearFieldForm wear(this);
        wear.SetCurrentCode(LossCode);
        // Cancelling the loss formula leaves this dialog open.
        if (RunModal(wear) != QDialog::Accepted)
            return;
        loss = wear.ChosenCode();
    }
    ChargeCode = chosen;
    LossCode = loss;
    accept();
}
