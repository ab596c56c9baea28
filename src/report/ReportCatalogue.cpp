/*
 * Lists, reads, adds, saves, retitles and deletes report templates, whose bodies lie in a template
 * table or in files. A body row outranks a file of the same id, and bodyGoesToFile follows that
 * order when a body is saved. The writing methods work inside a UserWriteTransaction and commit
 * once their steps have succeeded; a file is written after the catalogue row has been dealt with.
 * Saves carry the body read earlier, so that a body changed since is reported as stale instead of
 * being overwritten. Message boxes wait until the transaction has ended, so that it does not stay
 * open while the user reads.
 */
#include "report/ReportCatalogue.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/OwnerDelete.h"
#include "foundation/OwnerHold.h"
#include "foundation/Refusal.h"
#include "foundation/SqlHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UserStanding.h"
#include "framework/ErrorReport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kCatalogue = QStringLiteral("SYS_PRINT_NAME_TABLE");

// Runs the statement; `affected`, when given, receives the number of rows it changed.
bool exec(const QString& sql, const SqlParams& params, int* affected = nullptr)
{
    // `false` keeps Qt from opening the connection, so it has to be open already. Failures come
    // back without a reason; a caller that must tell them apart needs its own query, as
    // RenamePrintTemplate has.
    QSqlQuery query(QSqlDatabase::database(kMainDatabaseName, false));
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : params)
        query.addBindValue(value);
    if (!query.exec())
        return false;
    if (affected)
        *affected = query.numRowsAffected();
    return true;
}

}  // namespace

bool IsTemplateTableName(const QString& table)
{
    static const QRegularExpression pattern(QStringLiteral("^SYS_PRINT_[A-Z][A-Z_]*_TABLE$"));
    // A table name cannot be bound as a parameter and is joined into the SQL text, so this check
    // has to come before such a statement. SYS_PRINT_BILL_TABLE passes; the catalogue's own name
    // fits the pattern too and needs the second test.
    return pattern.match(table).hasMatch() && table != kCatalogue;
}

bool IsTemplateId(const QString& id)
{
    // Without dots and slashes an id such as "../x" fails, which matters because ids become file
    // names.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
    return pattern.match(id).hasMatch();
}

QString TemplateFilePath(const QString& folder, const QString& id)
{
    if (folder.isEmpty() || !IsTemplateId(id))
        return {};
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(id));
    // The id has no separators, so the path stays in the folder; checked again all the same.
    if (QFileInfo(path).absolutePath() != QDir::cleanPath(dir.absolutePath()))
        return {};
    return path;
}

QList<TPrintTemplateEntry> ListPrintTemplates(const QString& printIndex)
{
    QList<TPrintTemplateEntry> entries;
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID FROM SYS_PRINT_NAME_TABLE "
                                 "WHERE PRINT_INDEX = ? ORDER BY PRINT_TYPE, PRINT_NAME",
                                 {printIndex});
    // The query stands on its first row when it is opened.
    for (; query->isValid(); query->next())
        entries.push_back({query->value(0).toString(), query->value(1).toString(), query->value(2).toString(),
                           query->value(3).toString()});
    return entries;
}

namespace {

bool hasBodyRow(const TPrintTemplateStore& store, const QString& id)
{
    // The name is tested first, so a window without a template table gets false and no SQL is run.
    return IsTemplateTableName(store.Table) &&
           SelectRowExists(kMainDatabaseName, "SELECT 1 FROM " + store.Table + " WHERE PRINT_ID = ?", {id});
}

// A body goes to the template table whenever the window names one; a file stays where it is.
bool bodyGoesToFile(const TPrintTemplateStore& store, const QString& id)
{
    if (store.Folder.isEmpty())
        return false;
    if (!IsTemplateTableName(store.Table))
        return true;
    // With both places named, the file is chosen if it exists and the table has no row for the id.
    // An id with neither gets its body in the table.
    return !hasBodyRow(store, id) && !TemplateBodyFile(store, id).isEmpty();
}

}  // namespace

QString TemplateBodyFile(const TPrintTemplateStore& store, const QString& id)
{
    const QString path = TemplateFilePath(store.Folder, id);
    // isFile also turns down a directory that happens to bear the id's name.
    if (path.isEmpty() || hasBodyRow(store, id) || !QFileInfo(path).isFile())
        return {};
    return path;
}

std::optional<QByteArray> ReadTemplateBody(const TPrintTemplateStore& store, const QString& id)
{
    // The folder is tried when the table has no row for the id. A file that is missing or does not
    // open is reported here if there is no template table; otherwise the table query below has the
    // last word.
    if (!store.Folder.isEmpty() && !hasBodyRow(store, id)) {
        const QString path = TemplateFilePath(store.Folder, id);
        QFile file(path);
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
            return file.readAll();
        if (!IsTemplateTableName(store.Table)) {
            // The path is empty for an unfit id, so the message then joins folder and id as they
            // were given.
            ShowInfoBox("报表模版文件:" + QDir::toNativeSeparators(path.isEmpty() ? store.Folder + "/" + id : path) +
                        "\n" + kTemplateFileMissing);
            return std::nullopt;
        }
    }
    if (!IsTemplateTableName(store.Table)) {
        ShowInfoBox(kTemplateRowMissing);
        return std::nullopt;
    }
    auto query = OpenSelectQuery(kMainDatabaseName,
                                 "SELECT PRINT_TABLE FROM " + store.Table + " WHERE PRINT_ID = ?", {id});
    if (!query->isValid()) {
        ShowInfoBox(kTemplateRowMissing);
        return std::nullopt;
    }
    // A NULL body comes back as an empty array, not as nullopt: the row exists. writeBodyRow
    // relies on this when it compares an empty body.
    return query->value(0).toByteArray();
}

bool AddPrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry, const QByteArray& body)
{
    // A new template goes to the catalogue's table whatever folder the window names.
    const bool toFile = !IsTemplateTableName(store.Table) && !store.Folder.isEmpty();
    const QString path = toFile ? TemplateFilePath(store.Folder, entry.Id) : QString();
    // Three refusals: a file without a usable path, no place at all to write to, and an unfit id,
    // which the first test would miss when the body goes to a table.
    if ((toFile && path.isEmpty()) || (!toFile && !IsTemplateTableName(store.Table)) || !IsTemplateId(entry.Id)) {
        SayRefusal(kMainDatabaseName, kTemplateSaveError);
        return false;
    }
    bool written = false;
    try {
        UserWriteTransaction transaction(kMainDatabaseName);
        // The && chain stops at the first failure, so a refused catalogue row leaves no body
        // behind it.
        written =
            exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID) VALUES (?, ?, ?, ?)",
                 {entry.Index, entry.Name, entry.Type, entry.Id}) &&
            (toFile || exec("INSERT INTO " + store.Table + " (PRINT_ID, PRINT_TABLE) VALUES (?, ?)", {entry.Id, body}));
        if (written && toFile) {
            QDir().mkpath(store.Folder);
            // QSaveFile writes to a temporary file and puts it in place on commit, so a write that
            // breaks off does not leave half a template under the id.
            QSaveFile file(path);
            written = file.open(QIODevice::WriteOnly) && file.write(body) == body.size() && file.commit();
        }
        if (written)
            transaction.commit();
    } catch (const ERefused&) {
        // A refusal goes on to the caller unchanged, while a database error becomes the general
        // save message below.
        throw;
    } catch (const EDatabaseError&) {
        written = false;
    }
    // Said here once this transaction has rolled back; under a caller's (a load of many), by it.
    if (!written)
        SayRefusal(kMainDatabaseName, kTemplateSaveError);
    return written;
}

bool DeletePrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry)
{
    // Its body may lie in a template table, in the folder, or in both: each place loses it.
    const QString path = TemplateFilePath(store.Folder, entry.Id);
    // One usable place is enough: an empty path is no obstacle when the table is fit.
    if (path.isEmpty() && !IsTemplateTableName(store.Table)) {
        ShowInfoBox(kTemplateDeleteError);
        return false;
    }
    // The row is found by index and title, not by id, so an entry listed before a retitle no
    // longer matches it.
    const QStringList key{"PRINT_INDEX", "PRINT_NAME"};
    const QVariantList keys{entry.Index, entry.Name};
    QString refusal;
    try {
        UserWriteTransaction transaction(kMainDatabaseName);
        // The row first, so that a body being saved under it is waited for and then taken along
        // with the rest the catalogue declares under it.
        if (!LockOwnerRow(kMainDatabaseName, kCatalogue, key, keys))
            refusal = QStringLiteral("该记录已被其它用户删除或在其它窗口被删除");
        else
            refusal = DeclaredRefusalOf(kMainDatabaseName, kCatalogue, key, keys, kTemplateDeleteError);
        if (refusal.isEmpty()) {
            DeleteDeclaredChildren(kMainDatabaseName, kCatalogue, key, keys);
            ExecTouchingRow(kMainDatabaseName, "DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = ? AND PRINT_NAME = ?",
                            keys, QStringLiteral("该记录已被其它用户删除或在其它窗口被删除"));
            transaction.commit();
        }
    } catch (const EUserRefused&) {
        // This one goes on to the caller; an ERefused is turned into a message below.
        throw;
    } catch (const ERefused& refused) {
        refusal = refused.engineText();
    } catch (const EDatabaseError&) {
        refusal = kTemplateDeleteError;
    }
    // Said once the transaction has rolled back.
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    // The file goes after the commit, because a rollback could not bring it back and the kept row
    // would have lost its body.
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    return true;
}

namespace {

// Stale means that the body in place is not the one read before. It is kept apart from Failed
// because the user must reopen the template rather than try again.
enum class BodyWrite { Written, Stale, Failed };

// The body of an id inside an open transaction: over the body read before, or new when none was.
BodyWrite writeBodyRow(const QString& table, const QString& id, const QByteArray& body,
                       const std::optional<QByteArray>& readBefore)
{
    int affected = 0;
    if (readBefore) {
        const bool empty = readBefore->isEmpty();
        // An empty body read before may have been NULL or of zero length, and "= ?" does not match
        // NULL, so both are tested without a parameter.
        const QString unchanged = empty ? "(PRINT_TABLE IS NULL OR LENGTH(PRINT_TABLE) = 0)" : "PRINT_TABLE = ?";
        SqlParams params{body, id};
        // The third value is bound just when the condition has a "?" for it; otherwise the count
        // of values would not fit the statement.
        if (!empty)
            params.push_back(*readBefore);
        // Comparing and writing in one statement leaves no gap in which another workstation's body
        // could slip in and be lost.
        if (!exec("UPDATE " + table + " SET PRINT_TABLE = ? WHERE PRINT_ID = ? AND " + unchanged, params, &affected))
            return BodyWrite::Failed;
        if (affected == 1)
            return BodyWrite::Written;
    }
    // Reached when nothing was read before or the update matched no row. A row that is there now
    // holds someone else's body; with no row the body is inserted, even if one had been read.
    if (SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM " + table + " WHERE PRINT_ID = ?", {id}).toInt() > 0)
        return BodyWrite::Stale;
    return exec("INSERT INTO " + table + " (PRINT_ID, PRINT_TABLE) VALUES (?, ?)", {id, body}) ? BodyWrite::Written
                                                                                               : BodyWrite::Failed;
}

BodyWrite writeBodyFile(const QString& path, const QByteArray& body, const std::optional<QByteArray>& readBefore)
{
    QFile current(path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return BodyWrite::Failed;
        // A file that exists though none was read was made meanwhile, so it counts as stale as
        // well. A file that has vanished is no conflict: it is written anew.
        if (!readBefore || current.readAll() != *readBefore)
            return BodyWrite::Stale;
        // Closed before the new file takes its place, since Windows does not replace a file that
        // is held open.
        current.close();
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit())
        return BodyWrite::Failed;
    return BodyWrite::Written;
}

// Shows the message that fits and turns the result into the caller's return value. Call it after
// the rollback, as both saves do.
bool reportBodyWrite(BodyWrite result)
{
    if (result == BodyWrite::Stale)
        ShowInfoBox(kTemplateChangedElsewhere);
    else if (result == BodyWrite::Failed)
        ShowInfoBox(kTemplateSaveError);
    return result == BodyWrite::Written;
}

bool storeIsFit(const TPrintTemplateStore& store, const QString& id)
{
    if (!IsTemplateId(id))
        return false;
    // One usable place is enough. Once this holds, the place that bodyGoesToFile picks has a fit
    // table name or a path that is not empty.
    return IsTemplateTableName(store.Table) || !TemplateFilePath(store.Folder, id).isEmpty();
}

}  // namespace

// Gives 14 characters, within the 16 an id may have. Two ids made in the same second are equal;
// IsTemplateIdCatalogued tells whether one is already in use.
QString NewTemplateId(const QDateTime& now) { return "BX" + now.toString("yyMMddhhmmss"); }

bool IsTemplateIdCatalogued(const QString& id)
{
    return SelectFirstValue(kMainDatabaseName, "SELECT COUNT(*) FROM SYS_PRINT_NAME_TABLE WHERE PRINT_ID = ?", {id})
               .toInt() > 0;
}

bool SaveTemplateBody(const TPrintTemplateStore& store, const QString& id, const QByteArray& body,
                      const std::optional<QByteArray>& readBefore, const QString& deletedMessage)
{
    if (!storeIsFit(store, id))
        return reportBodyWrite(BodyWrite::Failed);
    BodyWrite result = BodyWrite::Failed;
    try {
        UserWriteTransaction transaction(kMainDatabaseName);
        // RetitlePrintTemplate takes the same lock name. It matters most for files, where
        // comparing the old body and writing the new one are separate steps.
        transaction.lockName("print-template-" + id);
        // The body stands under its catalogue row, in a table or a file: the row's delete waits.
        HoldOwner(kMainDatabaseName, kCatalogue, "PRINT_ID", id, deletedMessage);
        // The place is chosen inside the transaction and after the lock, so that it rests on the
        // rows and files as they are now.
        result = bodyGoesToFile(store, id) ? writeBodyFile(TemplateFilePath(store.Folder, id), body, readBefore)
                                           : writeBodyRow(store.Table, id, body, readBefore);
        if (result == BodyWrite::Written)
            transaction.commit();
        else
            transaction.rollback();
    } catch (const ERefused& refused) {
        ShowInfoBox(refused.engineText());
        // Returns at once, as reportBodyWrite would show a second box for the same refusal.
        return false;
    } catch (const EDatabaseError&) {
        result = BodyWrite::Failed;
    }
    return reportBodyWrite(result);
}

bool RenamePrintTemplate(const TPrintTemplateEntry& entry, const QString& newTitle)
{
    // The title column holds 80 bytes as the GBK code page counts them, on every engine.
    if (GbkByteLength(newTitle) > 80) {
        ShowInfoBox(DatabaseErrorText(DatabaseErrorKind::ValueTooLarge));
        return false;
    }
    // Said once the transaction has ended; the clerk's own refusal is thrown by its start.
    QString refusal;
    {
        UserWriteTransaction transaction(kMainDatabaseName);
        // Uses its own query instead of exec, because the error code is needed to tell a title
        // already in use from other failures.
        QSqlQuery query(QSqlDatabase::database(kMainDatabaseName, false));
        query.prepare("UPDATE SYS_PRINT_NAME_TABLE SET PRINT_NAME = ? "
                      "WHERE PRINT_INDEX = ? AND PRINT_NAME = ? AND PRINT_ID = ?");
        // The order follows the "?" marks: the new title first, then the three values that find
        // the row.
        for (const QString& value : {newTitle, entry.Index, entry.Name, entry.Id})
            query.addBindValue(value);
        if (!query.exec()) {
            const DatabaseErrorKind kind = ClassifyDatabaseError(query.lastError().nativeErrorCode());
            refusal = kind == DatabaseErrorKind::DuplicateKey ? DatabaseErrorText(kind) : QString(kTemplateTitleError);
        } else if (query.numRowsAffected() != 1) {
            refusal = DatabaseErrorText(DatabaseErrorKind::RowChanged);
        }
        if (refusal.isEmpty())
            transaction.commit();
        else
            transaction.rollback();
    }
    if (!refusal.isEmpty()) {
        ShowInfoBox(refusal);
        return false;
    }
    return true;
}

bool RetitlePrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry, const QString& newTitle,
                          const QByteArray& body, const std::optional<QByteArray>& readBefore)
{
    if (!storeIsFit(store, entry.Id))
        return reportBodyWrite(BodyWrite::Failed);
    try {
        UserWriteTransaction transaction(kMainDatabaseName);
        transaction.lockName("print-template-" + entry.Id);
        int affected = 0;
        // PRINT_TYPE is written along with the title but is not part of the condition, so a type
        // changed elsewhere is overwritten. HoldOwner is not called here, as this update touches
        // the catalogue row itself within the transaction.
        if (!exec("UPDATE SYS_PRINT_NAME_TABLE SET PRINT_NAME = ?, PRINT_TYPE = ? "
                  "WHERE PRINT_INDEX = ? AND PRINT_ID = ? AND PRINT_NAME = ?",
                  {newTitle, entry.Type, entry.Index, entry.Id, entry.Name}, &affected)) {
            transaction.rollback();
            ShowInfoBox(kTemplateTitleError);
            return false;
        }
        if (affected != 1) {
            transaction.rollback();
            // No match has two causes. If the id is still catalogued, the row was retitled or
            // moved to another index; if not, it was deleted.
            ShowInfoBox(IsTemplateIdCatalogued(entry.Id) ? kTemplateChangedElsewhere : kTemplateDeletedElsewhere);
            return false;
        }
        // The title is already changed at this point, so a stale or failed body must roll back to
        // restore the old one.
        const BodyWrite result = bodyGoesToFile(store, entry.Id)
                                     ? writeBodyFile(TemplateFilePath(store.Folder, entry.Id), body, readBefore)
                                     : writeBodyRow(store.Table, entry.Id, body, readBefore);
        if (result != BodyWrite::Written) {
            transaction.rollback();
            return reportBodyWrite(result);
        }
        transaction.commit();
        return true;
    } catch (const ERefused&) {
        // Refusals are thrown on to the caller here, whereas SaveTemplateBody shows them itself
        // and returns false.
        throw;
    } catch (const EDatabaseError&) {
        ShowInfoBox(kTemplateTitleError);
        return false;
    }
}
