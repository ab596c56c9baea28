#pragma once
// The operating manual: an HTML book whose index page is installed beside the program's data (or
// lies in the build folder). The help menu and the end of the first-run setup open it with the
// desktop's program through the program's file opener, or in a window of the program when the
// desktop has none; a missing manual is reported with the places where it was looked for.

#include <QString>
#include <QStringList>

inline constexpr const char* kManualIndexName = "index.html";

// The index pages looked for, in order: the installed manual relative to the program
// (<prefix>/share/doc/tenemo/manual), the build folder's, then the system's.
QStringList ManualLocations();
// Tests point the search elsewhere; an empty list restores the program's own places. Returns the
// previous list.
QStringList SetManualLocations(QStringList locations);
// The first index page that exists; empty when there is none.
QString FindManual();
// Opens the manual as described above.
void OpenManual();
