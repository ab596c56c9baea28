/*
 * Lists the print templates of the current GPRINT_TYPE and lets the user choose, retitle or delete
 * one. The form is either browsing or editing a title; setEditing switches between the two and
 * enables the controls to match. Row i of DBGrid stands for m_entries[i], which Chosen relies on,
 * so both are filled together in ListTemplates. Renaming and deleting end with a fresh listing,
 * which also returns the form to browsing.
 */
#include "report/design/SavePrintTableEditForm.h"

#include "component/edit/GbkByteLimit.h"
#include "component/edit/TypedEntry.h"
#include "component/dialog/DialogLayout.h"
#include "component/dialog/WindowKeyFilter.h"
#include "foundation/MessageBoxes.h"
#include "report/design/DesignerQuestions.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TSavePrintTableEditForm::TSavePrintTableEditForm(QWidget* parent) : QDialog(parent)
{
    setObjectName("SavePrintTableEditForm");
    setWindowTitle("报表模板资料录入编辑窗口");
    KXDBEdit1 = new QLineEdit(this);
    KXDBEdit1->setObjectName("KXDBEdit1");
    LimitTypedLength(KXDBEdit1, TSavePrintTableForm::kTitleLimit);
    // A second limit beside the character count, in bytes: a Chinese character takes two in GBK,
    // so ten of them use 20.
    LimitGbkBytes(KXDBEdit1, KnownColumn("SYS_PRINT_NAME_TABLE", "PRINT_NAME").width);
    DBGrid = new QListWidget(this);
    DBGrid->setObjectName("DBGrid");
    auto* content = new QVBoxLayout;
    auto* title = new QHBoxLayout;
    title->addWidget(new QLabel("报表模板标题", this));
    title->addWidget(KXDBEdit1, 1);
    content->addLayout(title);
    content->addWidget(DBGrid, 1);
    button_Ok = DialogButton(this, "button_Ok", "确定[F3]", [this] { button_OkClick(); });
    button_edit = DialogButton(this, "button_edit", "编辑[F6]", [this] { button_editClick(); });
    button_delete = DialogButton(this, "button_delete", "删除[F7]", [this] { button_deleteClick(); });
    button_save = DialogButton(this, "button_save", "保存[F8]", [this] { button_saveClick(); });
    button_cancel = DialogButton(this, "button_cancel", "取消[F9]", [this] { button_cancelClick(); });
    button_close = DialogButton(this, "button_close", "关闭[F12]", [this] { reject(); });
    LayOutDialog(this, content, {button_Ok, button_edit, button_delete, button_save, button_cancel, button_close});
    // Buttons in a QDialog are auto-default, and Enter would click one of them even while a title
    // is typed. The key filter below decides about Enter instead.
    for (QPushButton* button : {button_Ok, button_edit, button_delete, button_save, button_cancel, button_close})
        button->setAutoDefault(false);

    connect(DBGrid, &QListWidget::currentRowChanged, this, [this] { showCurrent(); });
    connect(DBGrid, &QListWidget::itemDoubleClicked, this, [this] {
        if (button_Ok->isEnabled())
            button_OkClick();
    });
    // Keys go through the buttons, so a disabled button disables its key too. Returning false
    // passes the key on to the focused control.
    new WindowKeyFilter(this, [this](QKeyEvent* event) {
        QPushButton* button = nullptr;
        switch (event->key()) {
        case Qt::Key_F3: button = button_Ok; break;
        case Qt::Key_F6: button = button_edit; break;
        case Qt::Key_F7: button = button_delete; break;
        case Qt::Key_F8: button = button_save; break;
        case Qt::Key_F9: button = button_cancel; break;
        case Qt::Key_F12: button = button_close; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: button = m_editing ? nullptr : button_Ok; break;
        default: break;
        }
        if (!button || !button->isEnabled())
            return false;
        button->click();
        return true;
    });
    // Needs the buttons to exist. With no entries listed yet, edit and delete start out disabled.
    setEditing(false);
}

void TSavePrintTableEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A list filled before the form is shown is kept, along with its chosen row.
    if (m_entries.isEmpty())
        ListTemplates();
    DBGrid->setFocus();
}

// Makes the row with this id current. An empty id, or one no longer listed, falls back to the
// first row, and an empty list has no current row. Pointers obtained from Chosen() are invalid
// afterwards.
void TSavePrintTableEditForm::ListTemplates(const QString& id)
{
    m_entries.clear();
    for (const TPrintTemplateEntry& entry : ListPrintTemplates(GPRINT_INDEX))
        if (entry.Type == GPRINT_TYPE)
            m_entries.push_back(entry);
    // Filling the list would emit currentRowChanged for passing states; setEditing at the end
    // shows the final row once.
    const QSignalBlocker quiet(DBGrid);
    DBGrid->clear();
    int current = m_entries.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        DBGrid->addItem(m_entries[i].Name);
        if (!id.isEmpty() && m_entries[i].Id == id)
            current = static_cast<int>(i);
    }
    DBGrid->setCurrentRow(current);
    setEditing(false);
}

// Null when no row is current. The pointer leads into m_entries and holds only until the next
// ListTemplates.
const TPrintTemplateEntry* TSavePrintTableEditForm::Chosen() const
{
    const int row = DBGrid->currentRow();
    return row >= 0 && row < m_entries.size() ? &m_entries[row] : nullptr;
}

void TSavePrintTableEditForm::showCurrent()
{
    const TPrintTemplateEntry* entry = Chosen();
    KXDBEdit1->setText(entry ? entry->Name : QString());
}

// CanEditTemplates is read here, so a change to it shows only at the next call.
void TSavePrintTableEditForm::setEditing(bool on)
{
    m_editing = on;
    const bool rows = !m_entries.isEmpty();
    KXDBEdit1->setReadOnly(!on);
    // Locked while editing, so that the current row cannot change under the title being typed.
    DBGrid->setEnabled(!on);
    button_Ok->setEnabled(!on);
    button_close->setEnabled(true);
    button_edit->setEnabled(!on && rows && CanEditTemplates);
    button_delete->setEnabled(!on && rows && CanEditTemplates);
    button_save->setEnabled(on);
    button_cancel->setEnabled(on);
    // Rewrites the title from the entry, which is how a cancelled edit loses what was typed.
    showCurrent();
}

void TSavePrintTableEditForm::button_OkClick()
{
    if (m_editing)
        return;
    if (!Chosen()) {
        ShowInfoBox("必须选择一个记录");
        return;
    }
    accept();
}

void TSavePrintTableEditForm::button_editClick()
{
    if (!CanEditTemplates || m_editing || !Chosen())
        return;
    setEditing(true);
    KXDBEdit1->setFocus();
    KXDBEdit1->selectAll();
}

void TSavePrintTableEditForm::button_saveClick()
{
    const TPrintTemplateEntry* entry = Chosen();
    if (!CanEditTemplates || !m_editing || !entry)
        return;
    const QString title = KXDBEdit1->text().trimmed();
    if (title.isEmpty()) {
        ShowInfoBox("必须输入报表模板标题");
        KXDBEdit1->setFocus();
        return;
    }
    // A title that does not pass the check for its column leaves the edit open, and nothing is
    // renamed.
    if (TTypedEntry typed; typed.text(KXDBEdit1, "报表模板标题", KnownColumn("SYS_PRINT_NAME_TABLE", "PRINT_NAME")),
        !typed.accepted())
        return;
    // Copied because ListTemplates empties m_entries, where entry points, and the id is still
    // needed for that call.
    const TPrintTemplateEntry before = *entry;
    // An unchanged title skips the renaming and just ends the edit through the new listing.
    if (title != before.Name && !RenamePrintTemplate(before, title)) {
        bool stillThere = false;
        for (const TPrintTemplateEntry& now : ListPrintTemplates(GPRINT_INDEX))
            stillThere = stillThere || (now.Id == before.Id && now.Name == before.Name);
        // Changed elsewhere meanwhile: the list shows it as it is now. A title taken: the edit
        // stays open for another one.
        if (!stillThere)
            ListTemplates(before.Id);
        else
            KXDBEdit1->setFocus();
        return;
    }
    ListTemplates(before.Id);
    DBGrid->setFocus();
}

void TSavePrintTableEditForm::button_cancelClick()
{
    if (!m_editing)
        return;
    // The typed title is dropped here, as setEditing shows the stored one again.
    setEditing(false);
    DBGrid->setFocus();
}

void TSavePrintTableEditForm::button_deleteClick()
{
    const TPrintTemplateEntry* entry = Chosen();
    // The question comes last in the condition, so it is asked only when there is a row that may
    // be deleted.
    if (!CanEditTemplates || m_editing || !entry || !AskYesNo("是否删除报表模版 " + entry->Name + "？"))
        return;
    const TPrintTemplateEntry copy = *entry;
    DeletePrintTemplate(Store, copy);
    // Listed again either way: a row another workstation deleted is gone from the list too.
    ListTemplates();
}

// Esc and the window's close button come through here as well as the close button and F12, so an
// open edit has to be saved or cancelled before the form can go.
void TSavePrintTableEditForm::reject()
{
    if (m_editing) {
        ShowInfoBox(kUnsavedCatalogueEdit);
        return;
    }
    QDialog::reject();
}
