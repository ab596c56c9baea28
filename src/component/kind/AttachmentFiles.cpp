#include "component/kind/AttachmentFiles.h"

#include "foundation/Errors.h"
#include "foundation/FileNames.h"
#include "foundation/SqlHelpers.h"
#include "foundation/SystemHelpers.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

AttachmentOpener& opener()
{
    static AttachmentOpener hook;
    return hook;
}

void execOrThrow(QSqlQuery& query)
{
    if (!query.exec())
        throw EDatabaseError(query.lastError(), query.lastQuery());
}

// Complete or nothing: a half-written file is never left under the target's name.
bool writeWhole(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.commit())
        return false;
    return QFile::setPermissions(path, permissions);
}

}  // namespace

QByteArray ReadAttachmentBody(const AttachmentSpec& spec, const QString& recordId)
{
    QSqlQuery query(QSqlDatabase::database(kMainDatabaseName, false));
    query.prepare("SELECT " + spec.bodyColumn + " FROM " + spec.bodyTable + " WHERE " + spec.idColumn + " = ?");
    query.addBindValue(recordId);
    execOrThrow(query);
    return query.next() ? query.value(0).toByteArray() : QByteArray();
}

void WriteAttachmentBody(const AttachmentSpec& spec, const QString& recordId, const QByteArray& bytes)
{
    const QSqlDatabase db = QSqlDatabase::database(kMainDatabaseName, false);
    QSqlQuery remove(db);
    remove.prepare("DELETE FROM " + spec.bodyTable + " WHERE " + spec.idColumn + " = ?");
    remove.addBindValue(recordId);
    execOrThrow(remove);
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO " + spec.bodyTable + " (" + spec.idColumn + ", " + spec.bodyColumn + ") VALUES (?, ?)");
    insert.addBindValue(recordId);
    insert.addBindValue(bytes);
    execOrThrow(insert);
}

QString AttachmentFileName(const QString& path)
{
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

bool IsPictureFileName(const QString& path)
{
    const QString name = AttachmentFileName(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString extension = name.mid(dot).toUpper();
    return extension == ".BMP" || extension == ".JPG" || extension == ".JPEG";
}

QString WriteAttachmentViewCopy(const QString& recordId, const QString& title, const QByteArray& bytes)
{
    const QString root = PrivateTempFolder();
    const QString folderName = SafeFileNamePart(recordId);
    QString name = SafeFileNamePart(AttachmentFileName(title).trimmed());
    if (root.isEmpty() || folderName.isEmpty())
        return {};
    if (name.isEmpty())
        name = "attachment";
    const QString folder = QDir(root).filePath(folderName);
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    const QString path = QDir(folder).filePath(name);
    if (!writeWhole(path, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return {};
    return path;
}

bool WriteAttachmentFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}

AttachmentOpener SetAttachmentOpener(AttachmentOpener hook)
{
    AttachmentOpener previous = std::move(opener());
    opener() = std::move(hook);
    return previous;
}

bool OpenAttachmentCopy(const QString& path)
{
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
