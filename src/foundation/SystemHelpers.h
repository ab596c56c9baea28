#pragma once
// Workstation and program-table helpers: screen size, host and computer names, folders, the
// program's private temporary folder, renamable program names and menu enabling by tag.

#include <QString>

class QMenuBar;
class QToolBar;

// The width of the primary screen (0 without one). The desktop owns the display mode, so nothing
// is switched and no message is shown.
int SwitchTo1024x768();

// The first IPv4 address of the host as dotted text; empty when the name cannot be resolved.
QString HostNameToIp(const QString& hostName);

// The workstation's host name; empty when it cannot be read or is longer than 15 bytes.
QString GetComputerNameText();
QString ComputerNameFromHostName(const QString& hostName);

// The system's temporary folder, ending in "/"; the process's current folder.
QString GetTempFolder();
QString GetCurrentFolder();

bool FolderExists(const QString& path);
// Makes an empty file only its owner may read and write, for an engine to fill (a database, a
// backup); true when it exists so, false when it stood there already or cannot be made.
bool CreateOwnerOnlyFile(const QString& path);

// A folder only this process uses (mode 0700 under the system's temporary folder), created on
// first use and removed with its contents when the program ends; empty when it cannot be created.
QString PrivateTempFolder();
// Removes the private folders of this user's earlier runs that were killed before they could
// remove them (named by their process, which has ended); the first use of the folder does it.
void RemovePrivateFoldersOfEndedRuns();

// Deletes the local table files (*.DB, *.MB except SYS_BACK_TABLE.DB) of the folder, but only when
// the folder is the private temporary folder or lies inside it; any other folder is left alone.
void DeleteLocalTableFiles(const QString& folder);

// PROGRAM_NAME of SYS_PROGRAM_TABLE for the group and program, cut before the marker's first
// occurrence; empty when there is no such row.
QString GetProgramName(int composeId, int programId, const QString& marker);

inline constexpr int kProgramNameWidth = 30;  // GBK bytes of PROGRAM_NAME

// Renames the program to base name + suffix; false when it has no row, the name is wider than
// PROGRAM_NAME or the update fails.
bool SetProgramName(const QString& baseName, int composeId, int programId, const QString& suffix);

// Nesting counters of the menu enabling: one for plain calls, one for group calls.
struct MenuTagCounters {
    int plain = 0;
    int group = 0;
};
extern MenuTagCounters GMenuTagCounters;    // SetMenuStateByTag
extern MenuTagCounters GMenuTag10Counters;  // SetMenuStateByTag10

// Enables or disables the second-level menu items and the tool-bar buttons whose "Tag" property is
// one of the call's tags: 100 and 300 (group: 200 and 300). Disabling acts on the first call and
// counts the others; the enabling call that brings the counter back to 0 acts. Nothing happens
// without a menu bar.
void SetMenuStateByTag(QToolBar* toolBar, QMenuBar* mainMenu, bool enable, bool group,
                       MenuTagCounters& counters = GMenuTagCounters);
// The same with the tags 10 and 300 (group: 20 and 300).
void SetMenuStateByTag10(QToolBar* toolBar, QMenuBar* mainMenu, bool enable, bool group,
                         MenuTagCounters& counters = GMenuTag10Counters);
