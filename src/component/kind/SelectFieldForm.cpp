/*
 * Puts widgets around a SlotDialogModel, which makes the decisions. Showing the dialog copies the
 * model's state into the inputs, a change of the pool choice asks the model for the input way, and
 * the OK button hands the inputs back for checking and writing. A refusal keeps the dialog open; a
 * success stores the result and then accepts.
 */
#include "component/kind/SelectFieldForm.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/KXComboBox.h"
#include "component/edit/KXEdit.h"
#include "component/edit/TypedEntry.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "component/kind/Guarded.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Typing stops at 12 GBK bytes, six Chinese characters, so that a caption stands whole in the
// editors; a stored one may be as wide as its column.
constexpr int kCaptionBytes = 12;

// Adding the input to the layout makes the new box its parent, so the box owns both label and
// input.
QWidget* labelled(QWidget* parent, const char* caption, QWidget* input)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QString::fromUtf8(caption), box));
    column->addWidget(input);
    input->setFixedSize(100, 20);
    return box;
}

}  // namespace

// The model keeps a reference to the kind, so the kind must outlive the dialog. When the catalogue
// does not know the caption column, a column of kCaptionBytes stands in for it.
TSelectFieldForm::TSelectFieldForm(const KindSpec& kind, int slot, const SlotDialogInput& input, QWidget* parent)
    : QDialog(parent), m_model(kind, slot, input),
      m_captionColumn(CatalogueColumn(kind.definitionTable, "FIELD_DISPLAY_NAME").value_or(ValueColumn{0, -1, kCaptionBytes}))
{
    setObjectName("SelectFieldForm");
    setWindowTitle("字段选择窗口");
    setFixedSize(369, 149);
    KXEdit1 = new TKXEdit(this);
    KXEdit1->setObjectName("KXEdit1");
    KXComboBox1 = new TKXComboBox(this);
    KXComboBox1->setObjectName("KXComboBox1");
    KXComboBox1->setEditable(true);
    for (const PoolEntry& e : kind.pool)
        KXComboBox1->addItem(e.entryText);
    KXComboBox2 = new TKXComboBox(this);
    KXComboBox2->setObjectName("KXComboBox2");
    KXComboBox2->addItems({kTypedInput, kPickedInput});
    CheckBox1 = new QCheckBox("是排序字段", this);
    CheckBox1->setObjectName("CheckBox1");
    // Even while hidden, the box carries the slot's sort flag from showState to state, so saving
    // does not lose it.
    CheckBox1->setVisible(kind.designer.sortFlagVisible);
    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    Button_Close = new QPushButton("关闭", this);
    Button_Close->setObjectName("Button_Close");

    auto* inputs = new QHBoxLayout;
    inputs->addWidget(labelled(this, "字段名称", KXEdit1));
    inputs->addWidget(labelled(this, "字段选择", KXComboBox1));
    inputs->addWidget(labelled(this, "输入方式选择", KXComboBox2));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button_ok);
    buttons->addWidget(Button_Close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);

    // Esc and the close box reject: they never confirm.
    Button_ok->setAutoDefault(false);
    Button_Close->setAutoDefault(false);
    // The model lets a database error of the final write through; accept is then not reached and
    // the dialog stays open.
    connect(Button_ok, &QPushButton::clicked, this, [this] { RunGuardedIn(this, [this] { Button_okClick(); }); });
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after the items were added, since adding the first one already changes the current
    // text.
    connect(KXComboBox1, &QComboBox::currentTextChanged, this, [this] { KXComboBox1Change(); });
    LimitGbkBytes(KXEdit1, kCaptionBytes);
}

// Each show event loads the inputs again from the values the dialog was opened with.
void TSelectFieldForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSelectFieldForm::FormShow()
{
    showState(m_model.show());
    KXEdit1->setFocus();
}

void TSelectFieldForm::showState(const SlotDialogState& s)
{
    // Setting the pool text below emits currentTextChanged. Without this flag the handler would
    // ask the model about half-filled inputs.
    m_showing = true;
    KXEdit1->setText(s.caption);
    // A text outside the list, such as the empty one of an undefined slot, gives -1; the selection
    // is then cleared and the text is put into the edit part.
    const int item = KXComboBox1->findText(s.poolText);
    KXComboBox1->setCurrentIndex(item);
    if (item < 0)
        KXComboBox1->setEditText(s.poolText);
    KXComboBox1->setEnabled(!s.poolLocked);
    KXComboBox2->setCurrentIndex(KXComboBox2->findText(s.mode));
    KXComboBox2->setEnabled(!s.modeLocked);
    CheckBox1->setChecked(s.sortFlag);
    m_showing = false;
}

// The locks are kept nowhere but in the enabled state of the two combo boxes, so they are read
// back from there.
SlotDialogState TSelectFieldForm::state() const
{
    SlotDialogState s;
    s.caption = KXEdit1->text();
    s.poolText = KXComboBox1->currentText();
    s.poolLocked = !KXComboBox1->isEnabled();
    s.mode = KXComboBox2->currentText();
    s.modeLocked = !KXComboBox2->isEnabled();
    s.sortFlag = CheckBox1->isChecked();
    return s;
}

// Runs on every edit of the text, not just on a choice from the list. Only the input way and its
// lock are taken over; the other inputs keep what the user entered.
void TSelectFieldForm::KXComboBox1Change()
{
    if (m_showing)
        return;
    SlotDialogState s = state();
    m_model.onPoolTextChanged(s);
    KXComboBox2->setCurrentIndex(KXComboBox2->findText(s.mode));
    KXComboBox2->setEnabled(!s.modeLocked);
}

void TSelectFieldForm::Button_okClick()
{
    // Just the verdict matters here: the caption goes to the model through state(), read from the
    // edit again.
    if (TTypedEntry typed; typed.text(KXEdit1, "字段名称", m_captionColumn), !typed.accepted())
        return;
    const SlotDialogResult result = m_model.confirm(state());
    if (!result.ok) {
        ShowInfoBox(result.message);
        switch (result.focus) {
        case SlotDialogFocus::Caption:
            KXEdit1->setFocus();
            break;
        case SlotDialogFocus::Pool:
            KXComboBox1->setFocus();
            break;
        case SlotDialogFocus::Mode:
            KXComboBox2->setFocus();
            break;
        case SlotDialogFocus::None:
            break;
        }
        return;
    }
    // Stored before accept, so that Result() is filled when the modal call returns.
    m_result = result;
    accept();
}
