/*
 * Installs a modal handler that reads `names` and `cancel` anew at each save dialog, so a test may
 * change them in between. It captures `this`, which is why the destructor puts the previous
 * handler back.
 */
#include "support/SaveDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

ScopedSaveDialogs::ScopedSaveDialogs(const QString& folder) : m_folder(folder)
{
    m_previous = SetModalHandler([this](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        if (!files || files->acceptMode() != QFileDialog::AcceptSave)
            return m_previous ? m_previous(dialog) : static_cast<int>(QDialog::Rejected);
        const QString offered = files->selectedFiles().value(0);
        // Noted before `cancel` is looked at: a cancelled dialog appears in `proposed` but not in
        // `chosen`.
        proposed << offered;
        if (cancel)
            return static_cast<int>(QDialog::Rejected);
        const QString name = names.isEmpty() ? QFileInfo(offered).fileName() : names.takeFirst();
        files->setDirectory(m_folder);
        files->selectFile(name);
        chosen << QDir(m_folder).filePath(name);
        return static_cast<int>(QDialog::Accepted);
    });
}

ScopedSaveDialogs::~ScopedSaveDialogs() { SetModalHandler(m_previous); }
