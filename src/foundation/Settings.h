#pragma once
// The workstation's local settings: one INI file of the user (organisation and application
// "DERADAZEDO", under XDG_CONFIG_HOME), readable by its owner only. Every routine opens the file by
// itself, does its one read or write and closes it; nothing is cached. Texts that the character
// shift scrambles are stored as the hex text of their scrambled GBK bytes.

#include <QByteArray>
#include <QString>

inline constexpr const char* kSettingsKeyName = "DERADAZEDO";
inline constexpr const char* kSettingsOpenError = "注册表打开错误";

// Value names. The two scrambled pairs cross over: the name that speaks of the user name or the
// password holds the key digits, TenemoFlag and TenemoUser hold the scrambled texts.
inline constexpr const char* kServerNameValue = "TenemoServerName";
inline constexpr const char* kUserNameKeyValue = "TenemoUserName";
inline constexpr const char* kUserNameScrambledValue = "TenemoFlag";
inline constexpr const char* kPasswordKeyValue = "TenemoPassword";
inline constexpr const char* kPasswordScrambledValue = "TenemoUser";
inline constexpr const char* kImeValue = "TenemoImes";
inline constexpr const char* kColorValue = "TenemoColor";
inline constexpr const char* kBackupFolderValue = "WTenemoData";
inline constexpr const char* kDefaultLoginValue = "TenemoDefaultLogin";
inline constexpr const char* kStatusBarTextValue = "TenemoStatusBarText";
// Report printer choices are stored under the report's key name and that name + this suffix.
inline constexpr const char* kReportPrinterSetSuffix = "Set";

// The settings file's path as the current environment places it.
QString SettingsFilePath();

// Whether the settings file can be opened (or created); reports nothing.
bool SettingsFileUsable();

// The value's text; empty when it does not exist. When the file cannot be opened, read or written,
// the routines show "注册表打开错误" and return empty or write nothing.
QString ReadRegString(const QString& valueName);
void WriteRegString(const QString& valueName, const QString& text);
void DeleteRegValue(const QString& valueName);
QString ReadRegString2(const QString& valueName);
void WriteRegString2(const QString& valueName, const QString& text);

// The value's text when it is an integer; empty when it is missing, empty or not an integer.
QString ReadRegIntString(const QString& valueName);

// The clear text of a scrambled pair; the default login (setting TenemoDefaultLogin, empty unless
// set) when the pair is missing or damaged or its key-digit text has fewer than two characters.
QString ReadScrambledSetting(const QString& keyDigitValueName, const QString& scrambledValueName);

// Draws new key digits, scrambles the text and writes both values; returns false and writes nothing
// for the database password pair (the password never goes into this file) or on a file error.
bool WriteScrambledSetting(const QString& text, const QString& keyDigitValueName, const QString& scrambledValueName);

// Two to eleven digits, each 1 to 8; the first is the key of the shift.
QString DrawKeyDigits();

// The character shift on GBK bytes: every byte b becomes (b + key) mod 256, or (b - key) mod 256.
QByteArray ScrambleText(int key, const QByteArray& gbkText);
QByteArray UnscrambleText(int key, const QByteArray& gbkText);

// Puts the setting TenemoStatusBarText into GStatusBarText when the settings hold it.
void LoadStatusBarText();
