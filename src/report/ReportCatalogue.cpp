#include "report/ReportCatalogue.h"

#include "foundation/Dialect.h"
#include "foundation/Errors.h"
#include "foundation/MessageBoxes.h"
#include "foundation/SqlHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>

namespace {

const QString kCatalogue = QStringLiteral("SYS_PRINT_NAME_TABLE");

// Runs the statement; `affected`, when given, receives the number of rows it changed.
bool exec(const QString& sql, const SqlParams& params, int* affected = nullptr)
{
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
    return pattern.match(table).hasMatch() && table != kCatalogue;
}

bool IsTemplateId(const QString& id)
{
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

std::optional<QByteArray> ReadTemplateBody(const TPrintTemplateStore& store, const QString& id)
{
    if (!store.Folder.isEmpty()) {
        const QString path = TemplateFilePath(store.Folder, id);
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            ShowInfoBox("报表模版文件:" + QDir::toNativeSeparators(path.isEmpty() ? store.Folder + "/" + id : path) +
                        "\n" + kTemplateFileMissing);
            return std::nullopt;
        }
        return file.readAll();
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
    return query->value(0).toByteArray();
}

bool AddPrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry, const QByteArray& body)
{
    const bool toFile = !store.Folder.isEmpty();
    const QString path = toFile ? TemplateFilePath(store.Folder, entry.Id) : QString();
    if ((toFile && path.isEmpty()) || (!toFile && !IsTemplateTableName(store.Table)) || !IsTemplateId(entry.Id)) {
        ShowInfoBox(kTemplateSaveError);
        return false;
    }
    try {
        SqlTransaction transaction(kMainDatabaseName);
        if (!exec("INSERT INTO SYS_PRINT_NAME_TABLE (PRINT_INDEX, PRINT_NAME, PRINT_TYPE, PRINT_ID) VALUES (?, ?, ?, ?)",
                  {entry.Index, entry.Name, entry.Type, entry.Id}) ||
            (!toFile && !exec("INSERT INTO " + store.Table + " (PRINT_ID, PRINT_TABLE) VALUES (?, ?)", {entry.Id, body}))) {
            transaction.rollback();
            ShowInfoBox(kTemplateSaveError);
            return false;
        }
        if (toFile) {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
                transaction.rollback();
                ShowInfoBox(kTemplateSaveError);
                return false;
            }
        }
        transaction.commit();
        return true;
    } catch (const EDatabaseError&) {
        ShowInfoBox(kTemplateSaveError);
        return false;
    }
}

bool DeletePrintTemplate(const TPrintTemplateStore& store, const TPrintTemplateEntry& entry)
{
    const bool toFile = !store.Folder.isEmpty();
    const QString path = toFile ? TemplateFilePath(store.Folder, entry.Id) : QString();
    if ((toFile && path.isEmpty()) || (!toFile && !IsTemplateTableName(store.Table))) {
        ShowInfoBox(kTemplateDeleteError);
        return false;
    }
    try {
        SqlTransaction transaction(kMainDatabaseName);
        int removed = 0;
        if (!exec("DELETE FROM SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = ? AND PRINT_NAME = ?", {entry.Index, entry.Name},
                  &removed)) {
            transaction.rollback();
            ShowInfoBox(kTemplateDeleteError);
            return false;
        }
        // Another workstation removed it meanwhile: nothing of it is left to delete here.
        if (removed == 0) {
            transaction.rollback();
            ShowInfoBox(QStringLiteral("该记录已被其它用户删除或在其它窗口被删除"));
            return false;
        }
        if (!toFile && !exec("DELETE FROM " + store.Table + " WHERE PRINT_ID = ?", {entry.Id})) {
            transaction.rollback();
            ShowInfoBox(kTemplateDeleteError);
            return false;
        }
        transaction.commit();
    } catch (const EDatabaseError&) {
        ShowInfoBox(kTemplateDeleteError);
        return false;
    }
    if (toFile && QFile::exists(path))
        QFile::remove(path);
    return true;
}
