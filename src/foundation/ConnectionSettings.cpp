/*
 * Loads the connection settings into globals at start, asks for them in a dialog when no server is
 * stored, and writes a new answer back. Both entry points first check that the settings file is
 * usable, then hand an accepted dialog to storeAnswer, which updates the globals, the settings
 * and, for PostgreSQL, the password file.
 */
#include "foundation/ConnectionSettings.h"

#include "foundation/SessionWorkstation.h"
#include "foundation/MessageBoxes.h"
#include "foundation/ModalRunner.h"
#include "foundation/SetServerLinkForm.h"
#include "foundation/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

DatabaseEngine GDatabaseEngine = DatabaseEngine::SQLite;

namespace {

const char* const kReadErrorLong =
    "服务器名称、数据库口令等读取错误,\n\r如果操作系统是Window7 或 以上的操作系统，用鼠标右键点桌面软件图标，在弹出的菜单里点属性，"
    "点兼容方式，把 以管理员身份运行此软件 打勾,然后重新打开软件";

// Whether the settings file can be read and written (or created).
bool settingsUsable()
{
    QFileInfo file(SettingsFilePath());
    if (file.exists())
        return file.isFile() && file.isReadable() && file.isWritable();
    // The file does not exist yet, and its folder may not either, so the nearest existing ancestor
    // decides whether they could be created. The climb ends at the root, whose path equals its own
    // parent.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    return folder.isDir() && folder.isWritable();
}

// Any text other than the PostgreSQL keyword, including none at all on a first start, selects
// SQLite.
DatabaseEngine engineFromText(const QString& text)
{
    return text == kEnginePostgreSQL ? DatabaseEngine::PostgreSQL : DatabaseEngine::SQLite;
}

QString escapePgpassField(QString text)
{
    // Backslashes go first; in the other order the ones added before colons would be doubled too.
    // "a:b" must become "a\:b".
    text.replace("\\", "\\\\");
    text.replace(":", "\\:");
    return text;
}

// Takes the dialog's answer into the globals and stores it.
void storeAnswer(const TSetServerLinkForm& form)
{
    GDatabaseEngine = form.engine();
    GServerName = form.serverName();
    GDbUserName = GDatabaseEngine == DatabaseEngine::PostgreSQL ? form.userName() : QString();
    if (!form.password().isEmpty())  // empty means unchanged
        GDbPassword = form.password();
    WriteRegString(kEngineValue, GDatabaseEngine == DatabaseEngine::PostgreSQL ? kEnginePostgreSQL : kEngineSQLite);
    WriteRegString(kServerNameValue, GServerName);
    WriteScrambledSetting(GDbUserName, kUserNameKeyValue, kUserNameScrambledValue);
    if (GDatabaseEngine == DatabaseEngine::PostgreSQL && !form.password().isEmpty())
        StorePostgresPassword(GServerName, GDbUserName, GDbPassword);
}

}  // namespace

QString DefaultSqliteFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

ServerAddress ParseServerAddress(const QString& serverText)
{
    ServerAddress address;
    const QString text = serverText.trimmed();
    // Gives 0 for anything but a number from 1 to 65535, so callers can use the result as a test
    // for a valid port.
    const auto portOf = [](const QString& digits) {
        bool ok = false;
        const int port = digits.toInt(&ok);
        return ok && port > 0 && port < 65536 ? port : 0;
    };
    // An IPv6 address is written in brackets when a port follows it; bare, its colons are its own.
    if (text.startsWith('[') && text.contains(']')) {
        const qsizetype close = text.indexOf(']');
        address.host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (rest.startsWith(':') && portOf(rest.mid(1)))
            address.port = portOf(rest.mid(1));
        return address;
    }
    // First and last colon being the same means there is just one. "db:5433" is split, while "::1"
    // stays whole as a bare IPv6 address and keeps the default port, as does a host whose suffix
    // is no valid port.
    const qsizetype colon = text.lastIndexOf(':');
    if (colon > 0 && colon == text.indexOf(':') && portOf(text.mid(colon + 1))) {
        address.host = text.left(colon);
        address.port = portOf(text.mid(colon + 1));
    } else {
        address.host = text;
    }
    return address;
}

QString PostgresPasswordFilePath()
{
    const QString configured = qEnvironmentVariable("PGPASSFILE");
    return configured.isEmpty() ? QDir::homePath() + "/.pgpass" : configured;
}

QString PostgresPasswordEntry(const QString& host, const QString& port, const QString& user, const QString& password)
{
    const auto field = [](const QString& text) { return text == "*" ? text : escapePgpassField(text); };
    return QString("%1:%2:*:%3:%4").arg(field(host), field(port), escapePgpassField(user), escapePgpassField(password));
}

bool StorePostgresPassword(const QString& serverText, const QString& user, const QString& password)
{
    const ServerAddress address = ParseServerAddress(serverText);
    const QString entry = PostgresPasswordEntry(address.host, QString::number(address.port), user, password);
    // Everything before the password, closing colon included, identifies the entry. Lines starting
    // with it are dropped below, so a changed password replaces the old line while entries for
    // other hosts, ports or users are kept.
    const QString prefix = entry.left(entry.size() - escapePgpassField(password).size());
    QFile file(PostgresPasswordFilePath());
    QStringList lines;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            if (!line.startsWith(prefix))
                lines.append(line);
        file.close();
    }
    lines.append(entry);
    // Created owner-only before anything is written into it; libpq ignores a file others can read.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    // The permissions passed to open apply only when it creates the file; one that already existed
    // with wider rights is narrowed here, before the password is written.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write((lines.join('\n') + '\n').toUtf8());
    return file.error() == QFile::NoError;
}

bool ReadConnectionSettings()
{
    if (!settingsUsable()) {
        ShowInfoBoxOwned(nullptr, kReadErrorLong);
        return false;
    }
    GDatabaseEngine = engineFromText(ReadRegString(kEngineValue));
    GServerName = ReadRegString(kServerNameValue);
    GDbUserName = ReadScrambledSetting(kUserNameKeyValue, kUserNameScrambledValue);
    GDbPassword.clear();  // PostgreSQL finds it in its password file
    // An empty server name is the only sign that nothing has been set up. The dialog then starts
    // with SQLite in the default folder, and cancelling it ends the start.
    if (GServerName.isEmpty()) {
        ShowInfoBoxOwned(nullptr, "必须设置数据库联结参数");
        TSetServerLinkForm form;
        form.setValues(DatabaseEngine::SQLite, DefaultSqliteFolder(), QString());
        ForceFocus(&form);
        if (RunModal(form) != QDialog::Accepted) {
            ShowInfoBoxOwned(nullptr, "不能打开数据库，程序不能运行");
            return false;
        }
        storeAnswer(form);
    }
    return true;
}

void ChangeServerLink()
{
    if (!settingsUsable()) {
        ShowInfoBoxOwned(nullptr, "服务器名称、数据库口令等读取错误");
        QApplication::exit(1);
        return;
    }
    TSetServerLinkForm form;
    form.setValues(GDatabaseEngine, GServerName, GDbUserName);
    ForceFocus(&form);
    if (RunModal(form) != QDialog::Accepted)
        return;
    // The globals change at once, but a connection that is already open is not reopened here,
    // hence the request to restart.
    storeAnswer(form);
    ShowInfoBoxOwned(nullptr, "必须重新运行程序，数据库联结参数才能改变");
}
