/*
 * Lets the user pick a report template from the catalogue and print, preview, design or delete it.
 * The index, rights and data sets have to be set before the dialog is shown, since showEvent reads
 * the first two and lists the templates. Radio button ids are indexes into m_entries, so
 * ListTemplates rebuilds both together, and a pointer from chosen() lasts until the next listing.
 * Printing and previewing go through run, which loads the template into ReportRunTime1, binds the
 * data and afterwards puts the main data set back on its row.
 */
#include "report/SelectPrintTableForm.h"

#include "foundation/MessageBoxes.h"
#include "foundation/SessionWorkstation.h"
#include "foundation/SysOptions.h"
#include "framework/dataset/DataSet.h"
#include "report/ReportPrinting.h"
#include "report/design/LattixForm.h"
#include "foundation/ModalRunner.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

// The key under which the check box is both saved and read; under another key the stored choice
// would no longer be found.
constexpr const char* kWholePageOption = "整页打印";

QPushButton* button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

TSelectPrintTableForm::TSelectPrintTableForm(QWidget* owner) : QDialog(owner)
{
    setObjectName("SelectPrintTableForm");
    setWindowTitle("打印报表选择窗口");
    setFixedSize(393, 270);
    KXExcel = new TKXExcel(this);
    auto* layout = new QVBoxLayout(this);
    RadioGroup = new QGroupBox(this);
    RadioGroup->setObjectName("RadioGroup");
    // The constructor installs the layout on the group box; ListTemplates reaches it through
    // RadioGroup->layout().
    new QVBoxLayout(RadioGroup);
    m_choices = new QButtonGroup(this);
    layout->addWidget(RadioGroup, 1);
    CheckBox1 = new QCheckBox("不满整页按整页打印", this);
    CheckBox1->setObjectName("CheckBox1");
    layout->addWidget(CheckBox1);
    auto* buttons = new QGridLayout;
    layout->addLayout(buttons);
    Button_Print = button(this, "Button_Print", "打印[F11]");
    Button_Pre = button(this, "Button_Pre", "打印预览");
    button_Add = button(this, "button_Add", "新增报表");
    button_Edit = button(this, "button_Edit", "修改报表");
    Button_Delete = button(this, "Button_Delete", "删除报表");
    Button_Excel = button(this, "Button_Excel", "导到Excel");
    Button_Close = button(this, "Button_Close", "关闭[F12]");
    buttons->addWidget(Button_Print, 0, 0);
    buttons->addWidget(Button_Pre, 0, 1);
    buttons->addWidget(button_Add, 0, 2);
    buttons->addWidget(button_Edit, 1, 0);
    buttons->addWidget(Button_Delete, 1, 1);
    buttons->addWidget(Button_Excel, 1, 2);
    buttons->addWidget(Button_Close, 1, 3);
    // Starts disabled, and showEvent hides it unless it has been enabled by then.
    Button_Excel->setEnabled(false);

    connect(Button_Print, &QPushButton::clicked, this, &TSelectPrintTableForm::Button_PrintClick);
    connect(Button_Pre, &QPushButton::clicked, this, &TSelectPrintTableForm::Button_PreClick);
    connect(button_Add, &QPushButton::clicked, this, &TSelectPrintTableForm::button_AddClick);
    connect(button_Edit, &QPushButton::clicked, this, &TSelectPrintTableForm::button_EditClick);
    connect(Button_Delete, &QPushButton::clicked, this, &TSelectPrintTableForm::Button_DeleteClick);
    connect(Button_Excel, &QPushButton::clicked, this, &TSelectPrintTableForm::Button_ExcelClick);
    connect(Button_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Uses clicked, which setChecked does not emit, so showEvent can load the option without
    // saving it again.
    connect(CheckBox1, &QCheckBox::clicked, this,
            [](bool on) { SaveSysOption(kWholePageOption, on ? "是" : "否"); });
}

// Runs at each show, so a reused dialog takes up changed rights, the stored option and the current
// index.
void TSelectPrintTableForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Button_Excel->setVisible(Button_Excel->isEnabled());
    Button_Delete->setEnabled(CanEditTemplates);
    button_Add->setEnabled(CanEditTemplates);
    button_Edit->setEnabled(CanEditTemplates);
    CheckBox1->setChecked(IsSysOptionOn(kWholePageOption));
    if (GPRINT_INDEX.isEmpty()) {
        ShowInfoBox("没有GPRINT_INDEX");
        return;
    }
    ListTemplates();
}

void TSelectPrintTableForm::ListTemplates()
{
    // Deleting a radio button also takes it out of the group box's layout; m_items is cleared
    // afterwards because it still holds the deleted pointers.
    for (QRadioButton* item : m_items) {
        m_choices->removeButton(item);
        delete item;
    }
    m_items.clear();
    m_entries = GPRINT_INDEX.isEmpty() ? QList<TPrintTemplateEntry>() : ListPrintTemplates(GPRINT_INDEX);
    // m_entries can be longer than the list of buttons, but the id of a button stays its index in
    // m_entries.
    for (qsizetype i = 0; i < m_entries.size() && i < kPrintTemplateListLimit; ++i) {
        auto* item = new QRadioButton(m_entries[i].Name, RadioGroup);
        RadioGroup->layout()->addWidget(item);
        m_choices->addButton(item, static_cast<int>(i));
        m_items.push_back(item);
    }
    // Preselects the first template, so after each rebuild an earlier choice is gone.
    if (!m_items.isEmpty())
        m_items.first()->setChecked(true);
}

QStringList TSelectPrintTableForm::TemplateTitles() const
{
    QStringList titles;
    for (const QRadioButton* item : m_items)
        titles << item->text();
    return titles;
}

// Takes the first button with exactly this title; when there is none, the selection stays as it
// was.
bool TSelectPrintTableForm::SelectTemplate(const QString& title)
{
    for (QRadioButton* item : m_items)
        if (item->text() == title) {
            item->setChecked(true);
            return true;
        }
    return false;
}

// Returns the checked entry, or null after telling the user why there is none. The pointer goes
// into m_entries, so a caller that leads to ListTemplates must copy the entry first if it needs it
// later.
const TPrintTemplateEntry* TSelectPrintTableForm::chosen(const char* noRows, const char* noChoice)
{
    if (m_entries.isEmpty()) {
        ShowInfoBox(QString::fromUtf8(noRows));
        return nullptr;
    }
    // checkedId() is -1 when no button is checked.
    const int id = m_choices->checkedId();
    if (id < 0 || id >= m_entries.size()) {
        ShowInfoBox(QString::fromUtf8(noChoice));
        return nullptr;
    }
    return &m_entries[id];
}

// The entry's type picks the field list, which is set before the stream is loaded so that the
// template is read with its own fields. On success m_loadedBody keeps the bytes for a later
// write-back of column widths; a failed load clears it.
bool TSelectPrintTableForm::loadTemplate(const TPrintTemplateEntry& entry)
{
    if (entry.Type == "M")
        ReportRunTime1.PrintFields = GFIELDS_M;
    else if (entry.Type == "MD")
        ReportRunTime1.PrintFields = GFIELDS_MD;
    else {
        ShowInfoBox("没有打印字段列表");
        return false;
    }
    m_loadedBody = ReadTemplateBody(Store, entry.Id);
    if (m_loadedBody && ReportRunTime1.LoadReportStream(*m_loadedBody, 0))
        return true;
    m_loadedBody.reset();
    return false;
}

// Prepares the engine and then prints or previews. When the template cannot be loaded it returns
// before touching data sets or the main data set's position.
void TSelectPrintTableForm::run(const TPrintTemplateEntry& entry, bool preview)
{
    if (!loadTemplate(entry))
        return;
    // Drops the data sets of an earlier run before the current ones are added.
    ReportRunTime1.Bindings.ClearDataSets();
    for (const auto& [name, dataSet] : DataSets)
        ReportRunTime1.AddDataSet(name, dataSet);
    ReportRunTime1.SetVarValue("单位名称", GCompanyName);
    ReportRunTime1.Bindings.DefaultDataSet = GMAIN_DATASET;
    ReportRunTime1.AddSpace = CheckBox1->isChecked();
    ReportRunTime1.ReportTitle = entry.Name;
    // Stays empty without an active main data set, so the restore at the end needs no null test of
    // its own.
    std::optional<TBookmark> mark;
    if (GMAIN_DATASET && GMAIN_DATASET->isActive())
        mark = GMAIN_DATASET->bookmark();
    // The dialog's own engine keeps EnableEdit off, so its preview takes no drags; a caller
    // that turns it on gets the widths written back, with the edit right.
    TWidthWriteBack writeBack;
    if (ReportRunTime1.EnableEdit && CanEditTemplates)
        writeBack = [this, id = entry.Id](const TColumnEdgeMove& move) {
            return CanEditTemplates && WriteBackColumnWidths(Store, id, move, m_loadedBody);
        };
    // Likewise "修改模板" in the preview, for a caller that turns EditEpt on: the template is changed
    // in its catalogue home and read again from there. A user without the edit right gets none.
    const QScopedValueRollback<bool> editable(ReportRunTime1.EditEpt, ReportRunTime1.EditEpt && CanEditTemplates);
    // Captures the entry by value, because design calls ListTemplates, which replaces the
    // m_entries that the reference points into. The reload afterwards brings the changed template
    // into the engine that the preview uses.
    const TTemplateEdit templateEdit = [this, entry](QWidget* preview) {
        if (design(&entry, preview))
            loadTemplate(entry);
    };
    if (preview)
        PreviewReport(ReportRunTime1, true, this, std::move(writeBack), templateEdit);
    else
        PrintReport(ReportRunTime1, true, this);
    // The data set may have been closed or changed meanwhile, so the bookmark is checked before it
    // is used.
    if (mark && GMAIN_DATASET->isActive() && GMAIN_DATASET->bookmarkValid(*mark))
        GMAIN_DATASET->gotoBookmark(*mark);
}

void TSelectPrintTableForm::Button_PrintClick()
{
    if (const TPrintTemplateEntry* entry = chosen("没有报表模版记录,不能打印报表", "请选择要打印的报表模版"))
        run(*entry, false);
}

void TSelectPrintTableForm::Button_PreClick()
{
    if (const TPrintTemplateEntry* entry = chosen("没有报表模版记录,不能预览报表", "请选择要预览的报表模版"))
        run(*entry, true);
}

void TSelectPrintTableForm::Button_DeleteClick()
{
    // Tested here as well as on the button, so a direct call of the slot without the right does
    // nothing.
    if (!CanEditTemplates)
        return;
    const TPrintTemplateEntry* entry = chosen("没有报表模版记录,不能删除报表模版", "请选择要删除的报表模版");
    if (!entry || !AskYesNo("是否删除报表模版 " + entry->Name + "？"))
        return;
    // The copy does not depend on m_entries, which ListTemplates replaces.
    const TPrintTemplateEntry copy = *entry;
    DeletePrintTemplate(Store, copy);
    ListTemplates();
}

void TSelectPrintTableForm::button_AddClick()
{
    // Kind 1 makes a master template and kind 2 a master-detail one, as design reads it; other
    // kinds are ignored.
    if (!CanEditTemplates || GPRINT_INDEX.isEmpty() || (GPRINT_KIND != 1 && GPRINT_KIND != 2))
        return;
    // Only the first templates of an index are listed, so no more are made than can be chosen.
    if (ListPrintTemplates(GPRINT_INDEX).size() >= kPrintTemplateListLimit) {
        ShowInfoBox(kTooManyTemplates);
        return;
    }
    design(nullptr);
}

void TSelectPrintTableForm::button_EditClick()
{
    if (!CanEditTemplates)
        return;
    const TPrintTemplateEntry* entry = chosen("没有报表模版记录,不能修改报表模版", "请选择要修改的报表模版");
    if (!entry || (entry->Type != "M" && entry->Type != "MD"))
        return;
    // design ends by rebuilding m_entries, so it gets its own copy of the entry.
    const TPrintTemplateEntry copy = *entry;
    design(&copy);
}

// Opens the designer on an existing template, or on a new one when entry is null. Returns false
// only when an existing template could not be loaded; true means that the designer was shown, not
// that something was saved.
bool TSelectPrintTableForm::design(const TPrintTemplateEntry* entry, QWidget* preview)
{
    const bool detail = entry ? entry->Type == "MD" : GPRINT_KIND == 2;
    TLattixForm designer(preview ? preview : this);
    // Opened from a preview, the designer previews nothing itself.
    designer.Preview1->setEnabled(!preview);
    designer.GFIELDS = detail ? GFIELDS_MD : GFIELDS_M;
    designer.GPRINT_TYPE = detail ? "MD" : "M";
    designer.DataSets = DataSets;
    // The main data set is handed over only for a new master template; an existing or a
    // master-detail one gets null.
    designer.GMAIN_DATASET = entry || detail ? nullptr : GMAIN_DATASET;
    designer.GCOMPANY_NAME = GCompanyName;
    designer.GPRINT_INDEX = GPRINT_INDEX;
    designer.Store = Store;
    designer.CanEditTemplates = CanEditTemplates;
    if (entry) {
        // The id, like the store above, has to be set before LoadTemplateById, which is called
        // without arguments.
        designer.GPRINT_ID = entry->Id;
        designer.GPRINT_NAME = entry->Name;
        if (!designer.LoadTemplateById())
            return false;
    }
    RunModal(designer);
    // Picks up added or renamed templates, and moves the selection back to the first one.
    ListTemplates();
    return true;
}

void TSelectPrintTableForm::Button_ExcelClick()
{
    // The ID is set on the exporter before Export runs with the prepared fields, titles and sums.
    KXExcel->ID = GEXCEL_ID;
    KXExcel->Export(GEXCEL_FIELDS, GEXCEL_TITLES, GEXCEL_SUMS);
}

// F11 and F12 go through click(), so they take the same path as the mouse. With the button
// disabled, the key passes on to QDialog like other keys, Escape among them.
void TSelectPrintTableForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11 && Button_Print->isEnabled()) {
        Button_Print->click();
        return;
    }
    if (event->key() == Qt::Key_F12 && Button_Close->isEnabled()) {
        Button_Close->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
