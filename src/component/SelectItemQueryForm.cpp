/*
 * Puts a list of options on screen as radio buttons and turns the chosen one into a number.
 * ChooseOfItems runs the whole exchange: it builds the window, fills it through setOptions, runs
 * it modally and reads the answer. Inside, a button's id is its index from 0; Button_okClick adds
 * one, so that 0 stays free for a window that was not accepted.
 */
#include "component/SelectItemQueryForm.h"

#include "component/DialogLayout.h"

#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

TSelectItemQueryForm::TSelectItemQueryForm(QWidget* parent)
    : QDialog(parent), RadioGroup(new QGroupBox(this)), Button_ok(new QPushButton("确定", this)),
      Button_Close(new QPushButton("关闭", this)), m_buttons(new QButtonGroup(this))
{
    setObjectName("SelectItemQueryForm");
    setWindowTitle("打印选择窗口");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    RadioGroup->setObjectName("RadioGroup");
    RadioGroup->setFont(QFont("宋体"));
    RadioGroup->setLayout(new QVBoxLayout);
    Button_ok->setObjectName("Button_ok");
    Button_Close->setObjectName("Button_Close");
    auto* content = new QVBoxLayout;
    content->addWidget(RadioGroup);
    LayOutDialog(this, content, {Button_ok, Button_Close});
    connect(Button_ok, &QPushButton::clicked, this, [this] { Button_okClick(); });
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    // The keys click the buttons, so F3 passes the same check as the mouse.
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, Button_ok, &QPushButton::click);
    connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, Button_Close, &QPushButton::click);
}

void TSelectItemQueryForm::setOptions(const QStringList& options, int selected)
{
    for (int i = 0; i < options.size(); ++i) {
        auto* option = new QRadioButton(options[i], RadioGroup);
        RadioGroup->layout()->addWidget(option);
        // Without an explicit id QButtonGroup would hand out negative ones, which Button_okClick
        // takes for no choice.
        m_buttons->addButton(option, i);
    }
    // Indexed by the number of options, so the zeros only fill places 0 and 1: three options give
    // 113. Other counts keep the height the layout finds.
    const int heights[] = {0, 0, 89, 113, 129};
    if (options.size() >= 2 && options.size() <= 4)
        RadioGroup->setFixedHeight(heights[options.size()]);
    // An index out of range falls back to the first option; with an empty list button(0) is null
    // and nothing is checked.
    QAbstractButton* chosen = m_buttons->button(selected >= 0 && selected < options.size() ? selected : 0);
    if (chosen) {
        chosen->setChecked(true);
        chosen->setFocus();
    }
}

void TSelectItemQueryForm::Button_okClick()
{
    if (m_buttons->checkedId() < 0) {
        ShowInfoBox("必须选择一个选项");
        return;
    }
    m_answer = m_buttons->checkedId() + 1;
    accept();
}

int ChooseOfItems(const QStringList& options, int selected, const QString& caption)
{
    TSelectItemQueryForm form(QApplication::activeWindow());
    form.setWindowTitle(caption);
    form.setOptions(options, selected);
    ForceFocus(&form);
    return RunModal(form) == QDialog::Accepted ? form.answer() : 0;
}
