#pragma once
// Where an export (a workbook, a PDF) is written and how it is shown: the user chooses the file in
// a save dialog that starts in the documents folder under the report's title; the file is then
// opened with the desktop's program for its type, and when the desktop has none a message tells
// the file's full path, so the clerk can find it.

#include <QString>
#include <functional>

class QWidget;

// The documents folder under the report's title made safe for a file name, with the suffix. The
// home folder stands in for a documents folder that does not exist.
QString DefaultExportFile(const QString& title, const QString& suffix);

// The save dialog, proposing `proposedFile`; its filter `filterName` (*.suffix). The chosen file
// keeps that suffix; empty when the dialog was cancelled.
QString ChooseExportFile(const QString& proposedFile, const QString& filterName, QWidget* parent = nullptr);

// Opens the written file with the desktop's program; when there is none, shows `noProgramText`
// followed by the file's full path.
void ShowExportedFile(const QString& file, const QString& noProgramText);

// Opens a file with the desktop's program for its type; false when the desktop has none. Tests
// replace it; an empty opener restores OpenWithDesktopProgram.
using FileOpener = std::function<bool(const QString& file)>;
FileOpener SetFileOpener(FileOpener opener);
// Opens the file through the installed opener (the desktop's program when none is installed);
// false when nothing could open it.
bool OpenFileWithOpener(const QString& file);

// Asks the desktop (xdg-mime) for the default program of the file's type and opens the file with
// it (xdg-open, else QDesktopServices); false when there is no such program or it cannot start.
bool OpenWithDesktopProgram(const QString& file);
