/*
 * Reads and writes named texts in the user's INI file through QSettings, opening the file afresh
 * for each call. openSettingsQuietly repoints the folder, makes sure the file exists and gives
 * null on failure; openSettings adds the message box. The Read and Write routines build on these,
 * writes ending in a sync whose status is checked. Scrambled texts take a further step: bytes in
 * GBK are shifted by the first key digit and stored as hex, and reading undoes this in reverse
 * order.
 */
#include "foundation/Settings.h"

#include "foundation/SessionAppearance.h"
#include "foundation/MessageBoxes.h"
#include "foundation/TextHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <optional>
#include <utility>

namespace {

constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
// The execute bit lets the owner enter the folder and reach the file in it.
constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// QSettings keeps the first configuration folder it saw; point it at the current one each time.
void followConfigFolder()
{
    // setPath has no effect on QSettings objects that already exist, so this must run before one
    // is constructed.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// Creates the folder (0700) and an empty file (0600) when missing, so that QSettings, which keeps
// the permissions of an existing file, never writes a file others can read.
bool ensureSettingsFile(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // mkdir makes one level only, so the parents come first, with default permissions. A
        // failure here needs no test of its own: mkdir then fails too.
        QDir().mkpath(QFileInfo(folder).absolutePath());
        if (!QDir().mkdir(folder, kOwnerFolder))
            return false;
    }
    // An existing file keeps its permissions here; writeValues narrows them after a successful
    // write.
    if (info.exists())
        return info.isFile() && info.isReadable();
    QFile file(path);
    // NewOnly makes the open fail, instead of emptying the file, when another process created it
    // since the check above.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerFile);
}

void reportOpenError() { ShowInfoBoxOwned(nullptr, QString::fromUtf8(kSettingsOpenError)); }


std::unique_ptr<QSettings> openSettingsQuietly()
{
    followConfigFolder();
    auto settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                QString::fromLatin1(kSettingsKeyName),
                                                QString::fromLatin1(kSettingsKeyName));
    // The object is built first because its fileName() tells which file to create. status() also
    // catches a file that QSettings could not parse.
    if (!ensureSettingsFile(settings->fileName()) || settings->status() != QSettings::NoError)
        return nullptr;
    return settings;
}

std::unique_ptr<QSettings> openSettings()
{
    auto settings = openSettingsQuietly();
    if (!settings)
        reportOpenError();
    return settings;
}

// nullopt means the file could not be opened; a value that does not exist comes back as an empty
// text.
std::optional<QString> readValue(const QString& valueName)
{
    auto settings = openSettings();
    if (!settings)
        return std::nullopt;
    return settings->value(valueName).toString();
}

// Writes all values in one go, or none when the file cannot be opened.
bool writeValues(std::initializer_list<std::pair<QString, QString>> values)
{
    auto settings = openSettings();
    if (!settings)
        return false;
    for (const auto& [name, text] : values)
        settings->setValue(name, text);
    // setValue changes memory only. Syncing now brings a failed write into status(), where it can
    // still be reported.
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        reportOpenError();
        return false;
    }
    QFile::setPermissions(settings->fileName(), kOwnerFile);
    return true;
}

// One matching name is enough, so a password name combined with some other value's name is refused
// as well.
bool isPasswordPair(const QString& keyDigitValueName, const QString& scrambledValueName)
{
    return keyDigitValueName == QLatin1String(kPasswordKeyValue) ||
           scrambledValueName == QLatin1String(kPasswordScrambledValue);
}

// The cast back to char keeps the low eight bits, so the shift wraps: 0xFE + 5 gives 0x03, and
// 0x03 - 5 gives 0xFE again.
QByteArray shifted(const QByteArray& bytes, int by)
{
    QByteArray result = bytes;
    for (char& byte : result)
        byte = static_cast<char>(static_cast<unsigned char>(byte) + by);
    return result;
}

std::optional<QByteArray> fromHexText(const QString& text)
{
    // fromHex skips characters that are not hex digits, so damaged text has to be caught
    // beforehand. An odd number of digits fails; an empty text passes and gives empty bytes.
    static const QRegularExpression hex(QStringLiteral("^([0-9A-Fa-f]{2})*$"));
    if (!hex.match(text).hasMatch())
        return std::nullopt;
    return QByteArray::fromHex(text.toLatin1());
}

}  // namespace

QString SettingsFilePath()
{
    followConfigFolder();
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kSettingsKeyName),
                     QString::fromLatin1(kSettingsKeyName))
        .fileName();
}

bool SettingsFileUsable() { return openSettingsQuietly() != nullptr; }

QString ReadRegString(const QString& valueName) { return readValue(valueName).value_or(QString()); }

void WriteRegString(const QString& valueName, const QString& text) { writeValues({{valueName, text}}); }

void DeleteRegValue(const QString& valueName)
{
    auto settings = openSettings();
    if (!settings)
        return;
    settings->remove(valueName);
    settings->sync();
    if (settings->status() != QSettings::NoError)
        reportOpenError();
}

QString ReadRegString2(const QString& valueName) { return ReadRegString(valueName); }

void WriteRegString2(const QString& valueName, const QString& text) { WriteRegString(valueName, text); }

QString ReadRegIntString(const QString& valueName)
{
    const QString text = ReadRegString(valueName);
    bool isInteger = false;
    // Only the check uses the number; the stored text is returned unchanged, so "007" stays "007".
    // "2147483648" does not fit an int and gives an empty text.
    text.toInt(&isInteger);
    return isInteger ? text : QString();
}

QString ReadScrambledSetting(const QString& keyDigitValueName, const QString& scrambledValueName)
{
    // One opening for the three values, so that a broken file is reported once.
    auto settings = openSettings();
    if (!settings)
        return {};
    const QString defaultLogin = settings->value(QString::fromLatin1(kDefaultLoginValue)).toString();
    const QString keyDigits = settings->value(keyDigitValueName).toString();
    const QString scrambled = settings->value(scrambledValueName).toString();
    if (keyDigits.size() <= 1 || !keyDigits.front().isDigit())
        return defaultLogin;
    const std::optional<QByteArray> bytes = fromHexText(scrambled);
    if (!bytes)
        return defaultLogin;
    return FromGbk(UnscrambleText(keyDigits.front().digitValue(), *bytes));
}

QString DrawKeyDigits()
{
    // A single digit would read back as the default login, so draw until there are two.
    QString digits;
    while (digits.size() < 2) {
        digits.clear();
        for (int draw = 0; draw < 11; ++draw) {
            // bounded(9) yields 0 to 8 and a 0 adds no digit. Eleven draws with a single nonzero
            // value, say 5, leave "5", and the outer loop starts over.
            const int value = static_cast<int>(QRandomGenerator::global()->bounded(9));
            if (value != 0)
                digits += QChar(u'0' + value);
        }
    }
    return digits;
}

bool WriteScrambledSetting(const QString& text, const QString& keyDigitValueName, const QString& scrambledValueName)
{
    if (isPasswordPair(keyDigitValueName, scrambledValueName))
        return false;
    const QString keyDigits = DrawKeyDigits();
    // With the digits "37" the key is 3: "A" is byte 0x41, becomes 0x44 and is stored as "44".
    const QByteArray scrambled = ScrambleText(keyDigits.front().digitValue(), ToGbk(text));
    // Both values go into one call because the text can only be read back with the key drawn for
    // it.
    return writeValues({{keyDigitValueName, keyDigits}, {scrambledValueName, QString::fromLatin1(scrambled.toHex())}});
}

QByteArray ScrambleText(int key, const QByteArray& gbkText) { return shifted(gbkText, key); }

QByteArray UnscrambleText(int key, const QByteArray& gbkText) { return shifted(gbkText, -key); }

void LoadStatusBarText()
{
    auto settings = openSettings();
    // Without the setting GStatusBarText keeps its present text; a setting that exists but is
    // empty does replace it.
    if (settings && settings->contains(QString::fromLatin1(kStatusBarTextValue)))
        GStatusBarText = settings->value(QString::fromLatin1(kStatusBarTextValue)).toString();
}
