#pragma once
// What the main window loads into the session when it is created, before anybody logs on, and the
// due-date reminders it gives on its first showing.

#include <QDate>
#include <QString>
#include <QStringList>

// Company name and contacts, workstation number, charge-item pick mode, module titles, the financial format,
// field captions and the charging options, in that order.
void LoadMainWindowSettings();

// GDataDrive and GReportFileFolder: the program's own data folder, where the embedded database
// lies by default; the local attachment folder and the template files lie under it.
void SetLocalDataFolders();

QString LoadCompanyName();
// GCompanyPhone, GCompanyFax and GCompanyAddress from the company record; empty without one.
void LoadCompanyContacts();
// The number of this computer, 1 to 99: its stored number, else the next free one (the table
// restarts at 1 after 99). Drawn like the other counters, in a transaction that holds the lock
// kWorkstationNumberLock against other computers; a clash still draws again.
QString DrawWorkstationNumber(const QString& computerName);
inline constexpr const char* kWorkstationNumberLock = "KX_COMPUTER_ID_TABLE|COMPUTER_ID";
void LoadModuleTitles();
void LoadFieldCaptions();
// The charging options; a stored late-fee rate that is no exact number or is negative is not
// applied (the session's rate is 0) and is left as it is stored.
void LoadChargingOptions();
// What the first showing says of a stored option the session does not apply (the late-fee rate),
// naming it and the window to mend it in; empty when every option applies.
QString UnappliedOptionsNote();

// "2024年05月06日"
QString ChineseDateText(const QDate& date);

// The reminder texts for rooms whose reminder date and room charge items whose reminder date is
// on or before the working date; the caller has checked the rooms' browse right.
QStringList DueDateReminders(const QDate& workDate);

// Kept when the main window is destroyed.
void StoreChargeItemPickMode();
