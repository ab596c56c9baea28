/*
 * Turns a file dialog into Qt's own, lays a proxy over its file model that rewrites the size and
 * date texts, and runs it through RunModal.
 */
#include "foundation/FileDialogs.h"

#include "foundation/ModalRunner.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The file system model formats its size and date columns in the machine's locale; these two
// are told again in the program's.
class ProgramLocaleFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Columns 1 and 3 are the file system model's size and modification date; other columns
        // and roles pass through unchanged.
        if (!files || role != Qt::DisplayRole || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == 3)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    }
};

}  // namespace

void PrepareFileDialog(QFileDialog& dialog)
{
    // A native dialog would ignore the proxy model. The dialog is the proxy's parent and deletes
    // it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ProgramLocaleFiles(&dialog));
}

QString RunFileDialog(QFileDialog& dialog)
{
    PrepareFileDialog(dialog);
    if (RunModal(dialog) != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
