#include "component/kind/AttachmentActions.h"

#include "foundation/FileDialogs.h"
#include "component/kind/AttachmentFiles.h"
#include "component/pick/ChoiceDialogs.h"
#include "component/picture/ShowPictureForm.h"
#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/UserStanding.h"
#include "framework/KXQuery.h"

#include <QFile>
#include <QFileDialog>
#include <optional>

namespace {

constexpr const char* kPictureFilter = "BMP JPG JPEG (*.BMP *.JPG *.JPEG *.bmp *.jpg *.jpeg)";

// The current header's stored body, or empty after telling that there is none.
std::optional<QByteArray> storedBody(const AttachmentSpec& spec, TKXQuery& headers)
{
    const QByteArray bytes = ReadAttachmentBody(spec, headers.fieldByName(spec.idColumn).asString());
    if (bytes.size() < 2) {
        ShowInfoBox(spec.nothingStoredText);
        return std::nullopt;
    }
    return bytes;
}

void exportBody(const AttachmentSpec& spec, TKXQuery& headers, QWidget* parent)
{
    const std::optional<QByteArray> bytes = storedBody(spec, headers);
    if (!bytes)
        return;
    QFileDialog dialog(parent);
    dialog.setObjectName("SaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(AttachmentFileName(headers.fieldByName(spec.titleColumn).asString()));
    const QString path = RunFileDialog(dialog);
    if (path.isEmpty())
        return;
    if (!WriteAttachmentFile(path, *bytes)) {
        ShowInfoBox(spec.takeOutFailedText);
        return;
    }
    ShowInfoBox(spec.storedAtText + path);
}

void viewInShell(const AttachmentSpec& spec, TKXQuery& headers)
{
    const std::optional<QByteArray> bytes = storedBody(spec, headers);
    if (!bytes)
        return;
    const QString path = WriteAttachmentViewCopy(headers.fieldByName(spec.idColumn).asString(),
                                                 headers.fieldByName(spec.titleColumn).asString(), *bytes);
    if (path.isEmpty()) {
        ShowInfoBox(spec.takeOutFailedText);
        return;
    }
    OpenAttachmentCopy(path);
}

void viewInViewer(const AttachmentSpec& spec, TKXQuery& headers)
{
    ShowPictureFromQuery(spec.viewerCaption, headers.fieldByName(spec.titleColumn).asString(),
                         "SELECT " + spec.bodyColumn + " AS PICTURE_SAVE_NAME FROM " + spec.bodyTable + " WHERE " +
                             spec.idColumn + " = ?",
                         {headers.fieldByName(spec.idColumn).asString()});
}

}  // namespace

void ChooseAttachmentFile(const AttachmentSpec& spec, TKXQuery& headers, TPendingAttachmentBody& pending,
                          QWidget* parent)
{
    if (!headers.isEditing())
        return;
    const QString title = headers.fieldByName(spec.titleColumn).asString();
    if (!title.isEmpty() && !AskYesNo(spec.replaceQuestionHead + "\"" + title + "\"" + spec.replaceQuestionTail))
        return;
    QFileDialog dialog(parent);
    dialog.setObjectName("OpenDialog");
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (spec.pictures)
        dialog.setNameFilter(kPictureFilter);
    const QString path = RunFileDialog(dialog);
    if (path.isEmpty())
        return;
    const QString name = AttachmentFileName(path);
    if (name.isEmpty()) {
        ShowInfoBox(spec.fileRequiredText);
        return;
    }
    if (spec.pictures && !IsPictureFileName(path)) {
        ShowInfoBox(kPictureFormatText);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowInfoBox("文件读取失败：" + path);
        return;
    }
    const QByteArray bytes = file.readAll();
    headers.fieldByName(spec.titleColumn).setAsString(name);
    pending.bytes = bytes;
    pending.held = true;
}

namespace {

// Whether the current header names something to view; tells so when it does not.
bool hasTitledHeader(const AttachmentSpec& spec, TKXQuery& headers)
{
    if (!headers.isActive() || headers.isEmpty())
        return false;
    if (headers.fieldByName(spec.titleColumn).asString().isEmpty()) {
        ShowInfoBox(spec.nothingStoredText);
        return false;
    }
    return true;
}

}  // namespace

void BrowseAttachment(const AttachmentSpec& spec, TKXQuery& headers)
{
    if (!hasTitledHeader(spec, headers))
        return;
    if (spec.pictures)
        viewInViewer(spec, headers);
    else
        viewInShell(spec, headers);
}

void ViewOrExportAttachment(const AttachmentSpec& spec, TKXQuery& headers, const TAttachmentChoice& choice,
                            QWidget* parent)
{
    if (!hasTitledHeader(spec, headers))
        return;
    const int chosen = ChooseOfTwo(choice.option1, choice.option2, kAttachmentChoiceCaption);
    if (chosen == 0)
        return;
    switch (chosen == 1 ? choice.action1 : choice.action2) {
    case TAttachmentAction::Export:
        exportBody(spec, headers, parent);
        break;
    case TAttachmentAction::ViewInShell:
        viewInShell(spec, headers);
        break;
    case TAttachmentAction::ViewInViewer:
        viewInViewer(spec, headers);
        break;
    }
}

void InstallAttachmentBodyWriter(const AttachmentSpec& spec, TKXQuery& headers, TPendingAttachmentBody& pending)
{
    // The query calls this after its checks and key renewal, with the header's final record id,
    // just before it writes the header.
    headers.beforePost = [&spec, &pending](TDataSet& data) {
        if (!pending.saving || !pending.held)
            return;
        try {
            WriteAttachmentBody(spec, data.fieldByName(spec.idColumn).asString(), pending.bytes);
        } catch (const EDatabaseError&) {
            // Said once the save's transaction is rolled back.
            throw ERefused(spec.saveFailedText);
        }
    };
}

bool SaveAttachmentHeader(TKXQuery& headers, TPendingAttachmentBody& pending)
{
    UserWriteTransaction transaction(headers.connectionName);
    struct Saving {
        TPendingAttachmentBody& pending;
        explicit Saving(TPendingAttachmentBody& p) : pending(p) { pending.saving = true; }
        ~Saving() { pending.saving = false; }
    } saving(pending);
    headers.SaveRecord();
    if (!headers.Posted)
        return false;
    transaction.commit();
    pending.drop();
    return true;
}
