/*
 * Lets the user choose a kind of outdated data and deletes it from the main database. FormShow
 * builds one radio button per entry of OldDataOptions, and the entry's index serves as the
 * button's id. The OK button turns that id back into the entry, asks for confirmation or a value,
 * and runs the entry's deletion steps while KXThread is started. Every lookup calls OldDataOptions
 * again, so its order must stay the same while the form is open.
 */
#include "shell/DeleteDataForm.h"

#include "component/dialog/KXThread.h"
#include "component/pick/SelectMoneyTypeRootForm.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SqlHelpers.h"
#include "shell/OldDataDeletion.h"
#include "shell/YearForm.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TDeleteDataForm::TDeleteDataForm(QWidget* owner) : TKXPopDialog(owner, false)
{
    setObjectName("DeleteDataForm");
    setWindowTitle("数据删除选择窗口");

    RadioGroup1 = new QGroupBox(ClientArea);
    RadioGroup1->setObjectName("RadioGroup1");
    // The layout attaches itself to the group box; FormShow later reaches it through layout() to
    // add the items.
    new QVBoxLayout(RadioGroup1);
    m_items = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addWidget(RadioGroup1);

    Button_ok = AddButton("Button_ok", "确定", 0, [this] { Button_okClick(); });
    Button_Close = AddButton("Button_Close", "关闭", 0, [this] { reject(); });

    KXThread = new TKXThread(this);
    KXThread->setObjectName("KXThread");
    KXThread->Kind = crDelete;
    resize(380, 330);
}

// Defined here, where TYearForm is a complete type, as the owning pointer needs to delete it.
TDeleteDataForm::~TDeleteDataForm() = default;

void TDeleteDataForm::FormCreate()
{
    TKXPopDialog::FormCreate();
    // Both names are in place before FormShow calls LookUpRights.
    GroupName = "系统管理";
    ProgramName = "过时数据删除";
}

void TDeleteDataForm::FormShow()
{
    TKXPopDialog::FormShow();
    LookUpRights();
    // Without the Add right the whole group is disabled. Its buttons start unchecked, so none can
    // be selected and the OK button finds no option.
    RadioGroup1->setEnabled(Rights.Add);
    // The form can be shown more than once, so the former buttons are removed and deleted first;
    // otherwise the items would double and their ids repeat.
    for (QAbstractButton* old : m_items->buttons()) {
        m_items->removeButton(old);
        delete old;
    }
    const std::vector<OldDataOption> options = OldDataOptions();
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        auto* item = new QRadioButton(options[static_cast<size_t>(i)].itemText, RadioGroup1);
        item->setObjectName(QString("RadioGroup1_%1").arg(i));
        m_items->addButton(item, i);
        RadioGroup1->layout()->addWidget(item);
    }
}

// The id of the checked button, or -1 when none is checked.
int TDeleteDataForm::ItemIndex() const { return m_items->checkedId(); }

// Returns false when the user declines or cancels, and the deletion must then not start. The value
// is set only for options that ask for a year or a money type; for a plain question it stays
// empty.
bool TDeleteDataForm::AskForOption(int index, QString& value)
{
    const OldDataOption option = OldDataOptions().at(static_cast<size_t>(index));
    switch (option.prompt) {
    case DeletePrompt::None:
        return AskYesNo(option.question);
    case DeletePrompt::Year:
        // The year dialog is created at first need and reused, while the money type picker is made
        // anew each time.
        if (!m_yearForm)
            m_yearForm = std::make_unique<TYearForm>();
        ForceFocus(m_yearForm.get());
        if (RunModal(*m_yearForm) != QDialog::Accepted)
            return false;
        value = m_yearForm->Year();
        return true;
    case DeletePrompt::MoneyType: {
        TSelectMoneyTypeRootForm picker(true);
        ForceFocus(&picker);
        if (RunModal(picker) != QDialog::Accepted)
            return false;
        value = picker.SelectedTypeId;
        return true;
    }
    }
    return false;
}

void TDeleteDataForm::Button_okClick()
{
    const int index = ItemIndex();
    if (index < 0) {
        ShowInfoBoxOwned(nullptr, "必须选择一个删除选项");
        return;
    }
    KXThread->Caption = "正在删除数据.....";
    QString value;
    // The prompt comes before KXThread starts, since the user may take any time over it or cancel.
    if (!AskForOption(index, value))
        return;

    KXThread->Start();
    bool deleted = false;
    try {
        // The steps and the value belong to the same index, the value filling what the option
        // asked for.
        deleted = DeleteOldData(kMainDatabaseName, OldDataOptions().at(static_cast<size_t>(index)).steps, value);
    } catch (const ERefused& refusal) {
        // Stopped on each way out, and before the message box opens. A refusal has its own handler
        // ahead of the general one so that its text reaches the user.
        KXThread->Stop();
        ShowInfoBoxOwned(nullptr, refusal.engineText());
        return;
    } catch (...) {
        // Reported below like a failing statement: nothing of the option is left half deleted.
    }
    KXThread->Stop();
    if (deleted)
        ShowSuccessBoxOwned(nullptr, "数据成功删除");
    else
        ShowErrorBoxOwned(nullptr, "数据删除过程发生错误");
}
