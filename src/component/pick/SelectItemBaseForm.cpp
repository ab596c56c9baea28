/*
 * Lets the user choose one of several radio buttons and keeps the choice as a number. Options are
 * filled in before showing, because the show event sizes the window by their count and makes sure
 * one is checked. OK turns the checked button into the answer, while closing sets it to 0.
 */
#include "component/pick/SelectItemBaseForm.h"

#include "component/dialog/DialogLayout.h"
#include "foundation/MessageBoxes.h"

#include <QButtonGroup>
#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kWindowWidth = 300;
constexpr int kDesignedWindowHeight = 190;
}  // namespace

SelectItemBaseForm::SelectItemBaseForm(QWidget* parent, bool withCloseButton) : QDialog(parent)
{
    setWindowTitle("打印选择窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont("宋体", 9));

    RadioGroup = new QGroupBox(this);
    RadioGroup->setObjectName("RadioGroup");
    RadioGroup->setFocusPolicy(Qt::StrongFocus);
    m_options = new QVBoxLayout(RadioGroup);
    m_options->setSpacing(2);
    m_buttons = new QButtonGroup(this);

    Button_ok = new QPushButton("确定", this);
    Button_ok->setObjectName("Button_ok");
    connect(Button_ok, &QPushButton::clicked, this, &SelectItemBaseForm::Button_okClick);
    connect(new QShortcut(Qt::Key_F3, this), &QShortcut::activated, Button_ok, &QPushButton::click);
    if (withCloseButton) {
        Button_Close = new QPushButton("关闭", this);
        Button_Close->setObjectName("Button_Close");
        connect(Button_Close, &QPushButton::clicked, this, &SelectItemBaseForm::Button_CloseClick);
        connect(new QShortcut(Qt::Key_F12, this), &QShortcut::activated, Button_Close, &QPushButton::click);
    }
    auto* content = new QVBoxLayout;
    content->addWidget(RadioGroup);
    // LayOutDialog gets only buttons that exist; Button_Close stays null without a close button.
    if (Button_Close)
        LayOutDialog(this, content, {Button_ok, Button_Close});
    else
        LayOutDialog(this, content, {Button_ok});
    setFixedSize(kWindowWidth, kDesignedWindowHeight);
}

// Replaces all earlier options, so it can be called again. Button ids count from 0 and object
// names from 1: the third option has id 2, name Option3 and answer 3.
void SelectItemBaseForm::setOptions(const QStringList& options)
{
    for (QAbstractButton* button : m_buttons->buttons()) {
        m_buttons->removeButton(button);
        delete button;
    }
    for (int i = 0; i < options.size(); ++i) {
        auto* button = new QRadioButton(options.at(i), RadioGroup);
        button->setObjectName(QString("Option%1").arg(i + 1));
        m_buttons->addButton(button, i);
        m_options->addWidget(button);
    }
}

void SelectItemBaseForm::selectOption(int index)
{
    if (QAbstractButton* button = m_buttons->button(index))
        button->setChecked(true);
}

int SelectItemBaseForm::selectedIndex() const { return m_buttons->checkedId(); }

void SelectItemBaseForm::setDesignedHeights(int windowHeight, int groupHeight)
{
    m_groupHeight = groupHeight;
    m_windowHeight = windowHeight;
}

// Two to four options have set group heights; other counts keep the designed one.
void SelectItemBaseForm::showEvent(QShowEvent* event)
{
    const int count = static_cast<int>(m_buttons->buttons().size());
    int height = m_groupHeight;
    if (count == 2)
        height = 89;
    else if (count == 3)
        height = 113;
    else if (count == 4)
        height = 129;
    // The designed heights, and never less than the options and their captions need.
    RadioGroup->setFixedHeight(std::max(height, RadioGroup->sizeHint().height()));
    // The window shrinks by as much as the group: three options give 190 - (145 - 113) = 158,
    // unless the layout needs more.
    setFixedSize(QSize(kWindowWidth, m_windowHeight - (m_groupHeight - height)).expandedTo(sizeHint()));
    // Keeps a choice made through selectOption() and otherwise checks the first option.
    if (selectedIndex() < 0 && count > 0)
        selectOption(0);
    RadioGroup->setFocus();
    QDialog::showEvent(event);
}

// Stores the answer before accept(), so it is ready when the modal call returns.
void SelectItemBaseForm::Button_okClick()
{
    const int index = selectedIndex();
    if (index < 0) {
        ShowInfoBox("必须选择一个选项");
        return;
    }
    m_answer = index + 1;
    accept();
}

void SelectItemBaseForm::Button_CloseClick()
{
    m_answer = 0;
    reject();
}
