/*
 * Finds the manual's index page among a few candidate paths and opens it, first through the
 * desktop's file opener and, when that reports failure, in the program's own window. The
 * candidates are worked out anew on each call unless SetManualLocations has put a replacement list
 * into the shared static storage.
 */
#include "shell/HelpManual.h"

#include "component/export/ExportFiles.h"
#include "foundation/MessageBoxes.h"
#include "shell/ManualWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QStringList& replacedLocations()
{
    static QStringList locations;
    return locations;
}

QString underProgram(const QString& relative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + relative + "/" + kManualIndexName);
}

}  // namespace

QStringList ManualLocations()
{
    if (!replacedLocations().isEmpty())
        return replacedLocations();
    QStringList locations = {underProgram("../share/doc/tenemo/manual"), underProgram("../manual"),
                             QString("/usr/share/doc/tenemo/manual/") + kManualIndexName};
    // With the program in /usr/bin the first entry cleans to
    // /usr/share/doc/tenemo/manual/index.html, the same path as the last, and the message about a
    // missing manual would name it twice.
    locations.removeDuplicates();
    return locations;
}

QStringList SetManualLocations(QStringList locations)
{
    QStringList previous = std::move(replacedLocations());
    replacedLocations() = std::move(locations);
    return previous;
}

QString FindManual()
{
    for (const QString& location : ManualLocations())
        if (QFileInfo(location).isFile())
            return location;
    return {};
}

void OpenManual()
{
    const QString manual = FindManual();
    if (manual.isEmpty()) {
        QStringList places;
        for (const QString& location : ManualLocations())
            places << QDir::toNativeSeparators(location);
        ShowInfoBox("找不到操作说明，查找过的位置：\n" + places.join("\n"));
        return;
    }
    if (!OpenFileWithOpener(manual))
        TManualWindow::ShowManual(manual);
}
