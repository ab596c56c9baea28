/*
 * Proposes a file name for an export, lets the user choose the place and opens the written file.
 * Opening runs through one exchangeable function: ShowExportedFile calls OpenFileWithOpener, which
 * takes the opener set by SetFileOpener or, when that is empty, OpenWithDesktopProgram. A false
 * from either leads to the message with the file's path.
 */
#include "component/export/ExportFiles.h"

#include "foundation/FileNames.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

constexpr int kQueryTimeoutMs = 5000;

FileOpener& opener()
{
    // Built at the first call, so it is ready however early the opener is set.
    static FileOpener current;
    return current;
}

// xdg-open starts whatever it finds and reports nothing when it finds nothing, so the desktop's
// default program is asked for first. Without xdg-mime the opening itself has to tell.
bool desktopHasProgramFor(const QString& file)
{
    const QString query = QStandardPaths::findExecutable("xdg-mime");
    if (query.isEmpty())
        return true;
    QProcess process;
    process.start(query, {"query", "default", QMimeDatabase().mimeTypeForFile(file).name()});
    // A query that cannot start, crashes or takes longer than 5 seconds counts as finding no
    // program.
    if (!process.waitForFinished(kQueryTimeoutMs) || process.exitStatus() != QProcess::NormalExit)
        return false;
    // xdg-mime prints the name of the default program's desktop entry, so blank output means there
    // is none.
    return !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

QString DefaultExportFile(const QString& title, const QString& suffix)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QString name = SafeFileNamePart(title.trimmed());
    // A title with nothing left for a file name gives "导出.xlsx" for the suffix "xlsx".
    if (name.isEmpty())
        name = "导出";
    return QDir(folder).filePath(name + "." + suffix);
}

QString ChooseExportFile(const QString& proposedFile, const QString& filterName, QWidget* parent)
{
    const QFileInfo proposed(proposedFile);
    // Only the part after the last dot: "a.b.xlsx" gives "xlsx". The filter, the default suffix
    // and the check of the chosen name all use it.
    const QString suffix = proposed.suffix();
    QFileDialog dialog(parent ? parent : QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QString("%1 (*.%2)").arg(filterName, suffix));
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (RunModal(dialog) != QDialog::Accepted)
        return {};
    QString chosen = dialog.selectedFiles().value(0);
    if (chosen.isEmpty() || QFileInfo(chosen).isDir())
        return {};
    // For "xlsx" a typed "list.xls" becomes "list.xls.xlsx", while "list.XLSX" stays as it is.
    if (QFileInfo(chosen).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        chosen += "." + suffix;
    return QFileInfo(chosen).absoluteFilePath();
}

void ShowExportedFile(const QString& file, const QString& noProgramText)
{
    if (!OpenFileWithOpener(file))
        ShowInfoBox(noProgramText + "\n文件已保存到：" + QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()));
}

FileOpener SetFileOpener(FileOpener next)
{
    // The old opener goes back to the caller, who can restore it by passing it in again; an empty
    // one brings back the desktop's program.
    FileOpener previous = std::move(opener());
    opener() = std::move(next);
    return previous;
}

bool OpenFileWithOpener(const QString& file)
{
    return opener() ? opener()(file) : OpenWithDesktopProgram(file);
}

bool OpenWithDesktopProgram(const QString& file)
{
    if (!desktopHasProgramFor(file))
        return false;
    // The same xdg tools that named the program open the file, as the desktop services would.
    const QString open = QStandardPaths::findExecutable("xdg-open");
    // The result tells that xdg-open was started, not that the file was opened; the program runs
    // on by itself.
    if (!open.isEmpty())
        return QProcess::startDetached(open, {file});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
