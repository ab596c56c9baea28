// Where the designer's template lives: opening, loading, saving and closing it.
#include "foundation/FileDialogs.h"
#include "report/design/LattixForm.h"

#include "component/dialog/DialogLayout.h"
#include "component/pick/ChoiceDialogs.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "report/ReportErrors.h"
#include "report/ReportPrinting.h"
#include "report/ReportStreamWriter.h"
#include "report/ReportTemplateFiles.h"
#include "report/design/DesignerQuestions.h"
#include "report/design/SavePrintTableEditForm.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

constexpr const char* kChoiceCaption = "操作选择窗口";
constexpr const char* kNoStoreToSave = "没有保存模板文件的路经或数据表,不能保存报表模板文件";
constexpr const char* kFileFilter = "Zentab Files (*.Rep);;All Files (*)";
constexpr const char* kDeletedWhileDesigned =
    "报表模板已被其它用户删除,不能保存;请用“另存为”将报表模板重新保存到数据库里";

}  // namespace

// The cell editor is closed before the model is written, so no edit is still open when the stream
// is taken. Saving, previewing and printing all get their stream here.
QByteArray TLattixForm::body()
{
    ReportControl1->EndCellEdit();
    return WriteReportStream(ReportControl1->Model, ReportControl1->Model.LineList());
}

// On failure the saved state stays as it was. The callers likewise record a new home only after
// this succeeds, so a template that cannot be loaded does not redirect the next Save.
bool TLattixForm::loadBody(const QByteArray& stream)
{
    if (!ReportControl1->LoadTemplate(stream))
        return false;
    Saved = true;
    return true;
}

bool TLattixForm::OpenTemplateFile(const QString& fileName)
{
    QByteArray bytes;
    try {
        // Read completely before the control is touched, so an unreadable file leaves the template
        // on screen in place.
        bytes = ReadTemplateFile(fileName);
    } catch (const EReportError& error) {
        ShowInfoBox(error.message());
        return false;
    }
    if (!loadBody(bytes))
        return false;
    StreamMode = false;
    FileMode = true;
    TemplateFileName = fileName;
    // The bytes as read are what writeFile later compares with the file, to notice a change made
    // by someone else. Whether the template also belongs to the catalogue is left to the caller.
    m_fileBody = bytes;
    setWindowTitle(QDir::toNativeSeparators(fileName));
    return true;
}

// The designer keeps the pointer and Save writes through it, so the opener's array must outlive
// its use here. A null pointer is refused.
bool TLattixForm::OpenTemplateStream(QByteArray* stream)
{
    if (!stream || !loadBody(*stream))
        return false;
    // Save looks at the file mode before the stream mode, so it has to be off for the stream to be
    // written.
    FileMode = false;
    StreamMode = true;
    TemplateStream = stream;
    if (!GPRINT_NAME.isEmpty())
        setWindowTitle(GPRINT_NAME);
    return true;
}

bool TLattixForm::LoadTemplateById()
{
    const std::optional<QByteArray> stored = ReadTemplateBody(Store, GPRINT_ID);
    if (!stored || !loadBody(*stored))
        return false;
    // When the store keeps the body in a file, that file is remembered as well. Save still goes to
    // the catalogue, because it checks that mode first.
    if (const QString file = TemplateBodyFile(Store, GPRINT_ID); !file.isEmpty()) {
        FileMode = true;
        TemplateFileName = file;
        m_fileBody = stored;
    }
    m_catalogueBody = stored;
    m_rowMadeHere = false;
    CatalogueMode = true;
    setWindowTitle(GPRINT_NAME);
    ApplyZoom(100);
    return true;
}

// A save that fails counts like a cancel, so the caller does not go on to drop the work. Closing
// the question without an answer is a cancel too.
bool TLattixForm::settleChanges()
{
    if (Saved)
        return true;
    TDesignerCloseQuestion question(this);
    switch (RunModal(question)) {
    case TDesignerCloseQuestion::Yes: return Save();
    case TDesignerCloseQuestion::No: return true;
    default: return false;
    }
}

bool TLattixForm::CloseDesigner()
{
    if (!settleChanges())
        return false;
    // The base class is named because a plain reject() would call the override below, which comes
    // straight back here.
    QDialog::reject();
    return true;
}

// Escape and the window's close button reach QDialog's reject, so this override brings them to the
// same question.
void TLattixForm::reject() { CloseDesigner(); }

void TLattixForm::openTemplate()
{
    // What is held is settled first: opening another template must not drop unsaved changes.
    if (!settleChanges())
        return;
    const int choice = ChooseOfTwo("打开保存在数据库里的报表模板", "打开保存在其它地方的报表模板", kChoiceCaption);
    if (choice == 1) {
        if (Store.Table.isEmpty() && Store.Folder.isEmpty()) {
            ShowInfoBox("没有保存模板的文件或数据表,不能打开报表模板文件");
            return;
        }
        TSavePrintTableEditForm dialog(this);
        dialog.GPRINT_INDEX = GPRINT_INDEX;
        dialog.GPRINT_TYPE = GPRINT_TYPE;
        dialog.Store = Store;
        dialog.CanEditTemplates = CanEditTemplates;
        dialog.ListTemplates(GPRINT_ID);
        // The catalogue is followed after a cancel too: the held template's row may have been
        // retitled or deleted in the dialog before it was dismissed.
        const bool accepted = RunModal(dialog) == QDialog::Accepted && dialog.Chosen();
        followCatalogue();
        if (!accepted)
            return;
        const TPrintTemplateEntry chosen = *dialog.Chosen();
        // Set before loading, because LoadTemplateById finds the body by this id and takes its
        // window title from the name.
        GPRINT_ID = chosen.Id;
        GPRINT_NAME = chosen.Name;
        LoadTemplateById();
    } else if (choice == 2) {
        QFileDialog dialog(this, "打开Zentab文件");
        dialog.setObjectName("OpenDialog1");
        PrepareFileDialog(dialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(kFileFilter);
        if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString name = dialog.selectedFiles().first();
        if (!OpenTemplateFile(name))
            return;
        // Only the last suffix is dropped: "order.v2.Rep" gives "order.v2".
        GPRINT_NAME = QFileInfo(name).completeBaseName();
        ApplyZoom(100);
        // From here Save writes the opened file, and a later Save As to the database adds a new
        // row instead of retitling the previous one.
        CatalogueMode = false;
        m_rowMadeHere = false;
    }
}

// The row is looked up by its id, since the title may be what changed. An id that is no longer
// listed means that the row was deleted.
void TLattixForm::followCatalogue()
{
    if (!CatalogueMode || GPRINT_ID.isEmpty())
        return;
    for (const TPrintTemplateEntry& entry : ListPrintTemplates(GPRINT_INDEX))
        if (entry.Id == GPRINT_ID) {
            // Retitled in the editor: the held template goes by its new title.
            GPRINT_NAME = entry.Name;
            setWindowTitle(entry.Name);
            return;
        }
    forgetDeletedTemplate();
}

void TLattixForm::forgetDeletedTemplate()
{
    // Deleted in the editor or elsewhere: what is held is a template of no home until it is saved
    // anew, and Save As makes it a new catalogue row.
    CatalogueMode = false;
    m_rowMadeHere = false;
    m_catalogueBody.reset();
    // Applies only when the remembered file is the store's own body file. A file the user saved
    // elsewhere remains the template's home. The comparison needs GPRINT_ID, which is therefore
    // cleared further down.
    if (!Store.Folder.isEmpty() && TemplateFileName == TemplateFilePath(Store.Folder, GPRINT_ID)) {
        TemplateFileName.clear();  // its body file went with the row
        m_fileBody.reset();
    }
    // A later Save asks where to store it (Save As) rather than dropping it.
    if (!StreamMode)
        FileMode = true;
    GPRINT_ID.clear();
    Saved = false;
    setWindowTitle(kNoTemplateCaption);
}

void TLattixForm::closeTemplate()
{
    // This is the only question here: after a yes, unsaved changes are dropped without the one
    // settleChanges would ask.
    if (!AskYesNo("确实要关闭报表吗"))
        return;
    // File mode with an empty name makes the next Save ask for a place through Save As.
    StreamMode = false;
    FileMode = true;
    TemplateFileName.clear();
    ReportControl1->ClearTable();
    TReportTemplate& model = ReportControl1->Model;
    // The cached page size belongs to the closed template, so it is zeroed before the size is
    // worked out again, from the printer if there is one.
    model.PageSizeCacheWidth = model.PageSizeCacheHeight = 0;
    const auto printer = CurrentPrinterPage();
    model.UpdatePageSize(printer ? &*printer : nullptr);
    setWindowTitle(kNoTemplateCaption);
    CatalogueMode = false;
    m_rowMadeHere = false;
    m_catalogueBody.reset();
    m_fileBody.reset();
    // The user chose to close it: there is nothing left to save.
    Saved = true;
    FitZoom();
}

// The modes can overlap, and the order decides: a catalogue template whose body is a file has both
// modes on and must be stored through the catalogue.
bool TLattixForm::Save()
{
    if (CatalogueMode)
        return saveToCatalogue();
    if (FileMode)
        return TemplateFileName.isEmpty() ? SaveAs() : writeFile(TemplateFileName, true);
    if (StreamMode && TemplateStream) {
        *TemplateStream = body();
        Saved = true;
    }
    // A window opened for a new template holds nothing before its first table.
    return true;
}

bool TLattixForm::saveToCatalogue()
{
    if (GPRINT_ID.isEmpty()) {
        ShowInfoBox("没有报表模板记录编号,报表模板不能保存");
        return false;
    }
    if (Store.Table.isEmpty() && Store.Folder.isEmpty()) {
        ShowInfoBox(kNoStoreToSave);
        return false;
    }
    const QByteArray stream = body();
    // The body last read or written goes along, so that a change made by another workstation in
    // the meantime is noticed instead of overwritten.
    if (!SaveTemplateBody(Store, GPRINT_ID, stream, m_catalogueBody, kDeletedWhileDesigned)) {
        // The work stays on screen, unsaved, for Save As to store it anew.
        if (!IsTemplateIdCatalogued(GPRINT_ID))
            forgetDeletedTemplate();
        return false;
    }
    // The stored stream is the new basis for comparison. With the former one, the next save would
    // mistake this window's own change for someone else's. The same holds for the body file below.
    m_catalogueBody = stream;
    if (!Store.Folder.isEmpty() && TemplateFileName == TemplateFilePath(Store.Folder, GPRINT_ID))
        m_fileBody = stream;
    Saved = true;
    return true;
}

bool TLattixForm::SaveAs()
{
    const int choice = ChooseOfTwo("将报表模板保存到数据库里", "将报表模板保存到其它地方", kChoiceCaption);
    if (choice == 1)
        return saveAsToCatalogue();
    if (choice == 2)
        return saveAsToFile();
    // No choice counts as not saved, so a close that led here leaves the window open.
    return false;
}

bool TLattixForm::saveAsToCatalogue()
{
    // A new row also needs the index it is listed under, not just a place for its body.
    if ((Store.Table.isEmpty() && Store.Folder.isEmpty()) || GPRINT_INDEX.isEmpty()) {
        ShowInfoBox(kNoStoreToSave);
        return false;
    }
    TSavePrintTableForm prompt(this);
    if (RunModal(prompt) != QDialog::Accepted) {
        ShowInfoBox("报表模板没有保存到数据库里");
        return false;
    }
    const QString title = prompt.Title();
    const QByteArray stream = body();
    QString id = GPRINT_ID;
    // A second Save As in the same window retitles the row that the first one made, so trying out
    // titles does not leave a row for each.
    if (m_rowMadeHere) {
        if (!RetitlePrintTemplate(Store, {GPRINT_INDEX, GPRINT_NAME, GPRINT_TYPE, GPRINT_ID}, title, stream,
                                  m_catalogueBody)) {
            if (!IsTemplateIdCatalogued(GPRINT_ID))
                forgetDeletedTemplate();
            return false;
        }
    } else {
        // The id is derived from the time, so another template may already have it. That is
        // checked before anything is added.
        id = NewTemplateId(Now ? Now() : QDateTime::currentDateTime());
        if (IsTemplateIdCatalogued(id)) {
            ShowInfoBox(kTemplateIdTaken);
            return false;
        }
        if (!AddPrintTemplate(Store, {GPRINT_INDEX, title, GPRINT_TYPE, id}, stream))
            return false;
    }
    // Set only once the store has accepted the template; a failed attempt to add a row leaves the
    // previous id, title and home in force.
    GPRINT_ID = id;
    GPRINT_NAME = title;
    m_catalogueBody = stream;
    m_rowMadeHere = true;
    CatalogueMode = true;
    Saved = true;
    setWindowTitle(title);
    return true;
}

bool TLattixForm::saveAsToFile()
{
    QFileDialog dialog(this, "保存Zentab文件");
    dialog.setObjectName("SaveDialog1");
    PrepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(kFileFilter);
    dialog.setDefaultSuffix("Rep");
    if (FileMode && !TemplateFileName.isEmpty())
        dialog.selectFile(TemplateFileName);
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString name = dialog.selectedFiles().first();
    // The user chose this file in the dialog, which asked before replacing it.
    if (!writeFile(name, false))
        return false;
    // A catalogue template stays one after being written to a file: Save goes on storing its row.
    // A template without a row is saved to the new file from now on.
    const bool keepCatalogue = CatalogueMode;
    OpenTemplateFile(name);
    CatalogueMode = keepCatalogue;
    ApplyZoom(100);
    return true;
}

bool TLattixForm::writeFile(const QString& fileName, bool checkUnchanged)
{
    const QByteArray stream = body();
    if (checkUnchanged && m_fileBody) {
        QFile current(fileName);
        // A file that has disappeared is no conflict and is written anew. One that exists but
        // cannot be read counts as changed, since it cannot be compared.
        if (current.exists() && (!current.open(QIODevice::ReadOnly) || current.readAll() != *m_fileBody)) {
            ShowInfoBox(kTemplateChangedElsewhere);
            return false;
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a full disk
    // or a short write leaves the former template intact.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(stream) != stream.size() || !file.commit()) {
        ShowInfoBox(kTemplateSaveError);
        return false;
    }
    // The next save compares the file with what was just written.
    m_fileBody = stream;
    Saved = true;
    return true;
}
