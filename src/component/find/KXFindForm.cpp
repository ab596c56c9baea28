/*
 * Collects find conditions in a list and confirms them together. Each addition goes from the boxes
 * through the shared condition builder into m_list, and the list box is then redrawn from m_list,
 * which alone holds the result. Whatever changes m_list must call showLines afterwards, because
 * list box rows serve as indexes into it and the confirm button follows whether it is empty.
 */
#include "component/find/KXFindForm.h"

#include "foundation/MessageBoxes.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TKXFindForm::TKXFindForm(QWidget* parent) : FindFormBase(parent, false)
{
    setObjectName("KXFindForm");
    resize(427, 273);

    auto* logic = new QGroupBox("查找逻辑", this);
    logic->setObjectName("GroupBox1");
    AndButton = new QRadioButton("并且", logic);
    AndButton->setObjectName("AndButton");
    OrButton = new QRadioButton("或者", logic);
    OrButton->setObjectName("OrButton");
    auto* logicLayout = new QHBoxLayout(logic);
    logicLayout->addWidget(AndButton);
    logicLayout->addWidget(OrButton);

    DownButton = new QPushButton("增加", this);
    DownButton->setObjectName("DownButton");
    // Push buttons in a QDialog are auto-default, so without this Enter could press this button.
    DownButton->setAutoDefault(false);
    ClearButton = new QPushButton("清除", this);
    ClearButton->setObjectName("ClearButton");
    ClearButton->setAutoDefault(false);
    ClearButton->setEnabled(false);
    SureButton->setEnabled(false);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{logic, DownButton, ClearButton, SureButton, AllDataButton,
                                                       CloseButton})
        buttons->addWidget(w);
    // The cast relies on the base constructor having installed a QGridLayout; the rows used here
    // continue below its boxes.
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(ListBox1, 4, 0, 1, 2);

    connect(DownButton, &QPushButton::clicked, this, &TKXFindForm::DownButtonClick);
    connect(ClearButton, &QPushButton::clicked, this, &TKXFindForm::ClearButtonClick);
    connect(ListBox1, &QListWidget::itemClicked, this, &TKXFindForm::ListBox1Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TKXFindForm::ListBox1Click);
    // Selection can also change by keyboard or when the list is refilled, which the click signals
    // do not report.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TKXFindForm::ListBox1Click);
}

void TKXFindForm::resetForFields(TFieldsDataArray fields)
{
    setFields(std::move(fields));
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox3->clear();
    clearValueBoxes();
    m_list.clear();
    showLines();
}

void TKXFindForm::showLines()
{
    ListBox1->clear();
    ListBox1->addItems(m_list.lines());
    SureButton->setEnabled(!m_list.isEmpty());
    // Refilling the list drops the selection, so there is nothing left to remove until a row is
    // chosen again.
    ClearButton->setEnabled(false);
}

void TKXFindForm::DownButtonClick()
{
    const QString relation = relationCaption();
    const FindConditionResult built = buildChosenCondition();
    // A refusal has already been reported and focused by the builder, so the list simply stays as
    // it was.
    if (!built.ok)
        return;
    // Neither button is checked at first, which gives None; whether an entry may go without a
    // joiner is decided by the list's add.
    const auto joiner = AndButton->isChecked()  ? FindConditionList::Joiner::And
                        : OrButton->isChecked() ? FindConditionList::Joiner::Or
                                                : FindConditionList::Joiner::None;
    QString message;
    if (!m_list.add(built, ComboBox1->currentText(), relation, joiner, message)) {
        ShowInfoBox(message);
        AndButton->setFocus();
        return;
    }
    showLines();
}

void TKXFindForm::ClearButtonClick()
{
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (selected.isEmpty())
        return;
    // Row and list index agree because showLines adds the lines in list order.
    m_list.removeAt(ListBox1->row(selected.first()));
    showLines();
}

void TKXFindForm::ListBox1Click() { ClearButton->setEnabled(!ListBox1->selectedItems().isEmpty()); }

void TKXFindForm::SureButtonClick()
{
    // The window is reused, so the flag of an earlier all-data find must be dropped here.
    setAllData(false);
    if (m_list.isEmpty()) {
        ShowInfoBox("没有查找表达式");
        ComboBox1->setFocus();
        return;
    }
    // Removing entry 0 can leave a joined entry in front: from "a" and " and b", deleting "a"
    // leaves " and b", which would make the joined text begin with "and".
    m_list.stripFirstJoiner();
    accept();
}

void TKXFindForm::AllDataButtonClick()
{
    // Clearing the list also empties the conditions, values and readable text the dialog reads
    // afterwards.
    m_list.clear();
    showLines();
    setAllData(true);
    accept();
}
