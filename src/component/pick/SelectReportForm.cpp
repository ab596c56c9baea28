/*
 * Offers print choices as radio buttons that exclude each other because they share this window as
 * parent. OK closes the window only when a button that is not hidden is checked; otherwise a
 * message appears and the window stays open.
 */
#include "component/pick/SelectReportForm.h"

#include "foundation/MessageBoxes.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSelectReportForm::TSelectReportForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SelectReportForm");
    setWindowTitle("打印选择窗口");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    RadioButton1 = new QRadioButton("打印当前选中的工作凋令单", this);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("打印该员工的全部工作凋令单", this);
    RadioButton2->setObjectName("RadioButton2");
    RadioButton3 = new QRadioButton("打印该员工的全部工作凋令单", this);
    RadioButton3->setObjectName("RadioButton3");
    // Stays out of sight, and so cannot satisfy OK, unless the caller shows it.
    RadioButton3->hide();
    auto* ok = new QPushButton("确定", this);
    ok->setObjectName("Button_ok");
    connect(ok, &QPushButton::clicked, this, &TSelectReportForm::Button_okClick);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(RadioButton3);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

// If the caller hides RadioButton1 while it is still checked, OK refuses until another button is
// picked.
void TSelectReportForm::Button_okClick()
{
    // Only a choice the user can see counts.
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
        if (!button->isHidden() && button->isChecked()) {
            accept();
            return;
        }
    ShowInfoBox("必须选择一个选项");
}
