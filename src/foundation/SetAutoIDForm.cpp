/*
 * Shows ten yes/no options and one numbering scheme, and stores them all when OK is pressed. The
 * kChecks table ties each box to its option by index, for building, loading and saving alike.
 * Every show reloads the boxes from the options, and OK writes them back, updates the cached
 * session values and closes the window.
 */
#include "foundation/SetAutoIDForm.h"

#include "foundation/MessageBoxes.h"
#include "foundation/SessionCaptions.h"
#include "foundation/SessionOptions.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SysOptions.h"
#include "foundation/schema/UniqueKeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A row whose box says the opposite of its option has `inverted` set. Loading and saving both
// compare with !=, so a ticked financial-format box stores kNo under NotFinancialFormat, and on
// the next show an option that is off ticks the box again.
struct CheckOption {
    const char* caption;  // empty: built from a module title when shown
    const char* option;
    bool inverted;
};

// Top to bottom, as the window shows them.
const CheckOption kChecks[10] = {
    {"系统自动填写物业收费单据编号", SysOption::BillNumbering, false},
    {"", SysOption::ComplaintNumbering, false},
    {"", SysOption::RepairNumbering, false},
    {"系统自动填写帐款收支编号", SysOption::MoneyNumbering, false},
    {"系统按财务记帐格式显示金额", SysOption::NotFinancialFormat, true},
    {"系统自动填写员工编号", SysOption::EmployeeNumbering, false},
    {"系统自动填写的物业收费单据编号按年编号", SysOption::BillNumberByYear, false},
    {"系统填写物业收费日期和单据编号不可以修改", SysOption::BillDateNumberLocked, false},
    {"物业收费单据里允许实交金额小于应交金额", SysOption::BillAllowArrears, false},
    {"", SysOption::SecurityNumbering, false},
};

// The order in which OK stores them (the numbering scheme comes last).
const int kSaveOrder[10] = {0, 1, 2, 8, 4, 3, 5, 6, 7, 9};

// The position is both the stored scheme number and the radio button's id, so reordering these
// texts would change what saved settings mean.
const char* const kNumberingItems[4] = {"按一级帐款类别编号", "统一帐款编号", "按帐款类别编号", "不检查重复编号"};

}  // namespace

TSetAutoIDForm::TSetAutoIDForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SetAutoIDForm");
    setWindowTitle("编号方式设置窗口");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(QFont("宋体", 9));
    // A fixed size from the layout: the designed 344 x 353 is too small for the installed fonts.
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (int i = 0; i < 10; ++i) {
        m_checks[i] = new QCheckBox(kChecks[i].caption, this);
        m_checks[i]->setObjectName(QString("CheckBox%1").arg(i + 1));
        layout->addWidget(m_checks[i]);
    }

    auto* group = new QGroupBox("帐款收支编号方式设置", this);
    group->setObjectName("RadioGroup1");
    auto* grid = new QGridLayout(group);
    m_numbering = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* item = new QRadioButton(kNumberingItems[i], group);
        m_numbering->addButton(item, i);
        grid->addWidget(item, i / 2, i % 2);
    }
    layout->addWidget(group);

    m_ok = new QPushButton("确定", this);
    m_ok->setObjectName("button_ok");
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &TSetAutoIDForm::button_okClick);
}

void TSetAutoIDForm::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TSetAutoIDForm::FormShow()
{
    for (int i = 0; i < 10; ++i)
        m_checks[i]->setChecked(IsSysOptionOn(kChecks[i].option) != kChecks[i].inverted);
    // These three captions follow titles the office can rename, so they are set at each show; the
    // indexes must match the kChecks rows with empty captions.
    m_checks[1]->setText("系统自动填写" + GTruckTitle + "编号");
    m_checks[2]->setText("系统自动填写" + GDemandTitle + "编号");
    m_checks[9]->setText("系统自动填写" + GSecurityTitle + "编号");
    LoadCategoryNumbering();
    // A mode outside 0 to 3 has no button, and the selection stays as it is.
    if (QAbstractButton* item = m_numbering->button(GMoneyNumberingMode))
        item->setChecked(true);
}

void TSetAutoIDForm::button_okClick()
{
    for (int index : kSaveOrder) {
        const bool checked = m_checks[index]->isChecked();
        SaveSysOption(kChecks[index].option, checked != kChecks[index].inverted ? kYes : kNo);
        if (kChecks[index].inverted)
            GFinancialFormat = checked;
    }
    // With no button selected checkedId() is -1, and the current mode is stored again.
    const int scheme = m_numbering->checkedId() < 0 ? GMoneyNumberingMode : m_numbering->checkedId();
    // Compared before the global is overwritten below, or a change would never be noticed.
    const bool renumbered = scheme != GMoneyNumberingMode;
    SaveSysOption(SysOption::CategoryNumbering, QString::number(scheme));
    GMoneyNumberingMode = scheme;
    // The cash book's key follows the numbering at once, not only at the next start.
    if (renumbered)
        if (const QString heldBack = KeepUniqueKeys(kMainDatabaseName); !heldBack.isEmpty())
            ShowInfoBoxOwned(this, heldBack);
    accept();
}
